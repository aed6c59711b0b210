/*
 * Builds a readable message from an errno value and keeps the number itself, so that a catcher can
 * still tell one cause from another.
 */
#include "core/files/FileException.h"

#include <system_error>

#include <fmt/format.h>

#include "engine/base/FileAccess.h"

namespace veltrix::core {

FileException::FileException(std::string_view action, const std::string& path, int errorCode)
    : std::runtime_error(
          fmt::format("Could not {} '{}': {}", action, path, std::generic_category().message(errorCode))),
      _errorCode(errorCode) {}

bool FileException::IsRefusal() const {
    return FileAccess::IsRefusal(_errorCode);
}

}  // namespace veltrix::core
