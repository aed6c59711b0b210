/*
 * Forwards tween kills and picture decoding to the shared UI and core helpers without keeping any
 * state, and rewrites date-time text itself.
 */
#include "liveops/daily_challenge/model/DailyChallengeUtils.h"

#include <algorithm>

#include "core/textures/DownloadedPictures.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::daily_challenge {

void DailyChallengeUtils::SafeKill(const Tween& sequence, bool complete) {
    ui::UiTweenUtils::SafeKill(sequence, complete);
}

TexturePtr DailyChallengeUtils::ToTexture(ByteView bytes) {
    return core::DownloadedPictures::ToTexture(bytes);
}

TexturePtr DailyChallengeUtils::ToTexturePvr(ByteView bytes, FilterMode filter) {
    return core::DownloadedPictures::ToTexturePvr(bytes, filter);
}

SpritePtr DailyChallengeUtils::ToSprite(ByteView bytes, bool isPvr, float pixelsPerUnit) {
    return core::DownloadedPictures::ToSprite(bytes, isPvr, pixelsPerUnit);
}

SpritePtr DailyChallengeUtils::ToSprite(const TexturePtr& texture, float pixelsPerUnit) {
    return core::DownloadedPictures::ToSprite(texture, pixelsPerUnit);
}

std::string DailyChallengeUtils::ToDateTimeStringNormalized(std::string_view text) {
    std::string normalized(text);
    // Works on a copy, since the view is read-only, and swaps characters one for one, so the
    // length stays the same: "10:20:30" becomes "10_20_30".
    std::ranges::replace(normalized, ':', '_');
    return normalized;
}

}  // namespace veltrix::daily_challenge
