#include <memory>

#include <gmock/gmock.h>

#include "core/app/ApplicationUtils.h"
#include "liveops/events/storage/PaidLevelsMarks.h"
#include "support/storage/StorageFixture.h"

namespace veltrix::test {
namespace {

using events::PaidLevelsMarks;

constexpr uint32_t kRun = 1'767'000'000;
constexpr uint32_t kNextRun = kRun + 7 * 86400;

class PaidLevelsMarksTest : public StorageFixture {
protected:
    /// The marks as a new session reads them.
    static std::unique_ptr<PaidLevelsMarks> Restart() {
        return Storage().CreateDataWrapper<PaidLevelsMarks>(
            core::ApplicationUtils::SaveDirectory(), "paid_rewards/3000182", events::EventTypeIdentity{"map", "1.0.0"});
    }
};

TEST_F(PaidLevelsMarksTest, AStepIsOwedUntilItsRewardsAreKeptAndARunMetWithoutMarksOwesNoEarlierStep) {
    // Met first at the seventh level: what the stored progress passed was paid before the marks were kept.
    EXPECT_TRUE(Restart()->IsOwed(kRun, 7));
    EXPECT_FALSE(Restart()->IsOwed(kRun, 3)) << "an earlier stage played again after its progress went";
    EXPECT_TRUE(Restart()->IsOwed(kRun, 7)) << "not kept: owed again after a restart";

    Restart()->KeepPaid(kRun, 7);
    const auto marks = Restart();
    EXPECT_FALSE(marks->IsOwed(kRun, 7));
    EXPECT_TRUE(marks->IsOwed(kRun, 8));
    EXPECT_TRUE(marks->IsOwed(kNextRun, 7)) << "a later run under the same id owes its steps anew";
}

}  // namespace
}  // namespace veltrix::test
