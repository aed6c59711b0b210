#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/Json.h"

namespace veltrix::desktop {

/// A file of one JSON object a line that cannot outgrow its limit: when full it replaces its single older copy.
class Journal {
public:
    explicit Journal(std::filesystem::path file, uintmax_t maxBytes = 512 * 1024);

    /// Adds the time to `entry` and writes it. A full disk loses the entry and nothing else.
    void Append(Json entry) const;
    void Erase() const;

private:
    std::filesystem::path OlderCopy() const;

    std::filesystem::path _file;
    uintmax_t _maxBytes;
};

}  // namespace veltrix::desktop
