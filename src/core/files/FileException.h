#pragma once

#include <cerrno>
#include <stdexcept>
#include <string>
#include <string_view>

namespace veltrix::core {

/// A file operation that the system refused. The message names the action, the path and the cause.
class FileException : public std::runtime_error {
public:
    FileException(std::string_view action, const std::string& path, int errorCode);

    /// The `errno` value.
    int ErrorCode() const { return _errorCode; }
    bool IsNotFound() const { return _errorCode == ENOENT; }
    bool IsDiskFull() const { return _errorCode == ENOSPC || _errorCode == EDQUOT; }
    /// The system would not give a file that is there (a permission, a failing device, a limit of the process), so
    /// what it holds is unknown and may be sound. Not so for nothing, a folder or no regular file at the name.
    bool IsRefusal() const;

private:
    int _errorCode;
};

}  // namespace veltrix::core
