/*
 * Builds the event popup widgets in a test window, moves them on by frames or seconds, and checks
 * the nodes, images and labels that result. Colours reach the themed widgets through a registry
 * shared by the whole process and keyed by event type and event id: the fixture puts one theme
 * there, a widget is bound with Initialize, and a raised ThemeChanged makes a bound widget read
 * its keys again. Tests that touch other process-wide state, such as the time scale or the
 * application's theme provider, put it back before they end. Timed checks sit just before and just
 * after a moment on an animation's timetable, so changing a duration in a widget means changing
 * the steps here too.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/text/Icons.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/RoundedImage.h"
#include "liveops/banners/views/BannerBackgrounds.h"
#include "liveops/events_ui/FixedTheme.h"
#include "liveops/events_ui/common/CommonAvatarBadge.h"
#include "liveops/events_ui/common/CommonEventsPopupBackgroundController.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/events_ui/common/CommonEventsWidgets.h"
#include "liveops/events_ui/common/CommonRewardSliderPages.h"
#include "liveops/events_ui/common/CommonSliderPopups.h"
#include "liveops/events_ui/core/CommonEventSoundsController.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/events_ui/core/CurvePathAnimation.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "sound/PlaybackController.h"
#include "support/ui/WindowTest.h"
#include "themes/ThemeManager.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/kit/paging/MultiTranslateRich.h"
#include "ui/kit/paging/QuilPaginator.h"

namespace veltrix::test {
namespace {

using namespace events_ui;

// The fixture's theme is stored under this pair. Tests that need an event without a theme use
// kEvent + 1, and the one that registers its own picture theme uses kEvent + 5.
constexpr uint32_t kType = 101;
constexpr uint32_t kEvent = 7;

// Gives each test a theme with four plain colours, "a" to "d", distinct enough that a single
// comparison tells which key was read. Registration and removal are paired in the constructor and
// destructor because the registry outlives the test.
class EventsUiWidgetsTest : public WindowTest {
protected:
    EventsUiWidgetsTest() {
        Themes().AddThemesProvider(
            kType, kEvent,
            std::make_shared<FixedTheme>(std::map<std::string, Color>{{"a", Color::Hex(0xFF0000)},
                                                                      {"b", Color::Hex(0x00FF00)},
                                                                      {"c", Color::Hex(0x0000FF)},
                                                                      {"d", Color::Hex(0xFFFFFF)}}));
    }
    ~EventsUiWidgetsTest() override { Themes().RemoveThemesProvider(kType, kEvent); }

    // Reaches the registry through the singleton, so whatever a test adds under another event id
    // stays there for later tests unless that test removes it.
    static SubControllerThemes& Themes() { return SubControllerUi::Instance().Themes(); }

    /// The painted images under a fresh node, after `Initialize` with these points.
    CommonEventsPopupBackgroundController& Paint(std::vector<GradientPoint> points) {
        // Each call shows a new root, so one test can paint several backgrounds without the
        // earlier one's bands being counted in the later one's.
        Node* root = Show(*this, ui::Element("Root").Size(300, 400));
        auto* background = root->AddComponent<CommonEventsPopupBackgroundController>();
        background->Initialize({.points = std::move(points)},
                               std::make_shared<CommonEventFastThemesAccessRoot>(Themes(), kType, kEvent));
        RunFrames();
        return *background;
    }
};

TEST_F(EventsUiWidgetsTest, ACurvedPathRisesFirstAndEndsOnTheTarget) {
    // The result holds the target first and then two control points; the start is not in it. For a
    // move of (100, 200) with both factors made from 0.5, the first control point is (0, 100),
    // straight above the start by half the height, and the second is (50, 200), level with the
    // target and halfway across.
    const auto points = CurvePathAnimation::GetPoints({0, 0}, {100, 200}, CurvePathAnimation::StartFactor(0.5f),
                                                      CurvePathAnimation::FinishFactor(0.5f));
    EXPECT_EQ(points[0], Vec2(100, 200));
    EXPECT_EQ(points[1], Vec2(0, 100));
    EXPECT_EQ(points[2], Vec2(50, 200));

    Node* node = Show(*this, ui::Element("Mover").Size(10));
    Node* reference = Show(*this, ui::Element("Reference").Size(10));
    // Read from the shown node rather than assumed, since the window decides where the node lands.
    // The target and the reference path are both built from it.
    const Vec2 start = node->Position();
    const Vec2 target = start + Vec2(100, 200);
    // The path's points leave out the start, so the reference must stand where the mover stands
    // before its own tween begins.
    reference->SetPosition(start);
    CurvePathAnimation::GetPathTween(node, target, 1, Ease::Linear, 0.5f);
    // The arc's even speed is measured with ten pieces: a mover on such a path keeps level with it all the way.
    const auto arc = CurvePathAnimation::GetPoints(start, target, CurvePathAnimation::StartFactor(0.5f),
                                                   CurvePathAnimation::FinishFactor(0.5f));
    // Both tweens begin with no frame between them and last one second, so at any later moment
    // they can be compared position by position.
    tween::Path(reference, {arc.begin(), arc.end()}, 1, tween::PathType::CubicBezier, 10).SetEase(Ease::Linear);
    RunFor(0.25);
    // Bent towards the target's height first: it has climbed more than it has moved across.
    EXPECT_GT(node->Position().y - start.y, 2 * (node->Position().x - start.x));
    // Compares the two at about 0.25, 0.45 and 0.65 s, all inside the one-second move, where a
    // difference in pacing would show. The ends alone would match whatever the pacing.
    for (int step = 0; step < 3; ++step) {
        EXPECT_NEAR(node->Position().x, reference->Position().x, 0.01f) << step;
        EXPECT_NEAR(node->Position().y, reference->Position().y, 0.01f) << step;
        RunFor(0.2);
    }
    RunFor(1);
    EXPECT_NEAR(node->Position().x, target.x, 0.01f);
    EXPECT_NEAR(node->Position().y, target.y, 0.01f);
}

TEST_F(EventsUiWidgetsTest, EachEventsSoundsCarryItsMarkerAndLeaveTheGivenSettingsAlone) {
    // One settings object is shared by both controllers below, which makes any change to it in
    // place visible in the later checks.
    const auto settings = std::make_shared<sound::SoundEngineSettingsDynamic>(
        std::vector<sound::SoundModel>{{.id = "pop"}, {.id = "win"}});
    CommonEventSoundsControllerSimple simple;
    simple.AddSettings(42, settings);
    // A repeated registration must not add the marker to ids that already carry it, which would
    // give "pop_42_42".
    simple.AddSettings(42, settings);
    ASSERT_TRUE(simple.Registered(42));
    EXPECT_EQ(simple.Registered(42)->SoundsModels()[0].id, "pop_42") << "registered twice, marked once";
    EXPECT_EQ(simple.Registered(42)->SoundsModels()[1].id, "win_42");
    // The controller has to mark copies. If it renamed the shared models, the parted controller
    // below would start from "pop_42" and produce "pop_42_42_3".
    EXPECT_EQ(settings->SoundsModels()[0].id, "pop");

    CommonEventSoundsControllerParted parted;
    // Here the key has two parts, and both go into the marker in order, so {42, 3} gives "_42_3"
    // and "pop" becomes "pop_42_3".
    parted.AddSettings({42, 3}, settings);
    EXPECT_EQ(parted.Registered({42, 3})->SoundsModels()[0].id, "pop_42_3");
    EXPECT_EQ(CommonEventSoundsControllerParted::GetMarker({42, 3}), "_42_3");

    simple.RemoveSettings(42);
    // Removing an id that is no longer registered must do nothing.
    simple.RemoveSettings(42);
    EXPECT_FALSE(simple.Registered(42));
    parted.RemoveSettings({42, 3});
}

// The controller is built for one type, so callers pass just the event id. It looks the colour up
// in the shared registry given to Initialize and raises its own ThemeChanged when the registry
// raises one.
TEST_F(EventsUiWidgetsTest, ATypesThemesAskForItsOwnTypeAndPassOnEveryThemeChange) {
    CommonEventThemesController controller(kType);
    controller.Initialize(Themes());
    // With globalFallback off, the colour has to come from the theme registered for this event;
    // the next check shows that an event without one then gives no value.
    EXPECT_EQ(controller.GetColor(kEvent, "a", {.globalFallback = false}), Color::Hex(0xFF0000));
    EXPECT_EQ(
        CommonEventFastThemesAccessSub(controller, kEvent + 1, std::nullopt, {.globalFallback = false}).GetColor("a"),
        std::nullopt);

    int changes = 0;
    controller.ThemeChanged.Subscribe(this, [&] { ++changes; });
    // Raised on the shared registry, not on the controller, so the count grows only if the
    // controller passes the change on.
    Themes().ThemeChanged.Raise();
    EXPECT_EQ(changes, 1) << "a subscriber added after Initialize hears the change";
}

// Follows the box through its cycle of a three-second rest and a short swing. The sign of the
// start angle decides the first direction, and both a new start angle and switching the node on
// begin the cycle again with the rest.
TEST_F(EventsUiWidgetsTest, TheGiftBoxRestsThenSwingsAwayFromItsStartAndStopsBackThere) {
    Node* node = Show(*this, CommonEventsGiftBox::Template(80, {.startAngle = -5, .targetAngle = 12}));
    auto* gift = node->GetComponent<CommonEventsGiftBox>();
    Node* box = node->Find("Box");
    ASSERT_TRUE(gift && box);
    EXPECT_FLOAT_EQ(box->LocalRotation(), -5);
    RunFor(2.9);
    EXPECT_FLOAT_EQ(box->LocalRotation(), -5) << "resting for three seconds";
    // This brings the time to 3.05 s, just past the rest and early in the first swing, where the
    // direction can still be told from the angle.
    RunFor(0.15);
    EXPECT_GT(box->LocalRotation(), -5) << "a negative start swings towards plus the target first";
    // Called in the middle of a swing, so it must drop the running motion and set the new angle in
    // the same call; no frame runs before the check.
    gift->SetStartAngle(9);
    EXPECT_FLOAT_EQ(box->LocalRotation(), 9) << "restarted from the new angle";
    RunFor(3.05);
    EXPECT_LT(box->LocalRotation(), 9) << "a positive start swings towards minus the target first";
    // Now 4.05 s after the restart, so the whole swing has to fit into the 1.05 s that follow the
    // rest.
    RunFor(1);
    EXPECT_NEAR(box->LocalRotation(), 9, 0.01f) << "after six swings and one back, it rests at its start";
    node->SetActive(false);
    EXPECT_FLOAT_EQ(box->LocalRotation(), 9);
    EXPECT_FALSE(gift->IsAnimating());

    // Switched off mid-swing, it stands back at its start.
    node->SetActive(true);
    // Switching the node on starts a full rest again, so 3.05 s later it is once more in the
    // middle of a swing.
    RunFor(3.05);
    ASSERT_LT(box->LocalRotation(), 9);
    node->SetActive(false);
    EXPECT_FLOAT_EQ(box->LocalRotation(), 9);
}

TEST_F(EventsUiWidgetsTest, TheSpinnerTurnsWhileTheGameIsPausedAndStandsUprightWhenSwitchedOff) {
    // With the scale at 0, scaled time stands still, so any turn seen below must come from
    // unscaled time.
    Time::SetScale(0);
    Node* spinner = Show(*this, CommonEventsSpinner(40, Color::White()));
    // The turning part is the spinner's last child; a child added after it would break this
    // lookup.
    Node* arc = spinner->Children().back();
    RunFrames(8);
    // The full turn is 360 degrees in 0.6 s, so 0.15 s gives 360 × 0.15 / 0.6 = 90, with a minus
    // sign for the direction. The tolerance of one degree allows for frame timing.
    EXPECT_NEAR(arc->LocalRotation(), -90, 1) << "a quarter of its 0.6 s turn in the 0.15 s since it was shown";
    spinner->SetActive(false);
    EXPECT_FLOAT_EQ(arc->LocalRotation(), 0);
    // The scale is global and would otherwise keep scaled animations still in the tests that
    // follow.
    Time::SetScale(1);
}

// The row shows one "ActiveDot" for the current page and a "Dot" for each other page, so N pages
// need N - 1 visible dots. Spare dots are hidden and kept for a later Configure.
TEST_F(EventsUiWidgetsTest, ThePaginatorKeepsADotPerPageAndItsTapsWalkToTheLastPageAndBack) {
    Node* node = Show(*this, CommonPaginator());
    auto& paginator = *node->GetComponent<kit::QuilPaginator>();
    // Collects the children named "Dot" by their own active flag: true gives the dots in use,
    // false gives the spare ones.
    const auto inactiveDots = [node](bool shown) {
        std::vector<const Image*> dots;
        for (const Node* child : node->Children()) {
            if (child->Name() == "Dot" && child->IsActiveSelf() == shown) dots.push_back(child->GetComponent<Image>());
        }
        return dots;
    };

    paginator.Configure(1);
    EXPECT_FALSE(node->IsActiveSelf()) << "one page, no row";
    paginator.Configure(3);
    EXPECT_TRUE(node->IsActiveSelf());
    // Three pages are two plain dots plus the active one.
    EXPECT_EQ(inactiveDots(true).size(), 2u);
    paginator.Configure(5);
    ASSERT_EQ(inactiveDots(true).size(), 4u);
    for (const Image* dot : inactiveDots(true)) EXPECT_EQ(dot->GetColor(), paginator.InactiveColor());
    paginator.Configure(2);
    EXPECT_EQ(inactiveDots(true).size(), 1u);
    // Going from five pages to two leaves one of the four dots in use and three hidden, which
    // shows that they are not destroyed.
    EXPECT_EQ(inactiveDots(false).size(), 3u);

    // The popup turns the page it is asked for and selects it.
    paginator.Configure(3);
    int page = 0;
    std::vector<int> pages;
    // A tap reports a direction and nothing more. The listener changes the page and must call
    // Select, which moves the active dot and tells the paginator where it now stands.
    paginator.OnClick.Subscribe(this, [&](bool forward) {
        page += forward ? 1 : -1;
        paginator.Select(page);
        pages.push_back(page);
    });
    paginator.Select(0);
    for (int tap = 0; tap < 5; ++tap) {
        Tap(*this, node);
        RunFrames();
    }
    // From page 0 of three, the taps go forward to 1 and 2, turn at the last page back to 1 and 0,
    // then turn again at the first page to 1.
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 1, 0, 1}));
    const auto active = std::ranges::find(node->Children(), std::string("ActiveDot"), &Node::Name);
    ASSERT_NE(active, node->Children().end());
    // The active dot takes the place in the row that matches its page, so on page 1 it is the
    // second child.
    EXPECT_EQ((*active)->SiblingIndex(), 1) << "in place of the page's dot";

    // If switching on added a click handler each time without removing the old one, the single tap
    // below would add several entries to the five already recorded.
    for (int i = 0; i < 3; ++i) {
        node->SetActive(false);
        node->SetActive(true);
    }
    Tap(*this, node);
    RunFrames();
    EXPECT_EQ(pages.size(), 6u) << "one click per tap";
}

TEST_F(EventsUiWidgetsTest, ACaptionIsRewrittenOnlyForANewStateThatHasOne) {
    Label* label = Show(*this, ui::Text("", {.size = 16}))->GetComponent<Label>();
    // The helper keeps a pointer to the label and remembers the last state; Set compares with that
    // state before it writes.
    kit::MultiTranslateRich<CommonRewardButtonStates> caption(label);
    caption.Configure({{CommonRewardButtonStates::Next, "Next"}, {CommonRewardButtonStates::Done, "Done"}});
    caption.Set(CommonRewardButtonStates::Next);
    EXPECT_EQ(label->Text(), "Next");
    // A text that no state has makes any rewrite visible: if it survives a Set, the label was not
    // touched.
    label->SetText("edited");
    caption.Set(CommonRewardButtonStates::Next);
    EXPECT_EQ(label->Text(), "edited") << "the same state again";
    // The state still moves to None although the label stays, so the remembered state and the
    // visible caption can differ.
    caption.Set(CommonRewardButtonStates::None);
    EXPECT_EQ(caption.State(), CommonRewardButtonStates::None);
    EXPECT_EQ(label->Text(), "edited") << "a state without a caption";
    caption.Set(CommonRewardButtonStates::Done);
    EXPECT_EQ(label->Text(), "Done");
}

// The number of points picks the form: none paints nothing, one gives a plain colour, two give one
// gradient image, and N above two give N - 1 stacked bands, each between neighbouring points.
TEST_F(EventsUiWidgetsTest, BackgroundPointsMakeOneSolidOneGradientOrStackedBands) {
    auto& solid = Paint({{"a", 0}});
    ASSERT_EQ(solid.Painted().size(), 1u);
    EXPECT_EQ(solid.Painted()[0]->GetColor(), Color::Hex(0xFF0000));

    auto& simple = Paint({{"a", 0}, {"b", 1}});
    ASSERT_EQ(simple.Painted().size(), 1u);
    const auto* gradient = simple.Painted()[0]->GetNode()->GetComponent<ui::UIGradient>();
    ASSERT_TRUE(gradient);
    EXPECT_EQ(gradient->color1, Color::Hex(0xFF0000));
    EXPECT_EQ(gradient->color2, Color::Hex(0x00FF00));

    // The outer points' positions are not used: the bands always span 0 to 1.
    auto& bands = Paint({{"a", 0.3f}, {"b", 0.25f}, {"c", 0.6f}, {"d", 0.9f}});
    ASSERT_EQ(bands.Painted().size(), 3u);
    // Only the inner points divide the height. Points at 0.3, 0.25, 0.6 and 0.9 give 0 to 0.25,
    // 0.25 to 0.6 and 0.6 to 1, so a first position greater than the second does no harm.
    const float spans[3][2] = {{0, 0.25f}, {0.25f, 0.6f}, {0.6f, 1}};
    for (int i = 0; i < 3; ++i) {
        const Node* band = bands.Painted()[i]->GetNode();
        EXPECT_FLOAT_EQ(band->AnchorMin().y, spans[i][0]) << i;
        EXPECT_FLOAT_EQ(band->AnchorMax().y, spans[i][1]) << i;
        // The bottom band alone is flipped on y. Its gradient colours must therefore be set in the
        // opposite order from the other bands, or the blend would run backwards; the next checks
        // cover both orders.
        EXPECT_FLOAT_EQ(band->LocalScale().y, i == 0 ? -1 : 1) << i;
    }
    const auto* bottom = bands.Painted()[0]->GetNode()->GetComponent<ui::UIGradient>();
    EXPECT_EQ(bottom->color1, Color::Hex(0xFF0000)) << "mirrored: the start's colour first";
    const auto* top = bands.Painted()[2]->GetNode()->GetComponent<ui::UIGradient>();
    EXPECT_EQ(top->color1, Color::Hex(0xFFFFFF)) << "unmirrored: the end's colour first";
    EXPECT_EQ(top->color2, Color::Hex(0x0000FF));

    // Painting again replaces, and an unknown key keeps the image's own colour.
    bands.Initialize({.points = {{"unknown", 0}}},
                     std::make_shared<CommonEventFastThemesAccessRoot>(Themes(), kType, kEvent, std::nullopt,
                                                                       ThemeLookup{.globalFallback = false}));
    RunFrames();
    ASSERT_EQ(bands.Painted().size(), 1u);
    EXPECT_EQ(bands.Painted()[0]->GetColor(), Color::White());
    // One child left means the three earlier band nodes are gone, not just missing from the
    // Painted list.
    EXPECT_EQ(bands.GetNode()->ChildCount(), 1);
    EXPECT_TRUE(Paint({}).Painted().empty());
}

// Builds a package in memory, reads the settings asset back and paints from it. Sprite names are
// looked up in that same package, so a name it lacks gives an empty sprite and loading still
// succeeds.
TEST_F(EventsUiWidgetsTest, APackagesBackgroundAssetGivesItsPointsAndTheSpritesThatThePackageHas) {
    constexpr std::string_view kSvg = R"(<svg width="30" height="20"><rect width="30" height="20"/></svg>)";
    const BundlePtr bundle = Bundle::Open(BundleWriter("event")
                                              .AddSprite("half", AsBytes(kSvg))
                                              .AddSettings("locked_background", R"({"BackgroundSettings": {
                             "HalfCircle": "half", "PixelSprite": "not_in_the_package", "Ppu": 3,
                             "Points": [{"ColorKey": "a", "Position": 0}, {"ColorKey": "b", "Position": 0.4},
                                        {"ColorKey": "c", "Position": 1}]}})",
                                                           "CommonPopupBackgroundScriptable")
                                              .Finish());
    const auto asset = bundle->LoadSettings<CommonPopupBackgroundScriptable>("locked_background");
    ASSERT_TRUE(asset);
    const CommonBackgroundSettings settings = asset->Load(*bundle);
    EXPECT_TRUE(settings.halfCircle);
    // The settings text has no entry for this sprite, while PixelSprite names one that the package
    // does not hold; both end up empty.
    EXPECT_FALSE(settings.fullCircle);
    EXPECT_FALSE(settings.pixelSprite);
    EXPECT_FLOAT_EQ(settings.ppu, 3);
    // The radius is not in the settings text, so 24 is the default.
    EXPECT_FLOAT_EQ(settings.radius, 24);
    ASSERT_EQ(settings.points.size(), 3u);
    EXPECT_EQ(settings.points[1].colorKey, "b");
    EXPECT_FLOAT_EQ(settings.points[1].position, 0.4f);

    Node* root = Show(*this, ui::Element("Root").Size(300, 400));
    auto* background = root->AddComponent<CommonEventsPopupBackgroundController>();
    background->Initialize(settings, std::make_shared<CommonEventFastThemesAccessRoot>(Themes(), kType, kEvent));
    // Three points make two bands, and both are outer ones. The check comes straight after
    // Initialize, so painting must not wait for a frame.
    ASSERT_EQ(background->Painted().size(), 2u);
    EXPECT_EQ(background->Painted()[0]->GetSprite(), settings.halfCircle) << "the outer bands take the half circle";
    EXPECT_FLOAT_EQ(background->Painted()[0]->PixelsPerUnitMultiplier(), 3);
}

TEST_F(EventsUiWidgetsTest, TheSliderLaysItsPagesSideBySideAndGivesEachItsEventTextAndOwnData) {
    Node* root = Show(*this, ui::Box(kit::PageStrip().With<CommonSlider>()).Size(280, 400));
    auto* slider = root->GetComponentInChildren<CommonSlider>();
    ASSERT_NE(slider, nullptr);
    std::vector<std::string> asked;
    // Records the keys as they are asked for, so the check below proves both the order and that
    // each page's text is looked up once.
    const SlideTranslation translation = [&asked](const std::string& key) {
        asked.push_back(key);
        return "text of " + key;
    };
    // Only the first page has data of its own.
    const float height = slider->ShowPages(
        {CommonRewardSliderPageCounted::Template("counted", ui::Fill(Color::Black()), 80),
         CommonSliderPage::Template("tall", ui::Box(), 150), CommonSliderPage::Template("short", ui::Box(), 50)},
        translation, kEvent, 280, {std::string("3")});
    EXPECT_THAT(asked, testing::ElementsAre("counted", "tall", "short"));
    // Three pages of 280 make a strip 840 wide, with page i starting at 280 × i.
    EXPECT_EQ(slider->GetNode()->SizeDelta(), Vec2(840, 0));
    ASSERT_EQ(slider->PagesCount(), 3);
    float tallest = 0;
    for (int i = 0; i < 3; ++i) {
        const CommonSliderPage& page = *slider->Pages()[i];
        EXPECT_EQ(page.GetNode()->AnchoredPosition(), Vec2(280.0f * i, 0));
        EXPECT_EQ(page.GetNode()->SizeDelta(), Vec2(280, 0));
        EXPECT_EQ(page.EventId(), kEvent);
        EXPECT_EQ(page.Text(), "text of " + page.LocalizationKey());
        // Pages are handed out as const, but measuring fills the page again, hence the cast. The
        // slider's height must equal the largest of these, so that turning pages never needs a new
        // height.
        tallest = std::max(tallest, const_cast<CommonSliderPage&>(page).ShowAndGetHeight(280, {}));
    }
    EXPECT_FLOAT_EQ(height, tallest);
    EXPECT_FLOAT_EQ(slider->Height(), tallest);
    // A cast to a reference throws if the first page is of another type, so this line also checks
    // that page order follows template order.
    EXPECT_FLOAT_EQ(dynamic_cast<const CommonRewardSliderPageCounted&>(*slider->Pages()[0]).CounterWidth(), 38);

    // A Ref reads as null once its node is destroyed, while a plain pointer would dangle. It has
    // to be taken before ClearPages empties the list.
    const Ref<Node> first = slider->Pages()[0]->GetNode();
    slider->ClearPages();
    EXPECT_TRUE(slider->Pages().empty());
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(slider->GetNode()->ChildCount(), 0);
}

TEST_F(EventsUiWidgetsTest, AnAwardPageShowsTheAwardOverThePlaceholderAndTheCounterHugsItsText) {
    Node* awardNode = Show(*this, CommonRewardSliderPageAward::Template("key").Width(300));
    auto* award = awardNode->GetComponent<CommonRewardSliderPageAward>();
    ASSERT_TRUE(award);
    EXPECT_EQ(award->Shown(), CommonRewardSliderPageAward::Display::None);
    // Page data can hold any type, and the page must check it before use. A string is not what an
    // award page expects, so it is treated like no data and the height stays the same.
    const float height = award->ShowAndGetHeight(300, std::string("not an award id"));
    EXPECT_EQ(award->Shown(), CommonRewardSliderPageAward::Display::None) << "data of another type is ignored";
    EXPECT_FLOAT_EQ(award->ShowAndGetHeight(300, {}), height);

    award->ShowPlaceholder();
    EXPECT_EQ(award->Shown(), CommonRewardSliderPageAward::Display::Placeholder);
    const auto sprite = IconSprite("star");
    // The award replaces the placeholder set just before. It is drawn in white, which leaves the
    // sprite's own colours unchanged.
    award->ShowAward(sprite);
    EXPECT_EQ(award->Shown(), CommonRewardSliderPageAward::Display::Award);
    EXPECT_EQ(award->AwardImage()->GetSprite(), sprite);
    EXPECT_EQ(award->AwardImage()->GetColor(), Color::White());

    Node* countedNode =
        Show(*this, CommonRewardSliderPageCounted::Template("key", ui::Fill(Color::Black()), 80).Width(300));
    auto* counted = countedNode->GetComponent<CommonRewardSliderPageCounted>();
    ASSERT_TRUE(counted);
    counted->ShowAndGetHeight(300, std::string("3"));
    EXPECT_FLOAT_EQ(counted->CounterWidth(), 38) << "a short count keeps the least width";
    counted->ShowAndGetHeight(300, std::string("×1,000,000"));
    EXPECT_GT(counted->CounterWidth(), 38);
    const auto* text = countedNode->Find("Picture/Counter/Text")->GetComponent<Label>();
    // The counter is as wide as its text plus 16, but at least 38, so a text up to 22 wide does
    // not stretch it.
    EXPECT_NEAR(counted->CounterWidth(), text->PreferredSize().x + 16, 0.5f);
}

// The count replaces "{0}" in the page's text. A text without exactly that mark, such as "{x}
// coins", is shown as it is.
TEST_F(EventsUiWidgetsTest, ACountedPageTellsItsCountWhereItsTextHasRoomForIt) {
    Node* node = Show(*this, CommonRewardSliderPageCounted::Template("key", ui::Fill(Color::Black()), 80).Width(300));
    auto* page = node->GetComponent<CommonRewardSliderPageCounted>();
    ASSERT_TRUE(page);
    const auto* description = node->Find("Description")->GetComponent<Label>();
    struct Case {
        const char* text;
        const char* count;
        const char* shown;
    };
    for (const Case& c :
         {Case{"{0} coins", "+3", "+3 coins"}, Case{"{0} coins", "+25", "+25 coins"},
          Case{"Coins for your wallet", "+3", "Coins for your wallet"}, Case{"{x} coins", "+3", "{x} coins"}}) {
        page->SetText(c.text);
        page->ShowAndGetHeight(300, std::string(c.count));
        EXPECT_EQ(description->Text(), c.shown) << c.text << " with " << c.count;
    }
    // Filled again with another count, the text keeps its pattern.
    page->SetText("{0} hints");
    page->ShowAndGetHeight(300, std::string("+1"));
    // If the filled text were stored as the pattern, "+1 hints" would have no mark left and this
    // second count would be lost.
    page->ShowAndGetHeight(300, std::string("+2"));
    EXPECT_EQ(description->Text(), "+2 hints");
}

TEST_F(EventsUiWidgetsTest, ThemedListsWaitForTheirEventAndThenApplyItsColours) {
    // The half-transparent black lets the checks tell colour and alpha apart: the theme gives the
    // colour, the image keeps its 0.5.
    Node* node = Show(*this, ui::Fill(Color::Black().WithAlpha(0.5f)).Size(10));
    auto* image = node->GetComponent<Image>();
    auto* list = node->AddComponent<CommonEventsThemedColorList>(
        std::vector<themes::ThemedColorData>{{.target = image, .key = "a"}});
    // Raises both the application's theme event and the events registry's own, then runs frames,
    // so the list gets every chance to react whichever one it listens to.
    const auto switchTheme = [this] {
        themes::ThemeManager::OnThemeChanged().Raise();
        Themes().ThemeChanged.Raise();
        RunFrames();
    };
    switchTheme();
    EXPECT_EQ(image->GetColor(), Color::Black().WithAlpha(0.5f)) << "unbound, it ignores theme changes";
    list->Initialize(kType, kEvent);
    EXPECT_EQ(image->GetColor(), Color::Hex(0xFF0000).WithAlpha(0.5f)) << "at once, keeping its alpha";
    // The first binding wins; a later Initialize with another event is ignored.
    list->Initialize(kType, kEvent + 1);
    EXPECT_EQ(list->EventId(), kEvent);

    // Bound, it follows its event's theme.
    const std::shared_ptr<FixedTheme> night =
        std::make_shared<FixedTheme>(std::map<std::string, Color>{{"a", Color::Hex(0x00FFFF)}});
    // The pair is already taken by the fixture's theme, and from here on lookups are answered by
    // this one. The list still shows the old colour until the change is raised.
    Themes().AddThemesProvider(kType, kEvent, night);
    switchTheme();
    EXPECT_EQ(image->GetColor(), Color::Hex(0x00FFFF).WithAlpha(0.5f));
}

TEST_F(EventsUiWidgetsTest, ThemedSpriteAndStateListsTakeTheEventsPictureAndSwitch) {
    /// A theme with one picture, authored without a multiplier, and one state.
    struct PictureTheme : FixedTheme {
        PictureTheme() : FixedTheme({}) { states["shown"] = false; }
        std::optional<themes::ThemeSprite> GetSpriteExtended(const std::string& key) const override {
            if (key != "picture") return std::nullopt;
            return themes::ThemeSprite{.sprite = IconSprite("star"), .ppuMultiplier = 0};
        }
    };
    // A separate event id leaves the fixture's own theme alone. The fixture does not know this id,
    // so the test removes it itself at the end.
    constexpr uint32_t kPictured = kEvent + 5;
    Themes().AddThemesProvider(kType, kPictured, std::make_shared<PictureTheme>());
    Node* node = Show(*this, ui::Box(ui::Picture().Size(10).Name("Picture"), ui::Fill(Color::Black()).Name("Part")));
    auto* image = node->Find("Picture")->GetComponent<Image>();
    Node* part = node->Find("Part");
    // The second entry has no target and must be skipped without stopping the list.
    auto* sprites = node->AddComponent<CommonEventsThemedSpriteList>(std::vector<themes::ThemedSpriteData>{
        {.target = image, .key = "picture", .usePpu = true}, {.target = nullptr, .key = "picture"}});
    // Both entries drive the same node in this order, so if an unknown key counted as true it
    // would switch the part back on.
    auto* states = node->AddComponent<CommonEventsThemedStateList>(
        std::vector<themes::ThemedStateData>{{.target = part, .key = "shown"}, {.target = part, .key = "unknown"}});
    // Starts from a value other than 1, so reading 1 later proves that the list wrote it.
    image->SetPixelsPerUnitMultiplier(3);
    sprites->Initialize(kType, kPictured);
    states->Initialize(kType, kPictured);
    EXPECT_EQ(image->GetSprite(), IconSprite("star"));
    EXPECT_FLOAT_EQ(image->PixelsPerUnitMultiplier(), 1) << "a multiplier of 0 reads as 1";
    EXPECT_FALSE(part->IsActiveSelf()) << "switched by the event's state; the unknown key leaves it";
    Themes().RemoveThemesProvider(kType, kPictured);
}

TEST_F(EventsUiWidgetsTest, AThemedStatesButtonStartsDisabledAndJumpsToTheEndOfABlendWhenDisabled) {
    Node* node = Show(*this, ui::Fill(Color::Black()).Size(100));
    auto* image = node->GetComponent<Image>();
    // The first argument is the normal look; the list adds looks for particular states, each with
    // its own alpha and colour keys.
    auto* button = node->AddComponent<CommonEventsThemedStatesButton>(
        CommonEventsThemedButtonStateDataMinimal{.alpha = 1, .stateElements = {{.target = image, .key = "a"}}},
        std::vector<CommonEventsThemedButtonStateData>{
            {.state = SelectionState::Pressed, .alpha = 0.5f, .stateElements = {{.target = image, .key = "b"}}},
            {.state = SelectionState::Disabled, .alpha = 0.4f, .stateElements = {{.target = image, .key = "c"}}}});
    // Set before binding, so the first look applied is the Disabled one: "c" at alpha 0.4, with no
    // blend from normal.
    button->SetInteractable(false);
    button->Initialize(kType, kEvent);
    EXPECT_EQ(image->GetColor(), Color::Hex(0x0000FF).WithAlpha(0.4f)) << "the Disabled look, at once";

    button->SetInteractable(true);
    // The state changes at once while the colours follow over 0.3 s, so 0.4 s is enough for the
    // next check to see the finished look.
    EXPECT_EQ(button->ShownState(), SelectionState::Normal);
    RunFor(0.4);
    EXPECT_EQ(image->GetColor(), Color::Hex(0xFF0000));
    Press(*this, FrameOf(node).Center());
    RunFor(0.1);
    EXPECT_NE(image->GetColor(), Color::Hex(0x00FF00).WithAlpha(0.5f)) << "blending over 0.3 s";
    // Disabling the component in mid-blend finishes the blend under way. The image ends on the
    // Pressed look, "b" at 0.5, and not on the Disabled look's 0.4.
    button->SetEnabled(false);
    EXPECT_EQ(image->GetColor(), Color::Hex(0x00FF00).WithAlpha(0.5f));
}

TEST_F(EventsUiWidgetsTest, AStateWithoutItsOwnLookShowsTheNormalOneAndWithoutAnimationAtOnce) {
    Node* node = Show(*this, ui::Fill(Color::Black()).Size(100));
    auto* image = node->GetComponent<Image>();
    auto* button = node->AddComponent<CommonEventsThemedStatesButton>(
        CommonEventsThemedButtonStateDataMinimal{.alpha = 0.6f, .stateElements = {{.target = image, .key = "a"}}},
        std::vector<CommonEventsThemedButtonStateData>{
            {.state = SelectionState::Disabled, .alpha = 0.4f, .stateElements = {{.target = image, .key = "c"}}}});
    button->SetChangeStateWithAnimation(false);
    button->Initialize(kType, kEvent);
    EXPECT_EQ(image->GetColor(), Color::Hex(0xFF0000).WithAlpha(0.6f));

    Press(*this, FrameOf(node).Center());
    // ShownState reports Pressed even though no look exists for it, so the state must not be
    // worked out from the colours.
    EXPECT_EQ(button->ShownState(), SelectionState::Pressed);
    EXPECT_EQ(image->GetColor(), Color::Hex(0xFF0000).WithAlpha(0.6f)) << "the normal look";
    Lift(*this, FrameOf(node).Center());
    button->SetInteractable(false);
    EXPECT_EQ(image->GetColor(), Color::Hex(0x0000FF).WithAlpha(0.4f)) << "at once, without a blend";
}

TEST_F(EventsUiWidgetsTest, ABadgeRingStopsShortOfFullUntilFullAndHidesItsDotsWhenEmpty) {
    Node* node = Show(*this, CommonAvatarBadge::Template(96));
    auto* badge = node->GetComponent<CommonAvatarBadge>();
    ASSERT_TRUE(badge && badge->ProgressBar());
    badge->Init();
    BadgeProgressBar& ring = *badge->ProgressBar();
    EXPECT_FLOAT_EQ(ring.StartAngle(), 360) << "filling from the top";
    // Pairs of given progress and drawn fill. Near the end the fill is held at 0.975, so 0.99
    // still leaves a visible gap, and 1 closes the ring.
    const std::pair<float, float> cases[] = {{0.99f, 0.975f}, {1, 1}, {0.5f, 0.5f}, {0, 0}};
    for (const auto& [progress, shown] : cases) {
        badge->Show(0, progress);
        EXPECT_FLOAT_EQ(ring.Shown(), shown) << progress;
        EXPECT_EQ(ring.DotDynamic()->IsActiveSelf(), progress != 0) << progress;
    }
    badge->Show(0, 0.25f);
    // The angle runs down from 360 as the ring fills: 360 - 0.25 × 360 = 270.
    EXPECT_FLOAT_EQ(ring.DotDynamic()->LocalRotation(), 270) << "clockwise from the top";
    EXPECT_FLOAT_EQ(ring.DotStatic()->LocalRotation(), 360) << "the other dot stays at the start";

    // The front is the bar and both dots; the back only the ring under them.
    const auto colorOf = [](const Node* node) { return node->GetComponentInChildren<Image>(true)->GetColor(); };
    // The ring's back and bar are found by child order under "Progress", so swapping them in the
    // template would swap what these checks mean.
    const Node* back = node->Find("Animation/Progress")->Children()[0];
    const Node* bar = node->Find("Animation/Progress")->Children()[1];
    const Color backBefore = colorOf(back);
    // The flag chooses the part to paint: true for the front, false for the back. Each call must
    // leave the other part's colour as it was.
    ring.SetColor(Color::Hex(0x00FF00), true);
    for (const Node* front :
         {bar, static_cast<const Node*>(ring.DotDynamic()), static_cast<const Node*>(ring.DotStatic())})
        EXPECT_EQ(colorOf(front), Color::Hex(0x00FF00)) << front->Name();
    EXPECT_EQ(colorOf(back), backBefore);
    ring.SetColor(Color::Hex(0x0000FF), false);
    EXPECT_EQ(colorOf(back), Color::Hex(0x0000FF));
    EXPECT_EQ(colorOf(bar), Color::Hex(0x00FF00));

    int clicks = 0;
    badge->Subscribe({this, [&] { ++clicks; }});
    Tap(*this, node);
    EXPECT_EQ(clicks, 1);
    badge->Unsubscribe();
    Tap(*this, node);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventsUiWidgetsTest, ABadgeBouncesWhenTappedAndSlidesInOnItsTimetable) {
    Node* node = Show(*this, CommonAvatarBadge::Template(96));
    auto* badge = node->GetComponent<CommonAvatarBadge>();
    ASSERT_TRUE(badge);
    // Both the bounce and the slide move this inner node, so its scale and position are what the
    // checks read.
    Node& root = *node->Find("Animation");
    Node& avatar = *badge->AvatarRootRt();
    Node& lock = *node->Find("Animation/Lock");
    Node& shine = *avatar.Find("Shine");

    int bounced = 0;
    badge->DoAnimateClick({this, [&bounced] { ++bounced; }});
    RunFor(0.08);
    EXPECT_EQ(bounced, 0);
    EXPECT_GT(root.LocalScale().x, 1.1f);
    // The callback falls between 0.08 and 0.12 s, before the scale has come back to 1, so a
    // listener must not take it as the end of the animation.
    RunFor(0.04);
    EXPECT_EQ(bounced, 1) << "told at the top of the bounce";
    RunFor(0.25);
    EXPECT_FLOAT_EQ(root.LocalScale().x, 1);

    const Vec2 target = root.AnchoredPosition();
    badge->DoPromoAnimation(40);
    // The entrance sets its starting state in the call itself: shifted sideways by the node's own
    // width, avatar and lock at scale 0, shadow transparent. Without that, one frame could show
    // the badge already in place.
    EXPECT_EQ(root.AnchoredPosition(), Vec2(root.Width(), target.y));
    EXPECT_EQ(shine.AnchoredPosition(), Vec2(-20, 25));
    EXPECT_EQ(avatar.LocalScale(), Vec2(0));
    EXPECT_EQ(lock.LocalScale(), Vec2(0));
    const Image& avatarShadow = *avatar.Children().front()->GetComponentInChildren<Image>(true);
    EXPECT_FLOAT_EQ(avatarShadow.GetColor().a, 0);
    const Canvas* canvas = node->GetComponent<Canvas>();
    ASSERT_TRUE(canvas);
    EXPECT_TRUE(canvas->OverridesSorting());
    RunFor(0.48);
    EXPECT_GT(root.AnchoredPosition().x, target.x);
    EXPECT_EQ(avatar.LocalScale(), Vec2(0)) << "the avatar pops up after the slide";
    // The two steps add up to 0.52 s, around the end of the slide at about half a second. The 0.35
    // s after that lead to 0.87 s, just past the shadow's fade.
    RunFor(0.04);
    EXPECT_EQ(root.AnchoredPosition(), target);
    RunFor(0.35);
    EXPECT_FLOAT_EQ(avatar.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(lock.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(avatarShadow.GetColor().a, 1) << "faded in from 0.65 s to 0.85 s";
    EXPECT_EQ(shine.AnchoredPosition(), Vec2(-20, 25)) << "the shine waits until 1.05 s";
    // At about 2.07 s the shine has crossed and the canvas has given up its own sorting, which it
    // holds for the length of the entrance.
    RunFor(1.2);
    EXPECT_EQ(shine.AnchoredPosition(), Vec2(20, -27));
    EXPECT_FALSE(canvas->OverridesSorting());

    // Stopped early, the entrance neither ends its moves nor gives its sorting back.
    badge->DoPromoAnimation(40);
    RunFor(0.2);
    // Stops at 0.2 s, in mid-slide, so the node stays away from its target. Whoever finalizes
    // early must call Show afterwards to release the canvas sorting.
    badge->DoFinalize();
    const Vec2 stopped = root.AnchoredPosition();
    RunFor(2);
    EXPECT_EQ(root.AnchoredPosition(), stopped);
    EXPECT_NE(stopped, target);
    EXPECT_TRUE(canvas->OverridesSorting());
    badge->Show(0, 0.5f);
    EXPECT_FALSE(canvas->OverridesSorting()) << "showing gives the sorting back";
}

TEST_F(EventsUiWidgetsTest, AvatarPopupsStackTheirPartsUnderTheTitle) {
    // Pure arithmetic that needs no window. Each part's offset is the sum of what lies above it:
    // the timer sits at 32 + 40 + 24 + 24 + 160 = 280, and the rest brings the popup to 520.
    const auto promo = CommonAvatarPromotionPopupScaler{}.ConfigureHeight(40, 80);
    EXPECT_FLOAT_EQ(promo.popupHeight, 32 + 40 + 24 + 24 + 160 + 24 + 30 + 106 + 80);
    EXPECT_FLOAT_EQ(promo.avatar, 32 + 40 + 24 + 80);
    EXPECT_FLOAT_EQ(promo.timer, 32 + 40 + 24 + 24 + 160);
    const auto reward = CommonAvatarRewardPopupScaler{}.ConfigureHeight(40, 80);
    EXPECT_FLOAT_EQ(reward.avatar, 32 + 40 + 42);
    EXPECT_FLOAT_EQ(reward.text, 32 + 40 + 42 + 24 + 160);
    // The text begins at 298; adding 150 and 80 gives a popup height of 528.
    EXPECT_FLOAT_EQ(reward.popupHeight, 32 + 40 + 42 + 24 + 160 + 150 + 80);
}

TEST_F(EventsUiWidgetsTest, AGradientBannerBackgroundTakesBothThemeColoursOrNoneAndFollowsTheTheme) {
    // Adds Object to the fixed theme so that it can be registered with ThemeManager, which is
    // given its address. It lives on the stack and must be unregistered before the test returns.
    struct AppTheme : Object, FixedTheme {
        using FixedTheme::FixedTheme;
    } theme({{"banner_top", Color::Hex(0x112233)}, {"banner_down", Color::Hex(0x445566)}});
    themes::ThemeManager::RegisterThemeProvider(&theme);
    Node* node = Show(*this, ui::Fill(Color::White()).Size(100).With<ui::UIGradient>(Color::Black(), Color::Black()));
    auto* gradient = node->GetComponent<ui::UIGradient>();
    auto* background = node->AddComponent<banners::GradientBannerBackground>("banner_top", "banner_down");
    background->Init();
    background->ApplyBackground();
    EXPECT_EQ(gradient->color1, Color::Hex(0x112233));
    EXPECT_EQ(gradient->color2, Color::Hex(0x445566));

    // Changing the map alone does not repaint; the background reads its keys again when the event
    // is raised.
    theme.colors["banner_top"] = Color::Hex(0x778899);
    themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_EQ(gradient->color1, Color::Hex(0x778899));

    // With one colour missing the gradient keeps both of its own, rather than a half-themed blend.
    theme.colors = {{"banner_top", Color::Hex(0xAABBCC)}};
    themes::ThemeManager::OnThemeChanged().Raise();
    EXPECT_EQ(gradient->color1, Color::Hex(0x778899));
    EXPECT_EQ(gradient->color2, Color::Hex(0x445566));
    themes::ThemeManager::UnregisterThemeProvider(&theme);
}

}  // namespace
}  // namespace veltrix::test
