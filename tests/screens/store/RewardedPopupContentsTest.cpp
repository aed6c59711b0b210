#include <gtest/gtest.h>

#include "localization/Localized.h"
#include "screens/store/rewarded/content/RewardedPopupContentPart.h"
#include "support/engine/UiTest.h"
#include "support/themes/BuiltInTheme.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

class RewardedPopupContentsTest : public WindowTest {
protected:
    const BuiltInTheme _theme;
};

// The pill pads its count by 8 each side, and a short count still gets the round pill of 38.
TEST_F(RewardedPopupContentsTest, ACounterIsItsTextAndPaddingWideButNeverUnder38) {
    const struct {
        std::string count;
        bool isMinimum;
    } cases[] = {{"1", true}, {"x1234567890", false}};
    for (const auto& c : cases) {
        Node* counter = Show(*this, screens::RewardCounter(ui::Shaped(c.count)));
        const Label* text = counter->GetComponentInChildren<Label>();
        ASSERT_NE(text, nullptr);
        const float textWidth = Layout::PreferredWidth(*text->GetNode());
        EXPECT_EQ(textWidth < 22, c.isMinimum) << c.count << ": the case's text is of the wrong length";
        EXPECT_NEAR(counter->Width(), std::max(38.0f, textWidth + 16), 0.5f) << c.count;
        EXPECT_NEAR(counter->Height(), 38, 0.5f) << c.count;
    }
}

}  // namespace
}  // namespace veltrix::test
