#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Callback.h"
#include "engine/base/Hash.h"

namespace veltrix::widgets {

struct QuilWalletDataPair;
struct QuilWidgetDataPair;

/// Identifies a widget across all features. A plain value: an id is made whole and replaced whole (a button's data
/// takes its widget's), and nothing writes one part of one, so its parts stay fields that the features read directly.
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
        return veltrix::engine::HashNumbers({id.systemId, id.subsystemId, id.itemId});
    }
};
