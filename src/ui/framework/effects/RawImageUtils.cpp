/*
 * Renders a camera into a texture that the raw image shows. Each start first has Initialize fit
 * the texture to the image, and switches nothing on when that fails; a stop keeps the texture for
 * the next start.
 */
#include "ui/framework/effects/RawImageUtils.h"

namespace veltrix::ui {

namespace {

constexpr int kMinTextureSide = 4;

}  // namespace

void RawImageUtils::RenderOneFrame() {
    StartRender();
    StopRender();
}

void RawImageUtils::StartRender() {
    if (!Initialize()) return;
    _rawImage->GetNode()->SetActive(true);
    _targetCameraRoot->SetActive(true);
    _targetCamera->Render();
}

void RawImageUtils::StopRender() {
    _rawImage->GetNode()->SetActive(false);
    _targetCameraRoot->SetActive(false);
}

void RawImageUtils::RenderForSeconds(float seconds, bool isRealTime) {
    StartRender();
    // Cleared before the new stop is queued, which would otherwise be cancelled as well.
    StopAllRoutines();
    StartRoutine(StopAfter(seconds, isRealTime));
}

Routine RawImageUtils::StopAfter(float seconds, bool isRealTime) {
    co_await (isRealTime ? WaitRealSeconds(seconds) : WaitSeconds(seconds));
    StopRender();
}

bool RawImageUtils::Initialize() {
    const Vec2Int size = _rawImage->GetNode()->Size() * _textureScaleFactor;
    // An image side of 6 at a factor of 0.5 gives 3, under the minimum of 4, so nothing is
    // rendered.
    if (_textureScaleFactor <= 0 || size.x < kMinTextureSide || size.y < kMinTextureSide) return false;

    const RenderTexturePtr old = _targetCamera->TargetTexture();
    if (!old || old->Width() != size.x || old->Height() != size.y) {
        if (old) old->Release();
        const RenderTexturePtr texture = RenderTexture::Create(size.x, size.y);
        _rawImage->SetTexture(texture);
        _targetCamera->SetTargetTexture(texture);
    }
    _targetCamera->SetClearMode(CameraClear::Color);
    // Alpha 0 leaves the image transparent where the camera draws nothing.
    _targetCamera->SetBackgroundColor(_targetCamera->BackgroundColor().WithAlpha(0));
    return true;
}

}  // namespace veltrix::ui
