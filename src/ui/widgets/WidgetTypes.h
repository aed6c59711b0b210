#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Callback.h"

namespace veltrix::widgets {

struct QuilWalletDataPair;
struct QuilWidgetDataPair;

/// Identifies a widget across all features.
struct QuilWidgetId {
    uint32_t systemId = 0;
    /// The module or event type inside the system.
    uint32_t subsystemId = 0;
    uint32_t itemId = 0;

    bool operator==(const QuilWidgetId&) const = default;
};

/// Hears that a widget wants to leave its screen.
using WidgetTerminationRequestDelegate = Callback<const QuilWidgetId&>;
/// Adds or removes such a listener.
using WidgetTerminationRequestAccessor = Callback<WidgetTerminationRequestDelegate>;

}  // namespace veltrix::widgets

/// Features key their widget bookkeeping by id.
template <>
struct std::hash<veltrix::widgets::QuilWidgetId> {
    size_t operator()(const veltrix::widgets::QuilWidgetId& id) const {
        constexpr size_t kPrime = 0x100000001B3;
        size_t hash = 0;
        for (const uint32_t number : {id.systemId, id.subsystemId, id.itemId}) hash = (hash * kPrime) ^ number;
        return hash;
    }
};
