/*
 * Checks the debug panel of the event screen: which buttons it builds, in what order, what a tap
 * on each does, and what remains when it is built again over the same root. The actions handed to
 * it just count their runs.
 */
#include <gmock/gmock.h>

#include "engine/ui/graphics/Label.h"
#include "liveops/postcard/ui/screen/PostcardLevelPreview.h"
#include "localization/components/LocalizedRichFont.h"
#include "support/engine/UiTest.h"

namespace veltrix::postcard::test {
namespace {

using testing::ElementsAre;

class PostcardDebugPanelTest : public veltrix::test::EngineTest {
protected:
    // Reads the node names in the panel's own button order, so a comparison checks presence and
    // order at once.
    std::vector<std::string> Names(const PostcardEventScreenDebug& panel) const {
        std::vector<std::string> names;
        for (const Ref<Button>& button : panel.Buttons()) names.push_back(button->GetNode()->Name());
        return names;
    }

    // The action keeps a reference to the counter, so the counter has to outlive the panel that
    // holds the action.
    Action Count(int& runs) {
        return {this, [&runs] { ++runs; }};
    }
};

TEST_F(PostcardDebugPanelTest, ItsButtonsStandInOrderAndTheCurrencyOneOnlyWhenGiven) {
    Node* root = veltrix::test::Show(*this, ui::Box().Size(60, 260));
    int plus = 0, minus = 0, allButOne = 0, currency = 0;
    PostcardEventScreenDebug panel(root, 7001, Count(plus), Count(minus), Count(allButOne), Count(currency));
    EXPECT_THAT(Names(panel), ElementsAre("+1", "-1", "+all-1", "+10$", "X"));
    // The id and every button's text take the language's headline face.
    std::vector<Label*> labels = root->GetComponentsInChildren<Label>(true);
    // Five buttons with one label each, plus the label of the id.
    ASSERT_EQ(labels.size(), 6u);
    for (Label* label : labels) {
        const auto* font = label->GetNode()->GetComponent<localization::LocalizedRichFont>();
        ASSERT_NE(font, nullptr) << label->Text();
        EXPECT_EQ(font->FontStyle(), localization::ProjectFontStyle::HeadlineBold) << label->Text();
    }
    panel.Subscribe();
    RunFrames();
    // Stops before the fifth button, "X", which runs none of the counted actions and is tapped
    // separately below.
    for (size_t i = 0; i < 4; ++i) veltrix::test::Tap(*this, panel.Buttons()[i].Get());
    EXPECT_EQ(std::vector<int>({plus, minus, allButOne, currency}), std::vector<int>({1, 1, 1, 1}));
    // "X" dims the panel and brings it back.
    veltrix::test::Tap(*this, panel.Buttons().back().Get());
    EXPECT_FLOAT_EQ(panel.Group()->Alpha(), 0.3f);
    veltrix::test::Tap(*this, panel.Buttons().back().Get());
    EXPECT_FLOAT_EQ(panel.Group()->Alpha(), 1.0f);

    // Made again over the same root without a currency action: the old buttons go, and "+10$" is not there.
    panel.Unsubscribe();
    // The empty last action is what leaves out the currency button.
    PostcardEventScreenDebug again(root, 7001, Count(plus), Count(minus), Count(allButOne), {});
    EXPECT_THAT(Names(again), ElementsAre("+1", "-1", "+all-1", "X"));
}

}  // namespace
}  // namespace veltrix::postcard::test
