#include "board/picture/RenderTextureCache.h"

#include "engine/scene/Screen.h"

namespace veltrix::board {
namespace {

int ClampSize(int size) {
    return std::clamp(size, RenderTextureCache::kMinSize, RenderTextureCache::kMaxSize);
}

}  // namespace

RenderTexturePtr RenderTextureCache::GetGameBoardTexture() {
    return GetOrCreate(_measuredBoardPixelSize >= 1 ? _measuredBoardPixelSize : GetFallbackSize());
}

RenderTexturePtr RenderTextureCache::EnsureBoardPixelSize(int pixelSize) {
    if (pixelSize < 1) return _gameBoardRenderTexture;
    _measuredBoardPixelSize = ClampSize(pixelSize);
    return GetOrCreate(_measuredBoardPixelSize);
}

void RenderTextureCache::Release() {
    if (const auto texture = std::exchange(_gameBoardRenderTexture, nullptr)) texture->Release();
}

RenderTexturePtr RenderTextureCache::GetOrCreate(int requestedSize) {
    const int size = ClampSize(requestedSize);
    RenderTexturePtr& texture = _gameBoardRenderTexture;
    if (texture && texture->IsCreated() && texture->Width() == size) {
        // Bilinear again, as it was made: the win screen's miniature turns on trilinear filtering, without which
        // its strokes vanish when drawn several times smaller, and in play its smaller levels would be made every
        // frame for nothing.
        texture->SetFilter(engine::FilterMode::Bilinear);
        return texture;
    }

    Release();
    texture = Create(size, kDesiredMsaa);
    return texture;
}

RenderTexturePtr RenderTextureCache::Create(int size, int msaa) {
    // Bilinear, clamped and without mip levels, like every new render texture; it has no depth buffer to leave out.
    RenderTexturePtr texture = RenderTexture::Create(size, size, msaa);
    texture->SetName("GameBoardRenderTexture");
    return texture;
}

int RenderTextureCache::GetFallbackSize() {
    return ClampSize(RoundToInt(Screen::Height() * kFallbackScreenHeightFraction));
}

}  // namespace veltrix::board
