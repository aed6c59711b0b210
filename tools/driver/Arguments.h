#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace veltrix::driver {

/// The words of a command line, read from the left. Reading a missing or malformed one throws, naming it by `what`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool HasMore() const { return !_rest.empty(); }
    std::string Word(std::string_view what);
    double Number(std::string_view what);
    /// A number that is not negative.
    double Seconds();
    Vec2 Point();
    /// Everything that is left, spaces included.
    std::string Rest(std::string_view what);

private:
    std::string_view _rest;
};

}  // namespace veltrix::driver
