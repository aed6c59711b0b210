/*
 * Keeps the event's progress record in step with the balance's stages and levels, and pays out
 * what each completed step earns. A win or a purchase enters through LevelCompleted, which marks
 * the level, moves the counters and the stage, saves, then gathers and claims the step's rewards;
 * ApplyWatchedStep later clears that step. Applying a changed balance or another device's data
 * takes the other path: the record is edited in place and its counters are recounted from the
 * completed levels. Both paths share the stored record, and the unwatched fields are a view of it
 * that must be filled before it is claimed.
 */
#include "liveops/postcard/PostcardEventProgressController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "liveops/events/EventsAdapters.h"
#include "liveops/events/SubControllerPublicApi.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::postcard {

PostcardEventProgressController::PostcardEventProgressController(PostcardEvent& event,
                                                                 PostcardEventDataProvider& provider)
    : _event(event), _provider(provider), _currency(event, *this) {}

void PostcardEventProgressController::Save() {
    _provider.Save();
}

// nullptr stands both for no balance and for a stage past its end, so callers need a single check.
const PostcardEventBalanceStage* PostcardEventProgressController::Stage(uint32_t stage) const {
    return _balance && stage < _balance->stages.size() ? &_balance->stages[stage] : nullptr;
}

uint32_t PostcardEventProgressController::LevelsByStages(uint32_t stage) const {
    const PostcardEventBalanceStage* found = Stage(stage);
    return found ? static_cast<uint32_t>(found->levels.size()) : 0;
}

// Turns a stage into the global index of its first level. With stages of 9, 9 and 16 levels, stage
// 2 starts at 18, and passing the stage count, 3, gives the event's total of 34. Stages the
// balance lacks add 0.
uint32_t PostcardEventProgressController::LevelsBefore(uint32_t stage) const {
    uint32_t count = 0;
    for (uint32_t i = 0; i < stage; ++i) count += LevelsByStages(i);
    return count;
}

// Without a balance there is nothing to compare with, so the stage passes and no exception is
// reported.
bool PostcardEventProgressController::IsStageInBalance(uint32_t stage, std::string_view source) const {
    if (!_balance || stage < _balance->stages.size()) return true;
    PostcardAnalytics::HandledException(source, "PostcardEventProgressData",
                                        fmt::format("stage {} is past the balance's {} stages. ev id: {}", stage,
                                                    _balance->stages.size(), _event.EventId()),
                                        events::ExceptionReason::invalid_value);
    return false;
}

// Stage and level id together form the key, so one id used in two stages has two records. The
// pointer leads into the vector: adding a record may move its storage, so don't hold it across a
// call that can add one.
PostcardLevelProgressData* PostcardEventProgressController::FindRecord(uint32_t stage, const std::string& levelId) {
    for (PostcardLevelProgressData& record : ProgressData().levelsProgress) {
        if (record.stageIndex == stage && record.levelId == levelId) return &record;
    }
    return nullptr;
}

const PostcardLevelProgressData* PostcardEventProgressController::FindRecord(uint32_t stage,
                                                                             const std::string& levelId) const {
    return const_cast<PostcardEventProgressController*>(this)->FindRecord(stage, levelId);
}

// The payments are handed to the currency controller before the recount, which can finish a stage
// and claim its rewards.
void PostcardEventProgressController::ApplyBalance(std::shared_ptr<const PostcardEventBalanceData> balance,
                                                   bool forceUpdate) {
    _balance = std::move(balance);
    if (_balance) _currency.SetBalance(_balance->payments, _balance->meta.keysPerRewarded);
    FillCommonData(forceUpdate);
}

