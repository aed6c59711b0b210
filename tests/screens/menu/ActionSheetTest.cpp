#include <gmock/gmock.h>

#include "screens/menu/options/ActionSheetWindowController.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using namespace screens;

class ActionSheetTest : public WindowTest {
protected:
    ActionSheetData Counting(Vec2 anchor = {0, 0}) {
        return {anchor, {this, [this] { ++continued; }}, {this, [this] { ++restarted; }}};
    }

    int continued = 0;
    int restarted = 0;
};

TEST_F(ActionSheetTest, AChoiceRunsOnceAfterTheClickAndLeavesTheSheetOpen) {
    Open<ActionSheetWindowController>(Counting(), /*isPopup=*/true);
    TapOn("common_continue");
    TapOn("common_continue");
    RunFor(1);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(TopScreen(), "select_difficulty");

    TapOn("common_restart");
    RunFor(1);
    EXPECT_EQ(restarted, 1);
    TapOn("common_cancel");
    RunFor(1);
    EXPECT_EQ(TopScreen(), "");
}

TEST_F(ActionSheetTest, OnATabletTheSheetStandsOnItsAnchor) {
    UseTablet();
    const Vec2 anchor{300, 400};
    auto& sheet = Open<ActionSheetWindowController>(Counting(anchor), true);
    RunFor(1);
    const Node& content = *sheet.WindowView()->Table()->Transform()->Parent();
    EXPECT_NEAR(content.Position().x, anchor.x, 0.01);
    EXPECT_NEAR(content.Position().y, anchor.y, 0.01);
}

TEST_F(ActionSheetTest, AButtonThatGoesRelaysTheSheetAtOnce) {
    auto& sheet = Open<ActionSheetWindowController>(Counting(), true);
    ActionSheetWindowView& view = *sheet.WindowView();
    const float height = view.Table()->Transform()->Height();
    EXPECT_TRUE(view.SetItemActive(ActionSheetButtonType::Restart, false));
    EXPECT_LT(view.Table()->Transform()->Height(), height);
    EXPECT_FALSE(view.SetItemActive(ActionSheetButtonType::Undefined, false));
}

}  // namespace
}  // namespace veltrix::test
