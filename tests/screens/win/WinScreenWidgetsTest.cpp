/*
 * Checks the parts of the win screen one by one, above all the list that brings its widgets in,
 * numbers them and plays their animations in turn. The list tests give it cards whose data the
 * test also holds: a card stores the callback of its launched animation there, and the test calls
 * it when that animation is to end. Between such calls the test runs the clock and looks at which
 * callbacks have arrived. The later tests build an animator, a layout element, a background or an
 * effect and compare its numbers with worked cases.
 */
#include <gmock/gmock.h>

#include "engine/base/Problems.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Ui.h"
#include "screens/win/WinScreenAnimator.h"
#include "screens/win/effects/WinScreenBackgroundController.h"
#include "screens/win/effects/WinScreenOverlay.h"
#include "screens/win/effects/WinScreenParticles.h"
#include "screens/win/effects/WinScreenRays.h"
#include "screens/win/layout/WinScreenLayoutElementButtonsArea.h"
#include "screens/win/layout/WinScreenLayoutElementGamePreviewArea.h"
#include "screens/win/layout/WinscreenLayoutElement.h"
#include "screens/win/widgets/ProgressWidget.h"
#include "screens/win/widgets/WinScreenWidgetsController.h"
#include "support/engine/UiTest.h"
#include "support/ui/WindowTest.h"
#include "themes/Palette.h"
#include "ui/framework/windows/layout/SafeAreaBase.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::screens {
namespace {

using testing::ElementsAre;
using widgets::WidgetAnimationType;

// The record that a test and a card have in common. The test sets the flags before the list asks
// the card for them, and the card puts its callback into finish, so an empty finish means that the
// animation has not been launched.
struct CardData : widgets::QuilAbstractWidgetControllerData {
    // The item number is the card's index in `cards`, so the ids within one list differ and a
    // termination request names a single card.
    explicit CardData(uint32_t item)
        : QuilAbstractWidgetControllerData({0, 0, item}, std::make_shared<widgets::QuilWidgetAnalyticsData>()) {}

    int Position() const { return analyticsData->widgetPosition; }

    WidgetAnimationType type = WidgetAnimationType::Isolated;
    bool isVisible = true;
    bool needsFocus = false;
    /// Set once its animation has been launched.
    Action finish;
};

// A widget without any motion of its own. LaunchAnimation only keeps the callback, so the list
// takes the card to be playing until the test calls finish.
class Card : public widgets::AbstractWidgetController {
public:
    static ui::Element Template() { return ui::Box().Height(50).Alpha(1).With<Card>(); }

    CanvasGroup* Group() const override { return GetNode()->GetComponent<CanvasGroup>(); }
    Node* ContentParent() const override { return GetNode(); }
    WidgetAnimationType AnimationType() const override { return _data->type; }
    bool HasAnimation() const override { return true; }
    bool IsNeedFocusForAnimation() const override { return _data->needsFocus; }
    bool GetWidgetStateOnShow() override { return _data->isVisible; }
    // The cast is unchecked. It holds because Data() pairs this template with CardData and nothing
    // else.
    void Initialize(widgets::WidgetDataPtr data) override { _data = std::static_pointer_cast<CardData>(data); }
    void LaunchAnimation(Action onComplete) override { _data->finish = onComplete; }
    void Show() override { GetNode()->SetActive(true); }
    // Hiding ends at once: the node is already inactive when InvokeOnHide tells those who wait for
    // it.
    void Hide() override {
        GetNode()->SetActive(false);
        InvokeOnHide();
    }
    void Subscribe() override {}
    void Unsubscribe() override {}
    void OnWidgetTerminationRequest(const widgets::QuilWidgetId&) override {}

private:
    std::shared_ptr<CardData> _data;
};

/// A progress card whose count key the test chooses.
class CountCard final : public ProgressWidget {
public:
    static ui::Element Template() { return ui::View<CountCard>(&CountCard::Compose); }

    void Initialize(widgets::WidgetDataPtr) override {}
    void LaunchAnimation(Action onComplete) override { onComplete(); }
    void Show() override {}

