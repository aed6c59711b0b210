/*
 * Exercises the daily challenge tutorial and cup window through the window system: each test opens
 * a popup, presses buttons or back, lets simulated time run, then checks the top screen, the
 * layout or the state. A shared fixture pins the clock and binds the localization controller
 * before any window opens. Most checks depend on the sum of the RunFor calls since opening,
 * because closability, the cup's tint, the window's subscription and the error toast each change
 * at their own moment. Changing one wait therefore shifts every check after it in that test.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/Problems.h"
#include "engine/ui/Ui.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/cup/DailyChallengeCupImage.h"
#include "liveops/daily_challenge/cup/DailyChallengeCupWindow.h"
#include "liveops/daily_challenge/entry/DailyChallengeTexts.h"
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"
#include "liveops/daily_challenge/tutorial/DailyChallengeTutorialPopup.h"
#include "localization/controller/LocalizationController.h"
#include "localization/rtl/ArabicFixer.h"
#include "support/ui/WindowTest.h"
#include "themes/ThemeManager.h"

// The tutorial and the cup window, each on its own over an empty scene.
namespace veltrix::daily_challenge {
namespace {

class DailyChallengePopupsTest : public test::WindowTest {
protected:
    // The controller is bound in the constructor so that popups opened in a test body already find
    // it in the context. The destructor unbinds it, since the context is reached through static
    // calls and would otherwise keep the binding after the fixture is gone.
    DailyChallengePopupsTest() {
        Clock::SetManual(DateTime::From(2026, 3, 14, 12));
        DailyChallengeContext::Bind<localization::ILocalizationController>(Strings().controller.Get());
    }
    ~DailyChallengePopupsTest() override { DailyChallengeContext::Unbind<localization::ILocalizationController>(); }

    // The number of entries in Pages is the number of slides. The start index is passed on
    // unchecked, so that a test can hand the popup a value out of range.
    DailyChallengeTutorialPopupVc& OpenTutorial(int startIndex = 0, int slides = 3) {
        DailyChallengeTutorialSettings settings{.StartIndex = startIndex};
        settings.Pages.Pages.resize(slides);
        return Open<DailyChallengeTutorialPopupVc>(std::move(settings), true);
    }
};

TEST_F(DailyChallengePopupsTest, TheTutorialStepsOnWithItsButtonAndBackOnlyStepsBack) {
    auto& tutorial = OpenTutorial();
    ASSERT_EQ(tutorial.SlidesCount(), 3);
    EXPECT_TRUE(IsVisible("Continue"));

    PressBack();
    RunFor(0.5);
    EXPECT_EQ(tutorial.CurrentSlideIndex(), 0) << "back does nothing on the first slide";
    EXPECT_EQ(TopScreen(), "dc_tutorial");

    // Two taps with no time between them must both count: the index goes from 0 to 2 even though
    // the first step has had no time to play out.
    TapOn("Button");
    TapOn("Button");
    RunFor(0.5);
    EXPECT_EQ(tutorial.CurrentSlideIndex(), 2);
    EXPECT_TRUE(IsVisible("OK"));
    PressBack();
    RunFor(0.5);
    EXPECT_EQ(tutorial.CurrentSlideIndex(), 1);

    // From slide 1 this tap only steps on to slide 2, the last; the next tap, on the last slide,
    // closes the popup.
    TapOn("Button");
    RunFor(0.5);
    TapOn("Button");
    RunFor(1);
    EXPECT_NE(TopScreen(), "dc_tutorial");
}

TEST_F(DailyChallengePopupsTest, InArabicTheTutorialsTextsAreShapedOnce) {
    Strings().SetLanguage("ar");
    OpenTutorial();
    // The expected text goes through Fix exactly once, with the digit setting read from the
    // controller at the call, after the language has changed.
    const auto shaped = [this](std::string_view key) {
        // Joined in reading order: the label lays it out right to left itself.
        return localization::ArabicFixer::Fix(LocalizedText(key), false, Strings().controller->UseHindu(), false);
    };
    const auto button = FindItem("Button");
    ASSERT_TRUE(button.has_value());
    EXPECT_EQ(button->text, shaped("dc_tutorial_continue"));
}

TEST_F(DailyChallengePopupsTest, AKeyTheLanguageLacksFormatsAsNothingRatherThanFailing) {
    EXPECT_EQ(FormatKey("month_03_day", 14), "March 14");
    EXPECT_EQ(FormatKey("dc_no_such_key", 14), "");
    EXPECT_EQ(LocalizedText("dc_no_such_key"), "");
    // The missing key is reported, as it should be; here it is the point.
    EXPECT_THAT(Problems::All(), testing::Each(testing::HasSubstr("dc_no_such_key")));
    // The list is static, so the entries provoked here are removed before the test ends.
    Problems::Clear();
}

TEST_F(DailyChallengePopupsTest, TheTutorialsStartIsClampedToItsSlides) {
    // Pairs of requested start and slide shown, for three slides with indices 0 to 2: -1 rises to
    // 0, 1 stays, and both 3 and 99 fall to 2.
    const std::pair<int, int> cases[] = {{-1, 0}, {1, 1}, {3, 2}, {99, 2}};
    for (const auto& [start, shown] : cases) {
        auto& tutorial = OpenTutorial(start);
        EXPECT_EQ(tutorial.CurrentSlideIndex(), shown) << start;
        // Each popup is closed, with a second to finish, before the next one opens, so the popups
        // don't pile up on each other.
        Windows().Back();
        RunFor(1);
    }
}

TEST_F(DailyChallengePopupsTest, TheTallestSlideSetsTheTutorialsHeight) {
    DailyChallengeTutorialSettings settings;
    settings.Pages.Pages.resize(2);
    // A picture taller than the usual area leaves its text below it.
    settings.Pages.Pages[1] = [] {
        return DailyChallengeTutorialSliderPage::Template("dc_tutorial_slide_3", ui::Element("Tall"), 300);
    };
    auto& tutorial = Open<DailyChallengeTutorialPopupVc>(std::move(settings), true);
    RunFor(0.5);
    // The last label found is taken as the description of the last slide, the one with the tall
    // picture.
    const Label* description = tutorial.Viewer()->GetComponentsInChildren<Label>(true).back();
    // Picture height, a gap of 16 and the text, less half a unit for rounding. With a description
    // 40 high, the viewer must be at least 355.5.
    EXPECT_GE(tutorial.Viewer()->Height(), 300 + 16 + description->PreferredHeight() - 0.5f);
}

// A picture wider than its page shows through at the edge of the page beside it.
TEST_F(DailyChallengePopupsTest, EachSlidesPictureStaysWithinItsPageOnTheSmallestPhone) {
    // The size is set before opening, so the slides are laid out for the narrow screen from the
    // start.
    SetScreen(320, 568);
    auto& tutorial = OpenTutorial();
    RunFor(0.5);
    int slides = 0;
    // Walks a slide's whole subtree while passing the same page rectangle down, so deep
    // descendants are measured against the page and not against their parent. A page at x 0 and
    // 240 wide accepts edges from -0.5 to 240.5.
    std::function<void(const Node&, const Rect&)> within = [&](const Node& node, const Rect& page) {
        const Rect rect = node.WorldRect();
        EXPECT_GE(rect.x, page.x - 0.5f) << node.Name() << " of slide " << slides;
        EXPECT_LE(rect.x + rect.width, page.x + page.width + 0.5f) << node.Name() << " of slide " << slides;
        for (const Node* child : node.Children()) within(*child, page);
    };
    std::function<void(const Node&)> find = [&](const Node& node) {
        if (node.Name() == "Slide") {
            ++slides;
            within(node, node.WorldRect());
            // The search doesn't go below a slide, because within has already visited everything
            // there.
            return;
        }
        for (const Node* child : node.Children()) find(*child);
    };
    find(*tutorial.Viewer());
    // Also guards the bounds checks: if the search found no slide, none of them would have run.
    EXPECT_EQ(slides, 3);
}

// With one slide the first is also the last, so the button reads OK at once and a single tap
// closes.
TEST_F(DailyChallengePopupsTest, ATutorialOfOneSlideClosesOnItsFirstPress) {
    OpenTutorial(0, 1);
    EXPECT_TRUE(IsVisible("OK"));
    TapOn("Button");
    RunFor(1);
    EXPECT_NE(TopScreen(), "dc_tutorial");
}

TEST_F(DailyChallengePopupsTest, ASlideThatUpdatesItsLogoGivesTheTextsHeightUpFromThePicture) {
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update);
        Ref<DailyChallengeTutorialSliderPage> page;
        test::Show(*this, DailyChallengeTutorialSliderPage::Template("dc_tutorial_slide_1", ui::Element("Picture"), 120,
                                                                     update)
                              .Into(page));
        page->SetText("A day's level, every day.");
        // The height returned is the same in both modes. A text 30 high gives 166, and only the
        // updating slide also gets a logo height delta of -30.
        const float height = page->ShowAndGetHeight(240);
        const float text = page->_description->PreferredHeight();
        EXPECT_GT(text, 0);
        EXPECT_FLOAT_EQ(height, text + 120 + 16);
        ASSERT_TRUE(page->_logoRect);
        EXPECT_EQ(page->_logoRect->SizeDelta().y == -text, update);
    }
}

/// A popup with nothing in it, to cover another.
class CoverPopup : public ui::AbstractWindowViewController {
public:
    static ui::Element Template() { return ui::View<CoverPopup>(&CoverPopup::Compose); }
    ui::Element Compose() { return ui::Box(); }
    // This is the name TopScreen reports while the popup is on top.
    std::string ScreenId() const override { return "cover"; }
};

// Covered by another popup, the tutorial is hidden without its own hide and keeps its slides, unless it is marked as
// really hidden.
TEST_F(DailyChallengePopupsTest, TheTutorialKeepsItsSlidesUnderAnotherPopupUnlessMarkedAsReallyHidden) {
    auto& tutorial = OpenTutorial();
    // The references must turn null when their nodes are destroyed; both all_of and none_of below
    // rest on that.
    std::vector<Ref<Node>> slides;
    std::function<void(Node&)> find = [&](Node& node) {
        if (node.Name() == "Slide") slides.emplace_back(&node);
        for (Node* child : node.Children()) find(*child);
    };
    find(*tutorial.Viewer());
    ASSERT_THAT(slides, testing::SizeIs(3));

    Open<CoverPopup>(true);
    EXPECT_EQ(TopScreen(), "cover");
    EXPECT_FALSE(tutorial.IsRealHide());
    Windows().Back();
    RunFor(1);
    ASSERT_EQ(TopScreen(), "dc_tutorial");
    // Checks that the very same nodes survived. The count alone would also be 3 if the slides had
    // been torn down and built again.
    EXPECT_TRUE(std::ranges::all_of(slides, [](const Ref<Node>& slide) { return slide.Get() != nullptr; }));
    EXPECT_EQ(tutorial.SlidesCount(), 3);

    // Marked from outside, a covering hide clears them too.
    tutorial.SetIsRealHide(true);
    Open<CoverPopup>(true);
    RunFrames(1);
    EXPECT_TRUE(std::ranges::none_of(slides, [](const Ref<Node>& slide) { return slide.Get() != nullptr; }));
}

TEST_F(DailyChallengePopupsTest, TheCupWindowCannotBeClosedForItsFirstSecond) {
    int hides = 0;
    int closes = 0;
    // The owner paired with both callbacks. It is declared after the counters they capture by
    // reference, so it is destroyed before them.
    Object life;
    auto* window = Windows().Open<DailyChallengeCupWindow>(
        DailyChallengeCupWindowSettings{.Month = DateTime::From(2026, 2, 1),
                                        .CupRectCorners = {Vec2(0.4f, 0.6f), Vec2(0.6f, 0.7f)},
                                        .OnHideCup = {&life, [&hides] { ++hides; }},
                                        .OnCloseWindow = {&life, [&closes] { ++closes; }}},
        true);
    RunFor(0.5);
    EXPECT_EQ(hides, 1) << "the page's cup hides as the window takes it";
    EXPECT_FALSE(window->CanBeClosed());
    // At 0.5 s neither back nor the button may close the window, and it is still on top at 0.8 s.
    // By 1.1 s it can be closed, and the one accepted press gives exactly one close call.
    PressBack();
    TapOn("Collect");
    RunFor(0.3);
    EXPECT_EQ(TopScreen(), "dc_get_award");
    EXPECT_EQ(window->DescriptionText(), "The month is complete! Your cup for February 2026 is ready.");

    RunFor(0.3);
    EXPECT_TRUE(window->CanBeClosed());
    PressBack();
    RunFor(1);
    EXPECT_NE(TopScreen(), "dc_get_award");
    EXPECT_EQ(closes, 1);
}

// The show reports its end at 0.4 s, while the cup is still flying, and the cup turns from locked to unlocked on the
// way.
TEST_F(DailyChallengePopupsTest, TheCupTurnsGoldInFlightAndTheShowEndsBeforeItLands) {
    auto* window = Windows().Open<DailyChallengeCupWindow>(
        DailyChallengeCupWindowSettings{.Month = DateTime::From(2026, 2, 1),
                                        .CupRectCorners = {Vec2(0.4f, 0.6f), Vec2(0.6f, 0.7f)}},
        true);
    // The picture cannot come here; the placeholder's silhouette carries the tint whole.
    const auto* cup = window->GetNode()->GetComponentInChildren<DailyChallengeCupImage>(true);
    const Image* tinted = cup->_cupPlaceholder->GetNode()->Child(0)->GetComponent<Image>();
    ASSERT_NE(tinted, nullptr);
    const Color locked = themes::ColorOf(DailyThemeColorKey::cup_locked);
    const Color unlocked = themes::ColorOf(DailyThemeColorKey::cup_unlocked);
    // Were the two colours equal, the checks in flight could not tell a blend from either end.
    ASSERT_NE(locked, unlocked);
    RunFrames(1);
    EXPECT_EQ(tinted->GetColor(), locked);
    RunFor(0.3);
    // At about 0.3 s the show is still running and the tint lies between the two colours. At 0.5 s
    // the window is subscribed, and by 0.8 s the tint has reached unlocked.
    EXPECT_FALSE(window->IsSubscribed());
    EXPECT_NE(tinted->GetColor(), locked);
    EXPECT_NE(tinted->GetColor(), unlocked);
    RunFor(0.2);
    EXPECT_TRUE(window->IsSubscribed()) << "the show ends at 0.4 s";
    RunFor(0.3);
    EXPECT_EQ(tinted->GetColor(), unlocked);
}

// A turn during the show puts the burst out before it plays; a popup that covered the unlocked window leaves back
// closing it.
TEST_F(DailyChallengePopupsTest, TheCupWindowOutlivesATurnAndACoveringPopup) {
    auto* window = Windows().Open<DailyChallengeCupWindow>(
        DailyChallengeCupWindowSettings{.Month = DateTime::From(2026, 2, 1),
                                        .CupRectCorners = {Vec2(0.4f, 0.6f), Vec2(0.6f, 0.7f)}},
        true);
    Node* burst = window->GetNode()->GetComponentInChildren<DailyChallengeBurst>(true)->GetNode();
    RunFor(0.2);
    // The turn comes at 0.2 s, inside the 0.4 s show. The wait after it brings the total to 1.4 s,
    // past the first second in which the window refuses to close.
    Rotate();
    RunFor(1.2);
    EXPECT_FALSE(burst->IsActiveSelf()) << "out for the rest of the show";
    ASSERT_TRUE(window->CanBeClosed());

    OpenTutorial();
    RunFor(1);
    ASSERT_EQ(TopScreen(), "dc_tutorial");
    Windows().Back();
    RunFor(1);
    ASSERT_EQ(TopScreen(), "dc_get_award");
    // Once uncovered, the window must be subscribed again before back is pressed to close it.
    ASSERT_TRUE(window->IsSubscribed());
    PressBack();
    RunFor(1);
    EXPECT_NE(TopScreen(), "dc_get_award");
}

TEST_F(DailyChallengePopupsTest, NothingOfTheCupWindowDrawsBeforeItsAnimationStarts) {
    auto* window = Windows().Open<DailyChallengeCupWindow>(
        DailyChallengeCupWindowSettings{.Month = DateTime::From(2026, 2, 1),
                                        .CupRectCorners = {Vec2(0.4f, 0.6f), Vec2(0.6f, 0.7f)}},
        true);
    const std::string path = window->GetNode()->Path();
    // Counts the interface items whose path begins with the window's own path, so whatever the
    // scene draws elsewhere doesn't matter.
    const auto drawn = [&path] {
        return std::ranges::count_if(InspectUi(), [&path](const UiItem& item) { return item.path.starts_with(path); });
    };
    // What the first frame would draw: the page's cup stays until the window's has taken its place.
    EXPECT_EQ(drawn(), 0);
    RunFor(1.5);
    // Shows too that the path prefix does match the window's items, so the zero above was not a
    // mere mismatch.
    EXPECT_GT(drawn(), 0);
    EXPECT_TRUE(IsVisible("Collect"));
}

TEST_F(DailyChallengePopupsTest, TheCupWindowAsksOnceForTheErrorToastWhenItsPictureDoesNotCome) {
    Windows().Open<DailyChallengeCupWindow>(DailyChallengeCupWindowSettings{.Month = DateTime::From(2026, 2, 1)}, true);
    // The cup's loader runs five passes before it gives up.
    RunFor(5.5);
    EXPECT_THAT(Events("dc_toast_show"), testing::IsEmpty());
    RunFor(1);
    // An assertion, because the next lines index the first event.
    ASSERT_THAT(Events("dc_toast_show"), testing::SizeIs(1));
    EXPECT_EQ(Events("dc_toast_show")[0].Param("screen"), "cup");
    EXPECT_EQ(Events("dc_toast_show")[0].Param("type"), "error");
    EXPECT_TRUE(IsVisible(LocalizedText("dc_toast_title")));
    // Ten more seconds must not bring a second request.
    RunFor(10);
    EXPECT_THAT(Events("dc_toast_show"), testing::SizeIs(1));
}

TEST_F(DailyChallengePopupsTest, TheLandedCupFollowsItsSlotWhenTheScreenChanges) {
    auto* window = Windows().Open<DailyChallengeCupWindow>(
        DailyChallengeCupWindowSettings{.Month = DateTime::From(2026, 2, 1),
                                        .CupRectCorners = {Vec2(0.1f, 0.1f), Vec2(0.2f, 0.15f)}},
        true);
    RunFor(1.5);
    // Depth-first search with an explicit stack, which ends as soon as the slot is found or no
    // nodes are left.
    std::vector<Node*> open{window->GetNode()};
    Node* slot = nullptr;
    while (!open.empty() && !slot) {
        Node* node = open.back();
        open.pop_back();
        if (node->Name() == "CupSlot") slot = node;
        open.insert(open.end(), node->Children().begin(), node->Children().end());
    }
    ASSERT_NE(slot, nullptr);
    // The size changes only after the cup has landed, and three frames let the layout settle. The
    // cup is then looked up under the slot, and their centres may differ by at most half a unit.
    SetScreen(390, 640);
    RunFrames(3);
    const Node* cup = slot->Find("CupImage");
    ASSERT_NE(cup, nullptr) << "the cup lands in its slot";
    EXPECT_NEAR(glm::distance(cup->WorldRect().Center(), slot->WorldRect().Center()), 0, 0.5f);
}

TEST_F(DailyChallengePopupsTest, TheCupIsPlacedOverThePagesCupAndMirroredInArabic) {
    Node* rect = Show(*this, ui::Element("Cup"));
    const Vec2 canvas{400, 800};
    // Corners are fractions of the canvas. The width is (0.5 - 0.25) * 400 = 100 and the height
    // (0.75 - 0.5) * 800 = 200. The centre (0.375, 0.625) is measured from the canvas centre:
    // -0.125 * 400 = -50 and 0.125 * 800 = 100.
    DailyChallengeCupWindow::SetRectByCorners(*rect, {Vec2(0.25f, 0.5f), Vec2(0.5f, 0.75f)}, canvas, false);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(-50, 100));
    EXPECT_EQ(rect->SizeDelta(), Vec2(100, 200));
    // Mirroring flips only the sign of the horizontal offset, -50 to 50; the vertical one stays.
    DailyChallengeCupWindow::SetRectByCorners(*rect, {Vec2(0.25f, 0.5f), Vec2(0.5f, 0.75f)}, canvas, true);
    EXPECT_EQ(rect->AnchoredPosition(), Vec2(50, 100));
}

}  // namespace
}  // namespace veltrix::daily_challenge
