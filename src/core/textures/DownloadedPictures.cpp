/*
 * Turns picture bytes into textures and sprites by two routes: the image codec, with a 1x1 texture
 * as its fallback, or the PVR loader, whose exceptions end here as null. The sprite overloads
 * build on either result and pass a null texture on as a null sprite.
 */
#include "core/textures/DownloadedPictures.h"

#include <fmt/format.h>

#include "core/textures/PvrEngineExtensions.h"
#include "engine/assets/ImageCodec.h"
#include "engine/base/Log.h"

namespace veltrix::core {

TexturePtr DownloadedPictures::ToTexture(ByteView bytes) {
    if (TexturePtr texture = DecodeTexture(bytes)) return texture;
    return Texture::Create(1, 1);
}

TexturePtr DownloadedPictures::ToTexturePvr(ByteView bytes, FilterMode filter, std::string_view logTag) {
    try {
        TexturePtr texture = LoadIntoTexture(PVRImage(Bytes(bytes.begin(), bytes.end())));
        // Loading leaves the texture bilinear, so the requested filter has to be set afterwards.
        if (texture) texture->SetFilter(filter);
        return texture;
    } catch (const std::exception& e) {
        if (!logTag.empty()) Log::Error(fmt::format("{} ToTexturePvr {}", logTag, e.what()));
        return nullptr;
    }
}

SpritePtr DownloadedPictures::ToSprite(const TexturePtr& texture, float pixelsPerUnit) {
    if (!texture) return nullptr;
    return Sprite::Create(texture, {.pivot = {0.5f, 0.5f}, .pixelsPerUnit = pixelsPerUnit});
}

SpritePtr DownloadedPictures::ToSprite(ByteView bytes, bool isPvr, float pixelsPerUnit, std::string_view logTag) {
    return ToSprite(isPvr ? ToTexturePvr(bytes, FilterMode::Bilinear, logTag) : ToTexture(bytes), pixelsPerUnit);
}

}  // namespace veltrix::core
