/*
 * Checks a parsed PVR image against the engine and the device, then uploads it to a new texture or
 * an existing one. Both `LoadIntoTexture` overloads go through `Validate` first, so a rejected
 * image throws before a texture is created or changed. The format lookup gives an empty result for
 * an unknown format, which the public functions turn into false or an exception.
 */
#include "core/textures/PvrEngineExtensions.h"

#include <bit>

#include <fmt/format.h>

#include "engine/base/Enum.h"
#include "engine/render/Graphics.h"

namespace veltrix::core {

namespace {

std::optional<TextureFormat> FindTextureFormat(const PVRImage& image) {
    // With channel sizes present, the low half spells channel names rather than a format's number.
    if (image.RawHeaderData().channelBits != 0) return std::nullopt;
    switch (image.Format()) {
        case PixelFormat::PVRTC_2bpp_RGB: return TextureFormat::PvrtcRgb2;
        case PixelFormat::PVRTC_2bpp_RGBA: return TextureFormat::PvrtcRgba2;
        case PixelFormat::PVRTC_4bpp_RGB: return TextureFormat::PvrtcRgb4;
        case PixelFormat::PVRTC_4bpp_RGBA: return TextureFormat::PvrtcRgba4;
        case PixelFormat::ETC1: return TextureFormat::Etc1Rgb;
        case PixelFormat::DXT1: return TextureFormat::Dxt1;
        case PixelFormat::DXT5: return TextureFormat::Dxt5;
        case PixelFormat::BC4: return TextureFormat::Bc4;
        case PixelFormat::BC5: return TextureFormat::Bc5;
        case PixelFormat::BC7: return TextureFormat::Bc7;
        case PixelFormat::YUY2: return TextureFormat::Yuy2;
        case PixelFormat::ETC2_RGB: return TextureFormat::Etc2Rgb;
        case PixelFormat::ETC2_RGBA: return TextureFormat::Etc2Rgba8;
        case PixelFormat::ETC2_RGB_A1: return TextureFormat::Etc2RgbA1;
        case PixelFormat::ASTC_4x4: return TextureFormat::Astc4x4;
        case PixelFormat::ASTC_5x5: return TextureFormat::Astc5x5;
        case PixelFormat::ASTC_6x6: return TextureFormat::Astc6x6;
        case PixelFormat::ASTC_8x8: return TextureFormat::Astc8x8;
        case PixelFormat::ASTC_10x10: return TextureFormat::Astc10x10;
        case PixelFormat::ASTC_12x12: return TextureFormat::Astc12x12;
        default: return std::nullopt;
    }
}

// A header count of 0 is read as the base level alone, so the size sum and the new texture have at
// least one level.
int MipCountOf(const PVRImage& image) {
    return static_cast<int>(std::max(image.MipMapCount(), 1u));
}

void CheckSize(const PVRImage& image, TextureFormat format) {
    const uint32_t longSide = std::max(image.Width(), image.Height());
    // Halving the long side down to 1 takes `bit_width` levels: 256x64 may have up to 9, from 256
    // to 1. The limit also keeps the shifts below under 32 bits.
    if (image.Width() == 0 || image.Height() == 0 || longSide > Texture::kMaxSize ||
        image.MipMapCount() > static_cast<uint32_t>(std::bit_width(longSide))) {
        throw PvrException(fmt::format("A PVR texture cannot be {}x{} with {} mip levels", image.Width(),
                                       image.Height(), image.MipMapCount()));
    }
    size_t needed = 0;
    for (int level = 0; level < MipCountOf(image); ++level) {
        // Each side halves on its own and stops at 1, so 8x2 is followed by 4x1, 2x1 and 1x1.
        needed += TextureLevelSize(format, std::max(image.Width() >> level, 1u), std::max(image.Height() >> level, 1u));
    }
    // Bytes beyond the needed size are accepted; only a shortage throws.
    if (const size_t held = image.GetTextureData().size(); held < needed) {
        throw PvrException(fmt::format("The PVR texture needs {} bytes but the file holds {}", needed, held));
    }
}

// The order matters: the other header fields can be read only once the byte order is known to
// match, and the size check needs the format to work out the bytes of a level.
TextureFormat Validate(const PVRImage& image) {
    if (!image.EndianMatch()) throw PvrException("Not a little-endian PVR version 3 file");
    const TextureFormat format = GetTextureFormat(image);
    // Without a current `Graphics` there is no device to ask, and the format passes on the lookup
    // alone.
    if (const Graphics* graphics = Graphics::Current(); graphics && !graphics->Supports(format)) {
        throw PvrException("This device cannot show the PixelFormat " + EnumName(image.Format()));
    }
    CheckSize(image, format);
    return format;
}

void Upload(const PVRImage& image, Texture& texture) {
    texture.LoadRawData(image.GetTextureData());
    texture.SetFilter(FilterMode::Bilinear);
}

}  // namespace

bool IsValidTextureFormat(const PVRImage& image) {
    return FindTextureFormat(image).has_value();
}

TextureFormat GetTextureFormat(const PVRImage& image) {
    if (const std::optional<TextureFormat> format = FindTextureFormat(image)) return *format;
    throw PvrException("Unsupported PixelFormat! " + EnumName(image.Format()));
}

TexturePtr LoadIntoTexture(const PVRImage& image) {
    const TextureFormat format = Validate(image);
    TexturePtr texture = Texture::Create(image.Width(), image.Height(), format, MipCountOf(image), image.IsLinear());
    Upload(image, *texture);
    return texture;
}

void LoadIntoTexture(const PVRImage& image, Texture& texture) {
    const TextureFormat format = Validate(image);
    // The texture may have fewer mip levels than the image but not more, since the file would have
    // no data for the extra ones: an image with 4 levels is accepted for a texture with 1, and
    // refused for one with 5.
    if (texture.Format() != format || texture.Size() != Vec2(image.Width(), image.Height()) ||
        texture.MipCount() > MipCountOf(image)) {
        throw PvrException("The texture does not have the PVR image's size and format");
    }
    Upload(image, texture);
}

}  // namespace veltrix::core