// Rebuilds what is derived from the balance, then decides whether the stored record needs a
// recount. A changed balance is noticed by its level count alone, so one with other levels but the
// same total is recounted only when `forceUpdate` is set. A complete event is not recounted, and
// so cannot be reopened by a balance with more levels.
void PostcardEventProgressController::FillCommonData(bool forceUpdate) {
    _medalsByLevels.clear();
    _avatarsByLevels.clear();
    if (!_balance) return;
    for (const PostcardEventBalanceAward& award : _balance->awards) {
        // An award at level 0 has no level before it: it marks the first one rather than wrap round.
        _medalsByLevels.push_back(award.level > 0 ? award.level - 1 : 0);
    }
    for (const PostcardEventBalanceAvatar& avatar : _balance->avatars) _avatarsByLevels.push_back(avatar.level);
    // Summed for a complete event too: its widgets and reports give the whole count as its progress.
    _levelsTotal = LevelsBefore(StageCount());
    PostcardEventProgressData& data = ProgressData();
    if (data.isCompleted) {
        FillUnwatchedParams();
        return;
    }
    // A stored stage the balance lacks would index past it: the last stage stands in, recounted from its records.
    bool reindex = forceUpdate || data.levelsTotalCached == 0 || data.levelsTotalCached != _levelsTotal;
    // With no stages at all the stored index is kept, as StageCount() - 1 would wrap round.
    if (!IsStageInBalance(data.currentStageIndex, "progress.stored") && StageCount() > 0) {
        data.currentStageIndex = StageCount() - 1;
        reindex = true;
    }
    if (!reindex) {
        FillUnwatchedParams();
        return;
    }
    // Stored records follow their level id to its place in the new balance. The second level of a
    // stage that comes after 9 others gets local index 1 and global index 10. Levels without a
    // record are skipped here.
    if (!data.levelsProgress.empty()) {
        for (uint32_t stage = 0; stage < StageCount(); ++stage) {
            const std::vector<PostcardEventBalanceLevel>& levels = _balance->stages[stage].levels;
            const uint32_t before = LevelsBefore(stage);
            for (uint32_t i = 0; i < levels.size(); ++i) {
                const auto found =
                    std::ranges::find(data.levelsProgress, levels[i].levelId, &PostcardLevelProgressData::levelId);
                if (found == data.levelsProgress.end()) continue;
                found->localLevelIndex = i;
                found->globalLevelIndex = before + i;
                found->difficulty = levels[i].difficulty;
                found->backgroundId = levels[i].backgroundId;
                found->unlockPrice = levels[i].unlock;
            }
        }
    }
    // Must come after the positions are rewritten, because the count matches records to the
    // balance by `localLevelIndex`.
    const auto [local, global] = CalculateLocalGlobalIndex(data.currentStageIndex);
    data.currentStageCompletedCounter = local;
    data.completedLevelGlobalCounter = global;
    data.levelsTotalCached = _levelsTotal;
    // A balance with fewer levels can leave the current stage already full, with no further win to
    // finish it, so it is finished here. The save follows so that the counters, the cached total
    // and any new stage are stored together. A complete event returned earlier, so Complete is
    // raised only when this recount ended the event.
    FinishStageByRecount();
    Save();
    if (data.isCompleted) Complete.Raise();
}

// Recounts the completed levels of a stage and returns them with the matching global count. If 18
// levels come before the stage and 4 of its own are complete, the result is {4, 22}. Also
// refreshes `_levelsTotal`, but leaves storing the counters to the caller.
std::pair<uint32_t, uint32_t> PostcardEventProgressController::CalculateLocalGlobalIndex(uint32_t stage) {
    _levelsTotal = LevelsBefore(StageCount());
    uint32_t local = 0;
    if (const PostcardEventBalanceStage* found = Stage(stage)) {
        for (uint32_t i = 0; i < found->levels.size(); ++i) {
            for (PostcardLevelProgressData& record : ProgressData().levelsProgress) {
                if (record.localLevelIndex != i || record.stageIndex != stage ||
                    record.state != PostcardLevelState::Complete) {
                    continue;
                }
                // The match is by position, so a completed record takes the id of the level the
                // balance now has there. A replaced level thus stays complete instead of opening
                // again.
                if (record.levelId != found->levels[i].levelId) record.levelId = found->levels[i].levelId;
                ++local;
                // Stops at the first match, so two completed records for one position count once
                // and the counter cannot exceed the stage's level count.
                break;
            }
        }
    }
    return {local, LevelsBefore(stage) + local};
}