    // The key is stored first, because SetLevelsText writes the count with the key that the card
    // holds at that moment.
    void ShowCount(int levels, int outOf, std::string key) {
        _locKey0Of1 = std::move(key);
        SetLevelsText(levels, outOf);
    }
    std::string Count() const {
        for (const Label* label : GetNode()->GetComponentsInChildren<Label>(true)) {
            if (label->GetNode()->Name() == "Count") return label->PlainText();
        }
        return "no count";
    }

private:
    ui::Element Compose() { return ComposeCard(ui::Box(), "win_screen_coin_reward", ui::Box()); }
};

class WinScreenWidgetsTest : public test::WindowTest {
protected:
    // The reference is to the shared record and not to the vector's slot, so it stays good when
    // later calls make the vector grow. It must not be used after cards.clear() once the list has
    // let go of the record too.
    CardData& Add() { return *cards.emplace_back(std::make_shared<CardData>(cards.size())); }

    // Hands on the same shared pointers, not copies of the records; otherwise a test would never
    // see the callbacks that the cards store.
    std::vector<game_services::WidgetData> Data() const {
        std::vector<game_services::WidgetData> data;
        for (const auto& card : cards) {
            data.push_back({0, std::make_shared<widgets::QuilWidgetDataPair>(ui::UiTemplate::Of<Card>(), card)});
        }
        return data;
    }

    void BuildList() {
        list = ui::Build<WinScreenWidgetsController>(nullptr, ui::Layer(0, WinScreenWidgetsController::Template()));
        list->Initialize(Data(), nullptr);
    }

    void ShowList() {
        BuildList();
        list->ShowWidgetsAnimated({list, [this] { ++completions; }});
    }

    /// The list in a scroll view of 343 by 300, showing its widgets; the scroll's node.
    Node* ShowInAScroll() {
        Node* root = test::Show(*this, ui::Scroll(WinScreenWidgetsController::Template()).Size(343, 300));
        list = root->GetComponentInChildren<WinScreenWidgetsController>();
        // The scroll view is what lets the list glide to a card. BuildList passes null in its
        // place, so the tests that use it see the order and the timing alone.
        list->Initialize(Data(), root->GetComponent<ScrollView>());
        list->ShowWidgetsAnimated({list, [] {}});
        return root;
    }

