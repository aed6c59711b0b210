/*
 * Binds the shared event and picture helpers to this module: configuration checks get its identity
 * and report through its analytics, while picture decoding and tween stops are forwarded
 * unchanged.
 */
#include "liveops/postcard/PostcardExt.h"

#include <fmt/format.h>

#include "core/textures/DownloadedPictures.h"
#include "engine/base/Enum.h"
#include "liveops/events/types/EventConfigValidation.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardStorage.h"
#include "ui/framework/tween/AnimationUtils.h"

namespace veltrix::postcard {

bool MasterConfigEventExt::ValidatePostcard(const events::MasterConfigEvent* config) {
    return events::IsValidFourPackagesConfig(config, PostcardIdentity());
}

// A missing package is reported with its type and event id before false is returned; a present one
// is not inspected further.
bool MasterConfigEventExt::IsPackageValid(const events::MasterConfigEvent& config, events::EventPackageType type) {
    if (config.FindPackage(type)) return true;
    HandleException("packages", fmt::format("{} package null. ev id: {}", EnumName(type), config.meta.eventId));
    return false;
}

// Every failure sent through here carries the "config" source and the invalid_value reason, so
// callers supply only subject and message.
void MasterConfigEventExt::HandleException(std::string_view subject, std::string_view message) {
    PostcardAnalytics::HandledException("config", subject, message, events::ExceptionReason::invalid_value);
}

namespace {
// Passed to the PVR and sprite conversions only; the plain texture conversion takes no tag.
constexpr std::string_view kPictureLogTag = "[LiveOpsUtils]";
}  // namespace

TexturePtr PostcardEventExt::ToTexture(ByteView bytes) {
    return core::DownloadedPictures::ToTexture(bytes);
}

TexturePtr PostcardEventExt::ToTexturePvr(ByteView bytes, FilterMode filter) {
    return core::DownloadedPictures::ToTexturePvr(bytes, filter, kPictureLogTag);
}

SpritePtr PostcardEventExt::ToSprite(ByteView bytes, bool isPvr, float pixelsPerUnit) {
    return core::DownloadedPictures::ToSprite(bytes, isPvr, pixelsPerUnit, kPictureLogTag);
}

void PostcardEventExt::SafeKill(const Tween& tween, bool complete) {
    ui::UiTweenUtils::SafeKill(tween, complete);
}

}  // namespace veltrix::postcard
