#include "core/files/FileException.h"

#include <system_error>

#include <fmt/format.h>

namespace veltrix::core {

FileException::FileException(std::string_view action, const std::string& path, int errorCode)
    : std::runtime_error(
          fmt::format("Could not {} '{}': {}", action, path, std::generic_category().message(errorCode))),
      _errorCode(errorCode) {}

bool FileException::IsRefusal() const {
    switch (_errorCode) {
        // What stands at the name, or its path, is no file to read.
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case EISDIR:
        case EINVAL:
        case ENXIO:
        case ELOOP:
        case EFBIG: return false;
        default: return true;
    }
}

}  // namespace veltrix::core