void PostcardEventProgressController::FinishStageByRecount() {
    PostcardEventProgressData& data = ProgressData();
    const uint32_t stage = data.currentStageIndex;
    const uint32_t count = LevelsByStages(stage);
    // No balance, or a stage without levels: there is nothing to finish, and 0 of 0 must not end the event.
    if (count == 0 || data.currentStageCompletedCounter < count) return;
    // A recount has no play time to give, so the stage is reported with 0.
    PostcardAnalytics::StageFinish(_event, stage, 0);
    const bool last = stage + 1 >= StageCount();
    if (last) {
        data.isCompleted = true;
    } else {
        data.currentStageCompletedCounter = 0;
        ++data.currentStageIndex;
    }
    // Set before the next two calls, since both return at once when no step is pending.
    data.hasUnwatchedStep = true;
    FillUnwatchedParams();
    // The claim needs the stage just finished. The index has already moved on unless this was the
    // last stage, hence the step back by one.
    ClaimUnwatched(last ? stage : data.currentStageIndex - 1);
}

void PostcardEventProgressController::LevelCompleted(const events::EventPlayRequest& request, uint32_t timeSec) {
    PostcardEventProgressData& data = ProgressData();
    if (data.isCompleted) return;
    // Kept as the finished stage's index, since `data.currentStageIndex` may move on below while
    // the reports and the last claim still need the old one.
    const uint32_t stage = data.currentStageIndex;
    if (!Stage(stage)) return;
    // Only a first completion counts: a level won or bought again grants nothing more. The level, its counters and
    // its step go in one write, so that a kill, or a read that skips a damaged newest copy, never finds the level
    // done without its count.
    if (!ChangeLevel(stage, request.levelId, std::max(request.progress, 1.0f), true)) return;
    ++data.currentStageCompletedCounter;
    ++data.completedLevelGlobalCounter;
    if (data.currentStageCompletedCounter == LevelsByStages(stage)) {
        PostcardAnalytics::StageFinish(_event, stage, timeSec);
        // On the last stage the index and the counter stay where they are, so a complete event
        // reads as its last stage with all levels done. The finished stage is passed to the claim
        // explicitly, because its default of the stage before the current one would be one too low
        // here.
        if (stage + 1 >= StageCount()) {
            data.hasUnwatchedStep = true;
            data.isCompleted = true;
            Save();
            FillUnwatchedParams();
            ClaimUnwatched(stage);
            OnLevelCompleted.Raise();
            Complete.Raise();
            return;
        }
        // Zeroed before the fill below, which takes a counter of 0 as the sign that the stage has
        // just changed.
        data.currentStageCompletedCounter = 0;
        ++data.currentStageIndex;
    }
    data.hasUnwatchedStep = true;
    Save();
    FillUnwatchedParams();
    // With no stage given, the claim uses the one before the current. That is the finished stage
    // whenever this level closed one, as the index has just moved on.
    ClaimUnwatched(std::nullopt);
    OnLevelCompleted.Raise();
}

// A loss drops partial progress: a level at 0.6 goes back to 0 and stays open.
void PostcardEventProgressController::LevelFailed(const events::EventPlayRequest& request) {
    // A level once complete stays complete: a later loss of it would let it count twice.
    if (IsLevelComplete(CurrentStageIndex(), request.levelId)) return;
    SetProgress(CurrentStageIndex(), request.levelId, 0, false);
}

// Stores partial progress, held to 0..1. Reaching 1 here leaves the level played; completing it
// takes LevelCompleted.
void PostcardEventProgressController::LevelProgressChanged(const events::EventPlayRequest& request, float progress) {
    const float value = std::clamp(progress, 0.0f, 1.0f);
    const uint32_t stage = CurrentStageIndex();
    // No difference is smaller than the least positive float except 0, so this skips only an exact
    // repeat and saves a write. A level without a record reads as 0, so a first report of 0 adds
    // no record.
    if (std::fabs(value - GetProgress(stage, request.levelId)) < std::numeric_limits<float>::denorm_min()) return;
    SetProgress(stage, request.levelId, value, false);
}

// Resets partly played levels and keeps their records; completed levels keep both their progress
// and their state.
void PostcardEventProgressController::ClearLevelsProgress(bool) {
    for (PostcardLevelProgressData& record : ProgressData().levelsProgress) {
        if (record.state == PostcardLevelState::Played) record.levelProgress = 0;
    }
    Save();
}

float PostcardEventProgressController::GetProgress(uint32_t stage, const std::string& levelId) const {
    const PostcardLevelProgressData* record = FindRecord(stage, levelId);
    return record ? record->levelProgress : 0;
}