    std::vector<std::shared_ptr<CardData>> cards;
    Ref<WinScreenWidgetsController> list;
    int completions = 0;
};

TEST_F(WinScreenWidgetsTest, IsolatedAnimationsWaitForSharedOnesForFocusAndForPopups) {
    CardData& first = Add();
    CardData& hidden = Add();
    CardData& shared = Add();
    CardData& focused = Add();
    hidden.isVisible = false;
    shared.type = WidgetAnimationType::Shared;
    focused.needsFocus = true;

    ShowList();
    // Nothing is launched within the call itself; the first launches need the clock to run.
    EXPECT_FALSE(shared.finish);
    RunFor(0.15);
    EXPECT_TRUE(shared.finish) << "a hidden widget costs no wait";
    RunFor(2);
    // Positions count from 1 over the widgets that are shown, so the hidden one keeps the 0 it
    // began with and takes no number from the shared one after it.
    EXPECT_THAT((std::vector{first.Position(), hidden.Position(), shared.Position(), focused.Position()}),
                ElementsAre(1, 0, 2, 3));
    // More than two seconds have gone by, yet the first card waits: an isolated animation starts
    // only when the shared one, although later in the list, has ended.
    EXPECT_FALSE(first.finish);

    shared.finish();
    RunFor(0.1);
    ASSERT_TRUE(first.finish);
    // The state turns false while the first animation plays. Its end would let the focused card go
    // on, but the 2 s that follow do not count: the wait of about a second begins when the state
    // turns true again, so nothing has happened after 0.9 s and the card is launched by 1.1 s.
    list->OnWindowStateChange(false);
    first.finish();
    RunFor(2);
    list->OnWindowStateChange(true);
    RunFor(0.9);
    EXPECT_FALSE(focused.finish);
    RunFor(0.2);
    ASSERT_TRUE(focused.finish);

    EXPECT_EQ(completions, 0);
    focused.finish();
    RunFor(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(hidden.finish);
}

// Eight cards of 50 in a view of 300: the fifth is in view from the start, the eighth below it. A tap before the glide
// is due, lifted by then, holds the list still as well.
TEST_F(WinScreenWidgetsTest, AFocusGlidesOnlyToWhatIsOutOfViewAndStopsUnderAFinger) {
    const struct {
        int focused;
        bool isTouched;
        bool tappedBefore;
        bool moves;
    } cases[] = {{4, false, false, false}, {7, false, false, true}, {7, true, false, false}, {7, false, true, false}};
    for (const auto& [focused, isTouched, tappedBefore, moves] : cases) {
        cards.clear();
        // The seven shared cards hold the focused one back until the test ends their animations,
        // which fixes the moment from which the glide's wait runs.
        for (int i = 0; i < 8; ++i) Add().type = WidgetAnimationType::Shared;
        cards[focused]->type = WidgetAnimationType::Isolated;
        cards[focused]->needsFocus = true;
        Node* root = ShowInAScroll();
        ScrollView& scroll = *root->GetComponent<ScrollView>();
        RunFor(1.1);
        if (tappedBefore) test::Tap(*this, test::FrameOf(root).Center());
        // As the screen does whenever a widget comes in.
        Layout::RebuildNow(root);
        for (const auto& card : cards) {
            if (card->type == WidgetAnimationType::Shared && card->finish) card->finish();
        }
        const float start = scroll.VerticalNormalizedPosition();
        RunFor(0.3);
        const Vec2 finger = test::FrameOf(root).Center();
        // The finger goes down before the glide is due and stays for a second, past the time at
        // which it would have begun.
        if (isTouched) test::Press(*this, finger);
        // Read after the press, so a touched list is compared with where it stood under the finger
        // and not with where it was before.
        const float touched = scroll.VerticalNormalizedPosition();
        RunFor(1);
        if (isTouched) test::Lift(*this, finger);
        RunFor(0.2);

        const float end = scroll.VerticalNormalizedPosition();
        if (moves) {
            // The position is 1 at the top and 0 at the end, so a glide down to the eighth card
            // lowers it. The margin of 0.1 keeps a tiny drift from passing as a glide.
            EXPECT_LT(end, start - 0.1f) << focused;
        } else {
            EXPECT_FLOAT_EQ(end, isTouched ? touched : start) << focused << tappedBefore;
        }
        // The animation is launched in all four cases: a glide that is not needed, or that a touch
        // prevents, does not hold it up.
        EXPECT_TRUE(cards[focused]->finish) << focused << tappedBefore;
        Destroy(root);
        RunFrames(1);
    }
}

// A second glide asked for while one runs takes its place: the list takes no tap until the second has ended.
TEST_F(WinScreenWidgetsTest, AGlideThatReplacesAnotherKeepsTheTapsAwayUntilItEnds) {
    for (int i = 0; i < 8; ++i) Add().type = WidgetAnimationType::Shared;
    Node* root = ShowInAScroll();
    ScrollView& scroll = *root->GetComponent<ScrollView>();
    RunFor(0.5);
    for (const auto& card : cards) {
        if (card->finish) card->finish();
    }
    Layout::RebuildNow(root);
    // Puts the list at its end, so the first card is out of view and a focus on it has a way to
    // go.
    scroll.SetVerticalNormalizedPosition(0);
    RunFrames();
    const auto takesTaps = [&] {
        // A list without a group takes taps too, as only a group can keep them away.
        const auto* group = scroll.Content()->GetComponent<CanvasGroup>();
        return !group || group->BlocksRaycasts();
    };

    ASSERT_TRUE(list->FocusOnWidget<Card>(1));
    RunFor(0.5);
    ASSERT_TRUE(list->FocusOnWidget<Card>(1));
    // The second glide began 0.5 s after the first, so this is 1.2 s from the start of the first
    // and 0.7 s into the second. The first one's time is over by now, and ending its block here
    // would let taps through in the middle of the second. At 1.7 s both are over.
    RunFor(0.7);
    EXPECT_FALSE(takesTaps()) << "the first glide's end is not the list's";
    RunFor(0.5);
    EXPECT_TRUE(takesTaps());
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 0.001);
}

TEST_F(WinScreenWidgetsTest, WithdrawnWidgetsNeitherAppearNorHoldUpTheRest) {
    CardData& playing = Add();
    CardData& hidden = Add();
    CardData& early = Add();
    CardData& last = Add();
    hidden.isVisible = false;

    ShowList();
    // This card is withdrawn before its turn has come, so it must be passed over. The next request
    // takes away a card whose animation is running.
    list->OnWidgetTerminationRequest(early.id);
    RunFor(1);
    ASSERT_TRUE(playing.finish);
    // The test never calls this card's finish, so its withdrawal has to count as the end of its
    // animation, or the last card would wait for ever.
    list->OnWidgetTerminationRequest(playing.id);
    RunFor(0.1);
    last.finish();
    RunFor(0.1);

    EXPECT_EQ(completions, 1);
    // The card withdrawn early keeps the 0 it began with, since it never appeared, and the last
    // one is numbered 2, straight after the card that was playing.
    EXPECT_THAT((std::vector{hidden.Position(), early.Position(), last.Position()}), ElementsAre(-1, 0, 2));
}

TEST_F(WinScreenWidgetsTest, WidgetsMadeBeforehandAppearAtOnceWithoutTheirAnimations) {
    CardData& first = Add();
    CardData& hidden = Add();
    CardData& last = Add();
    hidden.isVisible = false;
    BuildList();
    list->ShowWidgets();
    EXPECT_FALSE(list->IsWidgetsCreated()) << "nothing to show before they are made";

    list->CreateAllWidgets();
    // The second call must add nothing: there are still three children, one for each record, with
    // the hidden one among them.
    list->CreateAllWidgets();
    EXPECT_EQ(list->GetNode()->ChildCount(), 3);
    EXPECT_EQ(first.Position(), 0) << "made, but not shown yet";
    list->ShowWidgets();
    RunFor(1);
    EXPECT_THAT((std::vector{first.Position(), hidden.Position(), last.Position()}), ElementsAre(1, 0, 2));
    // An empty finish in both shown cards proves that ShowWidgets left LaunchAnimation out.
    EXPECT_FALSE(first.finish || last.finish);
}

TEST_F(WinScreenWidgetsTest, ClearedWidgetsAreHiddenInTheScreensSightAndAnUnknownAnimationEndsTheShow) {
    Add();
    Add();
    ShowList();
    RunFor(0.5);
    int layouts = 0;
    // Subscribed only when both cards are in, so their coming is not counted; the 2 below is one
    // notice for each card cleared.
    list->LayoutChanged.Subscribe(this, [&] { ++layouts; });
    list->ClearWidgets();
    EXPECT_EQ(layouts, 2);

    cards.clear();
    CardData& odd = Add();
    Add();
    // The cast makes a type that the list has no case for. The show stops at this card: the one
    // after it is not made, and the completion is never called.
    odd.type = static_cast<WidgetAnimationType>(7);
    ShowList();
    RunFor(2);
    EXPECT_FALSE(odd.finish);
    EXPECT_EQ(list->GetNode()->ChildCount(), 1) << "nothing after it is made";
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Problems::All().size(), 1u);
    // The record of problems is static, so the entry that this test means to cause is taken out
    // before it ends.
    Problems::Clear();
}

