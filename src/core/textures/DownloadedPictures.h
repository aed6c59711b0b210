#pragma once

#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/render/Sprite.h"

namespace veltrix::core {

/// Pictures that live-ops content downloads. Nothing in them is trusted: a picture that does not load is shown as
/// none, or as a 1x1 texture where a caller always needs one.
struct DownloadedPictures {
    /// PNG or JPEG bytes; bytes that do not decode leave the texture at 1x1.
    static TexturePtr ToTexture(ByteView bytes);
    /// A PVR picture with the filter set, or null when it does not load; a `logTag` logs why, under that tag.
    static TexturePtr ToTexturePvr(ByteView bytes, FilterMode filter, std::string_view logTag = {});
    /// The whole texture, pivot at its centre; null without a texture.
    static SpritePtr ToSprite(const TexturePtr& texture, float pixelsPerUnit);
    /// The whole picture; PVR pictures are filtered bilinearly. Null when PVR bytes do not load.
    static SpritePtr ToSprite(ByteView bytes, bool isPvr, float pixelsPerUnit, std::string_view logTag = {});
};

}  // namespace veltrix::core