bool PostcardEventProgressController::IsLevelComplete(uint32_t stage, const std::string& levelId) const {
    const PostcardLevelProgressData* record = FindRecord(stage, levelId);
    return record && record->state == PostcardLevelState::Complete;
}

// Changes one level and saves at once, for changes that move no counters. LevelCompleted calls
// ChangeLevel directly instead, so that its counters go into the same write.
bool PostcardEventProgressController::SetProgress(uint32_t stage, const std::string& levelId, float value,
                                                  bool isComplete) {
    // A complete level is never taken back to played: a later partial progress or loss would let it count twice.
    const PostcardLevelProgressData* before = FindRecord(stage, levelId);
    if (before && before->state == PostcardLevelState::Complete) return false;
    const bool completed = ChangeLevel(stage, levelId, value, isComplete);
    Save();
    return completed;
}

// Changes the record in memory and leaves the save to the caller. Returns true only for a first
// completion: partial progress gives false, and so does a level that was already complete.
// LevelCompleted relies on this to count a level once.
bool PostcardEventProgressController::ChangeLevel(uint32_t stage, const std::string& levelId, float value,
                                                  bool isComplete) {
    const PostcardLevelState state = isComplete ? PostcardLevelState::Complete : PostcardLevelState::Played;
    PostcardLevelProgressData* record = FindRecord(stage, levelId);
    if (!record) {
        const auto [local, global] = GetLevelIndexes(stage, levelId);
        ProgressData().levelsProgress.push_back({.stageIndex = stage,
                                                 .localLevelIndex = local,
                                                 .levelId = levelId,
                                                 .levelProgress = value,
                                                 .state = state,
                                                 .globalLevelIndex = global});
        return isComplete;
    }
    if (record->state == PostcardLevelState::Complete) return false;
    record->levelProgress = value;
    record->state = state;
    return isComplete;
}

// Returns copies of the stage's records in balance order, one for each level, so editing them does
// not change the stored progress. Levels without a record get an unlocked one in the stored list,
// which this method does not save.
std::vector<PostcardLevelProgressData> PostcardEventProgressController::GetStageLevelProgressDatas(uint32_t stage) {
    std::vector<PostcardLevelProgressData> result;
    const PostcardEventBalanceStage* found = Stage(stage);
    if (!found) return result;
    const uint32_t before = LevelsBefore(stage);
    std::vector<PostcardLevelProgressData>& records = ProgressData().levelsProgress;
    for (uint32_t i = 0; i < found->levels.size(); ++i) {
        const PostcardEventBalanceLevel& level = found->levels[i];
        auto record = std::ranges::find_if(records, [&](const PostcardLevelProgressData& item) {
            return item.localLevelIndex == i && item.stageIndex == stage && item.levelId == level.levelId;
        });
        if (record == records.end()) {
            records.push_back({.stageIndex = stage,
                               .localLevelIndex = i,
                               .levelId = level.levelId,
                               .difficulty = level.difficulty,
                               .state = PostcardLevelState::Unlocked,
                               .globalLevelIndex = before + i,
                               .backgroundId = level.backgroundId,
                               .unlockPrice = level.unlock});
            // Adding a record may have moved the vector's storage, so the iterator is taken
            // afresh.
            record = records.end() - 1;
        } else {
            record->backgroundId = level.backgroundId;
            record->unlockPrice = level.unlock;
        }
        // A passed stage counts as complete whatever its records say, for instance when a sync has
        // moved the stage ahead of this device's own levels.
        if (stage < CurrentStageIndex()) record->state = PostcardLevelState::Complete;
        result.push_back(*record);
    }
    return result;
}

