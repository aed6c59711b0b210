#include <cstdlib>

#include "RecordRoundTrip.h"
#include "liveops/postcard/PostcardExt.h"
#include "liveops/postcard/PostcardRecords.h"

using namespace veltrix;
using namespace veltrix::postcard;

namespace {

/// What the progress takes from an accepted balance: an award at each stage's running level count, square stages of
/// 1 to 225 levels, and in keys mode a price for every level and every payment.
void CheckAcceptedBalance(const PostcardEventBalanceData& balance) {
    if (balance.awards.size() != balance.stages.size() || balance.stages.empty()) std::abort();
    uint32_t total = 0;
    for (size_t i = 0; i < balance.stages.size(); ++i) {
        const size_t levels = balance.stages[i].levels.size();
        size_t side = 1;
        while (side * side < levels) ++side;
        if (levels == 0 || side * side != levels || side > 15) std::abort();
        total += static_cast<uint32_t>(levels);
        if (balance.awards[i].level != total) std::abort();
        if (!balance.IsThroughProgress()) continue;
        for (const PostcardEventBalanceLevel& level : balance.stages[i].levels) {
            if (level.unlock == 0) std::abort();
        }
    }
    for (const PostcardEventBalanceReward& reward : balance.rewards) {
        if (reward.amount == 0) std::abort();
    }
    if (balance.IsThroughProgress() && balance.payments.empty()) std::abort();
}

}  // namespace

/// The Levels package's balance and the module's records read back from disk or a sync: no bytes crash a reader,
/// each check of the balance gives an answer with a reason for a refusal, and what the checks accept is what the
/// progress relies on.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ByteView bytes(data, size);
    if (const auto balance = fuzz::CheckRecordRoundTrip<PostcardEventBalanceData>(bytes)) {
        std::string error;
        const bool isValid = PostcardEventBalanceDataExt::IsValid(&*balance, error);
        if (isValid != error.empty()) std::abort();
        std::string part;
        const bool isStagesValid = PostcardEventBalanceDataExt::IsStagesAndAwardsValid(*balance, part);
        if (isStagesValid != part.empty() || (isValid && !isStagesValid)) std::abort();
        if (isValid) CheckAcceptedBalance(*balance);
    }
    fuzz::CheckRecordRoundTrip<PostcardCommonData>(bytes);
    fuzz::CheckRecordRoundTrip<PostcardFinishData>(bytes);
    fuzz::CheckRecordRoundTrip<PostcardEventData>(bytes);
    fuzz::CheckRecordRoundTrip<PostcardSyncData>(bytes);
    return 0;
}
