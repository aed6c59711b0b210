/*
 * Copies textures to the GPU and keeps those copies up to date. UploadedTexture::Bind compares
 * versions and, after a change, sends added patches, changed rows or all levels, whichever suits
 * the texture; sampling state follows. Storage that has only received patches can pass through
 * SpareStorage to another texture of the same size, which clears it before use. Apart from that
 * store, the functions work on whatever texture is bound to the active unit, so binding comes
 * first.
 */
#include "engine/render/gl/GlTextures.h"

#include <algorithm>

#include <GLES2/gl2ext.h>
#include <fmt/format.h>

#include "engine/base/Problems.h"

namespace veltrix::engine::gl {
namespace {

// GL_NONE marks the formats that are sent as plain RGBA, which CanUpload therefore accepts without
// a trial.
GLenum CompressedFormatOf(TextureFormat format) {
    using enum TextureFormat;
    switch (format) {
        case PvrtcRgb2: return GL_COMPRESSED_RGB_PVRTC_2BPPV1_IMG;
        case PvrtcRgba2: return GL_COMPRESSED_RGBA_PVRTC_2BPPV1_IMG;
        case PvrtcRgb4: return GL_COMPRESSED_RGB_PVRTC_4BPPV1_IMG;
        case PvrtcRgba4: return GL_COMPRESSED_RGBA_PVRTC_4BPPV1_IMG;
        case Dxt1: return GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
        case Dxt5: return GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
        case Bc4: return GL_COMPRESSED_RED_RGTC1_EXT;
        case Bc5: return GL_COMPRESSED_RED_GREEN_RGTC2_EXT;
        case Bc7: return GL_COMPRESSED_RGBA_BPTC_UNORM_EXT;
        // ETC2 reads ETC1 data, and every context has it.
        case Etc1Rgb:
        case Etc2Rgb: return GL_COMPRESSED_RGB8_ETC2;
        case Etc2Rgba8: return GL_COMPRESSED_RGBA8_ETC2_EAC;
        case Etc2RgbA1: return GL_COMPRESSED_RGB8_PUNCHTHROUGH_ALPHA1_ETC2;
        case Astc4x4: return GL_COMPRESSED_RGBA_ASTC_4x4_KHR;
        case Astc5x5: return GL_COMPRESSED_RGBA_ASTC_5x5_KHR;
        case Astc6x6: return GL_COMPRESSED_RGBA_ASTC_6x6_KHR;
        case Astc8x8: return GL_COMPRESSED_RGBA_ASTC_8x8_KHR;
        case Astc10x10: return GL_COMPRESSED_RGBA_ASTC_10x10_KHR;
        case Astc12x12: return GL_COMPRESSED_RGBA_ASTC_12x12_KHR;
        case Rgba32:
        case Yuy2: break;
    }
    return GL_NONE;
}

/// BT.601; each pair of pixels is stored as Y0 U Y1 V.
std::vector<Color32> ConvertYuy2(const uint8_t* data, int width, int height) {
    std::vector<Color32> pixels;
    const size_t stride = TextureLevelSize(TextureFormat::Yuy2, width, 1);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Two pixels share four bytes. For x = 5 the pair starts at byte 8 of the row, its
            // luma is byte 10, and U and V are bytes 9 and 11.
            const uint8_t* pair = data + y * stride + x / 2 * 4;
            // Video range is stretched to full range: luma 16 to 235 becomes 0 to 1, and chroma 16
            // to 240 becomes -0.5 to 0.5.
            const float luma = (pair[x % 2 * 2] - 16) / 219.0f;
            const float u = (pair[1] - 128) / 224.0f;
            const float v = (pair[3] - 128) / 224.0f;
            pixels.push_back(Color{luma + 1.402f * v, luma - 0.344f * u - 0.714f * v, luma + 1.772f * u});
        }
    }
    return pixels;
}

size_t UploadRgba(int level, int width, int height, const void* pixels) {
    // With null pixels this only makes the storage.
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return static_cast<size_t>(width) * height * 4;
}

/// Clears the bound texture's storage, as fresh storage is: pictures drawn small read a little past their edges, and
/// with a page's old pixels left there, thin confetti on the win screen showed them.
void ClearRgba(Vec2Int size) {
    // Clearing in strips keeps the block of zeros small: a page of 2048 by 2048 needs 512 KB for
    // 64 rows instead of 16 MB. The last strip is cut to the rows that remain.
    constexpr int kRows = 64;
    const std::vector<uint8_t> clear(size_t{4} * size.x * std::min(kRows, size.y));
    for (int y = 0; y < size.y; y += kRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, std::min(kRows, size.y - y), GL_RGBA, GL_UNSIGNED_BYTE,
                        clear.data());
    }
}

/// Adds the bytes of storage that it allocates to `allocated`.
bool UploadLevels(const Texture& texture, size_t& allocated) {
    // Reading the error clears it, so the one read below is this upload's.
    glGetError();
    const uint8_t* data = texture.Data().data();
    for (int level = 0; level < texture.MipCount(); ++level) {
        // Each level halves both sides but never below one pixel: level 7 of a 256 by 64 texture
        // is 2 by 1.
        const int width = std::max(texture.Width() >> level, 1);
        const int height = std::max(texture.Height() >> level, 1);
        const size_t size = TextureLevelSize(texture.Format(), width, height);
        if (texture.Format() == TextureFormat::Rgba32) {
            allocated += UploadRgba(level, width, height, data);
        } else if (texture.Format() == TextureFormat::Yuy2) {
            allocated += UploadRgba(level, width, height, ConvertYuy2(data, width, height).data());
        } else {
            glCompressedTexImage2D(GL_TEXTURE_2D, level, CompressedFormatOf(texture.Format()), width, height, 0,
                                   static_cast<GLsizei>(size), data);
            allocated += size;
        }
        // Levels lie one after another in the source format, so the step is the source size even
        // where YUY2 was expanded to four bytes a pixel.
        data += size;
    }
    // GL holds an error until it is read, so one check covers all levels.
    if (glGetError() == GL_NO_ERROR) return true;
    Problems::Report(fmt::format("This GPU cannot show texture '{}'", texture.Name()));
    return false;
}

}  // namespace

