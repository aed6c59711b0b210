#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"

struct zip;

namespace veltrix::engine {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ZipLevel { Default = 0, Fastest = 1 };

struct ZipEntry {
    std::string name;
    Bytes content;
    ZipLevel level = ZipLevel::Default;
};

/// A ZIP archive of the entries; the same entries always give the same bytes. Throws `ZipError`.
Bytes WriteZip(const std::vector<ZipEntry>& entries);

/// Reads files out of a ZIP archive in memory, which must outlive it. Everything throws `ZipError`.
class ZipReader {
public:
    explicit ZipReader(ByteView archive);

    /// Refuses a file that is missing, damaged, or larger than `maxSize`, whatever size it claims.
    Bytes Read(const std::string& name, size_t maxSize) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> _archive;
};

}  // namespace veltrix::engine
