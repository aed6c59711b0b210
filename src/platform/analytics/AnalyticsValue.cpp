/*
 * Turns values into JSON text once, at construction, so that `JsonText` only hands out the result.
 * Texts and dates are quoted and escaped, finite numbers stay bare.
 */
#include "platform/analytics/AnalyticsValue.h"

#include <cmath>

#include "engine/base/Format.h"

namespace veltrix::platform {
namespace {

// JSON has no word for infinity or NaN, and a bare one would cost the whole event.
std::string NumberText(auto number) {
    return std::isfinite(number) ? FormatValue(number) : '"' + FormatValue(number) + '"';
}

}  // namespace

// The three characters a"b become the six of "a\"b", outer quotes included. The reserve covers the
// text and its two quotes; each escape adds one character more.
AnalyticsValue::AnalyticsValue(std::string_view text) {
    _json.reserve(text.size() + 2);
    _json += '"';
    for (const char character : text) {
        switch (character) {
            case '\t': _json += "\\t"; break;
            case '\n': _json += "\\n"; break;
            case '\r': _json += "\\r"; break;
            case '"': _json += "\\\""; break;
            case '\\': _json += "\\\\"; break;
            default: _json += character;
        }
    }
    _json += '"';
}

AnalyticsValue::AnalyticsValue(float number) : _json(NumberText(number)) {}

AnalyticsValue::AnalyticsValue(double number) : _json(NumberText(number)) {}

AnalyticsValue::AnalyticsValue(DateTime date) : AnalyticsValue(date.ToString("MM/dd/yyyy HH:mm:ss")) {}

std::string RemoveInvalidJsonFieldSymbols(std::string_view text) {
    constexpr std::string_view kInvalid = "\b\t\n\r\"\\";
    std::string cleaned(text);
    // Drops the characters where the constructor above would escape them: a"b becomes ab.
    std::erase_if(cleaned, [&](char character) { return kInvalid.find(character) != std::string_view::npos; });
    return cleaned;
}

}  // namespace veltrix::platform
