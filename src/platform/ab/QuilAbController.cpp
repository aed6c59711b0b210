/*
 * Turns each JSON message from the native side into a map of tests to groups and announces how it
 * differs from the one before. OnAbTestsUpdated swaps the new map in, raises an event for each
 * changed or removed test, then one for the whole set if it is the first or anything changed.
 * GetGroup throws until the first message has been handled.
 */
#include "platform/ab/QuilAbController.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonParse.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/IQuilAppController.h"
#include "platform/bridge/QuilInitializationException.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/config/IConfigController.h"

namespace veltrix::platform {
namespace {

using Assignment = OrderedMap<std::string, std::string>;

std::optional<Assignment> ParseAssignment(const std::string& text) {
    const Json json = IsBlank(text) ? Json() : engine::TryParseJson(text);
    // Blank text counts as JSON null, and null as an assignment without tests. An array or a bare
    // number is refused.
    if (!json.is_object() && !json.is_null()) return std::nullopt;

    Assignment assignment;
    for (const auto& [test, group] : json.items()) {
        // One group that is an object or array refuses the whole message, not just its own test.
        if (group.is_structured()) return std::nullopt;
        config_value::Read(group, assignment[test]);
    }
    return assignment;
}

}  // namespace

QuilAbController::QuilAbController() {
    DependsOn<IQuilAppController, IConfigController>();
    WrapperContext::Bind<IQuilAbController>(this);
}

void QuilAbController::OnInitialize() {
    _dataUpdater.Initialize({this, &QuilAbController::OnAbTestsUpdated});
}

void QuilAbController::OnAbTestsUpdated(const std::string& json) {
    const std::optional<Assignment> received = ParseAssignment(json);
    if (!received) {
        TolvaneAnalytics::WrappersException("[ab]", HandledExceptionReason::parse_error, "abTestsJson", json);
        // A later message that cannot be read leaves the groups as they were; an unreadable first
        // one goes on as an empty assignment.
        if (IsInitialized()) return;
    }

    const Assignment previous = std::exchange(_actualGroups, received.value_or(Assignment()));
    bool isChanged = false;
    // With {a: 1, b: 2} before and {a: 1, c: 3} now, c is raised as updated and b as removed,
    // while a stays silent.
    for (const auto& [test, group] : _actualGroups) {
        if (previous.contains(test) && previous.at(test) == group) continue;
        GroupUpdated.Raise(test, group);
        isChanged = true;
    }
    for (const auto& [test, group] : previous) {
        if (_actualGroups.contains(test)) continue;
        GroupRemoved.Raise(test);
        isChanged = true;
    }

    const bool isFirst = !IsInitialized();
    if (isFirst) SetInitialized();
    if (isFirst || isChanged) ActualGroupsUpdated.Raise(ActualGroups());
}

std::vector<std::string> QuilAbController::ActualGroups() const {
    std::vector<std::string> groups;
    for (const auto& [test, group] : _actualGroups) {
        if (!group.empty()) groups.push_back(group);
    }
    return groups;
}

std::optional<std::string> QuilAbController::GetGroup(const std::string& test) const {
    if (!IsInitialized()) throw QuilInitializationException("Application needs to wait for event AllTestsStarted");
    // An empty group is still returned here, though ActualGroups leaves it out.
    if (!_actualGroups.contains(test)) return std::nullopt;
    return _actualGroups.at(test);
}

}  // namespace veltrix::platform
