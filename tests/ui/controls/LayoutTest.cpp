/*
 * Tests how elements are sized and placed: the layout groups, insets and scroll helpers, the
 * components that choose values by device, width or orientation, and the conversions between
 * world, screen and anchored positions. Most tests build a small tree from Frame and Cells, let
 * the layout run and compare rectangles whose numbers follow from the sizes given. The device
 * tests first choose a tablet or keep the default phone, then turn it and check what is applied
 * again and what stays. One test runs on a barer fixture, because it needs to start before a
 * project context exists.
 */
#include "core/container/ProjectContext.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "localization/components/LocalizedRichFont.h"
#include "support/core/TestContext.h"
#include "support/engine/EngineTest.h"
#include "support/ui/WindowTest.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/Kit.h"
#include "ui/kit/device/BackgroundSpawner.h"
#include "ui/kit/device/DeviceSpecificComponent.h"
#include "ui/kit/device/GameStatsBarTabletLayout.h"
#include "ui/kit/device/ResolutionDependedObjects.h"
#include "ui/kit/device/SetupMainCameraToCanvas.h"
#include "ui/kit/layout/AnchorPoint.h"
#include "ui/kit/layout/ExpandOnlyContentSizeFitter.h"
#include "ui/kit/layout/FlexibleGridLayoutGroup.h"
#include "ui/kit/layout/JustifiedHorizontalLayoutGroup.h"
#include "ui/kit/layout/MaxWidthText.h"
#include "ui/kit/layout/RectTransformExt.h"
#include "ui/kit/layout/ResponsiveLayoutElement.h"
#include "ui/kit/layout/ScrollRectExtensions.h"
#include "ui/kit/layout/TableContentWrapScrollHandler.h"
#include "ui/kit/utils/ColorExt.h"