// Builds a request from the balance's level and its stored progress, adding a played record if
// there is none; nothing is saved here. A completed level gets a request as well, so a caller that
// must refuse one checks IsLevelComplete, as the payments controller does. The event's type, id
// and segment are left for the caller, as in GetNextLevels.
std::optional<events::EventPlayRequest> PostcardEventProgressController::GetPlayRequest(uint32_t global, uint32_t stage,
                                                                                        uint32_t local) {
    const PostcardEventBalanceStage* found = Stage(stage);
    if (!found || local >= found->levels.size()) return std::nullopt;
    const PostcardEventBalanceLevel& level = found->levels[local];
    PostcardLevelProgressData* record = FindRecord(stage, level.levelId);
    if (!record) {
        ProgressData().levelsProgress.push_back({.stageIndex = stage,
                                                 .localLevelIndex = local,
                                                 .levelId = level.levelId,
                                                 .difficulty = level.difficulty,
                                                 .state = PostcardLevelState::Played,
                                                 .globalLevelIndex = global,
                                                 .backgroundId = level.backgroundId,
                                                 .unlockPrice = level.unlock});
        // Taken again from the list, since the earlier lookup found nothing and the progress below
        // is read through this pointer.
        record = &ProgressData().levelsProgress.back();
    }
    events::EventPlayRequest request;
    request.levelMode = IsEventUniversal() ? events::EventLevelMode::Universal : events::EventLevelMode::Self;
    // Level numbers start at 1, so global index 9 is level 10.
    request.levelNum = global + 1;
    request.levelId = level.levelId;
    request.difficulty = level.difficulty;
    request.progress = record->levelProgress;
    return request;
}

std::optional<events::EventPlayRequest> PostcardEventProgressController::GetPlayRequestWithUnlock(uint32_t global,
                                                                                                  uint32_t stage,
                                                                                                  uint32_t local,
                                                                                                  uint32_t& price) {
    const PostcardEventBalanceStage* found = Stage(stage);
    if (!found || local >= found->levels.size()) return std::nullopt;
    // Written only once the level is known to exist; on nullopt the caller's value stays, so it
    // should be set beforehand.
    price = found->levels[local].unlock;
    return GetPlayRequest(global, stage, local);
}

// Offers the current stage's open levels, lowest position first. Only levels that already have a
// record are seen, and GetStageLevelProgressDatas is what adds records for a stage's untouched
// ones.
std::vector<events::EventPlayRequest> PostcardEventProgressController::GetNextLevels(uint32_t limit) {
    const uint32_t stage = CurrentStageIndex();
    // Holds copies because GetPlayRequest below may add to the stored list, which would invalidate
    // pointers or iterators into it.
    std::vector<PostcardLevelProgressData> open;
    for (const PostcardLevelProgressData& record : ProgressData().levelsProgress) {
        if (record.stageIndex == stage && record.state != PostcardLevelState::Complete) open.push_back(record);
    }
    // Records are stored in the order they were added, not by position, so they are sorted before
    // the limit cuts the list.
    std::ranges::stable_sort(open, {}, &PostcardLevelProgressData::localLevelIndex);
    std::vector<events::EventPlayRequest> requests;
    for (const PostcardLevelProgressData& record : open) {
        if (requests.size() >= limit) break;
        std::optional<events::EventPlayRequest> request =
            GetPlayRequest(record.globalLevelIndex, stage, record.localLevelIndex);
        // A record whose position the balance lacks is passed over without using up the limit.
        if (!request) continue;
        request->eventType = Constants::Common::EventTypeId;
        request->eventId = _event.EventId();
        request->segment = _event.MetaData().segment;
        requests.push_back(std::move(*request));
    }
    return requests;
}

// Searches the current stage alone, so a level of another stage gives nullptr. The pointer leads
// into the balance and must not outlive it, so look it up again after ApplyBalance.
const PostcardEventBalanceLevel* PostcardEventProgressController::GetLevel(const std::string& levelId) const {
    const PostcardEventBalanceStage* found = Stage(CurrentStageIndex());
    if (!found) return nullptr;
    const auto level = std::ranges::find(found->levels, levelId, &PostcardEventBalanceLevel::levelId);
    return level == found->levels.end() ? nullptr : &*level;
}

// Finds a level's position by id. An unknown stage or level gives {0, 0}, which is also what the
// event's first level gives.
std::pair<uint32_t, uint32_t> PostcardEventProgressController::GetLevelIndexes(uint32_t stage,
                                                                               const std::string& levelId) const {
    const PostcardEventBalanceStage* found = Stage(stage);
    if (!found) return {0, 0};
    const auto level = std::ranges::find(found->levels, levelId, &PostcardEventBalanceLevel::levelId);
    if (level == found->levels.end()) return {0, 0};
    const auto local = static_cast<uint32_t>(level - found->levels.begin());
    return {local, LevelsBefore(stage) + local};
}

