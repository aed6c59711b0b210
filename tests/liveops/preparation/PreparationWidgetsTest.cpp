#include <gtest/gtest.h>

#include "engine/ui/Ui.h"
#include "liveops/events/SubControllerAwards.h"
#include "liveops/preparation/popups/PreparationPopupContents.h"
#include "liveops/preparation/widgets/EventPreparationWidgets.h"
#include "support/engine/UiTest.h"

namespace veltrix::test {
namespace {

using namespace preparation;

std::vector<RewardInfo> Steps() {
    return {{.index = 0, .eventProgressFrom = 0, .eventProgressTo = 4},
            {.index = 1, .eventProgressFrom = 5, .eventProgressTo = 9},
            {.index = 2, .eventProgressFrom = 10, .eventProgressTo = 14}};
}

using PreparationWidgetsTest = EngineTest;

TEST_F(PreparationWidgetsTest, TheBarFillsByItsRatioAndATargetOfZeroLeavesItEmpty) {
    const struct {
        int32_t points, target;
        float ratio;
    } cases[] = {{0, 5, 0}, {2, 5, 0.4f}, {5, 5, 1}, {7, 5, 1}, {-1, 5, 0}, {3, 0, 0}, {0, 0, 0}, {3, -2, 0}};
    Ref<EventPreparationWidgetProgressBar> bar;
    Show(*this, ui::Box(EventPreparationWidgetProgressBar::Template().Width(200).Into(bar)));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " of " << c.target);
        EXPECT_FLOAT_EQ(EventPreparationWidgetProgressBar::Ratio(c.points, c.target), c.ratio);
        bar->Configure(c.points, c.target);
        EXPECT_FLOAT_EQ(bar->FillRatio(), c.ratio);
    }
    // The last step's closing cross-fade aims at a target of 0: the fill runs to empty, not to a fault.
    bar->Configure(4, 5);
    bar->Configure(0, 0);
    bar->GetProgressSequence(3, 0.3f);
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bar->FillRatio(), 0);
}

TEST_F(PreparationWidgetsTest, ALevelsProgressLandsInItsStepAndCompletesItExactlyAtItsEnd) {
    const std::vector<RewardInfo> steps = Steps();
    using P = EventPreparationWidgetProgress;
    const struct {
        const char* name;
        P got;
        int32_t from, to, target, targetNext, items;
        bool award;
    } cases[] = {
        // Last shown 4 is clamped up to the step's start.
        {"7 after 4", P::ForAnimation(steps, 7, 4, false), 0, 2, 5, 0, 1, false},
        {"10 after 7", P::ForAnimation(steps, 10, 7, false), 2, 5, 5, 5, 1, true},
        {"won", P::ForAnimation(steps, 15, 12, true), 2, 5, 5, 0, 2, true},
        {"at rest", P::AtRest(steps, 7, false), 2, 2, 5, 0, 1, false},
        {"at rest, won", P::AtRest(steps, 15, true), 5, 5, 5, 0, 3, false},
        {"no steps", P::ForAnimation({}, 3, 0, false), 0, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got.itemProgress, c.from);
        EXPECT_EQ(c.got.itemProgressNext, c.to);
        EXPECT_EQ(c.got.itemTarget, c.target);
        EXPECT_EQ(c.got.itemTargetNext, c.targetNext);
        EXPECT_EQ(c.got.itemsCount, c.items);
        EXPECT_EQ(c.got.isNewAwards, c.award);
    }
}

TEST_F(PreparationWidgetsTest, TheAwardBlockShowsNothingWithoutAnAwardAndAnswersEveryShowing) {
    Ref<EventPreparationAwardsPopupContent> block;
    Node* root = Show(*this, ui::Box(EventPreparationAwardsPopupContent::Template(120).Into(block)));
    // A configuration that lists no award names no picture to wait for.
    block->Configure(nullptr, std::nullopt);
    RunFrames(2);
    EXPECT_FALSE(block->IsLoadingShown());
    EXPECT_FALSE(block->IsImageShown());
    EXPECT_FALSE(block->IsRequestRunning());

    // Without the awards' service every answer is a failure, a frame after the showing.
    events::SubControllerAwards awards;
    block->Configure(&awards, 1101);
    EXPECT_TRUE(block->IsLoadingShown());
    root->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(block->IsLoadingShown()) << "a hidden block leaves its look alone";
    root->SetActive(true);
    EXPECT_TRUE(block->IsLoadingShown());
    RunFrames(2);
    EXPECT_FALSE(block->IsLoadingShown()) << "shown again, it hears its answer";
    EXPECT_TRUE(block->IsNoInternetShown());
    EXPECT_FALSE(block->IsImageShown());
}

}  // namespace
}  // namespace veltrix::test