namespace veltrix::kit {
namespace {

using test::FrameOf;
using test::IsRect;
using LayoutTest = test::WindowTest;

// Every cell prefers 100 by 40, and the expected numbers below are built on that.
std::vector<ui::Element> Cells(int count) {
    return ui::Repeated(count, [](int) { return ui::Element("Cell").PreferredWidth(100).PreferredHeight(40); });
}

// Fixed to the top left corner, so a change of the window's size does not move the frame.
ui::Element Frame(float width, float height) {
    return ui::Element("Frame").Left().Top().Size(width, height);
}

TEST_F(LayoutTest, AFlexibleGridStretchesRowsOfTwoOrMore) {
    // Three cells of 100 with two gaps of 10 need 320 of the 330, and a fourth does not fit. The
    // rest is shared out: (330 - 20) / 3 = 103.33, so the third cell starts at 2 * 113.33 =
    // 226.67.
    Node* grid = test::Show(*this, Frame(330, 200).With<FlexibleGridLayoutGroup>(Vec2(10)).Add(Cells(5)));
    EXPECT_THAT(FrameOf(grid->Child(2)), IsRect(226.67f, 0, 103.33f, 40));
    // The second row has two cells, each (330 - 10) / 2 = 160 wide, so the last starts at 170. Its
    // top is one cell and one gap down, at 50.
    EXPECT_THAT(FrameOf(grid->Child(4)), IsRect(170, 50, 160, 40));

    // Leaves a single cell in the last row. It is not stretched but keeps its 100 and follows the
    // alignment: (330 - 100) / 2 = 115.
    DestroyImmediate(grid->Child(4));
    grid->GetComponent<LayoutGroup>()->SetChildAlignment(Align::Top);
    RunFrames();
    EXPECT_THAT(FrameOf(grid->Child(3)), IsRect(115, 50, 100, 40));
    // Two rows of 40 and one gap of 10.
    EXPECT_EQ(grid->GetComponent<LayoutGroup>()->GetLayoutSizes(Axis::Vertical).preferred, 90);
}

TEST_F(LayoutTest, AJustifiedRowSpreadsAndBends) {
    Node* row = test::Show(*this, Frame(400, 100).With<JustifiedHorizontalLayoutGroup>(10.0f, 20.0f).Add(Cells(3)));
    // The cells take 300 of 400, and the spare 100 makes two gaps of 50, so the middle cell starts
    // at 150. It is lifted by the full 20, while the ends stay on the line.
    EXPECT_THAT(FrameOf(row->Child(1)), IsRect(150, -20, 100, 40));
    EXPECT_EQ(row->Child(2)->AnchoredPosition(), Vec2(350, -20));
    // The tilt runs from 10 on the first cell to -10 on the last.
    EXPECT_EQ(row->Child(0)->LocalRotation(), 10);
    EXPECT_EQ(row->Child(2)->LocalRotation(), -10);
}

TEST_F(LayoutTest, TextsAreCappedOrOnlyGrow) {
    // Far wider than the bar of 600, so a limit is sure to take effect.
    const std::string longText(60, 'W');
    Node* bar = test::Show(*this, Frame(600, 40).Add(Frame(100, 40), ui::Text(longText).With<MaxWidthText>()));
    // The text needs the bar and the bar's other child to work out its limit, so they are handed
    // over before the width is asked for.
    bar->Child(1)->GetComponent<MaxWidthText>()->SetStatsBar(bar, bar->Child(0));
    EXPECT_EQ(Layout::PreferredWidth(*bar->Child(1)), 218);

    Node* text = test::Show(*this, ui::Text(longText).With<ExpandOnlyContentSizeFitter>(SizeFit::PreferredSize));
    const float width = text->Width();
    // A single letter needs far less room, but this fitter only lets the text grow, so the width
    // from before has to stay.
    text->GetComponent<Label>()->SetText("W");
    RunFrames();
    EXPECT_GT(width, 600);
    EXPECT_EQ(text->Width(), width);
}

TEST_F(LayoutTest, InsetsAreKeptWhateverTheAnchors) {
    // The same insets have to give the same rectangle for an anchor in a corner and for one off
    // the middle, because the helper corrects the position and leaves the anchor alone.
    for (const Vec2& anchor : {Vec2(0), Vec2(0.3f, 1)}) {
        Node& child =
            *test::Show(*this, Frame(300, 200).Add(ui::Element("Child").Anchor(anchor).Size(40, 50)))->Child(0);
        SetInsetFromParentEdgeWithCurrentAnchors(child, Edge::Bottom, 20);
        SetInsetFromParentEdgeWithCurrentAnchors(child, Edge::Right, 10);
        // In a parent of 300 by 200 the left side is 300 - 10 - 40 = 250 and the top 200 - 20 - 50
        // = 130.
        EXPECT_THAT(FrameOf(&child), IsRect(250, 130, 40, 50));
        // Measured from the child's top to the parent's bottom: the inset of 20 plus the child's
        // height of 50.
        EXPECT_FLOAT_EQ(GetInsetFromParentEdge(child, Edge::Top, Edge::Bottom), 70);
        // A top and a left edge lie on different axes, so there is no distance between them.
        EXPECT_THROW(GetInsetFromParentEdge(child, Edge::Top, Edge::Left), std::invalid_argument);
    }
    // A node without a parent has no edge to measure from, and the helper throws instead of doing
    // nothing.
    Node& lone = *Node::Create("Lone");
    EXPECT_THAT([&] { SetInsetFromParentEdgeWithCurrentAnchors(lone, Edge::Top, 5); },
                testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("RectTransform or its parent is null.")));
    DestroyImmediate(&lone);
}

TEST_F(LayoutTest, ScrollingCentresAnElementUnlessTheContentFits) {
    // Ten cells are 400 high in a view of 200, so there are 200 to scroll. Centring the middle at
    // 200 scrolls by 100, which is 0.5. Five cells fit exactly and two with room to spare, and
    // both give 1, the top.
    for (const auto& [cells, expected] : {std::pair(10, 0.5f), {5, 1.0f}, {2, 1.0f}}) {
        auto& scroll =
            *test::Show(*this, ui::Scroll(ui::Column(Cells(cells))).Size(100, 200))->GetComponent<ScrollView>();
        Node& middle = *ui::Element("Middle").At(Align::Center).Size(10).Build(scroll.Content());
        EXPECT_FLOAT_EQ(GetVerticalNormalizedPositionOnElement(scroll, middle), expected) << cells;
    }
}

TEST_F(LayoutTest, ATableScrollsOnlyWhenTallerThanItsViewport) {
    // Six cells are 240 high and exceed the view of 200. Five are exactly 200, which does not
    // count as taller.
    for (const auto& [cells, scrolls] : {std::pair(6, true), {5, false}, {2, false}}) {
        Node* table = test::Show(
            *this, ui::Scroll(ui::Column(Cells(cells))).Size(100, 200).With<TableContentWrapScrollHandler>());
        auto& scroll = *table->GetComponent<ScrollView>();
        // Starts from the opposite of the expected value, so the check passes only if the handler
        // really sets it.
        scroll.SetVertical(!scrolls);
        table->GetComponent<TableContentWrapScrollHandler>()->UpdateScrollAvailability();
        EXPECT_EQ(scroll.ScrollsVertically(), scrolls) << cells;
    }
}

TEST_F(LayoutTest, VisibilityCountsTheCornersOnScreen) {
    Camera* camera = Node::Create("Camera")->AddComponent<Camera>();
    Node* rect = Node::Create("Rect");
    struct Case {
        Vec2 min, max;
        int corners;
    };
    // The first rectangle fills the view, and corners right on its border count as visible. The
    // second reaches out to the left and keeps its two right corners, the third lies wholly to the
    // right.
    for (const Case& c : {Case{{0, 0}, {1, 1}, 4}, {{-0.2f, 0.4f}, {0.2f, 0.6f}, 2}, {{1.1f, 0}, {1.5f, 1}, 0}}) {
        // The rectangle has no parent, so world points can serve as its offsets.
        rect->SetOffsets(camera->ViewportToWorldPoint(c.min), camera->ViewportToWorldPoint(c.max));
        EXPECT_EQ(CountCornersVisibleFrom(*rect, camera), c.corners) << c.min.x;
        EXPECT_EQ(IsFullyVisibleFrom(*rect, camera), c.corners == 4) << c.min.x;
        EXPECT_EQ(IsVisibleFrom(*rect, camera), c.corners > 0) << c.min.x;
    }
    // Without a camera nothing is visible, and the call must not fail.
    EXPECT_EQ(CountCornersVisibleFrom(*rect, nullptr), 0);
}

TEST(LayoutValuesTest, SizesInPercentAndColourShortcuts) {
    // A percentage is taken of the size passed in, 50 percent of 300 being 150, while a value in
    // points ignores that size.
    EXPECT_EQ((LayoutSizeValue{LayoutSizeValue::MeasureType::Percent, 50}.GetValue(300)), 150);
    EXPECT_EQ((LayoutSizeValue{LayoutSizeValue::MeasureType::Point, 12}.GetValue(300)), 12);
    EXPECT_EQ(SetAlpha(Color(0.2f, 0.4f, 0.6f, 1), 0.5f), Color(0.2f, 0.4f, 0.6f, 0.5f));
    const Color random = SetRandom(Color(0, 0, 0, 0));
    // The colour passed in is fully transparent, so the alpha of 1 shows that it is replaced
    // together with the channels.
    EXPECT_EQ(random.a, 1);
    for (float channel : {random.r, random.g, random.b}) EXPECT_TRUE(channel >= 0 && channel <= 1) << channel;
}

TEST_F(LayoutTest, AnAnchorPointReportsWhenItsParentMoves) {
    Node* parent = test::Show(*this, Frame(100, 100).Add(ui::Element("Anchor").With<AnchorPoint>()));
    int changes = 0;
    parent->GetComponentInChildren<AnchorPoint>()->HasChanged.Subscribe(this, [&] { ++changes; });
    // The first frames must not report anything: the count of 1 below is for the move alone.
    RunFrames(2);
    SetAnchoredPositionX(*parent, 5);
    // Three frames after a single move still make one report, so the anchor compares with the last
    // position it reported.
    RunFrames(3);
    EXPECT_EQ(changes, 1);
}

TEST_F(LayoutTest, APhoneKeepsItsValuesBothWaysUp) {
    const DeviceAndScreenSpecificValue<int> byWidth{1, 2, 3, 4};
    // The width of 360 itself already belongs to the wider of the two phone values.
    EXPECT_EQ(byWidth.GetValue(359.9f), 1);
    EXPECT_EQ(byWidth.GetValue(360), 2);
    Rotate();
    // The phone has been turned, but it takes the first value either way. The second and third are
    // for a tablet.
    EXPECT_EQ(DeviceSpecificInt(1, 2, 3).Value(), 1);
    EXPECT_EQ(ResponsiveLayoutElement({.preferredWidth = {false, 30}}, {}).GetLayoutSizes(Axis::Horizontal).preferred,
              30);
}

TEST_F(LayoutTest, AScreenSpecificRectPlacesItsTargetByItsRootsWidth) {
    // Each setting gives another width, so the resulting width tells which of the four was chosen.
    const auto wide = [](float width) { return RectTransformSettings{.sizeDelta = {width, 10}}; };
    const DeviceAndScreenSpecificRectTransformSettings settings{wide(100), wide(200), wide(300), wide(400)};
    Node* narrow = test::Show(*this, Frame(300, 50).Add(Frame(10, 10), Frame(10, 10)));
    Node* root = test::Show(*this, Frame(360, 50));
    // The component sits on one node, takes its target from another and measures a third. The root
    // of 360 chooses the second setting, 200, where the frame's own 300 would choose 100.
    auto* other = narrow->AddComponent<DeviceAndScreenSpecificRectTransformComponent>(settings, root, narrow->Child(1));
    EXPECT_EQ(other->Target(), narrow->Child(1));
    EXPECT_EQ(narrow->Child(1)->Width(), 200) << "by the root's 360";
    // Given neither a root nor a target, it takes its own node as the target but applies nothing.
    auto* own = narrow->Child(0)->AddComponent<DeviceAndScreenSpecificRectTransformComponent>(settings);
    EXPECT_EQ(own->Target(), narrow->Child(0));
    EXPECT_EQ(narrow->Child(0)->Width(), 10) << "no root to choose by, not even its parent of 300";
    EXPECT_EQ(narrow->Width(), 300);
}

TEST_F(LayoutTest, ATabletTakesTheValueOfItsOrientationWhateverTheWidth) {
    UseTablet();
    Windows();
    const DeviceAndScreenSpecificValue<int> byWidth{1, 2, 3, 4};
    // Widths of 100 and 5000 give the same value, so on a tablet only the orientation decides.
    EXPECT_EQ(byWidth.GetValue(100), 3);
    EXPECT_EQ(byWidth.GetValue(5000), 3);
    Rotate();
    EXPECT_EQ(byWidth.GetValue(100), 4);
}

TEST_F(LayoutTest, ATabletIsLaidOutAgainWhenItTurns) {
    UseTablet();
    Windows();
    const GridSettings portrait{
        .cellSize = {50, 50}, .constraint = GridSettings::Constraint::FixedColumnCount, .constraintCount = 3};
    const GridSettings landscape{.cellSize = {50, 50},
                                 .startCorner = GridCorner::LowerRight,
                                 .startAxis = Axis::Vertical,
                                 .constraint = GridSettings::Constraint::FixedRowCount,
                                 .constraintCount = 2};
    // The three settings are for the phone, the upright tablet and the turned tablet. The first is
    // left empty since this test never uses it.
    const DeviceSpecificGridLayoutSettings settings({}, portrait, landscape);
    Node* grid = test::Show(
        *this, Frame(300, 300).With<GridLayoutGroup>().With<DeviceSpecificGridLayoutComponent>(settings).Add(Cells(4)));
    const DeviceSpecificFontSizeSettings fontSizes({10}, {20}, {30});
    Node* text = test::Show(*this, ui::Text("Aa", {.size = 12})
                                       .With<localization::LocalizedRichFont>()
                                       .With<DeviceSpecificFontSizeComponent>(fontSizes));
    const auto fontSize = [text] { return text->GetComponent<Label>()->Style().size; };
    EXPECT_THAT(FrameOf(grid->Child(1)), IsRect(50, 0, 50, 50));
    // With three columns the fourth cell starts the second row.
    EXPECT_THAT(FrameOf(grid->Child(3)), IsRect(0, 50, 50, 50));
    EXPECT_EQ(fontSize(), 20);
    Rotate();
    RunFrames(5);
    // Two rows filled upwards from the lower right: the first cell is at the bottom right, the
    // second above it, and the last ends at the top left.
    EXPECT_THAT(FrameOf(grid->Child(0)), IsRect(50, 50, 50, 50));
    EXPECT_THAT(FrameOf(grid->Child(3)), IsRect(0, 0, 50, 50));
    // A font size is only taken when the label is enabled or its font changes, not when the device turns.
    EXPECT_EQ(fontSize(), 20);
    // A change of font takes the size of the device as it stands.
    text->GetComponent<localization::LocalizedRichFont>()->SetFontStyle(localization::ProjectFontStyle::BodyBold);
    EXPECT_EQ(fontSize(), 30);
    // Puts the size back to 12, so the 30 below can only come from switching the label off and on.
    text->GetComponent<Label>()->SetStyle({.size = 12});
    text->SetActive(false);
    text->SetActive(true);
    EXPECT_EQ(fontSize(), 30);
    SetScreen(1000, 1000);
    EXPECT_EQ(DeviceSpecificInt(1, 2, 3).Value(), 2) << "a square tablet counts as upright";
}

using BeforeAnyContextTest = test::EngineTest;

TEST_F(BeforeAnyContextTest, ADeviceSpecificComponentMadeThenKeepsTheValueItWokeWith) {
    // The whole test rests on starting without a context, so it stops here if there is one
    // already.
    ASSERT_FALSE(core::ProjectContext::IsProjectContext());
    const auto make = [] {
        Node* node = Node::Create("Element");
        // The element is added first, because the component after it looks for its target when it
        // wakes.
        auto* element = node->AddComponent<LayoutElement>();
        node->AddComponent<DeviceSpecificLayoutElementComponent>(LayoutElementSettings{.preferredWidth = 10});
        return element;
    };
    LayoutElement* early = make();
    // Creates the context between the two elements, so that only the second one wakes with it
    // present.
    test::TestContext::Get();
    ASSERT_TRUE(core::ProjectContext::IsProjectContext());
    LayoutElement* late = make();
    EXPECT_EQ(early->PreferredWidth(), 10);
    // Both widths are changed to a value that neither component would set, which makes it visible
    // who applies its settings again.
    early->SetPreferredWidth(99);
    late->SetPreferredWidth(99);
    ui::WindowsManager::OrientationChangedStatic().Raise(ui::QuilScreenOrientation::Landscape);
    // The early component applied its 10 once but does not follow the turn, so the 99 stays. The
    // late one sets 10 again.
    EXPECT_EQ(early->PreferredWidth(), 99);
    EXPECT_EQ(late->PreferredWidth(), 10);
}

TEST_F(LayoutTest, AComponentWokenWithoutItsTargetAppliesNothingWhenOneComesLater) {
    UseTablet();
    Windows();
    Node* node = Node::Create("Element");
    // Added before the layout element, the other way round from the test above, so it finds no
    // target when it wakes.
    node->AddComponent<DeviceSpecificLayoutElementComponent>(
        DeviceSpecificLayoutElementSettings({}, {.preferredWidth = 10}, {.preferredWidth = 20}));
    auto* late = node->AddComponent<LayoutElement>();
    Rotate();
    // Even a turn of the device does not make it look for the target again: -1 means that no width
    // was set.
    EXPECT_EQ(late->PreferredWidth(), -1);
}

TEST_F(LayoutTest, ALayoutElementLeftAtItsDefaultsStatesNoSizeAndNoPriority) {
    LayoutElement& element = *Node::Create("Element")->AddComponent<LayoutElement>();
    // Fills every value first, so the defaults applied next have to clear them. On a fresh element
    // the checks could pass without anything being applied.
    LayoutElementSettings{1, 2, 3, 4, 5, 6, 7}.ApplyTo(element);
    LayoutElementSettings{}.ApplyTo(element);
    for (const float size : {element.MinWidth(), element.PreferredWidth(), element.FlexibleWidth(), element.MinHeight(),
                             element.PreferredHeight(), element.FlexibleHeight()}) {
        EXPECT_EQ(size, -1);
    }
    EXPECT_EQ(element.LayoutPriority(), 0);
}

// Builds the bar the way a screen would: two sides of unequal width, the hearts between them and a
// gap on each side of the hearts. Into stores each piece in the layout's parts, so the component
// can reach it.
ui::Element StatsBar() {
    return ui::View<GameStatsBarTabletLayoutColored>([](auto& layout) {
        auto& parts = layout.parts;
        return ui::Row(ui::Fill({}).Name("Backing").Inset().Into(parts.shadowImage).Into(layout.background),
                       ui::Element("Left").Size(120).Into(parts.leftSideRect),
                       ui::Element("Gap").Into(parts.leftSpaceElement), ui::Element("Hearts").Size(100),
                       ui::Element("Gap").Into(parts.rightSpaceElement),
                       ui::Element("Right").Size(200).Into(parts.rightSideRect))
            .Into(parts.layoutGroup);
    });
}

TEST_F(LayoutTest, OnAPhoneTheStatsBarStaysAsItWasMade) {
    const Node* bar = test::Show(*this, StatsBar());
    RunFrames(4);
    // The backing is hidden, the row's layout group is off and no size fitter is added. All of
    // that belongs to the tablet.
    EXPECT_FALSE(bar->Find("Backing")->IsActiveSelf());
    EXPECT_FALSE(bar->GetComponent<LayoutGroup>()->IsEnabled());
    EXPECT_EQ(bar->GetComponent<ContentSizeFitter>(), nullptr);
}

TEST_F(LayoutTest, OnATabletTheStatsBarBalancesItsSides) {
    UseTablet();
    Node* bar = test::Show(*this, StatsBar());
    RunFrames(4);
    EXPECT_TRUE(bar->Find("Backing")->IsActiveSelf());
    // The narrow left side gets the larger gap: 120 + 112 and 32 + 200 both make 232, which puts
    // the hearts in the middle of the bar.
    EXPECT_EQ(bar->Width(), 120 + 112 + 100 + 32 + 200);
    EXPECT_EQ(FrameOf(bar->Find("Hearts")).Center().x, 410);
}

TEST_F(LayoutTest, AWorldPointLandsWhereTheRectsParentShowsIt) {
    // The frame is moved away from the corner, so a conversion that forgets the parent's own place
    // gives a wrong result.
    Node* frame = test::Show(*this, Frame(200, 100).Offset(40, -30).Add(ui::Element("Mark").Size(10, 10)));
    const Node& mark = *frame->Child(0);
    Camera& camera = *Node::Create("Camera")->AddComponent<Camera>();
    // Moved off the origin for the same reason: the camera's position has to be part of the
    // conversion.
    camera.GetNode()->SetLocalPosition({3, -2});
    const Vec2 anchored{30, -20};
    // Goes from the frame to the screen and on to the world, so the call below has to lead back to
    // the same anchored point.
    const Vec2 world = camera.ScreenToWorldPoint(LocalToScreen(*frame, anchored));
    const Vec2 found = WorldToAnchoredPosition(mark, camera, world);
    EXPECT_NEAR(found.x, anchored.x, 1e-3);
    EXPECT_NEAR(found.y, anchored.y, 1e-3);

    // The opposite direction, checked by bringing the world point back into the frame's own space.
    const Vec2 back = frame->InverseTransformPoint(AnchoredPositionToWorld(mark, anchored));
    EXPECT_NEAR(back.x, anchored.x, 1e-3);
    EXPECT_NEAR(back.y, anchored.y, 1e-3);
    EXPECT_NE(AnchoredPositionToWorld(mark, anchored), anchored) << "the parent's own place counts";
}

TEST_F(LayoutTest, ACanvasFollowsTheMainCameraOfEachSceneLoaded) {
    Scenes::Register("Lit", [] { Node::Create("Camera")->AddComponent<Camera>(); });
    Node* overlay = Node::Create("Overlay");
    overlay->AddComponent<Canvas>();
    overlay->AddComponent<SetupMainCameraToCanvas>();
    // The overlay has to survive the loads below, since it is the one that must find each new
    // camera.
    overlay->KeepAcrossScenes();
    // The second round matters most: the first scene's camera goes away with the load, and the
    // canvas must not hold on to it.
    for (int round = 0; round < 2; ++round) {
        Scenes::Load("Lit");
        RunFrames();
        ASSERT_NE(Camera::Main(), nullptr);
        EXPECT_EQ(overlay->GetComponent<Canvas>()->WorldCamera(), Camera::Main()) << round;
    }
}

TEST_F(LayoutTest, HeightsUndoTheCanvasScaleAndBackgroundsFallBackToTheFirstTheme) {
    // The only item is for theme 7, so the spawner finds it only by falling back to the first in
    // the list.
    const BackgroundSettings backgrounds{{{7, ui::Element("Phone"), ui::Element("Tablet")}}};
    // No item at all, or none for this class of device: nothing to spawn.
    const BackgroundSettings noBackground;
    const BackgroundSettings tabletOnly{{{0, ui::Element(), ui::Element("Tablet")}}};
    ui::Element layer = ui::Layer(
        0, Frame(10, 100).With<UiElementsResolutionDependedObject>(),
        Frame(10, 100).With<ResolutionDependedObjectWithMinSize>(3.0f).With<BackgroundSpawner>(backgrounds),
        Frame(10, 100).MinHeight(60).PreferredHeight(90).With<UiElementsResolutionDependedLayoutElement>(),
        Frame(10, 100).With<BackgroundSpawner>(noBackground), Frame(10, 100).With<BackgroundSpawner>(tabletOnly));
    Node* canvas =
        layer.Set<CanvasScaler>([](auto& scaler) { scaler.SetReferenceResolution({195, 422}); }).Build(nullptr);
    RunFrames();
    EXPECT_EQ(canvas->Child(0)->Height(), 50);
    // With a minimum scale of 3 the height is 3 * 100 and not the 50 of the first child.
    EXPECT_EQ(canvas->Child(1)->Height(), 300);
    EXPECT_NE(canvas->Child(1)->Find("Phone"), nullptr);
    const auto* element = canvas->Child(2)->GetComponent<LayoutElement>();
    // The layout element's own sizes are halved in the same way, 60 to 30 and 90 to 45.
    EXPECT_EQ(element->MinHeight(), 30);
    EXPECT_EQ(element->PreferredHeight(), 45);
    EXPECT_EQ(canvas->Child(3)->ChildCount(), 0);
    EXPECT_EQ(canvas->Child(4)->ChildCount(), 0);
}

}  // namespace

}  // namespace veltrix::kit
