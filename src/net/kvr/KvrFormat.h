#pragma once

#include <bit>
#include <cstdint>

// A package is a file header, a category table, a resource table and the bodies: little-endian, with no padding.

namespace veltrix::net {

constexpr uint16_t kKvrResourceDefinition = 2020;
constexpr uint16_t kKvrFormatVersion = 1000;

/// How a text resource's bytes are read: the packer writes UTF-8; UTF-16 is little-endian.
enum class KvrTextEncoding : uint8_t { Utf8, Utf16 };

enum class KVRDataType : uint8_t {
    Uncompressed = 1,
    /// Each body is a gzip member of its own.
    Compressed = 2,
};

#pragma pack(push, 1)

struct KVRFileHeader {
    uint16_t resourceDefinition = kKvrResourceDefinition;
    uint16_t formatVersion = kKvrFormatVersion;
    KVRDataType dataType = KVRDataType::Uncompressed;
    uint32_t categoriesCount = 0;
    uint32_t resourcesCount = 0;
};

struct KVRCategoryHeader {
    uint32_t hashName = 0;
    uint16_t count = 0;
};

struct KVRResourceHeader {
    uint32_t hashName = 0;
    /// Counted from the first byte after the resource table.
    uint32_t offset = 0;
    /// The size that the caller receives, so the inflated size in a compressed package.
    uint32_t length = 0;
};

#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "records are copied straight from the file");
static_assert(sizeof(KVRFileHeader) == 13 && sizeof(KVRCategoryHeader) == 6 && sizeof(KVRResourceHeader) == 12);

}  // namespace veltrix::net
