/*
 * Declares the interchangeable parts of an event: one progress strategy per levels mode, one
 * finish strategy per way of ending, and the currency controller for the mode that buys progress.
 * The base classes hold the shared rules, and virtual hooks with empty bodies let each mode react
 * just to the results that matter to it. Additional data travels with level results as std::any
 * and is unpacked in one place. The strategies and the controller keep plain references to the
 * event that they serve, so that event has to outlive them.
 */
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/DateTime.h"
#include "liveops/events/EventPlayRequest.h"
#include "liveops/events/EventTypeProviders.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/events/types/EventCurrencyIncome.h"
#include "liveops/preparation/PreparationRecords.h"
#include "platform/analytics/TolvaneAnalytics.h"

namespace veltrix::preparation {

// Forward declarations are enough here, as this header uses both classes just by reference.
class PreparationEvent;
class SubControllerLevels;

// Each strategy passes its own value to the base constructor, and Type gives it back without a
// cast.
enum class LevelsStrategyType : uint8_t { Dummy, EventLevels, AnyLevel, ScorePoints, Currency };
enum class FinishEventStrategyType : uint8_t { Dummy, ByTimeAndWin, ByTime };
using events::RoundLogic;

/// How a caller scales a level's currency income.
struct PreparationEventCurrencyLevelData {
    // Multiplies the value of the chosen payment before modifiers apply. It goes to
    // EventCurrencyIncome::Scale together with the two rounding fields below.
    float rewardCoefficient = 1;
    RoundLogic round = RoundLogic::CeilToInt;
    bool forceRoundToOne = false;
};

/// What a caller may hand over with any-level results; any other additional data counts as none.
struct EventPreparationLevelAdditionalData {
    // Reported as the level's duration in seconds with finish and lose analytics.
    uint32_t timeSec = 0;
    events::EventBoosters boosters;
    // Read by ScoreExtras for analytics; progress in score points mode comes from
    // LevelScorePointsAchieved and not from here.
    uint32_t score = 0;
    // When empty, the payment's value goes to the modifiers unscaled.
    std::optional<PreparationEventCurrencyLevelData> currencyLevelData;

    // The pointer form of any_cast gives null for an empty std::any or another type instead of
    // throwing. The type must match exactly, so a pointer to this struct inside the std::any
    // counts as none. The result points into data and must not be kept longer than it.
    static const EventPreparationLevelAdditionalData* From(const std::any& data) {
        return std::any_cast<EventPreparationLevelAdditionalData>(&data);
    }
};

/// Turns the results of levels into progress in one levels mode. `AddProgress`, shared by all, is where reward steps
/// pass and the event is won.
class BaseProgressStrategy {
public:
    BaseProgressStrategy(LevelsStrategyType type, PreparationEvent& event, SubControllerLevels& levels)
        : _type(type), _event(event), _levels(levels) {}
    virtual ~BaseProgressStrategy() = default;

    LevelsStrategyType Type() const { return _type; }

    // The one action without a default, so each mode has to say what its play button leads to.
    virtual void RequestLevel(const Ref<Node>& playButton) = 0;
    // From here on the hooks do nothing unless overridden. Event levels use the EventLevel hooks,
    // the other modes the AnyLevel ones, so a result of the wrong kind leaves the progress as it
    // is.
    virtual void EventLevelStarted(const events::EventPlayRequest&) {}
    virtual void EventLevelProgressChanged(float) {}
    virtual void EventLevelCompleted(const events::EventPlayRequest&, uint32_t, const events::EventBoosters&) {}
    virtual void AnyLevelStarted(const std::string&, int32_t, int32_t) {}
    virtual void AnyLevelCompleted(const std::string&, int32_t, int32_t, const std::any&) {}
    virtual void AnyLevelLose(const std::string&, int32_t, int32_t, const std::any&) {}
    virtual void LevelPreLose(const std::string&, int32_t, int32_t, const std::any&) {}
    // Parameters are the level id, game mode, difficulty and points, in that order.
    virtual void LevelScorePointsAchieved(const std::string&, int32_t, int32_t, uint32_t) {}
    virtual void ClearEventsLevelsProgress(bool) {}
    /// The level at a progress index, `EventProgress` when none is given.
    virtual std::string GetLevelId(std::optional<int32_t> = {}) const { return {}; }

