#pragma once

#include "core/textures/PVRImage.h"
#include "engine/render/Texture.h"

namespace veltrix::core {

/// Whether the engine knows the image's format.
bool IsValidTextureFormat(const PVRImage& image);
/// Throws `PvrException` for a format that it does not know.
TextureFormat GetTextureFormat(const PVRImage& image);

/// A new, bilinear texture. Files are downloaded, so nothing in them is trusted: a wrong magic, a format that the
/// device lacks, or data that does not cover the declared size throws `PvrException` before anything is allocated.
TexturePtr LoadIntoTexture(const PVRImage& image);
/// Fills an existing texture, which must have the image's size and format.
void LoadIntoTexture(const PVRImage& image, Texture& texture);

}  // namespace veltrix::core
