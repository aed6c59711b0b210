/*
 * Drives the widgets of the preparation screen through time: the progress ring, a single step, the
 * panel that scrolls the steps, the tooltip, the wallet with its flying units, and a themed
 * button. A test shows a template, which fills the Refs, hands over data, then alternates running
 * time with checks, so the moments checked depend on the animations' durations. For a step,
 * Configure only stores data and the UpdateView calls draw it; Data and ShownData tell the two
 * apart. Themes go into a shared instance, so a test that adds one also removes it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/ui/Ui.h"
#include "engine/ui/graphics/RoundedImage.h"
#include "liveops/events_ui/FixedTheme.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/screen/EventPreparationTooltip.h"
#include "liveops/preparation/screen/animations/EventPreparationGiftBoxAnimation.h"
#include "liveops/preparation/screen/steps/EventPreparationStepItem.h"
#include "liveops/preparation/screen/steps/EventPreparationStepsPanel.h"
#include "liveops/preparation/screen/wallet/ButtonWithThemedSelectionStates.h"
#include "liveops/preparation/screen/wallet/PreparationEventScreenUiWallet.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "support/engine/UiTest.h"
#include "support/localization/BuiltInStrings.h"

namespace veltrix::test {
namespace {

using namespace preparation;
using enum EventPreparationStepState;

// Steps before the current one are completed, those after it locked: Steps(3, 1) gives Completed,
// Current, Locked. The text stays 1/2 whatever progress is passed, so only the ring follows that
// argument.
std::vector<EventPreparationStepData> Steps(int count, int current, float progress = 0.5f) {
    std::vector<EventPreparationStepData> steps;
    for (int i = 0; i < count; ++i) {
        if (i < current) steps.push_back({i, Completed, "", 1});
        if (i == current) steps.push_back({i, Current, "1/2", progress});
        if (i > current) steps.push_back({i, Locked, "", 0});
    }
    return steps;
}

class PreparationStepsTest : public EngineTest {
protected:
    // The tests pass three step widths, which leaves the centred step one neighbour on each side.
    void ShowPanel(float width) {
        Show(*this, ui::Box(EventPreparationStepsPanel::Template().Size(width, 130).Into(panel)));
    }

    Ref<EventPreparationStepsPanel> panel;
    Ref<EventPreparationStepItem> item;
};

TEST_F(PreparationStepsTest, TheRingClosesOnlyWhenCompleteAndItsDotsNeedProgress) {
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    EventPreparationRadialProgressBar* ring = item->ProgressBar();
    // 0.9995 is held at 0.999, so that rounding cannot make an unfinished step look closed.
    ring->SetProgress(0.9995f);
    EXPECT_FLOAT_EQ(ring->Progress(), 0.999f);
    ring->SetProgress(1);
    EXPECT_FLOAT_EQ(ring->Progress(), 1);
    ring->SetProgress(0.0005f);
    EXPECT_FALSE(ring->GetNode()->Find("DotDynamic")->IsActiveSelf());
    ring->SetProgress(0.25f);
    EXPECT_TRUE(ring->GetNode()->Find("DotDynamic")->IsActiveSelf());
    EXPECT_FLOAT_EQ(ring->GetAngle(0.25f), ring->GetAngle(0) - 90) << "clockwise from the top";
}

TEST_F(PreparationStepsTest, ACountingStepRoundsHalvesToEvenAndSurvivesAnEmptyTarget) {
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    std::vector<std::string> shown;
    bool done = false;
    item->DoAnimationWithTextCounter(2, 5, 5, 0.3f, {this, [&] { done = true; }});
    for (int frame = 0; frame < 25; ++frame) {
        RunFrames();
        const std::string text(item->Text()->Text());
        // Only changes are kept, so the list shows that the count passes each number once and does
        // not step back.
        if (shown.empty() || shown.back() != text) shown.push_back(text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2/5", "3/5", "4/5", "5/5"}));
    EXPECT_TRUE(done);
    // Progress is the count over the target, so a target of 0 has to be caught before the
    // division. The text still shows what was passed.
    item->PrepareAnimation(5, 2 * 0);
    EXPECT_EQ(item->ProgressBar()->Progress(), 0) << "a target of 0 draws an empty ring";
    EXPECT_EQ(item->Text()->Text(), "5/0");
}

TEST_F(PreparationStepsTest, AStepPopsInAsCurrentAndNeverRedrawsEqualData) {
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    item->Configure(7, EventPreparationStepData{3, Current, "1/4", 0.25f});
    item->UpdateViewWithAnimation();
    // The scale is 0 right after the call, before a frame has run; otherwise the full gift box
    // would flash up once.
    EXPECT_EQ(item->GiftBoxAnimation()->GetNode()->LocalScale(), Vec2(0, 0)) << "the pop-in starts from nothing";
    RunFor(0.6);
    EXPECT_EQ(item->GiftBoxAnimation()->GetNode()->LocalScale(), Vec2(1, 1));
    EXPECT_FLOAT_EQ(item->ProgressBar()->Progress(), 0.25f);

    // 0.25005 is within the tolerance of the data's comparison, so the step counts as unchanged
    // and ShownData keeps exactly the old 0.25.
    item->Configure(7, EventPreparationStepData{3, Current, "1/4", 0.25005f});
    item->UpdateViewWithAnimation();
    RunFrames();
    EXPECT_EQ(item->ShownData()->Progress, 0.25f) << "equal data is not drawn again";
}

// Unlocking grows the big face out of the small one; the pop-in only follows a blank step; other changes cross-fade.
TEST_F(PreparationStepsTest, AStepsTransitionUnlocksPopsInOrLeavesTheChangeToTheCrossFade) {
    Node* root = Show(*this, ui::Box().Size(200, 200));
    Node* big = Node::Create("Big", root);
    Node* small = Node::Create("Small", root);
    Node* gift = Node::Create("Gift", root);
    Node* text = Node::Create("Text", root);
    big->SetSize({90, 90});
    small->SetSize({40, 40});
    Image* locked = Node::Create("Locked", root)->AddComponent<Image>();
    locked->SetColor(Color::Hex(0x707A90));
    auto* progress = Node::Create("Progress", root)->AddComponent<CanvasGroup>();
    auto* transition = root->AddComponent<EventPreparationStepItemTransition>(
        EventPreparationStepItemTransition::Parts{big, small, gift, text, locked, progress});
    int views = 0, completions = 0;
    // Counts the two callbacks apart: the first is asked to draw the new state's graphics, the
    // second tells that the sequence has ended.
    const auto ask = [&](EventPreparationStepState from, EventPreparationStepState to) {
        return transition->GetSequence(from, to, {this, [&] { ++views; }}, {this, [&] { ++completions; }});
    };

    Sequence unlock = ask(Locked, CurrentEmpty);
    ASSERT_TRUE(unlock.IsActive());
    EXPECT_EQ(big->Size(), Vec2(40, 40)) << "the big face starts at the small one's size";
    EXPECT_TRUE(big->IsActiveSelf());
    EXPECT_FALSE(small->IsActiveSelf());
    RunFor(0.2);
    EXPECT_GT(big->Size().x, 40);
    EXPECT_LT(locked->Alpha(), 1);
    RunFor(0.3);
    EXPECT_EQ(big->Size(), Vec2(90, 90));
    // The fade is undone at its end: the locked picture is switched off but left in opaque white,
    // so it is not transparent when it is next switched on.
    EXPECT_EQ(locked->GetColor(), Color::White());
    EXPECT_FALSE(locked->GetNode()->IsActiveSelf());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(views, 0) << "unlocking leaves the state graphics alone";

    for (const auto& [from, to] : {std::pair{Locked, Current},
                                   {Completed, Current},
                                   {Completed, CompletedLast},
                                   {Current, Completed},
                                   {CurrentEmpty, Locked}}) {
        // Switched off before each pair, so that the check below sees the effect of this call and
        // not of the one before.
        gift->SetActive(false);
        // An inactive sequence tells the caller that there is nothing to wait for here and that
        // the change is still to be drawn. Neither callback runs for these pairs: views is still 0
        // afterwards, and completions goes from 1 to 2 only with the pop-in.
        EXPECT_FALSE(ask(from, to).IsActive()) << static_cast<int>(from) << " to " << static_cast<int>(to);
        EXPECT_EQ(gift->IsActiveSelf(), to == Current) << "a change to current shows the gift box first";
    }
    EXPECT_EQ(views, 0);

    Sequence pop = ask(CurrentEmpty, Current);
    ASSERT_TRUE(pop.IsActive());
    // No frame has run yet: the look has to be drawn while the parts are still at scale 0, or the
    // swap would be seen.
    EXPECT_EQ(views, 1) << "the current look is drawn at once";
    EXPECT_EQ(text->LocalScale(), Vec2(0, 0));
    EXPECT_EQ(progress->Alpha(), 0);
    RunFor(0.6);
    EXPECT_EQ(text->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(gift->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(progress->Alpha(), 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(PreparationStepsTest, ACompletedStepCrossFadesToLastAndOnlyRealProgressAnimates) {
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    item->Configure(7, EventPreparationStepData{3, Completed, "", 1});
    item->UpdateView();
    item->Configure(7, EventPreparationStepData{3, CompletedLast, "", 1});
    item->UpdateViewWithAnimation();
    EXPECT_EQ(item->ShownData()->State, CompletedLast);
    // Outlasts the fade. A step that still holds a sequence leaves its view alone in UpdateView,
    // so the next text appears only if the fade has let go of the step.
    RunFor(0.5);
    item->Configure(7, EventPreparationStepData{4, Current, "1/2", 0.5f});
    item->UpdateView();
    EXPECT_EQ(item->Text()->Text(), "1/2") << "the cross-fade cleared its sequence at its end";

    item->Configure(7, EventPreparationStepData{4, Current, "0/2", 0.005f});
    EXPECT_FALSE(item->GetChangeProgressSequence().IsActive()) << "too little progress to show";
    item->Configure(7, EventPreparationStepData{4, Current, "1/2", 0.5f});
    // The fill runs from what the ring shows to the progress in the data. The ring was already
    // drawn at 0.5, so it is put back to 0.1 to leave it some way to go.
    item->ProgressBar()->SetProgress(0.1f);
    Tween fill = item->GetChangeProgressSequence();
    ASSERT_TRUE(fill.IsActive());
    RunFor(0.2);
    EXPECT_GT(item->ProgressBar()->Progress(), 0.1f);
    EXPECT_LT(item->ProgressBar()->Progress(), 0.5f);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(item->ProgressBar()->Progress(), 0.5f);
}

TEST_F(PreparationStepsTest, AFinishedCountHoldsItsTextUntilTheStepIsStopped) {
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    item->Configure(7, EventPreparationStepData{3, Current, "1/5", 0.2f});
    item->UpdateView();
    // The count ends after 0.1 s, but unlike the cross-fade its sequence stays with the step, and
    // UpdateView leaves the text alone for as long. That keeps 3/5 from falling back to older data
    // until StopAnimation releases it.
    item->DoAnimationWithTextCounter(1, 3, 5, 0.1f);
    RunFor(0.3);
    ASSERT_EQ(item->Text()->Text(), "3/5");
    item->Configure(7, EventPreparationStepData{3, Current, "2/5", 0.4f});
    item->UpdateView();
    EXPECT_EQ(item->Text()->Text(), "3/5") << "the ended count is still the step's sequence";
    item->StopAnimation();
    item->UpdateView();
    EXPECT_EQ(item->Text()->Text(), "2/5");
    EXPECT_FLOAT_EQ(item->ProgressBar()->Progress(), 0.4f);
}

TEST_F(PreparationStepsTest, TheTickOfAStepStillCurrentReadsOnItsWhiteFace) {
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    item->Configure(7, EventPreparationStepData{3, Current, "3/3", 1});
    item->UpdateView();
    Node* check = item->CheckmarkAnimation()->GetNode();
    item->CheckmarkAnimation()->ShowAnimation();
    RunFor(0.3);
    // The first image found under the tick is its disc, and the strokes are told apart from it by
    // pointer, so this check relies on the disc coming first in the tree.
    const Image* backing = check->GetComponentInChildren<Image>();
    ASSERT_NE(backing, nullptr);
    EXPECT_TRUE(backing->GetNode()->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(backing->Alpha(), 1);
    for (const Image* stroke : check->GetComponentsInChildren<Image>()) {
        if (stroke != backing) EXPECT_NE(stroke->GetColor(), backing->GetColor()) << "white on white never shows";
    }
    item->Configure(7, EventPreparationStepData{4, Locked, "", 0});
    item->UpdateView();
    EXPECT_FALSE(backing->GetNode()->IsActiveInHierarchy()) << "the disc goes with the tick";
}

TEST_F(PreparationStepsTest, TheTicksStrokesMeetInOneRoundJoint) {
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    item->Configure(7, EventPreparationStepData{3, Completed, "", 1});
    item->UpdateView();
    item->CheckmarkAnimation()->ShowAnimation();
    RunFor(0.3);
    std::vector<const Image*> strokes;
    const Image* backing = item->CheckmarkAnimation()->GetNode()->GetComponentInChildren<Image>();
    for (const Image* image : item->CheckmarkAnimation()->GetNode()->GetComponentsInChildren<Image>()) {
        if (image != backing) strokes.push_back(image);
    }
    ASSERT_EQ(strokes.size(), 2u);
    // Positions are compared here, not outlines: strokes that turn about one shared point cannot
    // drift apart at the corner.
    EXPECT_LT(glm::distance(strokes[0]->GetNode()->Position(), strokes[1]->GetNode()->Position()), 0.5f)
        << "both turn about the tick's corner";
    for (const Image* stroke : strokes) {
        const auto* rounded = dynamic_cast<const RoundedImage*>(stroke);
        ASSERT_NE(rounded, nullptr) << "a bare rectangle has hard, stepped edges once turned";
        // A radius of at least half the width rounds the stroke's end into a half circle, so the
        // two ends cover each other whatever the angle between them.
        EXPECT_GE(rounded->Radius().topLeft, stroke->GetNode()->Width() / 2);
    }
}

TEST_F(PreparationStepsTest, AFillingIconTurnsTheShortWayRoundToEachAngle) {
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    item->Configure(7, EventPreparationStepData{3, Locked, "", 0});
    item->UpdateView();
    const Node* icon = nullptr;
    // Inactive images are searched as well, and the parent check leaves out pictures of the same
    // name deeper inside the step.
    for (const Image* image : item->GetNode()->GetComponentsInChildren<Image>(true)) {
        if (image->GetNode()->Parent() == item->GetNode() && image->GetNode()->Name() == "Picture") {
            icon = image->GetNode();
        }
    }
    ASSERT_TRUE(icon);
    EventPreparationWalletAnimationSettings settings;
    settings.StepFillIconDuration = 0.1f;
    settings.StepIconRotationDuration = 0.1f;
    // 350 is a tilt of 10 to the other side and -340 the same as 20: no turn goes the long way round.
    settings.StepIconRotationAngle1 = 350;
    settings.StepIconRotationAngle2 = 20;
    settings.StepIconRotationAngle3 = -340;
    settings.StepIconRotationAngle4 = 0;
    item->AnimateFillIcon(settings);
    // The extremes are tracked through the whole run because the end angle cannot tell the ways
    // apart: a turn the long way round would end in the same place. The angles passed are -10, 20,
    // 20 again and 0, hence a lowest of -10 and a highest of 20.
    float lowest = 0, highest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFor(0.01);
        lowest = std::min(lowest, icon->LocalRotation());
        highest = std::max(highest, icon->LocalRotation());
    }
    EXPECT_NEAR(lowest, -10, 0.5f);
    EXPECT_NEAR(highest, 20, 0.5f);
    EXPECT_NEAR(icon->LocalRotation(), 0, 1e-3f);
    EXPECT_TRUE(item->IsIconFilled());
}

TEST_F(PreparationStepsTest, TheRingTakesTheEventsColourAndARecycledStepForgetsItsFilledGift) {
    const Color progress = Color::Hex(0x30C060);
    const Color locked = Color::Hex(0x707A90);
    events_ui::SubControllerThemes& themes = events_ui::SubControllerUi::Instance().Themes();
    // The theme is registered under 101 and 7, and the step below is configured with 7, which is
    // how the two meet.
    themes.AddThemesProvider(
        101, 7,
        std::make_shared<FixedTheme>(std::map<std::string, Color>{{"um_event_preparation_level_progress", progress},
                                                                  {"um_event_preparation_step_icon_locked", locked}}));
    Show(*this, ui::Box(EventPreparationStepItem::Template().Into(item)));
    item->Configure(7, EventPreparationStepData{3, Locked, "", 0});
    item->UpdateView();
    Node* ring = item->ProgressBar()->GetNode();
    std::vector<Color> ringColors;
    // Hidden graphics count too, and each alpha is set to 1, since a faded part would otherwise
    // not match the theme's colour.
    for (const Graphic* graphic : ring->GetComponentsInChildren<Graphic>(true)) {
        ringColors.push_back(graphic->GetColor().WithAlpha(1));
    }
    // The ring's back keeps its own colour; its front and both dots take the event's.
    EXPECT_EQ(std::ranges::count(ringColors, progress), 3);
    const auto lockedGift = [&] {
        for (const Image* image : item->GetNode()->GetComponentsInChildren<Image>(true)) {
            if (image->GetNode()->Parent() == item->GetNode() && image->GetNode()->Name() == "Picture") return image;
        }
        return static_cast<const Image*>(nullptr);
    }();
    ASSERT_TRUE(lockedGift);
    EXPECT_EQ(lockedGift->GetColor().WithAlpha(1), locked);

    item->SetFillIcon();
    EXPECT_TRUE(item->IsIconFilled());
    EXPECT_EQ(lockedGift->GetColor().WithAlpha(1), progress);
    // Reused for another step, it shows the locked colour again.
    item->Configure(7, EventPreparationStepData{5, Locked, "", 0});
    // The state is Locked as before but the index went from 3 to 5, so the item has to drop what
    // belonged to the old step.
    item->UpdateView();
    EXPECT_FALSE(item->IsIconFilled());
    EXPECT_EQ(lockedGift->GetColor().WithAlpha(1), locked);
    themes.RemoveThemesProvider(101, 7);
}

TEST_F(PreparationStepsTest, ThePanelKeepsOnlyTheVisibleStepsAndCentresTheCurrentOne) {
    ShowPanel(3 * EventPreparationStepItem::kWidth);
    panel->Configure(1, Steps(20, 9), false, {}, true);
    // The strip has an empty slot before the first step, so step 0 is in the middle from the
    // start. The viewport covers that slot and steps 0 and 1, and step 2 counts because its edge
    // touches the viewport's.
    EXPECT_EQ(panel->CurrentLeftIndex(), 0);
    EXPECT_EQ(panel->CurrentRightIndex(), 2);
    EXPECT_EQ(panel->GetItemsShiftToCenter(), 1);

    panel->ForceScrollToIndex(9);
    // With an empty slot at either end, step i is centred at i / (count - 1), here 9 / 19 for
    // twenty steps.
    EXPECT_NEAR(panel->Scroll()->HorizontalNormalizedPosition(), 9 / 19.0f, 1e-4);
    ASSERT_TRUE(panel->GetItem(9));
    const Node* current = panel->GetItem(9)->GetNode();
    // A step's position is its left edge, so half a width is added to compare centres.
    EXPECT_NEAR(current->Position().x + EventPreparationStepItem::kWidth / 2, panel->Scroll()->Viewport()->Position().x,
                1)
        << "in the middle";
    EXPECT_EQ(panel->GetItem(9)->Data()->State, Current);
    EXPECT_FALSE(panel->GetItem(0)) << "scrolled away, into the pool";

    // Jumps of more than a screen recycle the whole range, and the pool's items serve again.
    const auto made = [&] {
        // Inactive items are included, so live ones and those in the pool are counted together,
        // and a jump that made new items would raise the number.
        return panel->Scroll()->Content()->GetComponentsInChildren<EventPreparationStepItem>(true).size();
    };
    const size_t items = made();
    // From 9 to 18 no step stays in view. The right end stops at 19, the last index.
    panel->ForceScrollToIndex(18);
    EXPECT_EQ(panel->CurrentLeftIndex(), 17);
    EXPECT_EQ(panel->CurrentRightIndex(), 19);
    EXPECT_EQ(made(), items);
    EXPECT_EQ(panel->GetItem(19)->Data()->State, Locked);
}

TEST_F(PreparationStepsTest, TheStartAnimationFillsTheStepThenPopsItsGift) {
    ShowPanel(3 * EventPreparationStepItem::kWidth);
    panel->Configure(1, Steps(6, 0), false, {}, true);
    panel->SetGiftScale(0);
    bool done = false;
    panel->RunStartAnimation(0, {this, [&] { done = true; }});
    // The moments bracket the two phases: by 0.35 s the ring is near its 0.5, and the end falls
    // between 0.65 and 0.75 s, once the gift has popped.
    RunFor(0.35);
    EXPECT_NEAR(panel->GetItem(0)->ProgressBar()->Progress(), 0.5f, 0.12f);
    RunFor(0.3);
    EXPECT_FALSE(done);
    RunFor(0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(panel->GetItem(0)->GiftBoxAnimation()->GetNode()->LocalScale(), Vec2(1, 1));

    bool missing = false;
    // Only steps 0 to 2 are live at this position. The callback runs within the call, so whoever
    // waits for the animation is not left hanging.
    panel->RunStartAnimation(5, {this, [&] { missing = true; }});
    EXPECT_TRUE(missing) << "an index without a live item completes at once";
}

TEST_F(PreparationStepsTest, AScrollBringsALiveStepToTheMiddleAndOneOutOfSightStaysPut) {
    ShowPanel(3 * EventPreparationStepItem::kWidth);
    panel->Configure(1, Steps(20, 0), false, {}, true);
    panel->RunScrollToAnimation(2, 0.4f);
    RunFor(0.5);
    EXPECT_NEAR(panel->Scroll()->HorizontalNormalizedPosition(), 2 / 19.0f, 1e-4);
    // Centred on 2, steps 1 to 3 fill the view and step 4 only touches it.
    EXPECT_EQ(panel->CurrentLeftIndex(), 1);
    EXPECT_EQ(panel->CurrentRightIndex(), 4) << "the slot whose edge meets the viewport's counts";
    ASSERT_TRUE(panel->GetItem(3));
    EXPECT_EQ(panel->GetItem(3)->Data()->State, Locked);

    panel->RunScrollToAnimation(15, 0.4f);
    RunFor(0.5);
    EXPECT_NEAR(panel->Scroll()->HorizontalNormalizedPosition(), 2 / 19.0f, 1e-4) << "no live item there";
}

TEST_F(PreparationStepsTest, TheFirstStepSlidesInFromOneStepBeforeIt) {
    ShowPanel(3 * EventPreparationStepItem::kWidth);
    panel->Configure(1, Steps(6, 0), false, {}, true);
    // The replays show the panel one step back, which for the first step is a step before the strip.
    panel->SetScrollEnabled(false);
    // For six steps one step is 1/5 of the way, so -1 gives -0.2. The view then covers two empty
    // slots and has step 0 at its right end, which is why that item is live.
    panel->ForceScrollToIndex(-1);
    EXPECT_NEAR(panel->Scroll()->HorizontalNormalizedPosition(), -1 / 5.0f, 1e-4);
    ASSERT_TRUE(panel->GetItem(0));
    bool done = false;
    panel->RunStartAnimation(0, {this, [&] { done = true; }});
    RunFor(0.3);
    const float midway = panel->Scroll()->HorizontalNormalizedPosition();
    EXPECT_GT(midway, -1 / 5.0f);
    EXPECT_LT(midway, 0);
    RunFor(1.2);
    EXPECT_TRUE(done);
    EXPECT_NEAR(panel->Scroll()->HorizontalNormalizedPosition(), 0, 1e-4);
}

TEST_F(PreparationStepsTest, StepsMadeAheadStayBlankUntilTheirFirstDataPopsThemIn) {
    ShowPanel(3 * EventPreparationStepItem::kWidth);
    panel->Configure(1, Steps(6, 0), false, {}, true);
    // Step 4 is made while the view still stands at step 0, so its item exists before a scroll
    // gets there.
    panel->CreateItemsInTheList(Steps(6, 4), 4);
    EXPECT_EQ(panel->CurrentLeftIndex(), 0);
    EXPECT_EQ(panel->CurrentRightIndex(), 2) << "the live range stays";
    EventPreparationStepItem* ahead = panel->GetItem(4);
    ASSERT_TRUE(ahead);
    EXPECT_FALSE(ahead->Data()) << "placed, given no data";
    EXPECT_FLOAT_EQ(ahead->GetNode()->AnchoredPosition().x, 5 * EventPreparationStepItem::kWidth);

    // The item held no data until now, so its change to Current counts as coming from the blank
    // state and pops in, as in the transition's own test.
    panel->UpdateStepsDataWithAnimation(Steps(6, 4));
    EXPECT_EQ(ahead->GiftBoxAnimation()->GetNode()->LocalScale(), Vec2(0, 0)) << "the pop-in of a first Current";
    RunFor(0.6);
    EXPECT_EQ(ahead->GiftBoxAnimation()->GetNode()->LocalScale(), Vec2(1, 1));
    EXPECT_EQ(ahead->ShownData()->State, Current);
}

TEST_F(PreparationStepsTest, ATooltipWrapsAtItsWidthKeepsItsArrowInsideAndGoesByItself) {
    Ref<EventPreparationTooltip> tooltip;
    Node* root = Show(*this, ui::Box(EventPreparationTooltip::Template({.maxWidth = 200}).Into(tooltip)));
    const float width = root->Width();
    // Aims 100 beyond the right edge on purpose: arrow and bubble are both held inside, the arrow
    // 26 from the edge and the bubble at least 11.
    tooltip->ShowTooltip("A note long enough to need more than one line in a bubble of two hundred", false,
                         root->TransformPoint({width + 100, 300}), {0, 0});
    RunFor(0.4);
    EXPECT_TRUE(tooltip->IsShown());
    EXPECT_FLOAT_EQ(tooltip->Content()->Width(), 200);
    EXPECT_GT(tooltip->Content()->Height(), 40) << "wrapped";
    EXPECT_FLOAT_EQ(tooltip->GetNode()->AnchoredPosition().x, width - 26) << "the arrow keeps its distance";
    EXPECT_LE(tooltip->Content()->WorldRect().Max().x, root->WorldRect().Max().x - 11);
    EXPECT_NEAR(tooltip->GetNode()->GetComponent<CanvasGroup>()->Alpha(), 1, 0.05f);
    // Less than 4 s after the call the tooltip has closed without being told to.
    RunFor(3.5);
    EXPECT_FALSE(tooltip->IsShown());
    EXPECT_NEAR(tooltip->GetNode()->GetComponent<CanvasGroup>()->Alpha(), 0, 0.01f);
}

TEST_F(PreparationStepsTest, AnArabicTooltipTurnsItsWrappedLinesRound) {
    Ref<EventPreparationTooltip> tooltip;
    Node* root = Show(*this, ui::Box(EventPreparationTooltip::Template({.maxWidth = 200}).Into(tooltip)));
    const std::string text = "A note long enough to need more than one line in a bubble of two hundred";
    const Label* label = tooltip->Content()->GetComponentInChildren<Label>();
    // Text that is put into display order has to be broken into lines first: if the label wrapped
    // it afterwards, the end of the sentence would land on the top line. Without the fix the label
    // gets the text untouched and wraps it itself.
    for (const bool fix : {false, true}) {
        SCOPED_TRACE(fix);
        tooltip->ShowTooltip(text, fix, root->TransformPoint({100, 300}), {0, 0});
        if (fix) {
            EXPECT_NE(label->Text(), text);
            EXPECT_NE(label->Text().find('\n'), std::string::npos) << "broken into its lines";
        } else {
            EXPECT_EQ(label->Text(), text);
        }
    }
}

TEST_F(PreparationStepsTest, AUnitTurnsAtTheGatheringPointsCornerOnTheTargetsSideMirroredInArabic) {
    BuiltInStrings strings;
    Ref<PreparationEventScreenUiWallet> wallet;
    Node* root = Show(*this, ui::Box(PreparationEventScreenUiWallet::Template().Into(wallet)));
    const auto place = [root](const char* name, Vec2 at) {
        Node* node = Node::Create(name, root);
        node->SetSize({20, 20});
        node->SetPosition(at);
        return node;
    };
    // The wallet stands right of the target: left to right the unit turns at the top-right corner.
    const Node* start = place("Start", {40, 40});
    const Node* center = place("Center", {100, 0});
    const Node* target = place("Target", {0, -200});
    // World corners run bottom-left, top-left, top-right, bottom-right, so 2 is the top right and
    // 1 its mirror image.
    const std::array<Vec2, 4> corners = start->WorldCorners();
    struct Case {
        const char* language;
        bool inverse;
        int corner;
    };
    // Arabic and the inverse flag each swap the sides, so together they cancel out: ar with
    // inverse is back at corner 2.
    for (const Case& c : {Case{"en", false, 2}, Case{"en", true, 1}, Case{"ar", false, 1}, Case{"ar", true, 2}}) {
        SCOPED_TRACE(testing::Message() << c.language << (c.inverse ? " inverse" : ""));
        strings.SetLanguage(c.language);
        EXPECT_EQ(wallet->GetCorner(*start, *center, *target, c.inverse), corners[c.corner]);
    }
    strings.SetLanguage("en");
}

TEST_F(PreparationStepsTest, TheWalletFliesOneUnitAPointAndCountsDownToTheFinalValue) {
    Ref<PreparationEventScreenUiWallet> wallet;
    Ref<Node> target;
    Show(*this, ui::Box(PreparationEventScreenUiWallet::Template().At(Align::Top).Into(wallet),
                        ui::Element("Target").Size(40).At(Align::Bottom).Into(target)));
    const EventPreparationWalletAnimationSettings settings;
    // Five units use the three-unit points: the icons follow the list, not the amount.
    for (const auto [spend, units] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{5, 3}}) {
        SCOPED_TRACE(spend);
        int sliders = 0;
        int completions = 0;
        // The last argument is the value to end on. The counter starts at that plus the spend, 4 +
        // 5 = 9 in the last round, and is down to 4 once the flight time has passed.
        wallet->DoSpendAnimation(0, spend, target, {}, {this, [&] { ++sliders; }}, {this, [&] { ++completions; }},
                                 settings, 4);
        EXPECT_EQ(wallet->FlyingCount(), units);
        RunFor(1 / 60.0);
        EXPECT_EQ(wallet->CurrentValue(), 4 + spend) << "final and spend at the start";
        RunFor(settings.FlyDuration);
        EXPECT_EQ(wallet->CurrentValue(), 4);
        RunFor(3);
        EXPECT_EQ(wallet->FlyingCount(), 0) << "each unit goes at the end of its flight";
        // Both callbacks come once per spend, not once per unit.
        EXPECT_EQ(sliders, 1);
        EXPECT_EQ(completions, 1);
    }

    struct Case {
        size_t targets;
        std::vector<int> indexes;  // of points 0 to 7
    };
    // Points 3 and 4 go to the second of three targets but to the first of two, and a single
    // target takes them all. Beyond three targets nothing changes: five give the same indexes as
    // three.
    for (const Case& c : {Case{1, {0, 0, 0, 0, 0, 0, 0, 0}}, Case{2, {0, 0, 0, 0, 0, 1, 1, 1}},
                          Case{3, {0, 0, 0, 1, 1, 2, 2, 2}}, Case{5, {0, 0, 0, 1, 1, 2, 2, 2}}}) {
        std::vector<int> indexes;
        for (size_t i = 0; i < c.indexes.size(); ++i) {
            indexes.push_back(PreparationEventScreenUiWallet::GetTargetInd(c.targets, i));
        }
        EXPECT_EQ(indexes, c.indexes) << c.targets << " targets";
    }
    // The target is the fourth of the six points, not the last, and the first is (4, 8), halfway
    // between the first two arguments. Code that reads the list has to know this order.
    EXPECT_EQ(PreparationEventScreenUiWallet::CreatePoints({0, 0}, {8, 16}, {40, 0}),
              (std::vector<Vec2>{{4, 8}, {2, 2}, {8.1f, 16.2f}, {40, 0}, {7.5f, 15}, {39, 6}}));
}

TEST_F(PreparationStepsTest, AThemedButtonTakesItsStatesColoursFromTheFirstEventItIsConfiguredFor) {
    const Color normal = Color::Hex(0x2E87ED);
    const Color disabled = Color::Hex(0x707A90);
    events_ui::SubControllerThemes& themes = events_ui::SubControllerUi::Instance().Themes();
    themes.AddThemesProvider(
        101, 7,
        std::make_shared<FixedTheme>(std::map<std::string, Color>{{"button", normal}, {"button_disabled", disabled}}));
    themes.AddThemesProvider(101, 8,
                             std::make_shared<FixedTheme>(std::map<std::string, Color>{
                                 {"button", Color::Hex(0xFF0000)}, {"button_disabled", Color::Black()}}));
    events_ui::CommonEventThemesController controller(101);
    controller.Initialize(themes);
    Ref<ButtonWithThemedSelectionStates> button;
    Ref<Image> face;
    Ref<Image> mark;
    Show(*this,
         ui::Box(ui::Picture()
                     .Size(100, 40)
                     .Into(face)
                     .Add(ui::Picture().Size(10).Into(mark))
                     .With<ButtonWithThemedSelectionStates>()
                     .Finish([&](Node& node) {
                         // An element names its graphic, the UseAlpha flag and the theme's key;
                         // the number before the list is the alpha for that state.
                         node.AddComponent<ThemedColorListForSelectionState>(
                             SelectionState::Normal, 1.0f,
                             std::vector<ThemedSelectionColorElement>{{face, true, "button"}});
                         // An unknown key ends the list: the mark after it keeps its colour.
                         node.AddComponent<ThemedColorListForSelectionState>(
                             SelectionState::Disabled, 0.5f,
                             std::vector<ThemedSelectionColorElement>{
                                 {face, false, "button_disabled"}, {face, true, "none"}, {mark, true, "button"}});
                     })
                     .Into(button)));
    const Color markBefore = mark->GetColor();
    // The state becomes Disabled before there is a theme, so the colours can only follow at
    // Configure, which applies the state reached by then.
    button->SetInteractable(false);
    EXPECT_NE(face->GetColor(), disabled.WithAlpha(0.5f)) << "inert until configured";

    // With animation off the colours are set within the call and can be checked without running a
    // frame.
    button->ChangeStateWithAnimation = false;
    button->Configure(101, 7, &controller);
    EXPECT_EQ(face->GetColor(), disabled.WithAlpha(0.5f)) << "the list's alpha without UseAlpha";
    EXPECT_EQ(mark->GetColor(), markBefore);
    button->Configure(101, 8, &controller);
    button->SetInteractable(true);
    EXPECT_EQ(face->GetColor(), normal) << "a second configuration changes nothing";

    // Once the opening has ended, changes animate.
    button->ChangeStateWithAnimation = true;
    button->SetInteractable(false);
    RunFor(0.1);
    EXPECT_NE(face->GetColor(), disabled.WithAlpha(0.5f)) << "on its way";
    RunFor(0.3);
    EXPECT_EQ(face->GetColor(), disabled.WithAlpha(0.5f));
    themes.RemoveThemesProvider(101, 7);
    themes.RemoveThemesProvider(101, 8);
}

}  // namespace
}  // namespace veltrix::test
