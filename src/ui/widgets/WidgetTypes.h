#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Callback.h"
#include "engine/base/Hash.h"

namespace veltrix::widgets {

struct QuilWalletDataPair;
struct QuilWidgetDataPair;

/// Identifies a widget across all features. Made whole by its constructor and replaced whole (a button's data takes
/// its widget's); nothing writes one part of one. The parts stay public fields for the many features that read them,
/// and the empty id stands for a widget that has none yet.
struct QuilWidgetId {
    constexpr QuilWidgetId() = default;
    constexpr QuilWidgetId(uint32_t systemId, uint32_t subsystemId, uint32_t itemId)
        : systemId(systemId), subsystemId(subsystemId), itemId(itemId) {}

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
        return veltrix::engine::HashNumbers({id.systemId, id.subsystemId, id.itemId});
    }
};
