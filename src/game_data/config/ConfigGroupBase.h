#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game_data/config/BoosterBalanceItem.h"

namespace veltrix::game_data {

/// A JSON property of a group, and the field that it fills.
struct ConfigParameter {
    const char* key;
    std::variant<int32_t*, uint8_t*, float*, std::optional<int32_t>*, std::optional<std::string>*,
                 std::optional<std::vector<BoosterBalanceItem>>*>
        field;
};

/// One object of the remote configuration, as typed values with defaults.
class ConfigGroupBase {
public:
    virtual ~ConfigGroupBase() = default;

    virtual std::vector<ConfigParameter> Parameters() { return {}; }

    /// Puts every invalid value back to its default.
    virtual void Validate() {}

    /// For the log.
    virtual std::string ToString() const = 0;

    void ReportParseError(const std::string& message) const;

protected:
    void ReportInvalidValue(const std::string& message) const;

    /// One report for all of them, if there are any.
    void ReportIssues(const std::string& title, const std::vector<std::string>& issues) const;
};

}  // namespace veltrix::game_data
