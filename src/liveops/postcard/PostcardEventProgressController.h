#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/storage/PaidLevelsMarks.h"
#include "liveops/postcard/PostcardEventCurrency.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/PostcardSettings.h"
#include "liveops/postcard/PostcardStorage.h"

namespace veltrix::postcard {

class PostcardEvent;

/// The player's place in one event: the current stage and its done levels, the counters that rewards are keyed by,
/// and the unwatched step that the screen plays back. Stage and local indices are 0-based; a global index counts the
/// levels of the earlier stages first; a level's number is its global index + 1.
class PostcardEventProgressController {
public:
    PostcardEventProgressController(PostcardEvent& event, PostcardEventDataProvider& provider);

    void Initialize() {}
    /// Takes a validated balance; `forceUpdate` lays the level records out again whatever the totals say.
    void ApplyBalance(std::shared_ptr<const PostcardEventBalanceData> balance, bool forceUpdate);
    void FillCommonData(bool forceUpdate);

    void LevelCompleted(const events::EventPlayRequest& request, uint32_t timeSec);
    void LevelFailed(const events::EventPlayRequest& request);
    void LevelProgressChanged(const events::EventPlayRequest& request, float progress);
    /// Every played level's progress drops to 0.
    void ClearLevelsProgress(bool onlyLevelsInProgress);
    float GetProgress(uint32_t stage, const std::string& levelId) const;
    bool IsLevelComplete(uint32_t stage, const std::string& levelId) const;
    /// True only for a level that this call completes for the first time.
    bool SetProgress(uint32_t stage, const std::string& levelId, float value, bool isComplete);

    /// Copies of the stage's level records in balance order, created as unlocked where missing. Nothing is saved.
    std::vector<PostcardLevelProgressData> GetStageLevelProgressDatas(uint32_t stage);
    /// None for indices outside the balance.
    std::optional<events::EventPlayRequest> GetPlayRequest(uint32_t global, uint32_t stage, uint32_t local);
    std::optional<events::EventPlayRequest> GetPlayRequestWithUnlock(uint32_t global, uint32_t stage, uint32_t local,
                                                                     uint32_t& price);
    std::vector<events::EventPlayRequest> GetNextLevels(uint32_t limit);
    /// In the current stage.
    const PostcardEventBalanceLevel* GetLevel(const std::string& levelId) const;
    /// (local, global); (0, 0) when the stage lacks the id.
    std::pair<uint32_t, uint32_t> GetLevelIndexes(uint32_t stage, const std::string& levelId) const;
    uint32_t LevelsByStages(uint32_t stage) const;
    /// "column, row" of the level in its stage's square; "0, 0" for an unknown id.
    std::string GetLevelAnalyticsLoc(const std::string& levelId) const;
    bool GetCurrentAvatarProgress(uint32_t& avatarId, float& progress) const;
    /// The avatar entry whose badge shows at `current` completed levels: none once the player reached the total.
    static std::optional<size_t> AvatarEntryAhead(const std::vector<uint32_t>& avatarsByLevels, uint32_t current,
                                                  uint32_t levelsTotal);
    PostcardWinScreenWidgetState GetWidgetState() const;

    /// The screen played the step back.
    void ApplyWatchedStep();
    void CompleteCall() { Complete.Raise(); }
    void SetSelectedLevel(const PostcardLevelProgressData& level) { _selectedLevel = level; }
    const std::optional<PostcardLevelProgressData>& SelectedLevel() const { return _selectedLevel; }
    void Save();
    /// (local, global) counts of the completed levels up to the current stage.
    std::pair<uint32_t, uint32_t> CalculateLocalGlobalIndex(uint32_t stage);
    void FillUnwatchedParams();
    void ClaimUnwatched(std::optional<uint32_t> stage);

    // Sync with another device.
    void FillSyncData(PostcardCurrentEventSyncData& data) const;
    void HotOverrideBySyncData(const PostcardCurrentEventSyncData& data, bool syncLevels);
    void HotMergeBySyncData(const PostcardCurrentEventSyncData& data, bool syncLevels);