// Gives the level's place as 1-based column and row on a grid whose width is the whole part of the
// square root of the stage's level count. With 9 levels the width is 3, so local index 5 becomes
// "3, 2". With 12 levels it is still 3, and index 11 lands in a fourth row as "3, 4".
std::string PostcardEventProgressController::GetLevelAnalyticsLoc(const std::string& levelId) const {
    const auto& records = ProgressData().levelsProgress;
    const auto record = std::ranges::find(records, levelId, &PostcardLevelProgressData::levelId);
    if (record == records.end()) return "0, 0";
    const auto side = static_cast<uint32_t>(std::sqrt(static_cast<double>(LevelsByStages(record->stageIndex))));
    if (side == 0) return "0, 0";
    return fmt::format("{}, {}", record->localLevelIndex % side + 1, record->localLevelIndex / side + 1);
}

std::optional<size_t> PostcardEventProgressController::AvatarEntryAhead(const std::vector<uint32_t>& avatarsByLevels,
                                                                        uint32_t current, uint32_t levelsTotal) {
    // Each entry ahead of the player lowers the bar for the next, so the walk keeps the last one in balance order
    // still ahead, not the nearest.
    uint32_t threshold = levelsTotal;
    std::optional<size_t> taken;
    for (size_t i = 0; i < avatarsByLevels.size(); ++i) {
        // With entries at 10, 20 and 30, 36 levels in all and 12 done, 10 is skipped, 20 is taken
        // and 30 then replaces it, so the result is 2. A taken entry is itself above `current`, so
        // the second test can fail only against `levelsTotal`: once all levels are done nothing is
        // ahead.
        if (current < avatarsByLevels[i] && current < threshold) {
            taken = i;
            threshold = avatarsByLevels[i];
        }
    }
    return taken;
}

// Both outputs are zeroed first, so a false result leaves no stale avatar or progress behind.
bool PostcardEventProgressController::GetCurrentAvatarProgress(uint32_t& avatarId, float& progress) const {
    avatarId = 0;
    progress = 0;
    if (!_event.IsAvatars()) return false;
    const uint32_t current = CurrentLevelIndexGlobal();
    const std::optional<size_t> taken = AvatarEntryAhead(_avatarsByLevels, current, _levelsTotal);
    if (!taken || !_balance) return false;
    // By the entry's value, as the step's own avatar is picked: the entry's position read as a value would name
    // another avatar than the one the badge counts towards, or none.
    avatarId =
        const_cast<PostcardEvent&>(_event).EventAvatarsController().GetAvatarId(_balance->avatars[*taken].avatarValue);
    if (avatarId == 0) return false;
    // Measured from the start of the event, not from the previous avatar: 12 levels done towards
    // an entry at 30 give 0.4. The entry is greater than `current`, so the divisor is at least 1
    // and the result stays below 1.
    progress = static_cast<float>(current) / static_cast<float>(_avatarsByLevels[*taken]);
    return true;
}

// With gradual conditions the widget goes from locked to unlocking once they are passed, and to
// active once the animation has been shown. Without them the flags are not read at all.
PostcardWinScreenWidgetState PostcardEventProgressController::GetWidgetState() const {
    const events::CommonEventGradualLaunch* gradual = _event.GradualLaunch();
    if (!gradual || !gradual->IsConditionsExist()) return PostcardWinScreenWidgetState::Active;
    const PostcardEventMetaData& meta = _event.MetaData();
    if (!meta.HasFlag(PostcardEventFlags::GradualConditionsPassed)) return PostcardWinScreenWidgetState::Locked;
    if (!meta.HasFlag(PostcardEventFlags::GradualAnimationShown)) return PostcardWinScreenWidgetState::Unlocking;
    return PostcardWinScreenWidgetState::Active;
}

void PostcardEventProgressController::ClearUnwatched() {
    _isUnwatchedStageChange = false;
    _isUnwatchedReward = false;
    _isUnwatchedAward = false;
    _unwatchedRewards.clear();
    _unwatchedAward.reset();
    _unwatchedAvatar.reset();
}

