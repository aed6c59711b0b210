#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Bytes.h"
#include "net/kvr/KvrFailMessage.h"
#include "net/kvr/KvrFormat.h"

namespace veltrix::net {

/// Reads one resource per call without building any table. It never throws and is safe on any thread.
struct OptimizedSingleResourceKvrPackageParser {
    /// A package's path, its bytes, or a stream that stands at its first byte.
    using Source = std::variant<std::filesystem::path, ByteView, std::istream*>;
    /// A resource's name or the hash of that name.
    using Key = std::variant<std::string_view, uint32_t>;

    static constexpr size_t kHeaderSize = 13;
    static constexpr size_t kCategoryHeaderSize = 6;
    static constexpr size_t kResourceHeaderSize = 12;
    /// The resource table is scanned through one buffer of this size, 85 records.
    static constexpr size_t kMaxBufferSize = 1020;

    static std::optional<Bytes> TryGetBytes(const Source& source, Key key, KvrFailMessage& failure);
    /// The body decoded from the encoding, as UTF-8 text.
    static std::optional<std::string> TryGetString(const Source& source, Key key, KvrFailMessage& failure,
                                                   KvrTextEncoding encoding = KvrTextEncoding::Utf8);
};

}  // namespace veltrix::net
