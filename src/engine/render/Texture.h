#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace veltrix::engine {

enum class TextureFormat {
    Rgba32,
    PvrtcRgb2,
    PvrtcRgba2,
    PvrtcRgb4,
    PvrtcRgba4,
    Etc1Rgb,
    Dxt1,
    Dxt5,
    Bc4,
    Bc5,
    Bc7,
    Yuy2,
    Etc2Rgb,
    Etc2Rgba8,
    Etc2RgbA1,
    Astc4x4,
    Astc5x5,
    Astc6x6,
    Astc8x8,
    Astc10x10,
    Astc12x12,
};

/// `Trilinear` also makes the mip levels of an RGBA texture that has none, so it stays smooth when shown small.
enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

/// The bytes that one mip level of that size takes.
size_t TextureLevelSize(TextureFormat format, int width, int height);

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. UV (0, 0) is its bottom left. It reaches the GPU when first drawn, so it can be made
/// and used without one.
class Texture {
public:
    static constexpr int kMaxSize = 8192;

    /// A transparent texture, to be filled by `SetPixels` or `LoadRawData`. Throws on a size outside 1..kMaxSize.
    static TexturePtr Create(int width, int height, TextureFormat format = TextureFormat::Rgba32, int mipCount = 1,
                             bool isLinear = false);
    static TexturePtr Create(const Bitmap& bitmap);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    TextureFormat Format() const { return _format; }
    int MipCount() const { return _mipCount; }
    bool IsLinear() const { return _isLinear; }
    FilterMode Filter() const { return _filter; }
    void SetFilter(FilterMode filter);
    WrapMode Wrap() const { return _wrap; }
    void SetWrap(WrapMode wrap);

    /// Replaces the content by every mip level's bytes, as they are: straight alpha, first row at v = 0.
    /// Throws `std::invalid_argument` when there are too few.
    void LoadRawData(std::span<const uint8_t> bytes);
    /// Copies the bitmap into an RGBA texture, its bottom left at (x, y). Throws when it does not fit.
    void SetPixels(const Bitmap& bitmap, int x = 0, int y = 0);
    /// Like `SetPixels`, into an area that nothing has been drawn from, so what was drawn from the rest stays right.
    /// A texture filled only this way, such as an atlas page, keeps no copy of its whole picture: each addition waits
    /// in `Patches` until the device has taken it.
    void AddPixels(const Bitmap& bitmap, int x, int y);
    /// Part of an RGBA texture, its bottom left at (x, y); empty for compressed formats and render textures, and,
    /// where the texture keeps no copy, for anything but a part of an addition that the device has yet to take.
    Bitmap GetPixels(int x, int y, int width, int height) const;

    /// Rows [first, end) of level 0.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    /// Pixels as `Data` holds them, premultiplied, first row at the bottom.
    struct Patch {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> bytes;
    };

    /// What devices upload; empty while nothing was written, or where the texture keeps no copy.
    std::span<const uint8_t> Data() const { return {_data.get(), _dataSize}; }
    /// Whether the picture lies only on the device, which takes each addition from `Patches`.
    bool KeepsNoCopy() const { return _keepsNoCopy; }
    /// The additions since the device last took them, in order.
    std::vector<Patch> TakePatches() { return std::exchange(_patches, {}); }
    bool IsPremultiplied() const { return _format == TextureFormat::Rgba32; }
    /// Grows whenever the picture changes.
    uint32_t Version() const { return _version; }
    /// Grows when what was drawn from the texture may look different: not when `AddPixels` fills an unused area.
    uint32_t RedrawVersion() const { return _redrawVersion; }
    /// The rows written since the last call.
    Rows TakeChangedRows() { return std::exchange(_changedRows, {}); }

protected:
    Texture(int width, int height, TextureFormat format, int mipCount, bool isLinear);
    void MarkChanged() {
        ++_version;
        ++_redrawVersion;
    }

private:
    void AllocateData();
    void WritePixels(const Bitmap& bitmap, int x, int y);
    bool Holds(int x, int y, int width, int height) const;

    std::string _name;
    int _width;
    int _height;
    TextureFormat _format;
    int _mipCount;
    bool _isLinear;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Clamp;
    std::unique_ptr<uint8_t, decltype(&std::free)> _data{nullptr, &std::free};
    size_t _dataSize = 0;
    bool _keepsNoCopy = false;
    std::vector<Patch> _patches;
    Rows _changedRows;
    uint32_t _version = 1;
    uint32_t _redrawVersion = 1;
};

/// A rectangle of a texture, in UV coordinates.
struct TextureRegion {
    TexturePtr texture;
    Rect uv{0, 0, 1, 1};
};

}  // namespace veltrix::engine
