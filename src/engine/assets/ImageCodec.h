#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace veltrix::engine {

/// The picture in PNG or JPEG bytes; nothing for anything else, or for one too large to be a texture.
std::optional<Bitmap> DecodeImage(std::span<const uint8_t> bytes);
/// As `DecodeImage`, but a texture or null.
TexturePtr DecodeTexture(std::span<const uint8_t> bytes);

/// Draws an SVG document as large as fits the size, keeping its proportions.
std::optional<Bitmap> RasterizeSvg(std::string_view svg, int width, int height);

/// These throw `std::runtime_error` on failure.
std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace veltrix::engine