    /// Gives the part of `amount` that the passed steps needed, which is what a currency purchase costs.
    uint32_t AddProgress(uint32_t amount);
    // The stage at a given progress, not necessarily the current one: callers pass a progress one
    // further to learn where a win will lead.
    uint32_t GetStage(int32_t progress) const;

protected:
    /// A request of the event's identity and segment.
    events::EventPlayRequest MakeRequest(events::EventLevelMode mode, uint32_t levelNum,
                                         const Ref<Node>& playButton) const;
    // Boosters may be null, as they are for level starts, which have no boosters or duration to
    // report yet.
    void SendLevel(std::string_view name, const events::EventPlayRequest& request, uint32_t stage,
                   const events::EventBoosters* boosters, uint32_t seconds,
                   const platform::AnalyticsParams& extras = {}) const;
    events::EventPlayRequest AnalyticsRequest(events::EventLevelMode mode, uint32_t levelNum, const std::string& id,
                                              int32_t difficulty) const;

    LevelsStrategyType _type;
    // Neither reference is owned, and having them makes a strategy non-assignable, so changing the
    // mode means building another strategy.
    PreparationEvent& _event;
    SubControllerLevels& _levels;
};

// Stands in for a mode without playable levels: requests and level results are ignored, while
// AddProgress still works because it is not virtual.
class DummyProgressStrategy final : public BaseProgressStrategy {
public:
    DummyProgressStrategy(PreparationEvent& event, SubControllerLevels& levels)
        : BaseProgressStrategy(LevelsStrategyType::Dummy, event, levels) {}
    void RequestLevel(const Ref<Node>&) override {}
};

/// The event's own level list, in order.
class EventLevelsProgressStrategy final : public BaseProgressStrategy {
public:
    EventLevelsProgressStrategy(PreparationEvent& event, SubControllerLevels& levels)
        : BaseProgressStrategy(LevelsStrategyType::EventLevels, event, levels) {}

    void RequestLevel(const Ref<Node>& playButton) override;
    void EventLevelStarted(const events::EventPlayRequest& request) override;
    void EventLevelProgressChanged(float progress) override;
    void EventLevelCompleted(const events::EventPlayRequest& request, uint32_t seconds,
                             const events::EventBoosters& boosters) override;
    // Sets the part done within the current level to 0; levels already won stay won.
    void ClearEventsLevelsProgress(bool) override;
    std::string GetLevelId(std::optional<int32_t> index = {}) const override;
    // Concerns the level at the current progress, and is 0 when the list has none there.
    uint32_t GetLevelDifficulty() const;
};

/// Any level of the listed game modes, and the score points and currency modes built on it.
class AnyLevelProgressStrategy : public BaseProgressStrategy {
public:
    // The type parameter lets derived modes announce themselves, while direct users get AnyLevel.
    AnyLevelProgressStrategy(PreparationEvent& event, SubControllerLevels& levels, bool needAdditionalAnalytics,
                             LevelsStrategyType type = LevelsStrategyType::AnyLevel)
        : BaseProgressStrategy(type, event, levels), _needAdditionalAnalytics(needAdditionalAnalytics) {}