TEST_F(WinScreenWidgetsTest, TheLevelsCountReadsInEveryLanguageAndWithoutItsString) {
    auto* const card = ui::Build<CountCard>(nullptr, ui::Layer(0, CountCard::Template()));
    const auto count = [&](int levels, int outOf, std::string key) {
        card->ShowCount(levels, outOf, std::move(key));
        RunFor(0.1);
        return card->Count();
    };
    EXPECT_EQ(count(1, 3, "awards_challenges_progress"), "1 of 3");
    Strings().SetLanguage("de");
    // The language changes after the card was built, so the text must be looked up at each count
    // and not once at the start.
    EXPECT_EQ(count(2, 3, "awards_challenges_progress"), "2 von 3");
    // A key without a string falls back on the English wording, even though the language is German
    // at this point.
    EXPECT_EQ(count(0, 10, "no_such_count"), "0 of 10");
}

TEST_F(WinScreenWidgetsTest, AnAnimatorWithoutItsPartsStillCompletes) {
    // The node is bare, so the animator finds none of the parts that it would move. It must still
    // report how long it takes and call back, or a screen waiting for it would stand still.
    auto* const animator = Node::Create("Animator")->AddComponent<WinScreenAnimator>();
    animator->Initialize(400, {});
    const Action count{animator, [this] { ++completions; }};

    EXPECT_NEAR(animator->AnimateBeforeInter({}, count), 1.15f, 1e-4) << "the opening, less the cover's fade";
    RunFor(1.5);
    // With nothing to animate the callback comes within the call: the count reaches 2 without the
    // clock running again.
    EXPECT_EQ(animator->AnimateAfterInter(count), 0);
    EXPECT_EQ(completions, 2);
}

