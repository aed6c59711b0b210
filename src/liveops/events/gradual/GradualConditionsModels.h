#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "storage/Schema.h"

/// The gradual launch's configuration and its one stored record.
namespace veltrix::events {

/// The configuration's container: the default configuration asset holds one.
inline constexpr uint16_t kGradualLaunchConfigContainerId = 2;
inline constexpr uint8_t kGradualLaunchConfigModelClassId = 7;
inline constexpr uint16_t kGradualConditionsDataContainerId = 2;

/// One counter of the game's adapter reaching a value.
struct GradualConditionsCondition {
    uint32_t conditionId = 0;
    uint32_t conditionValue = 0;

    bool operator==(const GradualConditionsCondition&) const = default;
    std::string ToString() const;

    static constexpr auto Schema =
        storage::Record<8>("GradualConditionsCondition", storage::Field<1>(&GradualConditionsCondition::conditionId),
                           storage::Field<2>(&GradualConditionsCondition::conditionValue));
};

/// When an event's banner may show, and how many of its unlock conditions open it.
struct GradualConditionsEventCondition {
    std::vector<GradualConditionsCondition> conditions;
    /// 0 and 1 both mean one.
    uint32_t count = 0;
    GradualConditionsCondition bannerShowCondition;

    bool operator==(const GradualConditionsEventCondition&) const = default;
    uint32_t TargetCount() const { return count > 1 ? count : 1; }
    std::string ToString() const;

    static constexpr auto Schema = storage::Record<2>(
        "GradualConditionsEventCondition", storage::ArrayField<1>(&GradualConditionsEventCondition::conditions),
        storage::Field<2>(&GradualConditionsEventCondition::count),
        storage::Field<3>(&GradualConditionsEventCondition::bannerShowCondition));
};

/// The condition sets in the order they are handed out; a set's position is its config condition id.
struct GradualConditionsMasterConfig {
    std::vector<GradualConditionsEventCondition> eventsConfig;

    bool operator==(const GradualConditionsMasterConfig&) const = default;
    std::string ToString() const;

    static constexpr auto Schema = storage::Record<kGradualLaunchConfigModelClassId, kGradualLaunchConfigContainerId>(
        "GradualConditionsMasterConfig", storage::ListField<1>(&GradualConditionsMasterConfig::eventsConfig));
};

struct GradualConditionsEventItem {
    uint32_t eventId = 0;
    /// UTC file time.
    int64_t creationDate = 0;
    /// The set that applied to this event.
    GradualConditionsEventCondition conditions;

    static constexpr auto Schema =
        storage::Record<5>("GradualConditionsEventItem", storage::Field<1>(&GradualConditionsEventItem::eventId),
                           storage::Field<2>(&GradualConditionsEventItem::creationDate),
                           storage::Field<3>(&GradualConditionsEventItem::conditions));
};

/// An event type that holds a condition set.
struct GradualConditionsSubItem {
    uint32_t subId = 0;
    uint32_t conditionsIndex = 0;
    std::vector<GradualConditionsEventItem> events;

    static constexpr auto Schema =
        storage::Record<4>("GradualConditionsSubItem", storage::Field<1>(&GradualConditionsSubItem::subId),
                           storage::Field<2>(&GradualConditionsSubItem::conditionsIndex),
                           storage::ListField<3>(&GradualConditionsSubItem::events));
};

struct GradualConditionsCommonDataModel {
    /// Event types whose unlock conditions were reached.
    std::vector<uint32_t> done;
    std::vector<GradualConditionsSubItem> inProgress;
    /// The next config condition id to hand out.
    uint32_t currentConditionsIndex = 0;

    static constexpr auto Schema = storage::Record<3, kGradualConditionsDataContainerId>(
        "GradualConditionsCommonDataModel", storage::ListField<1>(&GradualConditionsCommonDataModel::done),
        storage::ListField<2>(&GradualConditionsCommonDataModel::inProgress),
        storage::Field<3>(&GradualConditionsCommonDataModel::currentConditionsIndex));
};

/// One unlock counter as the event's UI shows it.
struct GradualConditionsProgress {
    uint32_t conditionId = 0;
    uint32_t currentValue = 0;
    uint32_t targetValue = 0;

    bool operator==(const GradualConditionsProgress&) const = default;
};

}  // namespace veltrix::events
