#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/SceneRecorder.h"

namespace veltrix::engine {

/// What drawing one frame took.
struct DrawStats {
    /// False when the screen would have looked the same, or drawing is off.
    bool wasDrawn = false;
    int drawCalls = 0;
    /// See `DeviceWork::resolves`.
    int resolves = 0;
    /// See `DeviceWork::textureBytes`.
    size_t textureBytes = 0;
    /// See `DeviceWork::sampleBytes`.
    size_t sampleBytes = 0;
    /// Main-thread processor time spent in the device.
    double deviceSeconds = 0;
    /// The same by the clock, with what the device waited for.
    double deviceWallSeconds = 0;
};

/// Some of the screen as a window shows it.
struct ScreenPart {
    /// In the screen's pixels and the window's alike.
    PixelBox box;
    Bitmap pixels;
};

/// The draw phase of the running engine: records what each target shows, and has the device draw those that differ
/// from what they showed before. An engine runs just as well without one.
class Graphics : public Object {
public:
    static constexpr int kScreenSamples = 4;

    explicit Graphics(std::unique_ptr<GraphicsDevice> device = std::make_unique<NullDevice>());
    ~Graphics() override;

    /// Null when there is none.
    static Graphics* Current();

    /// Whether the device can show textures of that format.
    bool Supports(TextureFormat format) const { return _device->Supports(format); }

    /// While off, frames make no pixels, yet a later capture shows all that it would have shown.
    void SetDrawing(bool isDrawing) { _isDrawing = isDrawing; }
    bool IsDrawing() const { return _isDrawing; }
    const DrawStats& LastFrame() const { return _stats; }

    /// The screen as the scene stands now.
    Bitmap Capture();
    /// A texture that cameras draw or drew into, as the scene stands now.
    Bitmap Capture(const RenderTexturePtr& texture);
    /// What changed on the screen since it was last presented, in its pixels.
    const PixelBox& UnpresentedArea() const { return _unpresented; }
    /// Copies the last drawn screen over the window's back buffer.
    void Present(Vec2Int windowSize);
    /// For a window that shows the screen pixel for pixel and can be shown a part at a time: what changed on the
    /// screen since it was last presented, which then counts as presented. Nothing for a window of another size.
    std::optional<ScreenPart> TakeChangedPart(Vec2Int windowSize);
    /// See `Camera::Render`.
    void RenderNow(const Camera& camera);

private:
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        Recording recorded;
        Recording shown;
        bool isPending = false;
    };

    void RunDrawPhase();
    void UpdateTextures(bool drawNow);
    void UpdateScreen();
    Target& TargetFor(const RenderTexturePtr& texture);
    /// Draws what changed on the target, and gives back the box around what it drew.
    PixelBox Flush(Target& target);

    std::unique_ptr<GraphicsDevice> _device;
    SceneRecorder _recorder;
    RenderTexturePtr _screenTexture;
    Target _screen;
    std::vector<Target> _targets;
    std::vector<RenderTexturePtr> _activeTextures;
    PixelBox _unpresented;
    bool _isDrawing = true;
    DrawStats _stats;
};

}  // namespace veltrix::engine