TEST_F(WinScreenWidgetsTest, ASpacerFallsBackOnThePhoneProfile) {
    // The profile for a tablet with widgets gives only a least height, so 4 comes from there and
    // the preferred 2 from the phone. Neither of them sets a flexible height, which stays at -1.
    // The plain tablet's 7, 8 and 9 are not used at all.
    auto* const spacer = Node::Create("Space")->AddComponent<WinscreenLayoutElement>(WinscreenLayoutElement::Profiles{
        .phone = {.minHeight = 1, .preferredHeight = 2}, .tablet = {7, 8, 9}, .tabletWidgets = {.minHeight = 4}});
    spacer->Initialize(true, true);
    const LayoutSizes sizes = spacer->GetLayoutSizes(Axis::Vertical);
    EXPECT_THAT((std::vector{sizes.min, sizes.preferred, sizes.flexible}), ElementsAre(4, 2, -1));
}

/// A safe area of the size it is given.
struct FixedSafeArea final : ui::SafeAreaBase {
    void OnRotate(ui::QuilScreenOrientation) override {}
    // With measuring and fitting left empty, nothing replaces the size that the test sets on the
    // node.
    std::optional<Vec2> MeasureFullScreen() override { return std::nullopt; }
    void Fit(const Rect&, Vec2) override {}
};

TEST_F(WinScreenWidgetsTest, TheMiniaturesRowGrowsWithAPhonesWidthAndGivesRoomDownToItsLeast) {
    Node* const safeArea = Node::Create("SafeArea");
    safeArea->AddComponent<FixedSafeArea>();
    auto* const row =
        Node::Create("PreviewArea", safeArea)
            ->AddComponent<WinScreenLayoutElementGamePreviewArea>(
                WinScreenLayoutElementGamePreviewArea::Settings{.minHeightPhone = 180, .maxHeightPhone = 210});
    // Between widths of 320 and 375 the preferred height grows evenly from 180 to 210: 347.5 is
    // halfway, so 195. Outside that range it stays at the nearer end. Room given is then taken
    // off, 210 - 20 = 190, but never below the least: 210 - 100 would be 110 and gives 180.
    const struct {
        float width;
        float roomGiven;
        float min;
        float preferred;
    } cases[] = {{300, 0, 180, 180}, {320, 0, 180, 180},  {347.5f, 0, 180, 195}, {375, 0, 180, 210},
                 {414, 0, 180, 210}, {375, 20, 180, 190}, {375, 100, 180, 180}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.width << " wide, " << each.roomGiven << " given");
        safeArea->SetSize({each.width, 700});
        // Set in each case, zero included, because one row serves them all and would keep the
        // value from the case before.
        row->SetRoomGiven(each.roomGiven);
        const LayoutSizes sizes = row->GetLayoutSizes(Axis::Vertical);
        EXPECT_FLOAT_EQ(sizes.min, each.min);
        EXPECT_FLOAT_EQ(sizes.preferred, each.preferred);
    }
}

TEST_F(WinScreenWidgetsTest, TheBackgroundsMiddleColourFollowsARectangle) {
    Ref<Node> marker;
    // The marker belongs to the page itself, and its middle is anchored three quarters of the way
    // up, so the middle stop is expected at 0.75. Stops are therefore measured from the bottom, as
    // anchors are, and the third colour given to SetColors is the one at 0.
    const ui::Element page = WinScreenBackgroundController::Template().Add(
        ui::Element("Marker").Size(10).Anchor({0.5f, 0.75f}).Pivot({0.5f, 0.5f}).Into(marker));
    auto* const background = ui::Build<WinScreenBackgroundController>(nullptr, ui::Layer(0, page));
    RunFor(0.1);
    background->SetColors(Color::White(), Color::Clear(), Color::Hex(0x102030));
    background->ApplyCenterOnRect(marker);

    const auto& stops = background->GetNode()->GetComponent<ui::QuilLinearGradient>()->Data().points;
    EXPECT_NEAR(stops.at(1).position, 0.75f, 1e-3);
    EXPECT_EQ(stops.at(0).color, Color::Hex(0x102030));
}

