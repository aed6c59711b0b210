#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/OrderedMap.h"

namespace veltrix::platform {

/// A deep link in lower case, taken apart: scheme://target?name=value&name.
class QuilDeeplink {
public:
    /// A parameter given without a value has an empty one.
    using ParameterMap = OrderedMap<std::string, std::string>;

    QuilDeeplink(std::string urlScheme, std::string target, ParameterMap parameters = {});

    /// Web links are not deep links.
    static bool IsValid(std::string_view text);
    /// Of a repeated parameter, the first value is kept.
    static std::optional<QuilDeeplink> TryParseDeeplink(std::string_view text);

    const std::string& UrlScheme() const { return _urlScheme; }
    const std::string& Target() const { return _target; }
    const ParameterMap& Parameters() const { return _parameters; }
    /// Ask in lower case.
    bool TryGetParameter(const std::string& name, std::string& value) const;

    std::string ToString() const;

    bool operator==(const QuilDeeplink&) const = default;

private:
    std::string _urlScheme;
    std::string _target;
    ParameterMap _parameters;
};

}  // namespace veltrix::platform
