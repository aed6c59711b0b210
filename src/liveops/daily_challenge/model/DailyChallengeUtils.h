#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"

namespace veltrix::daily_challenge {

/// Tween and picture helpers of the module's screens.
struct DailyChallengeUtils {
    /// Kills the sequence, completing it first when asked, only while it runs.
    static void SafeKill(const Tween& sequence, bool complete);
    /// PNG or JPEG bytes; bytes that do not decode leave the texture at 1×1.
    static TexturePtr ToTexture(ByteView bytes);
    /// A PVR version 3 picture, or null when it does not decode.
    static TexturePtr ToTexturePvr(ByteView bytes, FilterMode filter);
    /// The whole picture, pivot at its centre. PVR bytes that do not decode give null.
    static SpritePtr ToSprite(ByteView bytes, bool isPvr, float pixelsPerUnit);
    static SpritePtr ToSprite(const TexturePtr& texture, float pixelsPerUnit);
    /// Every ":" as "_", for names made of a date and time.
    static std::string ToDateTimeStringNormalized(std::string_view text);
};

}  // namespace veltrix::daily_challenge
