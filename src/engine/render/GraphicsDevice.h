#pragma once

#include <cstddef>

#include "engine/render/Recording.h"
#include "engine/render/RenderTexture.h"

namespace veltrix::engine {

/// What one drawing took.
struct DeviceWork {
    int drawCalls = 0;
    /// Multisampled areas resolved into the picture, each a pass of its own.
    int resolves = 0;
    /// Storage allocated for textures' pictures.
    size_t textureBytes = 0;
    /// Storage allocated for multisampled buffers.
    size_t sampleBytes = 0;
};

/// Turns recordings into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// False for a device that makes no pixels, so nothing need be kept for it between drawn frames.
    virtual bool MakesPixels() const = 0;
    virtual bool Supports(TextureFormat format) const = 0;
    /// Draws the recording within `area`; outside it the target keeps what the previous recording made there.
    virtual DeviceWork Draw(const RenderTexturePtr& target, const Recording& recording, const PixelBox& area) = 0;
    /// The pixels of `area`, which lies within the target.
    virtual Bitmap ReadPixels(const RenderTexturePtr& target, const PixelBox& area) = 0;
    /// Copies the target over the whole back buffer of a window of that size.
    virtual void Present(const RenderTexturePtr& target, Vec2Int windowSize) = 0;
    /// Frees the memory of textures and meshes that are gone.
    virtual void Sweep() = 0;
};

/// For logic tests and benchmarks: frames are recorded and counted, and every picture is transparent.
class NullDevice : public GraphicsDevice {
public:
    bool MakesPixels() const override { return false; }
    bool Supports(TextureFormat) const override { return true; }
    DeviceWork Draw(const RenderTexturePtr&, const Recording& recording, const PixelBox&) override {
        return {.drawCalls = recording.DrawCallCount()};
    }
    Bitmap ReadPixels(const RenderTexturePtr&, const PixelBox& area) override {
        return {area.right - area.left, area.top - area.bottom};
    }
    void Present(const RenderTexturePtr&, Vec2Int) override {}
    void Sweep() override {}
};

}  // namespace veltrix::engine
