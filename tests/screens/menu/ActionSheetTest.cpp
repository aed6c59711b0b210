/*
 * Tests the action sheet's buttons, its place on phone and tablet, its entrance and exit, and the
 * equality of its request data. Counting makes a request whose two actions raise counters of the
 * fixture, and the tests of the window open the sheet with it as a popup. Actions and slides take
 * time, so the tests let it run before they read a counter or a final position.
 */
#include <gmock/gmock.h>

#include "screens/menu/options/ActionSheetWindowController.h"
#include "support/ui/WindowTest.h"

namespace veltrix::test {
namespace {

using namespace screens;

class ActionSheetTest : public WindowTest {
protected:
    // The zero anchor stands for no anchor, as the slide cases use it. The actions capture the
    // fixture, which holds the counters for the whole test.
    ActionSheetData Counting(Vec2 anchor = {0, 0}) {
        return {anchor, {this, [this] { ++continued; }}, {this, [this] { ++restarted; }}};
    }

    int continued = 0;
    int restarted = 0;
};

TEST_F(ActionSheetTest, AChoiceRunsOnceAfterTheClickAndLeavesTheSheetOpen) {
    Open<ActionSheetWindowController>(Counting(), /*isPopup=*/true);
    TapOn("common_continue");
    // Both taps fall before any time is run, yet the action may run just once.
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
    // The height is read with no frame in between, so SetItemActive itself has to lay the table
    // out. It returns true for a button of the sheet and false for Undefined, which has none.
    EXPECT_TRUE(view.SetItemActive(ActionSheetButtonType::Restart, false));
    EXPECT_LT(view.Table()->Transform()->Height(), height);
    EXPECT_FALSE(view.SetItemActive(ActionSheetButtonType::Undefined, false));
}

struct SlideCase {
    const char* name;
    bool tablet;
    Vec2 anchor;
};

class ActionSheetSlideTest : public ActionSheetTest, public testing::WithParamInterface<SlideCase> {};

// A sheet without an anchor rises from under the bottom edge on both devices; a tablet fades the sheet, a phone the
// overlay, and a tablet's sheet on an anchor leaves it by the view's offset.
TEST_P(ActionSheetSlideTest, TheSheetComesAndGoesByItsDevicesAnchors) {
    const SlideCase& c = GetParam();
    if (c.tablet) UseTablet();
    const bool hasAnchor = c.anchor != Vec2(0, 0);
    const Ref sheet = Windows().Open<ActionSheetWindowController>(Counting(c.anchor), true);
    ActionSheetWindowView& view = *sheet->WindowView();
    const auto& animator = *view.GetNode()->GetComponent<ActionSheetAnimator>();
    const Node& content = *view.Table()->Transform()->Parent();
    // The two groups swap roles by device, and the steady one has to stand at full alpha from the
    // first frame.
    const CanvasGroup& fading = c.tablet ? *animator._contentCanvasGroup : *animator._backOverlay;
    const CanvasGroup& steady = c.tablet ? *animator._backOverlay : *animator._contentCanvasGroup;

    // A frame without elapsed time shows the starting pose, before the slide has moved the sheet.
    RunFrame(0);
    if (!hasAnchor) {
        // The sheet's top edge is compared with the bottom edge of the anchor's parent; 0.01 is
        // room for rounding.
        EXPECT_LE(content.WorldRect().Max().y, animator.HideAnchor()->Parent()->WorldRect().y + 0.01f)
            << "it starts under the edge";
    }
    EXPECT_NEAR(fading.Alpha(), 0, 0.05);
    EXPECT_EQ(steady.Alpha(), 1);
    Settle();
    RunFor(0.5);
    EXPECT_EQ(fading.Alpha(), 1);
    EXPECT_NEAR(glm::distance(content.Position(), animator.ShowAnchor()->Position()), 0, 0.01);
    if (hasAnchor) EXPECT_NEAR(glm::distance(content.Position(), c.anchor), 0, 0.01);

    // The offset goes through the view's world transform, so it scales with the view: at scale 1
    // the anchor (300, 400) gives (300, 390).
    const Vec2 hideAt =
        hasAnchor ? c.anchor + view.GetNode()->LocalToWorld().Vector(Vec2(0, -10)) : animator.HideAnchor()->Position();
    Windows().Back();
    RunFor(1);
    EXPECT_EQ(TopScreen(), "");
    EXPECT_NEAR(glm::distance(content.Position(), hideAt), 0, 0.01);
    EXPECT_EQ(fading.Alpha(), 0);
}

// The last argument names each case after its name field; GoogleTest takes just letters, digits
// and underscores there.
INSTANTIATE_TEST_SUITE_P(Devices, ActionSheetSlideTest,
                         testing::Values(SlideCase{"Phone", false, {0, 0}},
                                         SlideCase{"TabletWithoutAnchor", true, {0, 0}},
                                         SlideCase{"TabletOnAnchor", true, {300, 400}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionSheetTest, ATableTriedOutOfItsWindowIsLaidOutAndShownInOneCall) {
    Ref<TableBase> table;
    Show(*this, TableBase::Template({ActionSheetTableButton::Template(ActionSheetButtonType::Continue),
                                     ActionSheetTableButton::Template(ActionSheetButtonType::Cancel)})
                    .Into(table));
    table->UpdateLayoutTest();
    EXPECT_TRUE(table->IsInitialized());
    EXPECT_TRUE(table->IsShown());
    EXPECT_TRUE(table->GetNode()->IsActiveSelf());
    EXPECT_GT(table->Transform()->Height(), 0);

    // A request is its anchor and its two choices.
    struct Choice : Object {
        void Continue() {}
        void Restart() {}
    } choice;
    const auto request = [&choice](Vec2 anchor, bool swapped = false) {
        // Made anew for each request from an object and a method, so the equal requests below show
        // that such Actions compare by what they call.
        const Action continued(&choice, &Choice::Continue);
        const Action restarted(&choice, &Choice::Restart);
        return swapped ? ActionSheetData{anchor, restarted, continued} : ActionSheetData{anchor, continued, restarted};
    };
    EXPECT_EQ(request({1, 2}), request({1, 2}));
    EXPECT_NE(request({1, 2}), request({1, 3}));
    EXPECT_NE(request({1, 2}), request({1, 2}, true));
}

}  // namespace
}  // namespace veltrix::test
