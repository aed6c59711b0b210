#include "liveops/daily_challenge/model/DailyChallengeUtils.h"

#include <algorithm>

#include "core/textures/PvrEngineExtensions.h"
#include "engine/assets/ImageCodec.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::daily_challenge {

void DailyChallengeUtils::SafeKill(const Tween& sequence, bool complete) {
    ui::UiTweenUtils::SafeKill(sequence, complete);
}

TexturePtr DailyChallengeUtils::ToTexture(ByteView bytes) {
    if (TexturePtr texture = DecodeTexture(bytes)) return texture;
    return Texture::Create(1, 1);
}

TexturePtr DailyChallengeUtils::ToTexturePvr(ByteView bytes, FilterMode filter) {
    try {
        TexturePtr texture = core::LoadIntoTexture(core::PVRImage(Bytes(bytes.begin(), bytes.end())));
        texture->SetFilter(filter);
        return texture;
    } catch (const std::exception&) {
        // Downloaded pictures are not trusted; the caller shows none.
        return nullptr;
    }
}

SpritePtr DailyChallengeUtils::ToSprite(ByteView bytes, bool isPvr, float pixelsPerUnit) {
    return ToSprite(isPvr ? ToTexturePvr(bytes, FilterMode::Bilinear) : ToTexture(bytes), pixelsPerUnit);
}

SpritePtr DailyChallengeUtils::ToSprite(const TexturePtr& texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    return Sprite::Create(texture, {.pivot = {0.5f, 0.5f}, .pixelsPerUnit = pixelsPerUnit});
}

std::string DailyChallengeUtils::ToDateTimeStringNormalized(std::string_view text) {
    std::string normalized(text);
    std::ranges::replace(normalized, ':', '_');
    return normalized;
}

}  // namespace veltrix::daily_challenge
