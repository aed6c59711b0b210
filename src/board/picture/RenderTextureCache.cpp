#include "board/picture/RenderTextureCache.h"

#include "engine/scene/Screen.h"

namespace veltrix::board {
namespace {

constexpr int kDesiredMsaa = 2;
constexpr float kFallbackScreenHeightFraction = 0.7f;

}  // namespace

RenderTexturePtr RenderTextureCache::GetGameBoardTexture() {
    if (_measuredBoardPixelSize >= 1) return GetOrCreate(_measuredBoardPixelSize);
    return GetOrCreate(RoundToInt(Screen::Height() * kFallbackScreenHeightFraction));
}

RenderTexturePtr RenderTextureCache::EnsureBoardPixelSize(int pixelSize) {
    if (pixelSize < 1) return _gameBoardRenderTexture;
    _measuredBoardPixelSize = pixelSize;
    return GetOrCreate(pixelSize);
}

void RenderTextureCache::Release() {
    if (const auto texture = std::exchange(_gameBoardRenderTexture, nullptr)) texture->Release();
}

RenderTexturePtr RenderTextureCache::GetOrCreate(int requestedSize) {
    const int size = std::clamp(requestedSize, kMinSize, kMaxSize);
    RenderTexturePtr& texture = _gameBoardRenderTexture;
    if (texture && texture->IsCreated() && texture->Width() == size) {
        // In play it is shown at its own size, where making its smaller levels every frame would buy nothing.
        texture->SetFilter(engine::FilterMode::Bilinear);
        return texture;
    }

    Release();
    texture = RenderTexture::Create(size, size, kDesiredMsaa);
    texture->SetName("GameBoardRenderTexture");
    return texture;
}

}  // namespace veltrix::board
