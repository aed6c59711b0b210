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

/// Where the reason is told when a program cannot run: on stderr, and for the game also in a message box where a
/// display is there and stderr goes to no terminal.
enum class Refusal { OnStderr, AlsoOnTheDisplay };

/// For `main`: gives the body's exit code, or prints "program: reason" and gives 1 when it throws.
int RunProgram(std::string_view program, const std::function<int()>& body, Refusal refusal = Refusal::OnStderr);

}  // namespace veltrix::engine
