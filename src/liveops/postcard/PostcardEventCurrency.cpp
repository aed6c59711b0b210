/*
 * Earns, sets and spends the event's keys, whose balance lives in the shared progress record. A
 * won level's income is picked by mode and difficulty, scaled, run through the modifiers and
 * added. A tile's purchase takes the keys first and then goes through the progress controller's
 * LevelCompleted, so it moves counters and claims rewards just as a win does.
 */
#include "liveops/postcard/PostcardEventCurrency.h"

#include <stdexcept>

#include "liveops/events/types/EventCurrencyIncome.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::postcard {

void PostcardEventProgressCurrencyController::SetBalance(std::vector<PostcardPaymentItem> payments,
                                                         uint32_t keysPerRewarded) {
    _payments = std::move(payments);
    _keysPerRewarded = keysPerRewarded;
}

uint32_t PostcardEventProgressCurrencyController::CurrentBalance() const {
    return _progress.ProgressData().currency;
}

const PostcardPaymentItem* PostcardEventProgressCurrencyController::GetPaymentData(
    const std::vector<PostcardPaymentItem>& payments, int32_t mode, int32_t difficulty) {
    return events::EventCurrencyIncome::ChoosePayment(payments, mode, difficulty);
}

void PostcardEventProgressCurrencyController::FinishLevel(int32_t gameMode, int32_t difficulty,
                                                          const PostcardEventLevelData* levelData, bool save) {
    // An event without gradual conditions pays from the start; with them, a win earns nothing
    // until the passed flag is set.
    const events::CommonEventGradualLaunch* gradual = _event.GradualLaunch();
    if (gradual && gradual->IsConditionsExist() &&
        !_event.MetaData().HasFlag(PostcardEventFlags::GradualConditionsPassed)) {
        return;
    }
    const PostcardPaymentItem* payment = GetPaymentData(_payments, gameMode, difficulty);
    if (!payment) return;
    uint32_t amount = payment->value;
    if (levelData) {
        // An unknown rounding is out of range here; the shared scaling calls it an invalid argument.
        const auto round = static_cast<int32_t>(levelData->round);
        if (round < static_cast<int32_t>(events::RoundLogic::CeilToInt) ||
            round > static_cast<int32_t>(events::RoundLogic::RoundToInt)) {
            throw std::out_of_range("round");
        }
        amount = events::EventCurrencyIncome::Scale(amount, levelData->rewardCoefficient, levelData->round,
                                                    levelData->forceRoundToOne);
    }
    // The returns above leave the previous level's income and modifier result in place; from here
    // on both describe this level.
    _lastModifierApplyResult.reset();
    amount = events::EventCurrencyIncome::ApplyModifiers(amount, _event.Controller().ModifierController(),
                                                         _event.GetQuilId(), _lastModifierApplyResult);
    AddCurrency(amount, std::to_string(gameMode), false, true);
    _lastAnyLevelIncome = amount;
    if (save) _progress.Save();
}

void PostcardEventProgressCurrencyController::AddCurrency(uint32_t amount, std::string_view source,
                                                          bool isRewardedBoost, bool save) {
    PostcardEventProgressData& data = _progress.ProgressData();
    data.currency += amount;
    // Purchases and SetCurrency leave this total alone, so earned keys stay counted after they are
    // spent.
    data.currencyEarnedTotal += amount;
    PostcardAnalytics::CurrencyGot(_event, amount, source, isRewardedBoost);
    if (save) _progress.Save();
    CurrencyValueChanged.Raise();
}

void PostcardEventProgressCurrencyController::SetCurrency(uint32_t amount, bool save) {
    _progress.ProgressData().currency = amount;
    if (save) _progress.Save();
    CurrencyValueChanged.Raise();
}

bool PostcardEventProgressCurrencyController::TryPurchase(uint32_t price, bool save) {
    PostcardEventProgressData& data = _progress.ProgressData();
    // Checked before subtracting: a balance of 3 against a price of 5 stays 3, and neither a save
    // nor an event follows.
    if (data.currency < price) return false;
    data.currency -= price;
    if (save) _progress.Save();
    CurrencyValueChanged.Raise();
    return true;
}

bool PostcardEventPaymentsController::TryPurchase(uint32_t stageIndex, uint32_t localLevelIndex, uint32_t& price) {
    price = 0;
    std::optional<events::EventPlayRequest> request =
        _progress.GetPlayRequestWithUnlock(0, stageIndex, localLevelIndex, price);
    if (!request) return false;
    // A tile already open is not sold twice, and one of another card would count in the current one.
    if (_progress.IsComplete() || stageIndex != _progress.CurrentStageIndex() ||
        _progress.IsLevelComplete(stageIndex, request->levelId)) {
        return false;
    }
    // `price` is the caller's out parameter, so the caller sees the raised price too, and still
    // has it when the keys fall short.
    if (price == 0) price = 1;
    // The keys leave in the write that opens the tile: no stored copy holds the one without the other.
    if (!_progress.Currency().TryPurchase(price, false)) return false;
    // LevelCompleted takes the stage from the progress record, not from the request, which is why
    // `stageIndex` had to match the current stage above. The time is 0 because nothing was played.
    request->progress = 1;
    _progress.LevelCompleted(*request, 0);
    return true;
}

}  // namespace veltrix::postcard
