/*
 * Consumes a command line from the left, with `_rest` as the only state. It is a view, so the text
 * given to the constructor must outlive the object.
 */
#include "driver/Arguments.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace veltrix::driver {

Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

std::string Arguments::Word(std::string_view what) {
    const std::string_view all = _rest;
    // `Rest` throws if nothing is left and otherwise empties `_rest`, so the remainder is cut from
    // `all`: "drag 10 20" yields "drag" and leaves "10 20".
    const std::string word = Rest(what).substr(0, all.find_first_of(" \t"));
    _rest = Trim(all.substr(word.size()));
    return word;
}

double Arguments::Number(std::string_view what) {
    const std::string word = Word(what);
    const auto number = ParseDouble(word);
    // Infinity and NaN are refused even if they parse.
    if (!number || !std::isfinite(*number)) throw std::invalid_argument(fmt::format("bad {}: {}", what, word));
    return *number;
}

double Arguments::Seconds() {
    const double seconds = Number("seconds");
    if (seconds < 0) throw std::invalid_argument("seconds cannot be negative");
    return seconds;
}

Vec2 Arguments::Point() {
    const double x = Number("x");
    return {x, Number("y")};
}

std::string Arguments::Rest(std::string_view what) {
    if (!HasMore()) throw std::invalid_argument(fmt::format("missing {}", what));
    return std::string(std::exchange(_rest, {}));
}

}  // namespace veltrix::driver
