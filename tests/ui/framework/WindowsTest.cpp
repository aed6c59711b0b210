/*
 * Opens sample windows through the windows manager, turns or resizes the screen under them, and
 * checks the frames, views, events and problems that result. A layout test sets a screen size with
 * its top and bottom insets, builds its nodes, runs frames so that the layout can settle, and only
 * then reads them. Two measures of height are in use: FrameOf counts y down from the top of the
 * screen, while Position counts it up from the bottom. The template tests near the end ask plain,
 * aggregate and lazy settings for views directly, and the last test reloads a scene again and
 * again in mid-activity.
 */
#include "SampleWindows.h"
#include "core/screen/SafeAreaDetectors.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/Sprites.h"
#include "engine/base/Problems.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/input/EventSystem.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/effects/PercentOfParentHeight.h"
#include "ui/framework/windows/UiRoot.h"
#include "ui/framework/windows/layout/CenterRectTransform.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"
#include "ui/framework/windows/settings/UiSceneSettingsAggregate.h"
#include "ui/framework/windows/settings/UiSceneSettingsLazy.h"

namespace veltrix::test {
namespace {

using testing::ElementsAre;
using ui::UiTemplate;
using enum ui::QuilScreenOrientation;

// GoogleTest constructs the fixture anew for each test, so the detector is in place before a body
// sets its screen, and the insets given there reach the layout.
class WindowsTest : public WindowTest {
protected:
    // The usual detector keeps a fixed bottom margin, whatever the screen says.
    WindowsTest() { core::ScreenUtils::SetSafeAreaDetector(std::make_shared<core::SafeAreaDetectorEngine>()); }
};

// Names its screen but supplies no view, so opening it yields nothing and records a problem that
// mentions the class.
class BareWindow : public ui::AbstractWindowViewController {
    std::string ScreenId() const override { return "bare"; }
};

// Differs from TurningView in its type alone, which lets the template tests show how a request for
// the base class and one for the derived class are matched.
class DerivedView : public TurningView {};

/// One template for both orientations.
class SquareView : public ui::AbstractWindowView {
public:
    // No orientation is named here, and the manager then keeps a single instance of the view
    // through the turns.
    static ui::Element Template() {
        return ui::View<SquareView>([](auto&) { return ui::Box(ui::Text("square")); });
    }
};

TEST_F(WindowsTest, ANotchInsetsContentThroughRotationAndResizing) {
    SetScreen(390, 844, 47, 34);
    // The node is fetched once and kept, so the checks below hold only if the same content is laid
    // out again at each size. Its height is what the insets leave: 844 - 47 - 34 = 763, then 390 -
    // 20 = 370, then 500 - 10 = 490.
    const Node* content = Open<WindowA>().button->Parent();
    EXPECT_THAT(FrameOf(content), IsRect(0, 47, 390, 763));
    SetScreen(844, 390, 0, 20);
    RunFrames(2);
    EXPECT_THAT(FrameOf(content), IsRect(0, 0, 844, 370));
    SetScreen(1000, 500, 10, 0);
    RunFrames(2);
    EXPECT_THAT(FrameOf(content), IsRect(0, 10, 1000, 490));
    EXPECT_EQ(content->Size(), Vec2(1000, 490));
}

TEST_F(WindowsTest, LayoutHelpersFollowTheInsets) {
    SetScreen(400, 1000, 50, 34);
    Node* root = Windows().GetNode();
    // Only the top inset is kept clear, which leaves 1000 - 50 = 950 down to the very edge of the
    // screen.
    const Node* toTheBottom = ui::InSafeArea({.ignoreBottom = true}).Build(root);
    auto* borders = ui::Build<ui::SafeAreaBorders>(root, ui::SafeAreaBorders::Template());
    // The first percentage serves portrait and the second landscape, and the bottom inset is added
    // on top: 25% of 1000 + 34 = 284, and after the turn 10% of 400 + 34 = 74.
    auto* raised = Node::Create("Raised", root)->AddComponent<ui::PercentOfParentHeight>(25, 10);
    raised->SetSafeArea(borders);
    Node* centred = Node::Create("Centred", root);
    // The centre lies halfway between the facing edges of the borders. The upper one is at 1000 -
    // 100 = 900 from the bottom and the lower one at 40, so (900 + 40) / 2 = 470.
    centred->AddComponent<ui::CenterRectTransform>()->SetBorders(ui::Box().Top(100).Height(0).Build(root),
                                                                 ui::Box().Bottom().Height(40).Build(root));
    RunFrames(2);
    EXPECT_THAT(FrameOf(toTheBottom), IsRect(0, 50, 400, 950));
    EXPECT_THAT(FrameOf(borders->Top()), IsRect(0, 0, 400, 50));
    EXPECT_NEAR(raised->GetNode()->Position().y, 284, 0.01);
    EXPECT_NEAR(centred->Position().y, 470, 0.01);
    SetScreen(1000, 400, 0, 34);
    RunFrames(2);
    EXPECT_NEAR(raised->GetNode()->Position().y, 74, 0.01);
    // A new percentage moves the node at once, with no frame run in between: 12% of 400 + 34 = 82.
    raised->SetPercentOnLandscape(12);
    EXPECT_NEAR(raised->GetNode()->Position().y, 82, 0.01);
}

TEST_F(WindowsTest, ContentKeepsClearOfEachInsetThatItDoesNotIgnore) {
    SetScreen(400, 1000, 50, 34);
    struct Case {
        bool ignoreTop;
        bool ignoreBottom;
        Rect frame;
    };
    // An ignored inset goes back to the content: 1000 - 50 - 34 = 916 with both kept, 966 without
    // the top one, 950 without the bottom one.
    for (const Case& each : {Case{false, false, {0, 50, 400, 916}}, Case{true, false, {0, 0, 400, 966}},
                             Case{false, true, {0, 50, 400, 950}}, Case{true, true, {0, 0, 400, 1000}}}) {
        const Node* content =
            ui::InSafeArea({.ignoreTop = each.ignoreTop, .ignoreBottom = each.ignoreBottom}).Build(Windows().GetNode());
        RunFrames(2);
        // The two flags are printed on failure, since the four cases share this line.
        EXPECT_THAT(FrameOf(content), IsRect(each.frame.x, each.frame.y, each.frame.width, each.frame.height))
            << each.ignoreTop << each.ignoreBottom;
    }

    // A square is measured again at the next two applies, and taken at the third.
    for (const bool staysSquare : {true, false}) {
        Node* parent = ui::Box().Size(300, 300).Build(Windows().GetNode());
        // With manual apply the test decides when the content is measured, so the calls to
        // ApplyForce can be counted.
        auto* content = ui::InSafeArea({.manualApply = true}).Build(parent)->GetComponent<ui::SafeAreaContent>();
        content->ApplyForce();
        EXPECT_FALSE(content->IsApplied());
        // Once the sides differ, at 300 by 600, the second apply is already final and the third
        // changes nothing.
        if (!staysSquare) parent->SetHeight(600);
        content->ApplyForce();
        EXPECT_EQ(content->IsApplied(), !staysSquare);
        content->ApplyForce();
        EXPECT_TRUE(content->IsApplied());
    }

    // Added to a bare node instead of being built from its template, the component stays unapplied
    // even when an apply is forced.
    auto* unplaced = Node::Create("Borders", Windows().GetNode())->AddComponent<ui::SafeAreaBorders>();
    RunFrames(2);
    unplaced->ApplyForce();
    EXPECT_FALSE(unplaced->IsApplied());
}

TEST_F(WindowsTest, TheCentredNodeTakesNoTinyMoveAndStaysWithoutBothBorders) {
    SetScreen(400, 1000);
    Node* root = Windows().GetNode();
    Node* top = ui::Box().Top(100).Height(0).Build(root);
    Node* bottom = ui::Box().Bottom().Height(40).Build(root);
    Node* centred = Node::Create("Centred", root);
    auto* centring = centred->AddComponent<ui::CenterRectTransform>();
    centring->SetBorders(top, bottom);
    RunFrames(2);
    EXPECT_NEAR(centred->Position().y, 470, 0.01);

    // Raising one border by 0.008 moves the midpoint by only 0.004. The node must ignore that, and
    // the tight tolerance of 0.001 would show it if it did not.
    bottom->SetAnchoredPosition(bottom->AnchoredPosition() + Vec2(0, 0.008f));
    RunFrames(2);
    EXPECT_NEAR(centred->Position().y, 470, 0.001);
    // The lower border's edge is now at 60.008, so the midpoint is (900 + 60.008) / 2 = 480.004,
    // within the 0.01 allowed.
    bottom->SetAnchoredPosition(bottom->AnchoredPosition() + Vec2(0, 20));
    RunFrames(2);
    EXPECT_NEAR(centred->Position().y, 480, 0.01);

    // Anchored to the bottom, it follows the parent's height, though the borders keep their anchored y.
    centred->SetAnchors({0.5f, 0}, {0.5f, 0});
    centring->SetBorders(top, bottom);
    RunFrames(2);
    EXPECT_NEAR(centred->Position().y, 480, 0.01);
    // The upper edge is now at 400 - 100 = 300 and the lower one still at about 60, which puts the
    // middle at 180.
    SetScreen(1000, 400);
    RunFrames(2);
    EXPECT_NEAR(centred->Position().y, 180, 0.01);

    // With one border gone the node must stop following. If it still did, the upper edge at 200
    // would bring it down to 130.
    centring->SetBorders(top, nullptr);
    top->SetAnchoredPosition(top->AnchoredPosition() - Vec2(0, 100));
    RunFrames(2);
    EXPECT_NEAR(centred->Position().y, 180, 0.01);
}

TEST_F(WindowsTest, RotationSwapsViewsEvenUnderAPopupOrInMidAnimation) {
    UseTablet();
    const Ref window = Windows().Open<TurningController>();
    // Kept to compare identities: after two turns the window must have this same view again, not a
    // new one like it.
    const Ref tall = window->WindowView();
    Rotate();
    // Checked before any frame runs, as the swap must leave the window subscribed at once. While
    // it is subscribed, multi-touch stays off.
    EXPECT_TRUE(window->IsSubscribed());
    EXPECT_FALSE(EventSystem::Current().IsMultiTouchEnabled());
    RunFor(0.5);
    EXPECT_TRUE(IsVisible("wide"));
    EXPECT_FALSE(IsVisible("tall"));

    // A popup on top unsubscribes the window below, which gives multi-touch back. The next turn
    // still swaps the covered view but must not subscribe its window again.
    Open<WindowA>(true);
    EXPECT_TRUE(EventSystem::Current().IsMultiTouchEnabled());
    Rotate();
    EXPECT_EQ(window->WindowView(), tall.Get());
    EXPECT_FALSE(window->IsSubscribed());
    EXPECT_TRUE(IsVisible("tall"));
    // The popup's text must still come last, so the view swapped in beneath has not been placed
    // over it.
    EXPECT_EQ(InspectUi().back().text, "A");

    // Emptied first, so that the one "finalized" counted below comes from the unload and not from
    // the turns before it.
    Journal::Take();
    Windows().Unload();
    RunFrames();
    EXPECT_THAT(Journal::Take(), testing::Contains("finalized").Times(1));
    EXPECT_EQ(Windows().GetNode()->ChildCount(), 0);
}

TEST_F(WindowsTest, ArabicMirrorsOpenWindowsAndTapsStillHit) {
    const Node* plain = Open<TurningController>().GetView();
    WindowA& window = Open<WindowA>(true);
    Strings().SetLanguage("ar");
    RunFrames(2);
    // The window under the popup is mirrored as well, by a negative x scale on its view.
    EXPECT_EQ(plain->LocalScale(), Vec2(-1, 1));
    // The button is 50 wide and starts at the left edge of a 390 wide screen, so its mirror image
    // starts at 390 - 50 = 340.
    EXPECT_THAT(FrameOf(window.button), IsRect(340, 0, 50, 50));
    TapOn("A");
    EXPECT_EQ(window.taps, 1);
    Strings().SetLanguage("en");
    RunFrames(2);
    EXPECT_THAT(FrameOf(window.button), IsRect(0, 0, 50, 50));
}

TEST_F(WindowsTest, OpenAndCloseEventsComeOnceForEachChangeTheSceneOnesFirst) {
    ui::WindowsManager& windows = Windows();
    std::vector<std::string> heard;
    // Goes before `heard`, and takes the handlers with it.
    const auto listener = std::make_unique<Object>();
    const auto note = [&](std::string what) {
        // The text is captured by value because the handler outlives this call, while the list is
        // shared by reference among all the handlers.
        return [&heard, what](ui::IWindowController& window) { heard.push_back(what + " " + window.ScreenId()); };
    };
    // The static events are not bound to one manager, so this handler also checks which manager is
    // passed to it.
    const auto noteAll = [&](std::string what) {
        return [&heard, what, &windows](ui::IWindowController& window, ui::IWindowsManager& manager) {
            heard.push_back(what + " " + window.ScreenId() + (&manager == &windows ? "" : " elsewhere"));
        };
    };
    windows.OpenWindow().Subscribe(listener.get(), note("open"));
    windows.WindowClosed().Subscribe(listener.get(), note("closed"));
    ui::WindowsManager::OpenWindowStatic().Subscribe(listener.get(), noteAll("all open"));
    ui::WindowsManager::WindowClosedStatic().Subscribe(listener.get(), noteAll("all closed"));
    // Lets the animations finish, then hands over what was heard and leaves the list empty for the
    // next step.
    const auto take = [&] {
        RunFor(1);
        return std::exchange(heard, {});
    };

    // As the call returns, before any animation has played.
    windows.Open<WindowA>();
    EXPECT_THAT(heard, ElementsAre("open A", "all open A"));
    take();
    // Without the popup flag the new window replaces A. A's closing is announced after B's
    // opening, so a listener briefly counts both as open.
    windows.Open<WindowB>();
    EXPECT_THAT(take(), ElementsAre("open B", "all open B", "closed A", "all closed A"));
    // Opening the screen that already shows is a full change, one B opened and one closed, and so
    // is going back from it.
    windows.Open<WindowB>();
    EXPECT_THAT(take(), ElementsAre("open B", "all open B", "closed B", "all closed B"));
    windows.Back();
    EXPECT_THAT(take(), ElementsAre("open B", "all open B", "closed B", "all closed B"));

    // Closing opens nothing, even with the window under it to come back.
    EXPECT_FALSE(windows.CloseTopmost());
    EXPECT_THAT(take(), ElementsAre("closed B", "all closed B"));
    windows.SetOnEscape({listener.get(), [] {}});
    // Only A is left, so there is nothing to go back to. Back and OnEscape answer false and leave
    // it open, and an open that fails is not announced.
    EXPECT_FALSE(windows.Back());
    EXPECT_FALSE(windows.OnEscape());
    EXPECT_FALSE(windows.Open<BareWindow>());
    Problems::Clear();
    EXPECT_THAT(take(), ElementsAre());

    // What an unload takes from the stack is closed too: the popup on top, and the window left without a top.
    windows.Open<WindowC>(true);
    take();
    windows.Unload();
    // Read without running a frame: the unload announces its closings before it returns, from the
    // top of the stack down.
    EXPECT_THAT(heard, ElementsAre("closed C", "all closed C", "closed A", "all closed A"));
}

TEST_F(WindowsTest, OnlyATurnOfTheScreenIsAnnounced) {
    std::vector<ui::QuilScreenOrientation> heard;
    const auto listener = std::make_unique<Object>();
    const auto note = [&](ui::QuilScreenOrientation turned) { heard.push_back(turned); };
    Windows().OrientationChanged().Subscribe(listener.get(), note);
    ui::WindowsManager::OrientationChangedStatic().Subscribe(listener.get(), note);
    // Four sizes make only two turns, at 1000 by 400 and at 390 by 844. Each turn is heard twice,
    // from the manager's own event and from the static one.
    for (const auto& [width, height] : {std::pair{1000, 400}, {900, 500}, {390, 844}, {400, 800}}) {
        SetScreen(width, height);
        RunFrames(2);
    }
    EXPECT_THAT(heard, ElementsAre(Landscape, Landscape, Portrait, Portrait));
    EXPECT_EQ(Windows().Orientation(), Portrait);
}

TEST_F(WindowsTest, AViewForBothOrientationsStaysAndAViewForEachIsMadeOnce) {
    const Ref square = Windows().GetView<SquareView>();
    const Ref tall = Windows().GetView<TurningView>();
    Rotate();
    const Ref wide = Windows().GetView<TurningView>();
    ASSERT_TRUE(square && tall && wide);
    EXPECT_NE(wide.Get(), tall.Get());
    EXPECT_EQ(Windows().GetView<SquareView>(), square.Get());
    Rotate();
    EXPECT_EQ(Windows().GetView<TurningView>(), tall.Get());
    EXPECT_EQ(Windows().GetView<SquareView>(), square.Get());
    Rotate();
    EXPECT_EQ(Windows().GetView<TurningView>(), wide.Get());
    // After three turns there is one square, one tall and one wide view. A view out of use stays
    // among the children, ready for the next turn.
    EXPECT_EQ(Windows().GetNode()->ChildCount(), 3);
}

TEST_F(WindowsTest, TheCanvasCountsInTheDevicesPoints) {
    const CanvasScaler* scaler = Windows().GetNode()->GetComponent<CanvasScaler>();
    ConfigureNative("DeviceUtils", R"({"scale": 2.625})");
    // Pixels are divided by the device's scale: 1080 / 2.625 = 411.43 and 1920 / 2.625 = 731.43.
    SetScreen(1080, 1920);
    RunFrames(2);
    EXPECT_NEAR(scaler->ReferenceResolution().x, 411.43, 0.01);
    EXPECT_NEAR(scaler->ReferenceResolution().y, 731.43, 0.01);

    // A device that knows no scale keeps the resolution that there was.
    ConfigureNative("DeviceUtils", R"({"scale": 0})");
    Rotate();
    EXPECT_NEAR(scaler->ReferenceResolution().x, 411.43, 0.01);
}

TEST_F(WindowsTest, SettingsOverrideTemplatesAndTakeTheirWindowsWithThem) {
    // The first of the two template sets is empty, so the skin has to be found in the second. It
    // names no orientation, which is why the same view survives the turn below.
    const auto settings = std::make_shared<ui::UiSceneSettings>(
        ui::DeviceTemplates{},
        ui::DeviceTemplates{.windows = {UiTemplate::Of<TurningView>([] { return TurningView::Saying("skin"); })}});
    Windows().AddUiSceneSettings(settings);
    const Ref other = &Open<WindowA>();
    const Ref window = &Open<TurningController>();
    const Ref view = window->WindowView();
    Rotate();
    EXPECT_TRUE(IsVisible("skin"));
    EXPECT_EQ(window->WindowView(), view.Get());

    // Windows built from these settings are destroyed with them, and the references to them become
    // null. WindowA took its view from elsewhere and stays.
    Windows().RemoveSceneSettings(settings);
    RunFrames();
    EXPECT_FALSE(window || view);
    EXPECT_TRUE(other);
    // The screen is still turned, so with the skin gone the view's own landscape template is used.
    Open<TurningController>();
    EXPECT_TRUE(IsVisible("wide"));
}

TEST_F(WindowsTest, TheWindowUnderOneWhoseSettingsGoComesBackAndTakesInput) {
    const auto settings = std::make_shared<ui::UiSceneSettings>(
        ui::DeviceTemplates{},
        ui::DeviceTemplates{.windows = {UiTemplate::Of<TurningView>([] { return TurningView::Saying("skin"); })}});
    Windows().AddUiSceneSettings(settings);
    WindowA& under = Open<WindowA>();
    Open<TurningController>();
    RunFor(1);
    // The return of A means something only if it was hidden before.
    ASSERT_FALSE(IsVisible("A"));

    Windows().RemoveSceneSettings(settings);
    RunFor(1);
    EXPECT_EQ(Windows().GetTop(), &under);
    EXPECT_TRUE(IsVisible("A"));
    TapOn("A");
    EXPECT_EQ(under.taps, 1);
}

TEST_F(WindowsTest, AViewMovedElsewhereComesBackUnderItsManagerAtItsNextShow) {
    Node* view = Open<TurningController>().GetView();
    Open<WindowA>();
    // Moved while its window is covered. The next show must bring the view back under the manager
    // and make it the last child.
    view->SetParent(Node::Create("Elsewhere", Windows().GetNode()));
    Windows().Back();
    Settle();
    EXPECT_EQ(view->Parent(), Windows().GetNode());
    EXPECT_EQ(Windows().GetNode()->Children().back(), view);
    EXPECT_TRUE(IsVisible("tall"));
}

TEST_F(WindowsTest, AWindowThatIgnoresMultiTouchLeavesTheSwitchAsItFindsIt) {
    // Both values are tried, because a window that forced the switch one way would pass with that
    // value alone.
    for (const bool multiTouch : {false, true}) {
        EventSystem::Current().SetMultiTouchEnabled(multiTouch);
        EXPECT_TRUE(Open<WindowA>().IsSubscribed());
        EXPECT_EQ(EventSystem::Current().IsMultiTouchEnabled(), multiTouch);
        Windows().Unload();
        EXPECT_EQ(EventSystem::Current().IsMultiTouchEnabled(), multiTouch);
    }
}

TEST_F(WindowsTest, WhatCannotBeBuiltOpensNothing) {
    EXPECT_FALSE(Windows().Open<BareWindow>());
    EXPECT_THAT(Problems::All(), testing::ElementsAre(testing::HasSubstr("BareWindow")));
    Problems::Clear();
    // A type that is no window is the caller's error and throws, whereas a window without a view
    // is recorded as a problem. Neither leaves a screen id behind.
    EXPECT_THROW(Windows().Open(ui::WindowType::Of<Journal>(), false), std::invalid_argument);
    EXPECT_TRUE(Windows().ScreenIds().empty());
}

TEST_F(WindowsTest, TemplateSetsMatchByTypeAndOrientation) {
    const TypeKey base = TypeKey::Of<TurningView>();
    const auto tall = UiTemplate::Of<DerivedView>(&TurningView::Template, Portrait);
    const auto wide = UiTemplate::Of<TurningView>(&TurningView::Template, Landscape);
    // The empty entry at the front must be passed over by every search.
    const auto first =
        std::make_shared<ui::UiSceneSettings>(ui::DeviceTemplates{.windows = {{}, tall, wide}, .uiTemplates = {tall}});
    const auto second = std::make_shared<ui::UiSceneSettings>(ui::DeviceTemplates{.windows = {wide}});
    EXPECT_EQ(first->GetView(base, false, Landscape), wide);
    // Two fallbacks at once: the settings have no tablet set, and the phone's holds no portrait
    // view, so the landscape one is given.
    EXPECT_EQ(second->GetView(base, true, Portrait), wide);
    // Plain templates are asked for by type too, and a tablet falls back on the phone's.
    EXPECT_EQ(first->GetTemplate<DerivedView>(true), tall);
    EXPECT_FALSE(second->GetTemplate<DerivedView>(false));
    // A mask of both serves either orientation ahead of one that serves none.
    const auto never = UiTemplate::Of<TurningView>(&TurningView::Template, Nothing);
    const auto always = UiTemplate::Of<TurningView>(&TurningView::Template, Everything);
    const ui::DeviceTemplates masks{.windows = {never, always}};
    // The template that serves no orientation stands first, so order alone would pick the wrong
    // one.
    EXPECT_EQ(masks.GetView(base, Portrait), always);
    EXPECT_EQ(masks.GetView(base, Landscape), always);

    // A null member is skipped. The request for TurningView in portrait then finds the template
    // made for DerivedView.
    ui::UiSceneSettingsAggregate both({nullptr, first, second});
    EXPECT_EQ(both.GetView(base, false, Portrait), tall);
    EXPECT_EQ(both.GetTemplate<DerivedView>(false), tall);
    EXPECT_EQ(both.GetAllView(false).size(), 3u);
    // The one plain template belongs to DerivedView and is not replaced under the base type. The
    // views do match it, and portrait gives the new template from then on.
    EXPECT_FALSE(both.ReplaceTemplate(base, wide, false));
    EXPECT_TRUE(both.ReplaceView(base, wide, false));
    EXPECT_EQ(both.GetView(base, false, Portrait), wide);

    int loads = 0;
    const auto load = [&] {
        ++loads;
        return wide;
    };
    ui::UiSceneSettingsLazy lazy({.views = {{TypeKey::Of<WindowA>(), load}, {base, load}}});
    // The entry is recorded for TurningView, yet it answers for DerivedView too, and the tablet
    // falls back on the phone's set.
    EXPECT_EQ(lazy.GetView(TypeKey::Of<DerivedView>(), true, Portrait), wide);
    EXPECT_TRUE(lazy.ReplaceView(base, tall, false));
    EXPECT_EQ(lazy.GetView(base, false, Landscape), tall);
    // One loader ran once: WindowA's entry was never asked for, and a replaced template needs no
    // loading.
    EXPECT_EQ(loads, 1);
    // Collecting takes the recorded type from the template itself, so the entry that now holds the
    // portrait template changes from TurningView to DerivedView.
    lazy.SetFor(false).CollectData();
    EXPECT_EQ(lazy.SetFor(false).views[1].TypeStr(), TypeKey::Of<DerivedView>().FullName());

    // A copy takes every template with its type, then lets go of the pictures that nothing holds any more.
    const SpritePtr held = Sprites::Get("common/booster_hint");
    // A weak pointer does not keep the picture alive, so its expiry shows when the sprite store
    // lets go.
    const std::weak_ptr<Sprite> dropped = Sprites::Get("gallery/sunset");
    ui::UiSceneSettingsLazy copy;
    // Copying from null does nothing, not even the release of unused pictures.
    copy.CopyFrom(nullptr);
    EXPECT_FALSE(dropped.expired());
    copy.CopyFrom(&both);
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Sprites::Get("common/booster_hint"), held);
    const std::vector<UiTemplate> views = both.GetAllView(false);
    ASSERT_EQ(copy.SetFor(false).views.size(), views.size());
    // Entries are compared by index, so the copy must keep the order as well as the contents.
    for (size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(copy.SetFor(false).views[i].View(), views[i]);
        if (views[i]) EXPECT_EQ(copy.SetFor(false).views[i].TypeStr(), views[i].Type().FullName());
    }
    EXPECT_EQ(copy.SetFor(true).objects.size(), both.GetAllTemplates(true).size());
}

TEST_F(WindowsTest, ALazySetPicksByTypeAloneAndLoadsOnlyWhatItGives) {
    const TypeKey type = TypeKey::Of<TurningView>();
    const auto tall = UiTemplate::Of<TurningView>(&TurningView::Template, Portrait);
    const auto wide = UiTemplate::Of<TurningView>(&TurningView::LandscapeTemplate, Landscape);
    int loads = 0;
    // The template is copied into the loader, which outlives this call, while the counter is
    // shared by all the loaders.
    const auto loading = [&](UiTemplate made) -> ui::ViewData::Loader {
        return [&loads, made] {
            ++loads;
            return made;
        };
    };
    // The first has no type name, and is never found.
    ui::UiSceneSettingsLazy lazy(
        {.views = {{TypeKey(), loading(wide)}, {type, loading(tall), Portrait}, {type, loading(wide), Landscape}}});
    // The landscape entry is at index 2, yet the search gives 1: the first entry of the type wins,
    // whatever orientation is asked for.
    EXPECT_EQ(lazy.SetFor(false).FindViewIndex(type, Landscape), 1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(lazy.GetView(type, false, Landscape), tall);
    EXPECT_EQ(lazy.GetView(type, true, Portrait), tall);
    EXPECT_EQ(loads, 1);
    // Asking for all the views runs the two loaders still waiting, the nameless entry's among
    // them, which makes 1 + 2 = 3.
    EXPECT_EQ(lazy.GetAllView(false).size(), 3u);
    EXPECT_EQ(loads, 3);

    // A replaced template is found under its entry's recorded type and orientation until they are collected anew.
    ui::DeviceTemplatesLazy& phone = lazy.SetFor(false);
    const auto square = UiTemplate::Of<SquareView>();
    EXPECT_TRUE(lazy.ReplaceView(type, square, false));
    phone.ReplaceView(tall, 2);
    EXPECT_EQ(lazy.GetView(type, false, Portrait), square);
    EXPECT_EQ(phone.FindViewIndex(TypeKey::Of<SquareView>()), -1);
    EXPECT_EQ(phone.views[2].Orientation(), Landscape);
    // Recorded data now follows the templates: entry 1 becomes a SquareView, entry 2 turns to
    // portrait, and the nameless entry 0 gets the type of what it loaded.
    phone.CollectData();
    EXPECT_EQ(phone.FindViewIndex(TypeKey::Of<SquareView>()), 1);
    EXPECT_EQ(phone.views[2].Orientation(), Portrait);
    EXPECT_EQ(phone.views[0].TypeStr(), type.FullName());
}

TEST_F(WindowsTest, AHundredSceneChangesLeaveNothingBehind) {
    Scenes::Register("Scene", [] { ui::CreateUiRoot().Initialize(&Service<core::ILocalizationListener>()); });
    int stale = 0;
    std::vector<int> nodeCounts;
    for (int round = 0; round < 100; ++round) {
        Scenes::Load("Scene");
        RunFrames();
        nodeCounts.push_back(Scenes::NodeCount());
        // Checked right after the load, so a tween left running by the previous round's scene
        // would show here.
        EXPECT_EQ(tween::ActiveCount(), 0);

        const Ref plain = &Open<TurningController>();
        // The call is tied to the window, and a single run of it in the hundred rounds fails the
        // test.
        tween::DelayedCall(2, {plain, [&] { ++stale; }});
        sound::PlaybackController::PlaySound("win");
        Windows().Open<OneOffD>(round % 3 == 0);
        // Between 0 and 29 frames pass, so the windows are interrupted at a different stage from
        // round to round.
        RunFrames(round % 30);
        Windows().Back();
        // In odd rounds the windows stay open, and the next load has to clear them away by itself.
        if (round % 2 == 0) Windows().Unload();
    }
    EXPECT_EQ(stale, 0);
    // Compared with the middle of the run and not its start, so what is created once early on does
    // not count as growth.
    EXPECT_LE(nodeCounts.back(), nodeCounts[50]);
}

}  // namespace
}  // namespace veltrix::test