void PostcardEventProgressController::ApplyWatchedStep() {
    ProgressData().hasUnwatchedStep = false;
    Save();
    // The avatar mark stays until the next fill: the badge reads it after the popups.
    ClearUnwatched();
    // Ends the hold that ClaimUnwatched put in place, after the step has been stored as watched.
    _unwatchedHold.End(_event.Controller().Rewards());
}

// Gathers what the pending step earned by matching the number of levels done with the balance: at
// a count of 9, every reward set for level 9 is taken, but only the first award and the first
// avatar. With no step pending or no balance, the fields stay as they were.
void PostcardEventProgressController::FillUnwatchedParams() {
    if (!ProgressData().hasUnwatchedStep || !_balance) return;
    ClearUnwatched();
    // ClearUnwatched leaves this mark alone, so it is reset here before the new step's avatar is
    // looked up.
    _isUnwatchedAvatar = false;
    _isUnwatchedStageChange = CurrentStageCompletedCounter() == 0;
    const uint32_t count = CurrentLevelIndexGlobal();
    for (const PostcardEventBalanceReward& reward : _balance->rewards) {
        if (reward.level == count) _unwatchedRewards.push_back(reward);
    }
    _isUnwatchedReward = !_unwatchedRewards.empty();
    const auto award = std::ranges::find(_balance->awards, count, &PostcardEventBalanceAward::level);
    if (award != _balance->awards.end()) {
        _unwatchedAward = _event.EventAwardsController().SelectValue(award->awardValue);
        _isUnwatchedAward = _unwatchedAward.has_value();
    }
    const auto avatar = std::ranges::find(_balance->avatars, count, &PostcardEventBalanceAvatar::level);
    if (avatar != _balance->avatars.end()) {
        _unwatchedAvatar = _event.EventAvatarsController().SelectValue(avatar->avatarValue);
        _isUnwatchedAvatar = _unwatchedAvatar.has_value();
    }
}

// Pays the step that FillUnwatchedParams gathered, so that must have run for the same level count.
// `stage` is the stage whose award is claimed; without it the one before the current is used.
void PostcardEventProgressController::ClaimUnwatched(std::optional<uint32_t> stage) {
    if (!ProgressData().hasUnwatchedStep) return;
    // A level won again after its progress was lost, or never written, pays only what the wallet never kept. The
    // step's rewards go to the game as one claim, not one call each: the step's paid mark covers them all, so a kill
    // between single claims would mark the step paid with part of it never kept.
    _unwatchedHold.Replace(
        _event.Controller().Rewards(),
        events::CreditStepRewards(_event.Controller().Rewards(), _event.PaidLevels(), _event.MetaData().startDate,
                                  CurrentLevelIndexGlobal(), _unwatchedRewards));
    _isUnwatchedReward = !_unwatchedRewards.empty();
    if (_unwatchedAward) {
        const uint32_t current = CurrentStageIndex();
        // Awards are claimed by stage index: after stage 1 closes, the current index is 2 and 1 is
        // claimed. At index 0 the subtraction would wrap, so 0 is used.
        _event.EventAwardsController().TryClaimAward(stage.value_or(current > 0 ? current - 1 : 0));
    }
    PostcardAnalytics::RewardsClaim(_event, _unwatchedAward, _unwatchedRewards, _unwatchedAvatar);
}

// Copies the record for another device. The completion counters are not sent, because both sync
// methods recount them from the levels.
void PostcardEventProgressController::FillSyncData(PostcardCurrentEventSyncData& data) const {
    const PostcardEventData& record = EventData();
    data.onboarding = record.onboarding;
    data.isCompleted = record.progressData.isCompleted;
    data.currentStageIndex = record.progressData.currentStageIndex;
    data.hasUnwatchedStep = record.progressData.hasUnwatchedStep;
    data.currency = record.progressData.currency;
    data.levelsMode = record.levelsMode;
    data.levelsProgress.clear();
    for (const PostcardLevelProgressData& level : record.progressData.levelsProgress) {
        // Locked and unlocked records carry no play, and GetStageLevelProgressDatas can rebuild
        // them from the balance.
        if (level.state == PostcardLevelState::Played || level.state == PostcardLevelState::Complete) {
            data.levelsProgress.push_back(level);
        }
    }
}

