#pragma once

#include <stdexcept>

#include "core/textures/PixelFormat.h"
#include "engine/base/Bytes.h"

namespace veltrix::core {

/// A PVR file that is malformed, or that cannot be shown on this device.
class PvrException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TextureFlags : uint32_t { No_Flag = 0, Pre_Multiplied = 2 };

enum class ChannelType : uint32_t {
    UByte_Norm,
    SByte_Norm,
    UByte,
    SByte,
    UShort_Norm,
    Short_Norm,
    UShort,
    Short,
    UInt_Norm,
    Int_Norm,
    UInt,
    Int,
    Float,
};

/// The first 52 bytes of a PVR version 3 file.
struct PVRHeader {
    uint32_t version = 0;
    TextureFlags flags{};
    PixelFormat pixelFormat{};
    /// The high half of the format field: the bits of each channel of an uncompressed format.
    uint32_t channelBits = 0;
    uint32_t colorSpace = 0;
    ChannelType channelType{};
    uint32_t height = 0;
    uint32_t width = 0;
    uint32_t depth = 0;
    uint32_t numSurfaces = 0;
    uint32_t numFaces = 0;
    uint32_t mipMapCount = 0;
    uint32_t metaDataSize = 0;
};

/// A PVR version 3 file: a header, metadata, then the texture data of every mip level.
class PVRImage {
public:
    static constexpr uint32_t kHeaderVersion = 0x03525650;
    static constexpr size_t kHeaderSize = 52;

    /// Throws `PvrException` when the bytes are too few for a header.
    explicit PVRImage(Bytes rawData);

    /// Whether the magic is there, in either byte order.
    bool IsValid() const;
    bool EndianMatch() const { return _header.version == kHeaderVersion; }

    const PVRHeader& RawHeaderData() const { return _header; }
    PixelFormat Format() const { return _header.pixelFormat; }
    bool IsLinear() const { return _header.colorSpace == 0; }
    uint32_t Width() const { return _header.width; }
    uint32_t Height() const { return _header.height; }
    uint32_t MipMapCount() const { return _header.mipMapCount; }

    size_t MetaDataOffset() const { return kHeaderSize; }
    size_t TextureDataOffset() const { return kHeaderSize + _header.metaDataSize; }
    /// Views of the held bytes. They throw `PvrException` when the metadata runs past the end of the file.
    ByteView GetMetaData() const;
    /// Copies the metadata to the start of the buffer, which must hold it.
    void GetMetaData(std::span<uint8_t> buffer) const;
    ByteView GetTextureData() const;
    /// Fills the buffer from the start of the texture data.
    void GetRGBData(std::span<uint8_t> buffer) const;

private:
    Bytes _rawData;
    PVRHeader _header;
};

}  // namespace veltrix::core
