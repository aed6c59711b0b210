#pragma once

#include <string>

#include "engine/base/Bytes.h"

namespace veltrix::net {

struct SaveArchive {
    /// Empty when no archive could be made at all.
    Bytes bytes;
    /// Otherwise "FailedFiles.txt" in the archive names the files that could not be read.
    bool isComplete = false;
};

/// Packs a folder into a ZIP archive in memory.
struct SaveArchiver {
    /// Archives the save folder; an error is reported to analytics.
    static SaveArchive TryToArchive();
    /// Throws when the folder cannot be listed.
    static SaveArchive Archive(const std::string& folder);
};

}  // namespace veltrix::net
