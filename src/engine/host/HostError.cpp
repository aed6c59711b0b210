#include "engine/host/HostError.h"

#include <cstdlib>

#include <fmt/format.h>

namespace veltrix::engine {

int RunProgram(std::string_view program, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace veltrix::engine
