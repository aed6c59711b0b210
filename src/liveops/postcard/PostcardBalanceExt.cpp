/*
 * Checks a loaded balance and names the file path that a segment's balance has. IsValid runs the
 * stage, reward and payment checks one after another and joins their messages, so one pass shows
 * the problems of all three groups. Whether levels need an unlock price and payments must exist
 * depends on the balance's through-progress mode.
 */
#include <fmt/format.h>

#include "liveops/events/types/ValidationErrors.h"
#include "liveops/postcard/PostcardExt.h"

// The balance checks stand apart from the configuration checks, so that a tool can hold a balance to them without the
// module's analytics.
namespace veltrix::postcard {

namespace {

// Clamps at zero, since a shorter text would make the unsigned subtraction wrap.
void CutLast(std::string& text, size_t count) {
    text.resize(text.size() >= count ? text.size() - count : 0);
}

}  // namespace

bool PostcardEventBalanceDataExt::IsValid(const PostcardEventBalanceData* balance, std::string& error) {
    error.clear();
    if (!balance) {
        error = "balance-is-null";
        return false;
    }
    std::string collected;
    bool valid = true;
    std::string part;
    // A failed check does not stop the next one; each adds its text and a comma, and the last
    // comma is cut after the three. part is reused, so a check has to overwrite it.
    if (!IsStagesAndAwardsValid(*balance, part)) {
        valid = false;
        collected += part + ",";
    }
    if (!PostcardEventRewardExt::IsValid(balance->rewards, part)) {
        valid = false;
        collected += part + ",";
    }
    if (!IsPaymentsValid(*balance, part)) {
        valid = false;
        collected += part + ",";
    }
    if (!collected.empty()) CutLast(collected, 1);
    error = std::move(collected);
    return valid;
}

bool PostcardEventBalanceDataExt::IsStagesAndAwardsValid(const PostcardEventBalanceData& balance, std::string& error) {
    return events::CheckAwardsAndStages(
        balance, error, [&balance](size_t index, const PostcardEventBalanceStage& stage, std::string& stageError) {
            return IsStageValid(&stage, static_cast<uint32_t>(index), balance.IsThroughProgress(), stageError);
        });
}

// The index serves the messages alone. Structural faults return at once, while zero unlock prices
// are collected over all levels.
bool PostcardEventBalanceDataExt::IsStageValid(const PostcardEventBalanceStage* stage, uint32_t index,
                                               bool isThroughProgress, std::string& error) {
    error.clear();
    if (!stage) {
        error = fmt::format("stage[{}]-is-null", index);
        return false;
    }
    // An empty list is stored as count 0 and reads back as none, so it counts as missing.
    if (stage->levels.empty()) {
        error = fmt::format("stage[{}]-list-is-null", index);
        return false;
    }
    const size_t count = stage->levels.size();
    bool square = false;
    // The levels must fill a square grid with a side of 1 to 15: 9 passes as 3 by 3, 10 fails, and
    // 225 is the largest count allowed.
    for (size_t side = 1; side <= 15; ++side) square = square || side * side == count;
    if (!square) {
        error = fmt::format("stage[{}]-wrong-levels-count", index);
        return false;
    }
    // Unlock prices matter just in through-progress mode; elsewhere a zero is accepted.
    if (!isThroughProgress) return true;
    for (const PostcardEventBalanceLevel& level : stage->levels) {
        if (level.unlock == 0) error += "Unlock-for-level-" + level.levelId + "-is-zero, ";
    }
    return error.empty();
}

bool PostcardEventBalanceDataExt::IsPaymentsValid(const PostcardEventBalanceData& balance, std::string& error) {
    error.clear();
    if (!balance.IsThroughProgress()) return true;
    if (balance.payments.empty()) {
        error = "payments-list-is-null-or-empty";
        return false;
    }
    for (const PostcardPaymentItem& payment : balance.payments) {
        if (payment.value == 0) {
            error += fmt::format("payment-for-gamemode-{}-difficulty-{}-is-zero, ", payment.mode, payment.difficulty);
        }
    }
    return error.empty();
}

bool PostcardEventRewardExt::IsValid(const std::vector<PostcardEventBalanceReward>& rewards, std::string& error) {
    return events::CheckRewardAmounts(rewards, error);
}

// The default segment has a fixed path; another one, say 3, gives "postcard_balance_3". The flag
// is written on both routes.
std::string BalanceHelper::GetBalancePath(uint8_t segment, bool& isDefaultSegment) {
    isDefaultSegment = segment == Constants::Balance::DefaultSegment;
    if (isDefaultSegment) return std::string(Constants::Path::DefaultBalancePath);
    return fmt::format("postcard_balance_{}", segment);
}

}  // namespace veltrix::postcard
