/*
 * Checks how a raw score becomes an earned one: the modifiers found for a module id are applied in
 * list order and the result is held at the int maximum. CalculateScore just returns the answer,
 * while ApplyScore also records the raw and earned pair and the amount each modifier added.
 */
#include <limits>

#include <gtest/gtest.h>

#include "liveops/tournaments/TournamentsAwards.h"

namespace veltrix::tournaments {
namespace {

/// The modifiers of one module id.
struct FakeModifiers final : events::IModifierController {
    // An unknown id gets an empty list, which lets a test tell a lookup by id from one that
    // returns everything.
    std::vector<events::ModifierData> GetModifiers(const core::QuilId& moduleId) const override {
        return moduleId == tournament ? modifiers : std::vector<events::ModifierData>();
    }
    std::vector<events::ModifierBadgeDataPair> GetAllModifierBadges() const override { return {}; }

    core::QuilId tournament{100003, 117, 9};
    std::vector<events::ModifierData> modifiers;
};

TEST(TournamentsModifiersTest, ModifiersRaiseTheScoreInOrderOnlyWhenExtraScoresCount) {
    FakeModifiers service;
    const core::QuilId double1{1, 1, 1};
    const core::QuilId plus5{1, 1, 2};
    service.modifiers = {{.id = double1, .type = events::ModifierType::Multiplication, .value = 2},
                         {.id = plus5, .type = events::ModifierType::Addition, .value = 5}};

    TournamentsModifiersApplier applier(&service, true);
    // 10 doubled is 20, plus 5 is 25. In the reverse order it would be 30, so the value also
    // proves the order.
    EXPECT_EQ(applier.CalculateScore(10, service.tournament), 25);
    // The calculation alone leaves no record behind.
    EXPECT_EQ(applier.GetLastEarnedScore(), std::pair(0, 0));
    EXPECT_EQ(applier.ApplyScore(10, service.tournament), 25);
    EXPECT_EQ(applier.GetLastEarnedScore(), std::pair(10, 25));
    ASSERT_EQ(applier.GetWalletModifiersData().size(), 2u);
    // Amounts are what each step added: 20 - 10 = 10, then 25 - 20 = 5.
    EXPECT_EQ(applier.GetWalletModifiersData()[0].amount, 10u);
    EXPECT_EQ(applier.GetWalletModifiersData()[1].amount, 5u);
    // Another module's id meets no modifier.
    EXPECT_EQ(applier.ApplyScore(10, {100003, 117, 8}), 10);

    // With extra scores off or no service at all, the score stays as it is but is still recorded.
    for (TournamentsModifiersApplier plain :
         {TournamentsModifiersApplier(&service, false), TournamentsModifiersApplier(nullptr, true)}) {
        EXPECT_EQ(plain.ApplyScore(10, service.tournament), 10);
        EXPECT_EQ(plain.GetLastEarnedScore(), std::pair(10, 10));
        EXPECT_TRUE(plain.GetWalletModifiersData().empty());
    }

    // A negative score passes untouched, where as an unsigned amount it would come back as a huge one.
    TournamentsModifiersApplier fresh(&service, true);
    EXPECT_EQ(fresh.CalculateScore(-5, service.tournament), -5);
    EXPECT_EQ(fresh.ApplyScore(-5, service.tournament), -5);
    EXPECT_EQ(fresh.GetLastEarnedScore(), std::pair(-5, -5));
    EXPECT_TRUE(fresh.GetWalletModifiersData().empty());
}

TEST(TournamentsModifiersTest, AScorePastTheIntMaximumIsHeldThere) {
    FakeModifiers service;
    service.modifiers = {{.id = {1, 1, 1}, .type = events::ModifierType::Multiplication, .value = 2}};
    TournamentsModifiersApplier applier(&service, true);
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // Doubled this is 4,000,000,000, past the bound of 2,147,483,647.
    EXPECT_EQ(applier.CalculateScore(2'000'000'000, service.tournament), kMax);
    EXPECT_EQ(applier.ApplyScore(2'000'000'000, service.tournament), kMax);
    EXPECT_EQ(applier.GetLastEarnedScore(), std::pair(2'000'000'000, kMax));
    // Just under the bound it passes as it is.
    EXPECT_EQ(applier.ApplyScore(kMax / 2, service.tournament), kMax - 1);
}

}  // namespace
}  // namespace veltrix::tournaments
