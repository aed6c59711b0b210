#include <gtest/gtest.h>

#include "localization/Localized.h"
#include "screens/store/rewarded/content/RewardedPopupContentBase.h"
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

/// Fills itself from the item that it was set up with.
class ProbeBlock final : public screens::RewardedPopupContentBase {
public:
    static ui::Element Template() { return EmptyTemplate<ProbeBlock>(); }

    std::string configuredFor;

private:
    void ConfigureUi() override {
        configuredFor = Item().key;
        Fill(ui::Element("Filler").Height(57));
    }
};

// A block is filled from the item that it is given, not from whatever the manager holds by then, and reports the
// height that its content takes.
TEST_F(RewardedPopupContentsTest, ABlockIsFilledFromTheItemItIsGivenAndReportsItsHeight) {
    screens::RewardedManager manager;
    ProbeBlock* block = Show(*this, ProbeBlock::Template())->GetComponent<ProbeBlock>();
    ASSERT_NE(block, nullptr);
    block->Setup({.key = "second_chance"}, manager);
    EXPECT_EQ(block->configuredFor, "second_chance");
    EXPECT_NEAR(block->GetHeight(), 57, 0.5f);
    block->SetRtHeight(80);
    EXPECT_EQ(block->GetNode()->SizeDelta(), Vec2(0, 80));
}

}  // namespace
}  // namespace veltrix::test
