#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

namespace veltrix::engine {

/// Why the program cannot run, in words for its user.
class HostError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// For `main`: gives the body's exit code, or prints "program: reason" and gives 1 when it throws.
int RunProgram(std::string_view program, const std::function<int()>& body);

}  // namespace veltrix::engine