    void RequestLevel(const Ref<Node>& playButton) override;
    void AnyLevelStarted(const std::string& id, int32_t mode, int32_t difficulty) override;
    void AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;
    void AnyLevelLose(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;

protected:
    // Used for play requests and analytics alike, so both name the same mode.
    virtual events::EventLevelMode RequestMode() const { return events::EventLevelMode::Any; }
    // Overrides return 0 where the progress does not count levels and progress + 1 would be no
    // level number.
    virtual uint32_t RequestLevelNum() const;
    /// What the level analytics add: "score_earned" in the modes that count it.
    virtual platform::AnalyticsParams ScoreExtras(const EventPreparationLevelAdditionalData&) const { return {}; }

    // Switches the level start, finish and lose analytics. Onboarding, progress and income do not
    // depend on it.
    bool _needAdditionalAnalytics;
};

// Progress here is a sum of points, so one report can pass several reward steps at once, and
// winning a level adds nothing by itself.
class ScorePointsProgressStrategy final : public AnyLevelProgressStrategy {
public:
    ScorePointsProgressStrategy(PreparationEvent& event, SubControllerLevels& levels, bool needAdditionalAnalytics)
        : AnyLevelProgressStrategy(event, levels, needAdditionalAnalytics, LevelsStrategyType::ScorePoints) {}

    void AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;
    void LevelScorePointsAchieved(const std::string&, int32_t, int32_t, uint32_t points) override {
        AddProgress(points);
    }

protected:
    events::EventLevelMode RequestMode() const override { return events::EventLevelMode::ScorePoints; }
    uint32_t RequestLevelNum() const override { return 0; }
    platform::AnalyticsParams ScoreExtras(const EventPreparationLevelAdditionalData& data) const override {
        return {{"score_earned", data.score}};
    }
};

// Keeps the inherited Any request mode, in line with ToEventLevelMode. Levels earn currency, and
// the progress moves when that currency is spent.
class CurrencyProgressStrategy final : public AnyLevelProgressStrategy {
public:
    CurrencyProgressStrategy(PreparationEvent& event, SubControllerLevels& levels, bool needAdditionalAnalytics)
        : AnyLevelProgressStrategy(event, levels, needAdditionalAnalytics, LevelsStrategyType::Currency) {}

    void AnyLevelStarted(const std::string& id, int32_t mode, int32_t difficulty) override;
    void AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;
    void AnyLevelLose(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;
    void LevelPreLose(const std::string& id, int32_t mode, int32_t difficulty, const std::any& data) override;

protected:
    uint32_t RequestLevelNum() const override { return 0; }
    // Reaches analytics through the inherited lose report; this mode's own finish report passes no
    // extras.
    platform::AnalyticsParams ScoreExtras(const EventPreparationLevelAdditionalData& data) const override {
        return {{"score_earned", data.score}};
    }
};

/// How an event ends once it is won or its time is up: when its finish popups may show and when it goes for good.
class BaseFinishEventStrategy {
public:
    // 2880 minutes are 48 hours. That is how long after the finish time the lose popup may still
    // show.
    static constexpr uint32_t kAutoFinishMinutes = 2880;

    BaseFinishEventStrategy(FinishEventStrategyType type, PreparationEvent& event) : _type(type), _event(event) {}
    virtual ~BaseFinishEventStrategy() = default;

    FinishEventStrategyType Type() const { return _type; }

    uint32_t FinishTime() const;
    /// The zero date while the event has no finish time.
    DateTime AutoFinishTime() const;
    bool IsFinishedByTime() const;
    bool IsAutoFinishedByTime() const;

    // Takes the event off the automatic finish tracker, undoing what StartAutoFinishTimer sets up
    // for it.
    void ResetState();
    // Starts the automatic finish timer again if the event is already Finished, and does nothing
    // in other states.
    void UpdateState();
    void SetFinishedState(bool onInit);
    // The base version leaves the event in place when no popup opens. An override may hide it
    // instead, so false does not tell whether the event is still there.
    virtual bool TryShowFinishWinPopup(const Action& onClosed);
    bool TryShowFinishLosePopup(const Action& onClosed);
    virtual void FinishWinPopupOpened() {}
    virtual void FinishWinPopupClosed() {}
    virtual void FinishLosePopupOpened() {}
    virtual void FinishLosePopupClosed() {}

protected:
    // Sets the hidden flag and saves at once. The derived classes call it as a finish popup opens,
    // not when it closes.
    void HideBanner();