    PostcardEventProgressCurrencyController& Currency() { return _currency; }
    const PostcardEventProgressCurrencyController& Currency() const { return _currency; }
    const PostcardEventBalanceData* Balance() const { return _balance.get(); }
    bool IsEventUniversal() const { return _balance && _balance->meta.isUniversal; }
    bool IsPreview() const { return _balance && _balance->meta.isPreview; }
    bool IsAvatars() const { return _balance && !_balance->avatars.empty(); }
    uint32_t StageCount() const { return _balance ? static_cast<uint32_t>(_balance->stages.size()) : 0; }
    uint32_t LevelsTotal() const { return _levelsTotal; }
    /// The global index of each stage's medal level, one per award in award order.
    const std::vector<uint32_t>& MedalsByLevels() const { return _medalsByLevels; }

    PostcardEventData& EventData() { return _provider.Record(); }
    const PostcardEventData& EventData() const { return _provider.Record(); }
    PostcardEventProgressData& ProgressData() { return EventData().progressData; }
    const PostcardEventProgressData& ProgressData() const { return EventData().progressData; }
    bool IsComplete() const { return ProgressData().isCompleted; }
    uint32_t CurrentStageIndex() const { return ProgressData().currentStageIndex; }
    uint32_t CurrentLevelIndexGlobal() const { return ProgressData().completedLevelGlobalCounter; }
    uint32_t CurrentStageCompletedCounter() const { return ProgressData().currentStageCompletedCounter; }
    bool ProgressHasUnwatchedStep() const { return ProgressData().hasUnwatchedStep; }

    // The unwatched step, recomputed by `FillUnwatchedParams`.
    bool IsUnwatchedStageChange() const { return _isUnwatchedStageChange; }
    bool IsUnwatchedReward() const { return _isUnwatchedReward; }
    bool IsUnwatchedAward() const { return _isUnwatchedAward; }
    bool IsUnwatchedAvatar() const { return _isUnwatchedAvatar; }
    const std::vector<PostcardEventBalanceReward>& UnwatchedRewards() const { return _unwatchedRewards; }
    std::optional<uint32_t> UnwatchedAward() const { return _unwatchedAward; }
    /// What the unwatched step's claim holds back; its reward popup ends it.
    events::RewardsHold UnwatchedHold() const { return _unwatchedHold.Get(); }
    std::optional<uint32_t> UnwatchedAvatar() const { return _unwatchedAvatar; }

    /// Set by the screen when the event times out while it is open.
    bool isLastChance = false;

    /// The event became complete.
    Event<> Complete;
    /// After a won level was processed.
    Event<> OnLevelCompleted;

private:
    const PostcardEventBalanceStage* Stage(uint32_t stage) const;
    PostcardLevelProgressData* FindRecord(uint32_t stage, const std::string& levelId);
    const PostcardLevelProgressData* FindRecord(uint32_t stage, const std::string& levelId) const;
    /// Levels of the stages before `stage`.
    uint32_t LevelsBefore(uint32_t stage) const;
    void FinishStageByRecount();
    /// `SetProgress` without the write, for a caller that writes the level with what it changes beside it.
    bool ChangeLevel(uint32_t stage, const std::string& levelId, float value, bool isComplete);
    /// A stage index that the balance has; reports one that it lacks.
    bool IsStageInBalance(uint32_t stage, std::string_view source) const;
    void ClearUnwatched();

    PostcardEvent& _event;
    PostcardEventDataProvider& _provider;
    PostcardEventProgressCurrencyController _currency;
    std::shared_ptr<const PostcardEventBalanceData> _balance;
    std::optional<PostcardLevelProgressData> _selectedLevel;
    std::vector<uint32_t> _medalsByLevels;
    std::vector<uint32_t> _avatarsByLevels;
    uint32_t _levelsTotal = 0;
    bool _isUnwatchedStageChange = false;
    bool _isUnwatchedReward = false;
    bool _isUnwatchedAward = false;
    bool _isUnwatchedAvatar = false;
    std::vector<PostcardEventBalanceReward> _unwatchedRewards;
    std::optional<uint32_t> _unwatchedAward;
    events::StepHold _unwatchedHold;
    std::optional<uint32_t> _unwatchedAvatar;
};

}  // namespace veltrix::postcard
