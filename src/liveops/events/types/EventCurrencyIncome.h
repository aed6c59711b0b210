#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/ids/QuilId.h"
#include "liveops/events/modifiers/IModifierController.h"
#include "liveops/events/modifiers/ModifierController.h"

namespace veltrix::events {

/// How a level's scaled currency income becomes a whole amount.
enum class RoundLogic : int32_t { CeilToInt, FloorToInt, RoundToInt };

/// The income rules that the event types with a currency share: which payment of the balance a level earns, how a
/// caller's coefficient scales it, and the income modifiers on top.
struct EventCurrencyIncome {
    /// The payment of the level's mode and difficulty, else the first of mode 0, else the first; none without any.
    template <class Payment>
    static const Payment* ChoosePayment(const std::vector<Payment>& payments, int32_t mode, int32_t difficulty) {
        if (payments.empty()) return nullptr;
        for (const Payment& item : payments) {
            if (item.mode == mode && item.difficulty == difficulty) return &item;
        }
        for (const Payment& item : payments) {
            if (item.mode == 0) return &item;
        }
        return &payments.front();
    }

    /// `coefficient` × `amount` in single precision, rounded as asked (halves to the even neighbour); 1 in place of
    /// 0 when `forceRoundToOne`. An unknown rounding throws `std::invalid_argument`.
    static uint32_t Scale(uint32_t amount, float coefficient, RoundLogic round, bool forceRoundToOne);

    /// `amount` through the modifiers of the event; `last` is the result, none without a controller or modifiers.
    static uint32_t ApplyModifiers(uint32_t amount, IModifierController* modifiers, const core::QuilId& eventId,
                                   std::optional<ModifierApplyResult>& last);
};

}  // namespace veltrix::events
