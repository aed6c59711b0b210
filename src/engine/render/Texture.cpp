/*
 * Keeps a texture's pixels in memory, premultiplied for RGBA, and records what has changed since
 * they were last taken up. Writes go either into one full copy with a range of changed rows, or,
 * once pixels are added to a texture that has no copy yet, into a list of separate patches. Rows
 * are stored from the bottom while bitmaps run from the top, so writing and reading bitmaps both
 * flip them. Loading raw data replaces everything and returns the texture to the full copy.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

namespace veltrix::engine {
namespace {

// Enough to take a side of 8192 down to 1, as 8192 >> 13 is 1.
constexpr int kMaxMipCount = 14;

struct Block {
    int width;
    int height;
    int bytes;
    // The PVRTC formats take at least two blocks each way, however small the level.
    int minimumCount = 1;
};

Block BlockOf(TextureFormat format) {
    using enum TextureFormat;
    switch (format) {
        case Rgba32: return {1, 1, 4};
        case Yuy2: return {2, 1, 4};
        case PvrtcRgb2:
        case PvrtcRgba2: return {8, 4, 8, 2};
        case PvrtcRgb4:
        case PvrtcRgba4: return {4, 4, 8, 2};
        case Etc1Rgb:
        case Dxt1:
        case Bc4:
        case Etc2Rgb:
        case Etc2RgbA1: return {4, 4, 8};
        case Dxt5:
        case Bc5:
        case Bc7:
        case Etc2Rgba8:
        case Astc4x4: return {4, 4, 16};
        case Astc5x5: return {5, 5, 16};
        case Astc6x6: return {6, 6, 16};
        case Astc8x8: return {8, 8, 16};
        case Astc10x10: return {10, 10, 16};
        case Astc12x12: return {12, 12, 16};
    }
    throw std::invalid_argument("Unknown texture format");
}

// Adding 127 before the division rounds to the nearest: 200 at alpha 128 becomes 25727 / 255,
// which is 100. The byte count must be a multiple of 4.
void CopyPremultiplied(uint8_t* destination, const void* source, size_t byteCount) {
    std::memcpy(destination, source, byteCount);
    for (uint8_t* pixel = destination; pixel < destination + byteCount; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

}  // namespace

// Partial blocks count as whole ones: 10x5 in Etc2Rgba8 takes 3 by 2 blocks of 16 bytes, so 96. A
// 4x4 level in PvrtcRgba4 is raised to 2 by 2 blocks, so 32.
size_t TextureLevelSize(TextureFormat format, int width, int height) {
    const Block block = BlockOf(format);
    const size_t across = std::max((width + block.width - 1) / block.width, block.minimumCount);
    const size_t down = std::max((height + block.height - 1) / block.height, block.minimumCount);
    return across * down * block.bytes;
}

Texture::Texture(int width, int height, TextureFormat format, int mipCount, bool isLinear)
    : _width(width),
      _height(height),
      _format(format),
      _mipCount(std::clamp(mipCount, 1, kMaxMipCount)),
      _isLinear(isLinear) {
    // This must come before the mip count is trimmed, since that loop ends only if one side is at
    // least 1. A 256x64 texture asked for 14 levels keeps 9, because 256 >> 8 is 1.
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
        throw std::invalid_argument(fmt::format("A texture cannot be {}x{}", width, height));
    }
    while (std::max(width, height) >> (_mipCount - 1) == 0) --_mipCount;
}

TexturePtr Texture::Create(int width, int height, TextureFormat format, int mipCount, bool isLinear) {
    return TexturePtr(new Texture(width, height, format, mipCount, isLinear));
}

TexturePtr Texture::Create(const Bitmap& bitmap) {
    TexturePtr texture = Create(bitmap.width, bitmap.height);
    texture->SetPixels(bitmap);
    return texture;
}

void Texture::SetFilter(FilterMode filter) {
    if (std::exchange(_filter, filter) != filter) MarkChanged();
}

void Texture::SetWrap(WrapMode wrap) {
    if (std::exchange(_wrap, wrap) != wrap) MarkChanged();
}

// The levels lie one after another, largest first: 4x4 RGBA with three levels takes 64 + 16 + 4 =
// 84 bytes.
void Texture::AllocateData() {
    _dataSize = 0;
    for (int level = 0; level < _mipCount; ++level) {
        _dataSize += TextureLevelSize(_format, std::max(_width >> level, 1), std::max(_height >> level, 1));
    }
    // The system zeroes such memory only when it is touched, so a mostly empty atlas page costs next to nothing.
    _data.reset(static_cast<uint8_t*>(std::calloc(_dataSize, 1)));
    if (!_data) throw std::bad_alloc();
}

void Texture::LoadRawData(std::span<const uint8_t> bytes) {
    // The whole picture is replaced, and kept.
    _keepsNoCopy = false;
    _patches.clear();
    if (!_data) AllocateData();
    // Bytes beyond the size of all levels are ignored; fewer are refused before the copy could
    // read past their end.
    if (bytes.size() < _dataSize) {
        throw std::invalid_argument(fmt::format("The texture needs {} bytes but got {}", _dataSize, bytes.size()));
    }
    // Rows are taken in the order given, without the flip that bitmaps get, and every mip level is
    // premultiplied.
    if (_format == TextureFormat::Rgba32) {
        CopyPremultiplied(_data.get(), bytes.data(), _dataSize);
    } else {
        std::memcpy(_data.get(), bytes.data(), _dataSize);
    }
    _changedRows = {0, _height};
    MarkChanged();
}

bool Texture::Holds(int x, int y, int width, int height) const {
    return _format == TextureFormat::Rgba32 && x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= _width &&
           y + height <= _height;
}

// Unlike `AddPixels`, this also raises the redraw version, as it may replace pixels already shown.
void Texture::SetPixels(const Bitmap& bitmap, int x, int y) {
    WritePixels(bitmap, x, y);
    if (!bitmap.IsEmpty()) ++_redrawVersion;
}

void Texture::AddPixels(const Bitmap& bitmap, int x, int y) {
    // An atlas page is shown from the device's copy alone; a copy here too would double what its pictures take.
    if (!_data) _keepsNoCopy = true;
    WritePixels(bitmap, x, y);
}

void Texture::WritePixels(const Bitmap& bitmap, int x, int y) {
    if (!Holds(x, y, bitmap.width, bitmap.height)) throw std::invalid_argument("The bitmap does not fit the texture");
    if (bitmap.IsEmpty()) return;
    if (_keepsNoCopy) {
        // Rows are packed without gaps, so a patch's stride is its own width, not the texture's.
        // The range of changed rows plays no part here.
        Patch& patch = _patches.emplace_back(x, y, bitmap.width, bitmap.height);
        const size_t rowBytes = bitmap.width * sizeof(Color32);
        patch.bytes.resize(rowBytes * bitmap.height);
        for (int row = 0; row < bitmap.height; ++row) {
            CopyPremultiplied(&patch.bytes[row * rowBytes], &bitmap.At(0, bitmap.height - 1 - row), rowBytes);
        }
        ++_version;
        return;
    }
    if (!_data) AllocateData();
    for (int row = 0; row < bitmap.height; ++row) {
        uint8_t* destination = _data.get() + (static_cast<size_t>(y + row) * _width + x) * 4;
        CopyPremultiplied(destination, &bitmap.At(0, bitmap.height - 1 - row), bitmap.width * sizeof(Color32));
    }
    // The range excludes its end, and equal ends mean that nothing has changed. Rows 10 to 20 and
    // then 40 to 50 merge into 10 to 50; a clean range must not lend its start, or an empty one at
    // 0 would pull in every row below.
    const bool wasClean = _changedRows.first == _changedRows.end;
    _changedRows = {wasClean ? y : std::min(y, _changedRows.first), std::max(y + bitmap.height, _changedRows.end)};
    ++_version;
}

Bitmap Texture::GetPixels(int x, int y, int width, int height) const {
    if (!Holds(x, y, width, height)) return {};
    // Where the pixels lie, and the texel at their start.
    const uint8_t* pixels = _data.get();
    Vec2Int origin{0, 0};
    int stride = _width;
    if (_keepsNoCopy) {
        const auto holder = std::ranges::find_if(_patches, [&](const Patch& patch) {
            return x >= patch.x && y >= patch.y && x + width <= patch.x + patch.width &&
                   y + height <= patch.y + patch.height;
        });
        // One patch must hold the whole rectangle; one that spans two comes back empty, even if
        // together they cover it.
        if (holder == _patches.end()) return {};
        pixels = holder->bytes.data();
        origin = {holder->x, holder->y};
        stride = holder->width;
    }
    if (!pixels) return {};
    Bitmap bitmap(width, height);
    for (int row = 0; row < height; ++row) {
        // In a patch at (8, 4) that is 16 wide, reading from (10, 5) starts at (1 * 16 + 2) * 4 =
        // 72 bytes.
        const uint8_t* source = pixels + (static_cast<size_t>(y + row - origin.y) * stride + x - origin.x) * 4;
        for (int column = 0; column < width; ++column, source += 4) {
            bitmap.At(column, height - 1 - row) = Color32(source[0], source[1], source[2], source[3]).Unpremultiplied();
        }
    }
    return bitmap;
}

}  // namespace veltrix::engine