// Replaces this device's levels with the synced ones, unlike HotMergeBySyncData, which adds to
// them. Keys are the exception: the balance can rise here but not fall.
void PostcardEventProgressController::HotOverrideBySyncData(const PostcardCurrentEventSyncData& data, bool syncLevels) {
    PostcardEventData& record = EventData();
    std::vector<PostcardLevelProgressData> levels = data.levelsProgress;
    // Without `syncLevels` partly played levels are dropped, while completed ones still come over
    // because the counters depend on them.
    if (!syncLevels) std::erase_if(levels, [](const auto& level) { return level.state == PostcardLevelState::Played; });
    record.progressData.levelsProgress = std::move(levels);
    // The other device's stage is taken only where this device's balance has it.
    if (IsStageInBalance(data.currentStageIndex, "sync.setData")) {
        record.progressData.currentStageIndex = data.currentStageIndex;
    }
    record.progressData.hasUnwatchedStep = data.hasUnwatchedStep;
    record.levelsMode = data.levelsMode;
    // Run after both the levels and the stage are replaced, since the stored counters still
    // describe the old ones.
    const auto [local, global] = CalculateLocalGlobalIndex(record.progressData.currentStageIndex);
    record.progressData.currentStageCompletedCounter = local;
    record.progressData.completedLevelGlobalCounter = global;
    // The higher balance wins: 5 here and 8 synced gives 8, while 8 here and 5 synced stays 8.
    if (_currency.CurrentBalance() < data.currency) _currency.SetCurrency(data.currency, true);
}

// Joins the synced data to this device's own so that neither side's gains are lost: the stage
// moves only forward, completed levels stay complete and the keys keep the higher balance.
void PostcardEventProgressController::HotMergeBySyncData(const PostcardCurrentEventSyncData& data, bool syncLevels) {
    PostcardEventProgressData& progress = ProgressData();
    if (data.currentStageIndex > progress.currentStageIndex &&
        IsStageInBalance(data.currentStageIndex, "sync.setData")) {
        progress.currentStageIndex = data.currentStageIndex;
        // The pending step belongs to the stage it came with, so the flag is taken only together
        // with that stage.
        progress.hasUnwatchedStep = data.hasUnwatchedStep;
    }
    for (const PostcardLevelProgressData& synced : data.levelsProgress) {
        // Looked up anew for each synced level, because the additions below may invalidate an
        // earlier iterator.
        const auto local =
            std::ranges::find(progress.levelsProgress, synced.levelId, &PostcardLevelProgressData::levelId);
        if (syncLevels) {
            if (synced.state == PostcardLevelState::Locked || synced.state == PostcardLevelState::Unlocked) continue;
            if (local == progress.levelsProgress.end()) {
                progress.levelsProgress.push_back(synced);
            } else if (local->state == PostcardLevelState::Complete) {
                continue;
            } else if (local->state == PostcardLevelState::Played && synced.state == PostcardLevelState::Played) {
                // Two partial results keep the better one: 0.4 here and 0.7 synced gives 0.7.
                if (synced.levelProgress >= local->levelProgress) local->levelProgress = synced.levelProgress;
            } else {
                // Here either the synced level is complete or the local one was never played, so
                // the synced state and progress are taken whole.
                local->state = synced.state;
                local->levelProgress = synced.levelProgress;
            }
            continue;
        }
        // Without `syncLevels` partial progress stays each device's own and only completions come
        // across.
        if (synced.state != PostcardLevelState::Complete) continue;
        if (local == progress.levelsProgress.end()) {
            progress.levelsProgress.push_back(synced);
        } else {
            local->state = synced.state;
            local->levelProgress = synced.levelProgress;
        }
    }
    const auto [localCount, global] = CalculateLocalGlobalIndex(progress.currentStageIndex);
    progress.currentStageCompletedCounter = localCount;
    progress.completedLevelGlobalCounter = global;
    // Completions from both sides can fill a stage that neither device had finished: 5 levels here
    // and the other 4 there close a stage of 9. The counters above must be current, as they decide
    // it.
    FinishStageByRecount();
    if (data.currency != 0 && data.currency > _currency.CurrentBalance()) _currency.SetCurrency(data.currency, true);
}

}  // namespace veltrix::postcard