void SpareStorage::Keep(GlTexture texture, Vec2Int size) {
    _spares.push_back({std::move(texture), size});
}

std::optional<GlTexture> SpareStorage::Take(Vec2Int size) {
    // Only an exact match will do, as the taker sends its patches without allocating anew.
    const auto spare = std::ranges::find(_spares, size, &Spare::size);
    if (spare == _spares.end()) return std::nullopt;
    // Moved out first, so that erasing the entry deletes no GL texture.
    GlTexture taken = std::move(spare->texture);
    _spares.erase(spare);
    return taken;
}

size_t UploadedTexture::Bind(Texture& texture, SpareStorage& spares) {
    const bool isPlain = texture.Format() == TextureFormat::Rgba32 && texture.MipCount() == 1;
    const Vec2Int size{texture.Width(), texture.Height()};
    size_t allocated = 0;
    // Only a texture that has no GL name yet takes a spare. Marking it as having data makes the
    // patch path below skip its allocation.
    if (texture.KeepsNoCopy() && isPlain && !_texture.Exists()) {
        if (std::optional<GlTexture> spare = spares.Take(size)) {
            _texture = std::move(*spare);
            _hasData = true;
            glBindTexture(GL_TEXTURE_2D, _texture.Name());
            ClearRgba(size);
        }
    }
    glBindTexture(GL_TEXTURE_2D, _texture.Name());
    // The version is stored and compared in one step; an unchanged texture is merely bound.
    if (std::exchange(_version, texture.Version()) == texture.Version()) return allocated;

    if (texture.KeepsNoCopy()) {
        // Only the additions are sent, each to its place; what lies between them stays clear.
        if (!std::exchange(_hasData, true)) allocated += UploadRgba(0, size.x, size.y, nullptr);
        if (isPlain) _blankSize = size;
        for (const Texture::Patch& patch : texture.TakePatches()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            patch.bytes.data());
        }
    } else if (const auto [first, end] = texture.TakeChangedRows(); _hasData && isPlain) {
        // The rows run from `first` up to but not including `end`: for width 256, first 10 and end
        // 12, two rows go out from byte 10240. The storage now holds more than patches, so it can
        // no longer be handed on.
        _blankSize.reset();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture.Data().data() + static_cast<size_t>(first) * texture.Width() * 4);
    } else {
        _blankSize.reset();
        // Missing data or a refused upload leaves this false, so the pixel below stands in and the
        // next version tries the full upload again.
        _hasData = !texture.Data().empty() && UploadLevels(texture, allocated);
    }

    const bool makesMips = _hasData && isPlain && texture.Filter() == FilterMode::Trilinear;
    if (!_hasData) {
        // One transparent pixel keeps the texture complete, so it draws as nothing.
        const Color32 transparent = Color::Clear();
        allocated += UploadRgba(0, 1, 1, &transparent);
    } else if (makesMips) {
        // Smaller levels are storage of their own.
        glGenerateMipmap(GL_TEXTURE_2D);
        // Storage with extra levels would not match what a taker of a spare expects.
        _blankSize.reset();
    } else if (texture.MipCount() > 1) {
        // GL by default expects levels down to 1 by 1, and a texture lacking some reads as black
        // under a mipmap filter. With four levels the last index is 3.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.MipCount() - 1);
    }
    ApplySampling(texture, makesMips || (_hasData && texture.MipCount() > 1));
    return allocated;
}

void UploadedTexture::LeaveTo(SpareStorage& spares) {
    // Afterwards this object owns no name, so destroying it leaves the storage alone.
    if (_blankSize && _texture.Exists()) spares.Keep(std::move(_texture), *_blankSize);
}

bool CanUpload(TextureFormat format) {
    if (CompressedFormatOf(format) == GL_NONE) return true;
    // Drivers need not list every format that they take, so try one.
    constexpr int side = 16;
    const std::vector<uint8_t> blank(TextureLevelSize(format, side, side));
    GLint previous = 0;
    // The caller's binding is put back before returning, so a trial can run between other texture
    // work.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GlTexture probe;
    glBindTexture(GL_TEXTURE_2D, probe.Name());
    // Drops any earlier error, which would otherwise count against this format.
    glGetError();
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, CompressedFormatOf(format), side, side, 0,
                           static_cast<GLsizei>(blank.size()), blank.data());
    const bool isTaken = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, previous);
    return isTaken;
}

void ApplySampling(const Texture& texture, bool hasMips) {
    const GLint magnify = texture.Filter() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint minify = magnify;
    // Mipmap filters are chosen only when the levels exist, since without them the texture would
    // be incomplete. Trilinear then falls back to plain linear, and Point reads the base level in
    // either case.
    if (hasMips && texture.Filter() == FilterMode::Bilinear) minify = GL_LINEAR_MIPMAP_NEAREST;
    if (hasMips && texture.Filter() == FilterMode::Trilinear) minify = GL_LINEAR_MIPMAP_LINEAR;
    const GLint wrap = texture.Wrap() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace veltrix::engine::gl
