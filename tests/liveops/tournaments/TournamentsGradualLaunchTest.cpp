/*
 * Unit tests run the gradual launch controller against a fake service and check when its banner
 * gate and its full gate open. A test builds the fake, constructs the controller on its address
 * and calls Start; then it raises the fake personal controller's reports and reads the gate
 * queries and the counted events. The rule behind most checks is that a gate reports its opening
 * once, however many reports follow. The two fixture tests at the end cover the locked popup
 * instead: when it is refused, how it is measured and which text key it takes.
 */
#include <gtest/gtest.h>

#include "liveops/tournaments/TournamentsModuleFixture.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchController.h"
#include "liveops/tournaments/gradual/TournamentsGradualLaunchLockedPopup.h"
#include "support/engine/UiTest.h"

namespace veltrix::tournaments {
namespace {

using test_support::FakeGradual;

// Nothing to wait for comes in two forms, a null service and a service without conditions; either
// must leave the gate reached right after Start, with no event raised.
TEST(TournamentsGradualLaunchTest, WithoutAServiceOrConditionsBothGatesAreOpenAtOnce) {
    TournamentsGradualLaunchController none(nullptr);
    none.Start(5);
    EXPECT_FALSE(none.IsConditionsExist());
    EXPECT_TRUE(none.IsBannerCanShow());
    EXPECT_TRUE(none.IsReached());

    FakeGradual service;
    service.hasConditions = false;
    TournamentsGradualLaunchController withoutConditions(&service);
    withoutConditions.Start(5);
    EXPECT_EQ(service.lastSubId, 117u);
    EXPECT_FALSE(withoutConditions.IsConditionsExist());
    EXPECT_TRUE(withoutConditions.IsReached());
}

/// A gate with both conditions still unmet, and counts of its two reports.
struct Heard {
    Heard() {
        service.personal.bannerReached = false;
        // Both lambdas capture this, so a Heard must stay where it was built: a copy or a move
        // would leave them counting into the old object.
        gradual.OnReached.Subscribe(&listener, [this] { ++reached; });
        gradual.OnBannerCanShow.Subscribe(&listener, [this] { ++bannerCanShow; });
    }

