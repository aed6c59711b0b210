#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/TypeKey.h"

namespace veltrix::platform {

/// The player's group in a test. Throws `QuilInitializationException` before the first assignment.
class IQuilAbProvider {
public:
    virtual ~IQuilAbProvider() = default;

    virtual std::optional<std::string> GetGroup(const std::string& test) const = 0;

    /// The group of the test that is named after the enumeration, or the enumeration's zero.
    template <class T>
    T GetGroup() const {
        return FindGroup<T>().value_or(T{});
    }

protected:
    template <class T>
    std::optional<T> FindGroup() const {
        const auto group = GetGroup(TypeKey::Of<T>().Name());
        if (!group) return std::nullopt;
        if (const auto number = ParseInt(*group)) return static_cast<T>(*number);
        return ParseEnum<T>(*group);
    }
};

/// The player's A/B groups, and their changes.
class IQuilAbController : public IQuilAbProvider {
public:
    /// The names of the current groups, without empty ones.
    virtual std::vector<std::string> ActualGroups() const = 0;
    virtual const OrderedMap<std::string, std::string>& TestsAndGroups() const = 0;

    bool TryGetGroup(const std::string& test, std::string& group) const {
        const auto found = GetGroup(test);
        group = found.value_or("");
        return found.has_value();
    }

    template <class T>
    bool TryGetGroup(T& group) const {
        const auto found = FindGroup<T>();
        group = found.value_or(T{});
        return found.has_value();
    }

    /// The test and its new group.
    Event<const std::string&, const std::string&> GroupUpdated;
    Event<const std::string&> GroupRemoved;
    Event<const std::vector<std::string>&> ActualGroupsUpdated;
};

}  // namespace veltrix::platform
