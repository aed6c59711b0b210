#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "liveops/events/modifiers/ModifierController.h"
#include "liveops/postcard/PostcardRecords.h"
#include "liveops/postcard/PostcardSettings.h"

namespace veltrix::postcard {

class PostcardEvent;
class PostcardEventProgressController;

/// The event's keys: earned on the game's other levels, by rewarded ads and boosted win-screen rewards, spent on the
/// event's levels. The balance lives in the progress record.
class PostcardEventProgressCurrencyController {
public:
    PostcardEventProgressCurrencyController(PostcardEvent& event, PostcardEventProgressController& progress)
        : _event(event), _progress(progress) {}

    void SetBalance(std::vector<PostcardPaymentItem> payments, uint32_t keysPerRewarded);
    uint32_t CurrentBalance() const;
    uint32_t KeysPerRewarded() const { return _keysPerRewarded; }
    /// Keys for a won level of the game; nothing before the gradual launch opens the event.
    void FinishLevel(int32_t gameMode, int32_t difficulty, const PostcardEventLevelData* levelData, bool save);
    static const PostcardPaymentItem* GetPaymentData(const std::vector<PostcardPaymentItem>& payments, int32_t mode,
                                                     int32_t difficulty);
    void AddCurrency(uint32_t amount, std::string_view source, bool isRewardedBoost, bool save);
    void SetCurrency(uint32_t amount, bool save);
    /// Spends `price` when the balance covers it; writes the record when asked.
    bool TryPurchase(uint32_t price, bool save = true);

    uint32_t LastAnyLevelIncome() const { return _lastAnyLevelIncome; }
    const std::optional<events::ModifierApplyResult>& LastModifierApplyResult() const {
        return _lastModifierApplyResult;
    }
    void ResetLastAnyLevelIncome() { _lastAnyLevelIncome = 0; }
    void ResetLastModifierApplyResult() { _lastModifierApplyResult.reset(); }

    /// After every change of the balance.
    Event<> CurrencyValueChanged;

private:
    PostcardEvent& _event;
    PostcardEventProgressController& _progress;
    std::vector<PostcardPaymentItem> _payments;
    uint32_t _keysPerRewarded = 0;
    uint32_t _lastAnyLevelIncome = 0;
    std::optional<events::ModifierApplyResult> _lastModifierApplyResult;
};

/// Sells the event's levels for keys.
class PostcardEventPaymentsController {
public:
    explicit PostcardEventPaymentsController(PostcardEventProgressController& progress) : _progress(progress) {}

    /// Spends the level's price (a price of 0 costs 1) and completes the level as a win would. Only the current
    /// card's open tiles are sold.
    bool TryPurchase(uint32_t stageIndex, uint32_t localLevelIndex, uint32_t& price);

private:
    PostcardEventProgressController& _progress;
};

}  // namespace veltrix::postcard
