/*
 * Records what cameras see and draws what differs from the picture a target already holds. Each
 * frame, RunDrawPhase updates the camera textures before the screen, and a capture follows the
 * same path with drawing forced. A Target pairs two recordings: new commands go into `recorded`,
 * and Flush compares them with `shown`, draws the changed areas and swaps the two. Screen areas
 * drawn gather in `_unpresented` until Present or TakeChangedPart hands them on.
 */
#include "engine/render/Graphics.h"

#include <chrono>

#include "engine/render/Atlas.h"
#include "engine/render/SpritePaints.h"
#include "engine/render/ThreadTime.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"

namespace veltrix::engine {
namespace {

Graphics* sCurrent = nullptr;

}  // namespace

Graphics::Graphics(std::unique_ptr<GraphicsDevice> device) : _device(std::move(device)) {
    sCurrent = this;
    Engine::EveryFrame(FramePhase::Draw, {this, &Graphics::RunDrawPhase});
}

Graphics::~Graphics() {
    // A newer instance may have taken over as the current one, and must then stay.
    if (sCurrent == this) sCurrent = nullptr;
    // Where a picture lies in the atlas can show in its last bit, and every run should draw the same.
    Atlas::Shared().Clear();
}

Graphics* Graphics::Current() {
    return sCurrent;
}

Bitmap Graphics::Capture() {
    UpdateTextures(true);
    UpdateScreen();
    return _device->ReadPixels(_screenTexture, {0, 0, _screenTexture->Width(), _screenTexture->Height()});
}

Bitmap Graphics::Capture(const RenderTexturePtr& texture) {
    UpdateTextures(true);
    return _device->ReadPixels(texture, {0, 0, texture->Width(), texture->Height()});
}

void Graphics::Present(Vec2Int windowSize) {
    if (!_screenTexture) return;
    _unpresented = {};
    _device->Present(_screenTexture, windowSize);
}

std::optional<ScreenPart> Graphics::TakeChangedPart(Vec2Int windowSize) {
    // On a size mismatch the pending area is left untouched, so it is still there for a later
    // call.
    if (!_screenTexture || _screenTexture->Size() != Vec2(windowSize)) return std::nullopt;
    // Taking the box also resets it. An empty box without pixels tells the caller that nothing
    // changed.
    ScreenPart part{.box = std::exchange(_unpresented, {})};
    if (!part.box.IsEmpty()) part.pixels = _device->ReadPixels(_screenTexture, part.box);
    return part;
}

void Graphics::RenderNow(const Camera& camera) {
    if (!camera.TargetTexture()) return;
    const SpritePaints paints;
    // Collected afresh because this can be called outside the draw phase, when the scene may have
    // changed since the last one.
    _recorder.Collect();
    Target& target = TargetFor(camera.TargetTexture());
    _recorder.RecordCamera(target.recorded, camera);
    target.isPending = true;
    Flush(target);
}

void Graphics::RunDrawPhase() {
    _stats = {};
    Atlas::Shared().Trim();
    {
        // Pictures new to this frame are painted side by side; each flush waits for them.
        const SpritePaints paints;
        // With drawing off, a device that makes pixels still gets its textures recorded. They stay
        // pending, and can be drawn later if their camera stops.
        if (_isDrawing || _device->MakesPixels()) UpdateTextures(_isDrawing);
        if (_isDrawing) UpdateScreen();
    }
    _device->Sweep();
}

void Graphics::UpdateTextures(bool drawNow) {
    _recorder.Collect();
    for (const Camera* camera : _recorder.Cameras()) {
        const RenderTexturePtr& texture = camera->TargetTexture();
        // Several cameras may share a texture, which is recorded once for them together.
        if (texture && std::ranges::count(_activeTextures, texture) == 0) _activeTextures.push_back(texture);
    }

    // Must precede the loop below, where an expired texture would lock to null.
    std::erase_if(_targets, [](const Target& target) { return target.texture.expired(); });
    for (Target& target : _targets) {
        // Its camera has stopped, so what it saw last stays in the texture, even if that frame was not drawn.
        if (std::ranges::count(_activeTextures, target.texture.lock()) == 0) Flush(target);
    }

    for (const RenderTexturePtr& texture : _activeTextures) {
        Target& target = TargetFor(texture);
        _recorder.RecordTexture(target.recorded, *texture);
        target.isPending = true;
        if (drawNow) Flush(target);
    }
    _activeTextures.clear();
}

void Graphics::UpdateScreen() {
    // At least one pixel each way, since the window's size may be 0.
    const Vec2Int size = glm::clamp(Screen::Metrics().size, 1, Texture::kMaxSize);
    if (!_screenTexture || _screenTexture->Size() != Vec2(size)) {
        _screenTexture = RenderTexture::Create(size.x, size.y, kScreenSamples);
        // A new texture has none of the old pixels, so the record of what was shown goes too.
        _screen = {.texture = _screenTexture};
    }
    _recorder.RecordScreen(_screen.recorded, *_screenTexture);
    _screen.isPending = true;
    const PixelBox drawn = Flush(_screen);
    _stats.wasDrawn |= !drawn.IsEmpty();
    // Adds to what earlier frames drew, as several may pass before the window takes the picture.
    _unpresented = _unpresented.Union(drawn);
}

Graphics::Target& Graphics::TargetFor(const RenderTexturePtr& texture) {
    for (Target& target : _targets) {
        if (target.texture.lock() == texture) return target;
    }
    return _targets.emplace_back(Target{.texture = texture});
}

PixelBox Graphics::Flush(Target& target) {
    // Waits for sprites still being painted, since the commands below may draw from them.
    SpritePaints::Finish();
    const RenderTexturePtr texture = target.texture.lock();
    // The exchange comes first, so the pending mark is cleared even when the texture is gone or
    // not yet created.
    if (!std::exchange(target.isPending, false) || !texture || !texture->IsCreated()) return {};
    // Has to happen before the comparison, so that the versions take part in it.
    target.recorded.StampVersions();
    for (const DrawCommand& command : target.recorded.commands) {
        // Runs before the early return, so the atlas also hears of pictures that stay on show in
        // an unchanged target.
        for (int slot = 0; slot < command.textureCount; ++slot) Atlas::Shared().NoteDrawn(command.textures[slot].get());
    }
    if (target.recorded == target.shown) return {};

    // A target keeps its pixels, so when only a few triangles changed, such as a clock's digits, only they are drawn.
    const PixelBox whole{0, 0, texture->Width(), texture->Height()};
    const auto areas = ChangedAreas(target.shown, target.recorded);
    PixelBox drawn;
    const double start = ThreadTime();
    const auto wallStart = std::chrono::steady_clock::now();
    // Without a list of areas the whole target is drawn; an empty list draws nothing.
    for (const PixelBox& box : areas.value_or(std::vector{whole})) {
        const PixelBox area = box.Intersection(whole);
        if (area.IsEmpty()) continue;
        const DeviceWork work = _device->Draw(texture, target.recorded, area);
        _stats.drawCalls += work.drawCalls;
        _stats.resolves += work.resolves;
        _stats.textureBytes += work.textureBytes;
        _stats.sampleBytes += work.sampleBytes;
        drawn = drawn.Union(area);
    }
    if (!drawn.IsEmpty()) {
        _stats.deviceSeconds += ThreadTime() - start;
        _stats.deviceWallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        texture->MarkChanged();
    }
    // What was just recorded becomes the basis for the next comparison, even if no area had to be
    // drawn.
    std::swap(target.recorded, target.shown);
    target.recorded.Clear();
    return drawn;
}

}  // namespace veltrix::engine
