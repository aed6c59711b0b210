#pragma once

#include <string>

#include "engine/base/Bytes.h"
#include "engine/scene/Routine.h"

namespace veltrix::game_services {

/// Whole files, read and written on a worker. A failure is thrown into the awaiting routine.
class FileUtility {
public:
    /// `bytes` belongs to the awaiting routine.
    static Routine ReadAllBytesAsync(std::string path, Bytes* bytes);
    static Routine WriteAllBytesAtomicAsync(std::string path, Bytes bytes);

    /// Creates the folder, writes beside the file and renames over it, so that a kill never leaves it missing.
    static void WriteAllBytesAtomic(const std::string& path, ByteView bytes);
};

}  // namespace veltrix::game_services
