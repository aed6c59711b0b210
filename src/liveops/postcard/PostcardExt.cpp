#include "liveops/postcard/PostcardExt.h"

#include <fmt/format.h>

#include "core/textures/PvrEngineExtensions.h"
#include "engine/assets/ImageCodec.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "liveops/events/types/EventConfigValidation.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardStorage.h"

namespace veltrix::postcard {

bool MasterConfigEventExt::ValidatePostcard(const events::MasterConfigEvent* config) {
    return events::IsValidFourPackagesConfig(config, PostcardIdentity());
}

bool MasterConfigEventExt::IsPackageValid(const events::MasterConfigEvent& config, events::EventPackageType type) {
    if (config.FindPackage(type)) return true;
    HandleException("packages", fmt::format("{} package null. ev id: {}", EnumName(type), config.meta.eventId));
    return false;
}

void MasterConfigEventExt::HandleException(std::string_view subject, std::string_view message) {
    PostcardAnalytics::HandledException("config", subject, message, events::ExceptionReason::invalid_value);
}

TexturePtr PostcardEventExt::ToTexture(ByteView bytes) {
    if (TexturePtr texture = DecodeTexture(bytes)) return texture;
    return Texture::Create(1, 1);
}

TexturePtr PostcardEventExt::ToTexturePvr(ByteView bytes, FilterMode filter) {
    try {
        TexturePtr texture = core::LoadIntoTexture(core::PVRImage(Bytes(bytes.begin(), bytes.end())));
        if (texture) texture->SetFilter(filter);
        return texture;
    } catch (const std::exception& e) {
        // Downloaded pictures are not trusted: a bad one is shown as none.
        Log::Error(fmt::format("[LiveOpsUtils] ToTexturePvr {}", e.what()));
        return nullptr;
    }
}

SpritePtr PostcardEventExt::ToSprite(ByteView bytes, bool isPvr, float pixelsPerUnit) {
    TexturePtr texture = isPvr ? ToTexturePvr(bytes, FilterMode::Bilinear) : ToTexture(bytes);
    if (!texture) return nullptr;
    return Sprite::Create(texture, {.pivot = {0.5f, 0.5f}, .pixelsPerUnit = pixelsPerUnit});
}

void PostcardEventExt::SafeKill(const Tween& tween, bool complete) {
    if (tween.IsActive()) tween.Kill(complete);
}

}  // namespace veltrix::postcard