TEST_F(WinScreenWidgetsTest, TheOverlayAndTheRaysFadeOverTheFirstFiftyUnitsOfScroll) {
    Node* const root = test::Show(*this, ui::Scroll(ui::Box().Height(1000)).Size(343, 300));
    const ScrollView& scroll = *root->GetComponent<ScrollView>();
    auto* const overlay =
        ui::Build<WinScreenOverlay>(nullptr, ui::Layer(0, WinScreenOverlay::Template({ui::Box(), ui::Box()})));
    auto* const rays = ui::Build<WinScreenRays>(nullptr, ui::Layer(0, WinScreenRays::Template()));
    const auto* const raysGroup = rays->GetNode()->GetComponentInChildren<CanvasGroup>(true);
    ASSERT_NE(raysGroup, nullptr);

    // The shade is the offset divided by 50, held between 0 and 1, and the rays are the rest: 25
    // gives a half of each. Pulling past the top, at -10, counts as 0. The last case repeats the
    // first after a full fade, to show that the fade also runs back.
    const struct {
        float offset;
        float shade;
        float rays;
    } cases[] = {{25, 0.5f, 0.5f}, {-10, 0, 1}, {0, 0, 1}, {50, 1, 0}, {80, 1, 0}, {25, 0.5f, 0.5f}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.offset);
        scroll.Content()->SetAnchoredPosition({0, each.offset});
        // Nothing connects these two to the scroll in the test, so each move is passed on by hand.
        overlay->OnScrollValueChanged(scroll);
        rays->OnScrollValueChanged(scroll);
        EXPECT_FLOAT_EQ(overlay->TopCanvasGroup()->Alpha(), each.shade);
        EXPECT_FLOAT_EQ(overlay->NavBarCanvasGroup()->Alpha(), 1 - each.shade);
        EXPECT_FLOAT_EQ(raysGroup->Alpha(), each.rays);
    }
}

TEST_F(WinScreenWidgetsTest, AnEventsLightButtonFaceTakesInkTextAndADarkOneKeepsItsWhite) {
    auto* area = ui::Build<WinScreenLayoutElementButtonsArea>(
        nullptr, ui::Layer(0, WinScreenLayoutElementButtonsArea::Template()));
    ASSERT_NE(area, nullptr);
    const auto textOf = [&](const char* button) {
        Node* node = area->GetNode()->Find(button);
        auto* animated = node ? node->GetComponent<kit::QuilAnimatedButton>() : nullptr;
        // A missing button gives the clear colour, so the test goes on to its comparison and does
        // not follow a null pointer.
        return animated ? animated->GetButtonColors(kit::QuilButtonState::Normal).text : Color::Clear();
    };
    // The meadow map's gold and the winter map's orange; the game's own blue.
    for (const auto& [face, text] : std::vector<std::pair<uint32_t, Color>>{
             {0xFFB938, palette::kInk}, {0xFF8F5A, palette::kInk}, {0x2E87ED, Color::White()}}) {
        SCOPED_TRACE(Color::Hex(face).ToHexRgb());
        // White text is offered for every face, so the ink on the two light ones is the area's own
        // choice.
        area->ApplyPrimaryButtonsColor(
            {.background = Color::Hex(face), .shadow = Color::Black(), .text = Color::White()});
        EXPECT_EQ(textOf("Continue").ToHexRgb(), text.ToHexRgb());
        EXPECT_EQ(textOf("Next").ToHexRgb(), text.ToHexRgb());
    }
}

TEST_F(WinScreenWidgetsTest, PausedConfettiGoesOnWhereItStopped) {
    auto* const confetti = Node::Create("Center")->AddComponent<WinScreenParticles>();
    confetti->Initialize(400);
    confetti->StartParticles();
    RunFor(1);
    const auto* const burst = confetti->GetNode()->GetComponentInChildren<ParticleSystem>();
    const int count = burst->ParticleCount();
    // Without a particle in the air the comparison at the end would hold for a burst that never
    // began.
    ASSERT_GT(count, 0);

    confetti->PauseParticles();
    // Time goes on for everything else, while the burst must neither lose a particle nor add one.
    RunFor(5);
    confetti->UnPauseParticles();
    EXPECT_TRUE(burst->IsPlaying());
    EXPECT_EQ(burst->ParticleCount(), count);
}

}  // namespace
}  // namespace veltrix::screens
