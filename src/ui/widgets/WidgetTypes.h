#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Callback.h"
#include "engine/base/Hash.h"

namespace veltrix::widgets {

struct QuilWalletDataPair;
struct QuilWidgetDataPair;

/// Identifies a widget across all features. Its three parts are set by the constructor and only read after; an id is
/// replaced whole (a button's data takes its widget's). The empty id, all zeros, stands for the missing id of a
/// widget that has none yet.
class QuilWidgetId {
public:
    constexpr QuilWidgetId() = default;
    constexpr QuilWidgetId(uint32_t systemId, uint32_t subsystemId, uint32_t itemId)
        : _systemId(systemId), _subsystemId(subsystemId), _itemId(itemId) {}

    /// The owning system; for live-ops widgets, the events system.
    constexpr uint32_t SystemId() const { return _systemId; }
    /// The module or event type inside the system.
    constexpr uint32_t SubsystemId() const { return _subsystemId; }
    /// The event or widget instance.
    constexpr uint32_t ItemId() const { return _itemId; }

    bool operator==(const QuilWidgetId&) const = default;

private:
    uint32_t _systemId = 0;
    uint32_t _subsystemId = 0;
    uint32_t _itemId = 0;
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
        return veltrix::engine::HashNumbers({id.SystemId(), id.SubsystemId(), id.ItemId()});
    }
};
