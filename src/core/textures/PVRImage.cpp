/*
 * Holds a PVR file's bytes beside a copy of its header, and finds the metadata and texture data
 * from the size that the header declares. Both kinds of data are reached through one bounds check,
 * in the `GetMetaData` that returns a view.
 */
#include "core/textures/PVRImage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace veltrix::core {

namespace {

// `kHeaderVersion` with its four bytes reversed.
constexpr uint32_t kBadEndianess = 0x50565203;

// The constructor copies file bytes straight over the struct, so its layout and byte order must
// match the file's.
static_assert(sizeof(PVRHeader) == PVRImage::kHeaderSize && std::endian::native == std::endian::little);

}  // namespace

PVRImage::PVRImage(Bytes rawData) : _rawData(std::move(rawData)) {
    if (_rawData.size() < kHeaderSize) throw PvrException("The PVR file is shorter than its header");
    std::memcpy(&_header, _rawData.data(), kHeaderSize);
}

bool PVRImage::IsValid() const {
    return EndianMatch() || _header.version == kBadEndianess;
}

ByteView PVRImage::GetMetaData() const {
    if (TextureDataOffset() > _rawData.size()) throw PvrException("The PVR metadata runs past the end of the file");
    return ByteView(_rawData).subspan(MetaDataOffset(), _header.metaDataSize);
}

void PVRImage::GetMetaData(std::span<uint8_t> buffer) const {
    const ByteView data = GetMetaData();
    if (buffer.size() < data.size()) throw PvrException("The buffer is shorter than the PVR metadata");
    std::ranges::copy(data, buffer.begin());
}

ByteView PVRImage::GetTextureData() const {
    // `GetMetaData` throws before the offset can pass the end; 20 bytes of metadata put the
    // texture data at 72.
    return ByteView(_rawData).subspan(MetaDataOffset() + GetMetaData().size());
}

void PVRImage::GetRGBData(std::span<uint8_t> buffer) const {
    const ByteView data = GetTextureData();
    if (buffer.size() > data.size()) throw PvrException("The PVR texture data is shorter than the buffer");
    std::copy_n(data.begin(), buffer.size(), buffer.begin());
}

}  // namespace veltrix::core
