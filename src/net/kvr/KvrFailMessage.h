#pragma once

#include <cstdint>
#include <string>

namespace veltrix::net {

enum class KvrFailReason : uint8_t {
    None = 0,
    InvalidResourceName = 1,
    InvalidPackageName = 2,
    PackageNotFound = 3,
    PackageBytesAreNull = 4,
    PackageStreamIsNull = 5,
    ResourceNotFound = 254,
    Exception = 255,
};

/// Why a single-resource read failed.
struct KvrFailMessage {
    KvrFailReason reason = KvrFailReason::None;
    /// The error's message when the reason is Exception.
    std::string exception;

    /// Empty for None, the error's message for Exception, otherwise the reason's name.
    std::string GetAsStringMessage() const;
};

}  // namespace veltrix::net
