/*
 * Turns level results into event progress, chooses how an event ends, and keeps the event's
 * currency balance. A result reaches a progress strategy, which sends its analytics, informs the
 * onboarding and then either moves the progress through AddProgress or, in currency mode, pays an
 * income that AddProgress later spends. The finish strategies compare the stored finish time with
 * the clock to decide between a finish popup and hiding the event. All three groups work on the
 * same event record, so whatever needs the old progress has to run before AddProgress changes it.
 */
#include "liveops/preparation/PreparationStrategies.h"

#include <algorithm>

#include "core/extensions/DateTimeExt.h"
#include "core/time/KTime.h"
#include "liveops/events/types/EventTypeAnalytics.h"
#include "liveops/preparation/EventPreparationController.h"

namespace veltrix::preparation {

using events::EventLevelMode;
using events::EventTypeAnalytics;
using State = PreparationEventState;

// AnyLevel and Currency both become Any, so the result cannot be mapped back. Modes without a case
// of their own, such as Default, become Self. The RequestMode overrides of the strategies have to
// agree with this table.
events::EventLevelMode ToEventLevelMode(LevelsMode mode) {
    switch (mode) {
        case LevelsMode::AnyLevel:
        case LevelsMode::Currency: return EventLevelMode::Any;
        case LevelsMode::ScorePoints: return EventLevelMode::ScorePoints;
        default: return EventLevelMode::Self;
    }
}

// Progress.

uint32_t BaseProgressStrategy::GetStage(int32_t progress) const {
    // Without a balance segment or a last reward the stage is 0. Progress beyond the last step's
    // end counts as one stage more than that step's index: if the last step has index 2 and ends
    // at 9, progress 10 gives 3.
    const SegmentBalance* segment = _event.GetSegmentBalance();
    const RewardInfo* last = segment ? segment->LastReward() : nullptr;
    if (!last) return 0;
    bool isLast = false;
    const RewardInfo* reward = segment->GetRewardInfo(progress, isLast);
    return static_cast<uint32_t>(reward->index) + (progress > last->eventProgressTo ? 1 : 0);
}

// Passes every reward step that the new progress leaves behind, then stores either the new
// progress or the win. The return value is what a purchase costs: the whole amount normally, but
// just the passed steps' share on a win.
uint32_t BaseProgressStrategy::AddProgress(uint32_t amount) {
    EventDataController& data = _event.EventData();
    const SegmentBalance* segment = _event.GetSegmentBalance();
    // A won event takes no more progress, which keeps the award from being claimed twice here.
    // IsBalancePrepared comes before the segment is dereferenced, as the pointer is not checked
    // separately.
    if (data.IsWin() || !_event.IsBalancePrepared() || !segment->LastReward()) return 0;
    const RewardInfo& last = *segment->LastReward();
    const int32_t from = _event.EventProgress();
    // The sum is made in 64 bits because a 32-bit progress plus a large amount could overflow
    // before it is compared with the last step's end.
    const int64_t to = static_cast<int64_t>(from) + amount;
    uint32_t spend = 0;
    const uint32_t start = data.Fields().startTime;
    const uint32_t now = _event.DatesClock().NowUnix();
    for (const RewardInfo& reward : segment->rewardsInfo) {
        // A step passes when its inclusive end lies between from and to - 1. With steps 0-4 and
        // 5-9, progress 3 and amount 4, to is 7: the first step passes and costs 4 - 3 + 1 = 2,
        // while the second ends at 9 and stays open.
        if (from > reward.eventProgressTo || reward.eventProgressTo >= to) continue;
        spend += static_cast<uint32_t>(reward.eventProgressTo - std::max(reward.eventProgressFrom, from) + 1);
        // Stage and progress are reported counting from 1, hence both additions. The elapsed time
        // is held at 0 when the clock is behind the start, since the unsigned difference would
        // wrap.
        EventTypeAnalytics::StageFinish(
            _event.AnalyticsMeta(), data.Fields().contentSegment, static_cast<uint32_t>(reward.index) + 1,
            static_cast<uint32_t>(reward.eventProgressTo) + 1, now > start ? now - start : 0, _event.GetAdditions());
    }
    // Reaching the last end is not yet a win, going past it is. In the example above, amount 20
    // makes to 23, which wins and costs 2 + 5 = 7, so 13 stay unspent; amount 4 does not win and
    // costs all 4.
    const bool isWin = to > last.eventProgressTo;
    if (!isWin) spend = amount;
    // The purchase and the progress reach the disk in one write, so that a kill between them can lose neither.
    if (_event.IsCurrencyMode()) _event.Currency().TryPurchase(spend, false);
    data.SetNeedWidgetAnimation(!_event.IsCurrencyMode());
    if (isWin) {
        // The flag is set before SetState and ClaimAward, so whatever they trigger already sees
        // the event as won.
        data.SetFlag(EventFlags::IsWin);
        // The index stays on the last step's end and the level part becomes 1, so a won event
        // keeps an index inside its steps. The level id belongs to the progress from before the
        // win.
        data.SetEventProgress(last.eventProgressTo, GetLevelId(from), 1);
        // An event whose time is already up stays Finished; moving it to Completed would take it
        // back a state.
        if (data.State() != State::Finished) _event.SetState(State::Completed);
        _event.ClaimAward();
    } else {
        // Without a win, to cannot exceed the last end, so the clamp matters at the lower bound,
        // where a negative starting progress may leave to below 0.
        const auto stored = static_cast<int32_t>(std::clamp<int64_t>(to, 0, last.eventProgressTo));
        data.SetEventProgress(stored, GetLevelId(stored), 0);
    }
    data.Save();
    return spend;
}

events::EventPlayRequest BaseProgressStrategy::MakeRequest(EventLevelMode mode, uint32_t levelNum,
                                                           const Ref<Node>& playButton) const {
    events::EventPlayRequest request;
    request.eventType = kEventTypeId;
    request.eventId = _event.EventId();
    request.eventAnalyticsId = _event.Config().meta.analyticsId;
    request.segment = _event.EventData().Fields().contentSegment;
    request.levelMode = mode;
    request.levelNum = levelNum;
    request.playButton = playButton;
    return request;
}

// Builds a request for reporting alone, which is why it has no play button. The request holds the
// difficulty unsigned, so a negative one is sent as 0 instead of wrapping to a huge number.
events::EventPlayRequest BaseProgressStrategy::AnalyticsRequest(EventLevelMode mode, uint32_t levelNum,
                                                                const std::string& id, int32_t difficulty) const {
    events::EventPlayRequest request = MakeRequest(mode, levelNum, {});
    request.levelId = id;
    request.difficulty = static_cast<uint32_t>(std::max(difficulty, 0));
    return request;
}

void BaseProgressStrategy::SendLevel(std::string_view name, const events::EventPlayRequest& request, uint32_t stage,
                                     const events::EventBoosters* boosters, uint32_t seconds,
                                     const platform::AnalyticsParams& extras) const {
    // The parameters are copied so that the event's additions can be merged in without touching
    // the caller's extras.
    platform::AnalyticsParams params = extras;
    EventTypeAnalytics::Merge(params, _event.GetAdditions());
    EventTypeAnalytics::Level(name, _event.AnalyticsMeta(), request, _event.EventData().Fields().contentSegment, stage,
                              boosters, seconds, params);
}

// The event's own levels.

std::string EventLevelsProgressStrategy::GetLevelId(std::optional<int32_t> index) const {
    const SegmentBalance* segment = _event.GetSegmentBalance();
    const int32_t at = index.value_or(_event.EventProgress());
    if (!segment || at < 0 || static_cast<size_t>(at) >= segment->levels.size()) return {};
    return segment->levels[static_cast<size_t>(at)].levelId;
}

// Looks up the level at the current progress under the same range rule as GetLevelId, with 0 for
// no level.
uint32_t EventLevelsProgressStrategy::GetLevelDifficulty() const {
    const SegmentBalance* segment = _event.GetSegmentBalance();
    const int32_t at = _event.EventProgress();
    if (!segment || at < 0 || static_cast<size_t>(at) >= segment->levels.size()) return 0;
    return segment->levels[static_cast<size_t>(at)].difficulty;
}

void EventLevelsProgressStrategy::RequestLevel(const Ref<Node>& playButton) {
    events::EventPlayRequest request =
        MakeRequest(EventLevelMode::Self, static_cast<uint32_t>(_event.EventProgress() + 1), playButton);
    request.levelId = GetLevelId();
    request.progress = _event.EventData().CurrentLevelProgress();
    request.difficulty = GetLevelDifficulty();
    _levels.RequestLevel(request);
}

void EventLevelsProgressStrategy::EventLevelStarted(const events::EventPlayRequest& request) {
    SendLevel("lo_level_start", request, _event.Stage(), nullptr, 0);
    _event.Onboarding().LevelStarted();
}

void EventLevelsProgressStrategy::EventLevelCompleted(const events::EventPlayRequest& request, uint32_t seconds,
                                                      const events::EventBoosters& boosters) {
    // AddProgress has not run yet, so the stage is taken at progress + 1 to report where this win
    // leads. Moving AddProgress above this line would shift the reported stage one level too far.
    SendLevel("lo_level_finish", request, GetStage(_event.EventProgress() + 1), &boosters, seconds);
    _event.Onboarding().LevelFinished();
    AddProgress(1);
}

// Changes just the part done within the current level; the event's progress index is written back
// as it was.
void EventLevelsProgressStrategy::EventLevelProgressChanged(float progress) {
    const int32_t at = _event.EventProgress();
    _event.EventData().SetEventProgress(at, GetLevelId(at), progress);
}

void EventLevelsProgressStrategy::ClearEventsLevelsProgress(bool) {
    EventLevelProgressChanged(0);
}

// Any level.

uint32_t AnyLevelProgressStrategy::RequestLevelNum() const {
    return static_cast<uint32_t>(_event.EventProgress() + 1);
}

// Mode and number come from virtual methods, so the score points and currency modes reuse this
// request with their own values.
void AnyLevelProgressStrategy::RequestLevel(const Ref<Node>& playButton) {
    _levels.RequestLevel(MakeRequest(RequestMode(), RequestLevelNum(), playButton));
}

void AnyLevelProgressStrategy::AnyLevelStarted(const std::string& id, int32_t, int32_t difficulty) {
    if (_needAdditionalAnalytics) {
        SendLevel("lo_level_start", AnalyticsRequest(RequestMode(), RequestLevelNum(), id, difficulty), _event.Stage(),
                  nullptr, 0);
    }
    _event.Onboarding().LevelStarted();
}

void AnyLevelProgressStrategy::AnyLevelCompleted(const std::string& id, int32_t, int32_t difficulty,
                                                 const std::any& data) {
    const auto* extra = EventPreparationLevelAdditionalData::From(data);
    // Time and boosters exist only in the additional data, so without it the finish is not
    // reported. The level still counts towards the progress below.
    if (_needAdditionalAnalytics && extra) {
        SendLevel("lo_level_finish", AnalyticsRequest(RequestMode(), RequestLevelNum(), id, difficulty),
                  GetStage(_event.EventProgress() + 1), &extra->boosters, extra->timeSec);
    }
    _event.Onboarding().LevelFinished();
    AddProgress(1);
}

void AnyLevelProgressStrategy::AnyLevelLose(const std::string& id, int32_t, int32_t difficulty, const std::any& data) {
    const auto* extra = EventPreparationLevelAdditionalData::From(data);
    // A loss does not move the progress, so this method has nothing left to do when it cannot
    // report.
    if (!_needAdditionalAnalytics || !extra) return;
    SendLevel("lo_level_lose", AnalyticsRequest(RequestMode(), RequestLevelNum(), id, difficulty), _event.Stage(),
              &extra->boosters, extra->timeSec, ScoreExtras(*extra));
}

// Does not call AddProgress: in this mode the points arrive through LevelScorePointsAchieved. For
// the same reason the stage is the current one and not the one a level further.
void ScorePointsProgressStrategy::AnyLevelCompleted(const std::string& id, int32_t, int32_t difficulty,
                                                    const std::any& data) {
    const auto* extra = EventPreparationLevelAdditionalData::From(data);
    if (_needAdditionalAnalytics && extra) {
        SendLevel("lo_level_finish", AnalyticsRequest(RequestMode(), 0, id, difficulty), _event.Stage(),
                  &extra->boosters, extra->timeSec, ScoreExtras(*extra));
    }
    _event.Onboarding().LevelFinished();
}

void CurrencyProgressStrategy::AnyLevelStarted(const std::string& id, int32_t mode, int32_t difficulty) {
    if (!_event.GetSegmentBalance()) return;
    if (_needAdditionalAnalytics) {
        SendLevel("lo_level_start", AnalyticsRequest(RequestMode(), 0, id, difficulty), _event.Stage(), nullptr, 0);
    }
    // Clears the modifier result of an earlier level, so that it is not taken for this one's.
    _event.Currency().ResetLastModifierApplyResult();
    _event.Onboarding().LevelStarted();
    (void)mode;
}

void CurrencyProgressStrategy::AnyLevelCompleted(const std::string& id, int32_t mode, int32_t difficulty,
                                                 const std::any& data) {
    const auto* extra = EventPreparationLevelAdditionalData::From(data);
    if (_needAdditionalAnalytics && extra) {
        SendLevel("lo_level_finish", AnalyticsRequest(RequestMode(), 0, id, difficulty),
                  GetStage(_event.EventProgress() + 1), &extra->boosters, extra->timeSec);
    }
    _event.Onboarding().LevelFinished();
    const SegmentBalance* segment = _event.GetSegmentBalance();
    // The onboarding hears of the level in any case, but income is paid only while there is still
    // progress to buy: not after a win, without a segment or past the last step.
    if (!_event.IsCurrencyMode() || _event.EventData().IsWin() || !segment) return;
    const RewardInfo* last = segment->LastReward();
    if (last && _event.EventProgress() > last->eventProgressTo) return;
    // Pays currency and leaves the progress alone. AddProgress turns the balance into progress in
    // a separate call.
    _event.Currency().FinishLevel(mode, difficulty, data, true);
}

void CurrencyProgressStrategy::AnyLevelLose(const std::string& id, int32_t mode, int32_t difficulty,
                                            const std::any& data) {
    if (!_event.GetSegmentBalance()) return;
    AnyLevelProgressStrategy::AnyLevelLose(id, mode, difficulty, data);
}

void CurrencyProgressStrategy::LevelPreLose(const std::string& levelId, int32_t mode, int32_t difficulty,
                                            const std::any& data) {
    if (_event.EventData().IsWin() || !_event.GetSegmentBalance()) return;
    _event.Currency().LevelPreLose(levelId, mode, difficulty, data);
}

// Finish.

uint32_t BaseFinishEventStrategy::FinishTime() const {
    return _event._data.Fields().finishTime;
}

DateTime BaseFinishEventStrategy::AutoFinishTime() const {
    const uint32_t finish = FinishTime();
    // A finish time of 0 stands for none. It must not be converted, or the event would seem to
    // have ended at the start of Unix time.
    if (finish == 0) return DateTime::MinValue();
    return core::FromUnixTimestamp(finish) + TimeSpan::FromMinutes(kAutoFinishMinutes);
}

bool BaseFinishEventStrategy::IsFinishedByTime() const {
    const uint32_t finish = FinishTime();
    // The finish second itself already counts as finished, whereas the automatic finish below
    // needs its moment to have passed.
    return finish != 0 && core::FromUnixTimestamp(finish) <= _event.DatesClock().Now();
}

bool BaseFinishEventStrategy::IsAutoFinishedByTime() const {
    // The check for 0 is needed because AutoFinishTime then gives the minimum date, which lies
    // before now and would read as long finished.
    return FinishTime() != 0 && AutoFinishTime() < _event.DatesClock().Now();
}

void BaseFinishEventStrategy::ResetState() {
    _event._controller.AutoFinishTracker().Remove(_event.EventId());
}

void BaseFinishEventStrategy::UpdateState() {
    if (_event._data.State() == State::Finished) _event.StartAutoFinishTimer();
}

void BaseFinishEventStrategy::SetFinishedState(bool onInit) {
    _event.StartAutoFinishTimer();
    // While the event is being initialized the timer starts but no popup is asked for.
    if (!onInit) _event._controller.Ui().RequestShowPopup();
}

bool BaseFinishEventStrategy::TryShowFinishWinPopup(const Action& onClosed) {
    IPreparationScreens* screens = _event._controller.Ui().Screens();
    if (!_event._data.IsWin() || _event._data.Fields().needSkipFinishPopup || !screens) return false;
    return screens->OpenFinishWinPopup(_event, onClosed);
}

// Outside the Finished state nothing happens. Inside it, either the popup opens or the event is
// hidden, so a false result may mean that the event has just gone.
bool BaseFinishEventStrategy::TryShowFinishLosePopup(const Action& onClosed) {
    EventDataController& data = _event._data;
    if (data.State() != State::Finished) return false;
    const EventPersistantData& record = data.Fields();
    const bool seen = record.isBannerShown || record.isEventScreenShown || data.HasFlag(EventFlags::IsWidgetShown);
    IPreparationScreens* screens = _event._controller.Ui().Screens();
    // The popup needs a player who has seen the banner, the event screen or the widget, and a
    // moment between the finish and the automatic finish. The opening call stands last because it
    // acts, and must not run unless the other conditions hold.
    if (!record.needSkipFinishPopup && IsFinishedByTime() && !IsAutoFinishedByTime() && seen && screens &&
        screens->OpenFinishLosePopup(_event, onClosed)) {
        return true;
    }
    _event.HideEvent(false);
    return false;
}

void BaseFinishEventStrategy::HideBanner() {
    _event._data.SetFlag(EventFlags::IsBannerHidden);
    _event._data.Save();
}

bool ByTimeAndWinFinishEventStrategy::TryShowFinishWinPopup(const Action& onClosed) {
    // Tested apart from the base method, whose false also covers an event that is not won. Without
    // this line such an event would be hidden while still running.
    if (!_event.EventData().IsWin()) return false;
    if (BaseFinishEventStrategy::TryShowFinishWinPopup(onClosed)) return true;
    _event.HideEvent(false);
    return false;
}

void ByTimeAndWinFinishEventStrategy::FinishWinPopupClosed() {
    _event.HideEvent(false);
}

void ByTimeAndWinFinishEventStrategy::FinishLosePopupClosed() {
    _event.HideEvent(false);
}

void ByTimeFinishEventStrategy::FinishLosePopupClosed() {
    _event.HideEvent(false);
}

// Currency.

uint32_t PreparationEventProgressCurrencyController::CurrentBalance() const {
    return std::get<0>(_event.EventData().GetCurrencyData());
}

// Replaces the balance alone. The earned and spent totals stay, so after this call their
// difference need not equal the balance.
void PreparationEventProgressCurrencyController::SetCurrency(uint32_t value) {
    const auto [currency, earned, spent] = _event.EventData().GetCurrencyData();
    _event.EventData().SetCurrency(value, earned, spent, true);
    (void)currency;
}

void PreparationEventProgressCurrencyController::AddCurrency(uint32_t value, std::string_view source,
                                                             bool rewardedBoost) {
    const auto [currency, earned, spent] = _event.EventData().GetCurrencyData();
    // Balance and earned total grow together: from balance 10, earned 30 and spent 20, adding 5
    // gives 15, 35 and 20.
    _event.EventData().SetCurrency(currency + value, earned + value, spent, true);
    EventTypeAnalytics::CurrencyGot(_event.AnalyticsMeta(), _event.EventData().Fields().contentSegment, value,
                                    currency + value, source, rewardedBoost);
}

bool PreparationEventProgressCurrencyController::TryPurchase(uint32_t value, bool save) {
    const auto [currency, earned, spent] = _event.EventData().GetCurrencyData();
    // The check comes first because the unsigned subtraction would wrap. A refused purchase
    // changes nothing; a price equal to the balance is accepted and leaves 0.
    if (currency < value) return false;
    _event.EventData().SetCurrency(currency - value, earned, spent + value, save);
    return true;
}

const BalancePaymentItem* PreparationEventProgressCurrencyController::GetPaymentData(
    const std::vector<BalancePaymentItem>& payments, int32_t gameMode, int32_t difficulty) {
    return events::EventCurrencyIncome::ChoosePayment(payments, gameMode, difficulty);
}

uint32_t PreparationEventProgressCurrencyController::CalculateIncome(const std::any& data,
                                                                     const BalancePaymentItem* payment) {
    // No matching payment means no income. The last modifier result is then left as it was, since
    // ApplyModifiers is not reached.
    if (!payment) return 0;
    uint32_t amount = payment->value;
    const auto* extra = EventPreparationLevelAdditionalData::From(data);
    // The caller's scaling works on the table value and the modifiers on the scaled one, so
    // swapping the two steps could change the rounding.
    if (extra && extra->currencyLevelData) {
        const PreparationEventCurrencyLevelData& level = *extra->currencyLevelData;
        amount =
            events::EventCurrencyIncome::Scale(amount, level.rewardCoefficient, level.round, level.forceRoundToOne);
    }
    return events::EventCurrencyIncome::ApplyModifiers(amount, _event.Controller().ModifierController(),
                                                       _event.QuilId(), _lastModifierResult);
}

void PreparationEventProgressCurrencyController::FinishLevel(int32_t gameMode, int32_t difficulty, const std::any& data,
                                                             bool save) {
    // No currency before a gradual launch unlocks the event.
    if (_event.HasGradualConditionsPending()) return;
    const uint32_t income = CalculateIncome(data, GetPaymentData(_payments, gameMode, difficulty));
    // The game mode's number serves as the income's source in analytics. An income of 0 is passed
    // on and reported as well.
    AddCurrency(income, std::to_string(gameMode), false);
    _lastAnyLevelIncome = income;
    if (save) _event.EventData().Save();
}

// Works out the income of the level about to be lost and remembers it without adding it to the
// balance.
void PreparationEventProgressCurrencyController::LevelPreLose(const std::string&, int32_t gameMode, int32_t difficulty,
                                                              const std::any& data) {
    _lastAnyLevelPreLoseIncome = CalculateIncome(data, GetPaymentData(_payments, gameMode, difficulty));
}

}  // namespace veltrix::preparation