    // Declared before the controller that takes its address: members are destroyed in reverse
    // order, so the service outlives it.
    FakeGradual service;
    TournamentsGradualLaunchController gradual{&service};
    Object listener;
    int reached = 0;
    int bannerCanShow = 0;
};

TEST(TournamentsGradualLaunchTest, FollowsThePersonalControllerOnceAndIgnoresItAfterDispose) {
    Heard heard;
    // The binding follows the declaration order of Heard, so a member added or moved there must be
    // matched here.
    auto& [service, gradual, listener, reached, bannerCanShow] = heard;

    gradual.Start(9);
    gradual.Start(9);
    EXPECT_EQ(service.asked, 1);
    EXPECT_TRUE(gradual.IsConditionsExist());
    EXPECT_FALSE(gradual.IsBannerCanShow());
    EXPECT_FALSE(gradual.IsReached());
    EXPECT_TRUE(gradual.HasActiveConditions());
    // The tuple reads condition id, target, current value: condition 7 stands at 3 of 10. An index
    // with no condition behind it gives three zeros.
    EXPECT_EQ(gradual.GetConditionCount(0), std::make_tuple(7u, 10u, 3u));
    EXPECT_EQ(gradual.GetConditionCount(1), std::make_tuple(0u, 0u, 0u));

    service.personal.BannerShowConditionReached.Raise();
    service.personal.Reach();
    service.personal.Reach();
    EXPECT_EQ(bannerCanShow, 1);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(gradual.IsReached());

    FakeGradual other;
    TournamentsGradualLaunchController disposed(&other);
    disposed.Start(3);
    disposed.Dispose();
    other.personal.Reach();
    EXPECT_FALSE(disposed.IsReached());
    EXPECT_EQ(disposed.GetConditionCount(0), std::make_tuple(0u, 0u, 0u));
    // Disposing stops the reports, not the personal controller's list.
    EXPECT_TRUE(disposed.HasActiveConditions());
    // The same event again changes nothing: it stays disposed.
    disposed.Start(3);
    EXPECT_EQ(other.asked, 1);
    EXPECT_FALSE(disposed.IsReached());
}

// A bundle without gradual settings opens both gates; the personal controller's later reports, and the same call at
// each further answer, open nothing again.
TEST(TournamentsGradualLaunchTest, UnlockingWithoutSettingsOpensEachGateOnce) {
    Heard heard;
    auto& [service, gradual, listener, reached, bannerCanShow] = heard;
    gradual.Start(4);

    gradual.UnlockWithoutGradualSettings();
    gradual.UnlockWithoutGradualSettings();
    service.personal.BannerShowConditionReached.Raise();
    service.personal.Reach();
    EXPECT_EQ(bannerCanShow, 1);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(gradual.IsBannerCanShow());
    EXPECT_TRUE(gradual.IsReached());
}

// The answer depends on the list having an entry, not on progress against the target: 0 of 0 still
// counts as active.
TEST(TournamentsGradualLaunchTest, ActiveConditionsAreAnyInTheListWhateverTheirTarget) {
    struct Case {
        const char* name;
        std::vector<events::GradualConditionsProgress> conditions;
        bool active;
    };
    const std::vector<Case> cases = {
        {"a first target of 0", {{.conditionId = 4, .currentValue = 0, .targetValue = 0}}, true},
        {"a second condition after it",
         {{.conditionId = 4, .currentValue = 0, .targetValue = 0},
          {.conditionId = 5, .currentValue = 1, .targetValue = 3}},
         true},
        {"an empty list", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeGradual service;
        service.personal.conditions = c.conditions;
        TournamentsGradualLaunchController gradual(&service);
        // Before Start the controller has no list yet, so even the filled cases answer false.
        EXPECT_FALSE(gradual.HasActiveConditions());
        gradual.Start(2);
        EXPECT_EQ(gradual.HasActiveConditions(), c.active);
        gradual.Dispose();
        EXPECT_EQ(gradual.HasActiveConditions(), c.active);
    }
}

class TournamentsGradualPopupTest : public test_support::TournamentsModuleFixture {};

TEST_F(TournamentsGradualPopupTest, ABundleWithoutGradualSettingsOpensNoLockedPopup) {
    // A gradual service is supplied, so the refusal below does not come from the lack of one.
    Start(&_gradual);
    TournamentEvent& tournament = WaitForTournament();
    EXPECT_FALSE(GradualLockedPopUpHandler(*_controller).ProceedPopUp(tournament, {}));
}

TEST_F(TournamentsGradualPopupTest, TheLockedPopupFitsItsParentAndStacksItsBlocks) {
    TournamentsGradualLaunchLockedPopupScaler scaler;
    const Node* narrow = test::Show(*this, ui::Element("Narrow").Size(320, 600));
    scaler.ConfigureWidth(narrow);
    EXPECT_EQ(scaler.Width, 288);
    const Node* wide = test::Show(*this, ui::Element("Wide").Size(800, 600));
    scaler.ConfigureWidth(wide);
    EXPECT_EQ(scaler.Width, 327);
    // A null parent is tolerated, and Width still reads as it did after the wide one.
    scaler.ConfigureWidth(nullptr);
    EXPECT_EQ(scaler.Width, 327);

    // Offsets run down from the popup's top: the locker starts at 100, the second argument, the
    // title 66 below it, the text 56 below the title, and the popup ends 204 below the text's top.
    const auto placement = scaler.ConfigureHeight(40, 100, 60, 50, 30);
    EXPECT_EQ(placement.locker, 100);
    EXPECT_EQ(placement.title, 166);
    EXPECT_EQ(placement.text, 222);
    EXPECT_EQ(placement.popupHeight, 426);

    // A target of exactly 1 takes the key with the singular suffix; 10 takes the plain one.
    EXPECT_EQ(GradualLockedPopUpHandler::TextKey(7, 1), "tournaments_gradual_7_popup_text_1lvl");
    EXPECT_EQ(GradualLockedPopUpHandler::TextKey(7, 10), "tournaments_gradual_7_popup_text");
}

}  // namespace
}  // namespace veltrix::tournaments