    FinishEventStrategyType _type;
    PreparationEvent& _event;
};

// Ends with whichever comes first, the win or the time. Closing either popup hides the event, and
// so does a win popup that cannot open.
class ByTimeAndWinFinishEventStrategy final : public BaseFinishEventStrategy {
public:
    explicit ByTimeAndWinFinishEventStrategy(PreparationEvent& event)
        : BaseFinishEventStrategy(FinishEventStrategyType::ByTimeAndWin, event) {}

    bool TryShowFinishWinPopup(const Action& onClosed) override;
    void FinishWinPopupOpened() override { HideBanner(); }
    void FinishWinPopupClosed() override;
    void FinishLosePopupOpened() override { HideBanner(); }
    void FinishLosePopupClosed() override;
};

// A win alone does not end this one: closing the win popup does nothing, and the event remains
// until its time is up and the lose popup closes or cannot show.
class ByTimeFinishEventStrategy final : public BaseFinishEventStrategy {
public:
    explicit ByTimeFinishEventStrategy(PreparationEvent& event)
        : BaseFinishEventStrategy(FinishEventStrategyType::ByTime, event) {}

    void FinishLosePopupOpened() override { HideBanner(); }
    void FinishLosePopupClosed() override;
};

/// The event currency of the currency levels mode: won levels pay an income from the balance's payment table, which
/// is then spent on progress when the event screen opens.
class PreparationEventProgressCurrencyController {
public:
    explicit PreparationEventProgressCurrencyController(PreparationEvent& event) : _event(event) {}

    uint32_t CurrentBalance() const;
    // Replaces the whole payment table, which every later income calculation reads.
    void SetBalance(std::vector<BalancePaymentItem> payments) { _payments = std::move(payments); }
    void SetCurrency(uint32_t value);
    // Both source and rewardedBoost go to analytics and have no effect on the amount.
    void AddCurrency(uint32_t value, std::string_view source, bool rewardedBoost);
    // With save false the caller must save the record itself, which lets AddProgress write price
    // and progress together.
    bool TryPurchase(uint32_t value, bool save);
    void FinishLevel(int32_t gameMode, int32_t difficulty, const std::any& data, bool save);
    /// `levelId` is the framework's; the income does not depend on it.
    void LevelPreLose(const std::string& levelId, int32_t gameMode, int32_t difficulty, const std::any& data);

    static const BalancePaymentItem* GetPaymentData(const std::vector<BalancePaymentItem>& payments, int32_t gameMode,
                                                    int32_t difficulty);
    // Not static, unlike GetPaymentData, because it hands the stored modifier result to
    // ApplyModifiers. A finished level and a level about to be lost both pass through here and
    // share that result.
    uint32_t CalculateIncome(const std::any& data, const BalancePaymentItem* payment);

    uint32_t LastAnyLevelIncome() const { return _lastAnyLevelIncome; }
    void ResetLastAnyLevelIncome() { _lastAnyLevelIncome = 0; }
    uint32_t LastAnyLevelPreLoseIncome() const { return _lastAnyLevelPreLoseIncome; }
    void SetLastAnyLevelPreLoseIncome(uint32_t income) { _lastAnyLevelPreLoseIncome = income; }
    const std::optional<events::ModifierApplyResult>& LastModifierApplyResult() const { return _lastModifierResult; }
    void SetLastModifierApplyResult(std::optional<events::ModifierApplyResult> result) {
        _lastModifierResult = std::move(result);
    }
    void ResetLastModifierApplyResult() { _lastModifierResult.reset(); }

private:
    PreparationEvent& _event;
    std::vector<BalancePaymentItem> _payments;
    // Holds the income of the last paid level until it is reset or replaced. A level that is not
    // paid leaves it unchanged.
    uint32_t _lastAnyLevelIncome = 0;
    // Kept apart from the paid income, since this amount has not been added to any balance.
    uint32_t _lastAnyLevelPreLoseIncome = 0;
    std::optional<events::ModifierApplyResult> _lastModifierResult;
};

/// The levels mode as the framework's level mode.
events::EventLevelMode ToEventLevelMode(LevelsMode mode);

}  // namespace veltrix::preparation
