#pragma once

#include "engine/render/Texture.h"

namespace veltrix::engine {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

/// A texture that cameras draw into. It starts transparent and keeps its last picture when they stop.
class RenderTexture final : public Texture {
public:
    /// More than one sample antialiases the edges of triangles.
    static RenderTexturePtr Create(int width, int height, int samples = 1) {
        return RenderTexturePtr(new RenderTexture(width, height, samples));
    }

    int Samples() const { return _samples; }
    bool IsCreated() const { return _isCreated; }

    /// Frees the graphics memory for good, although others may still hold the texture; it then shows nothing.
    void Release() {
        _isCreated = false;
        MarkChanged();
    }

    /// Called by the renderer after it drew a new picture.
    using Texture::MarkChanged;

private:
    RenderTexture(int width, int height, int samples)
        : Texture(width, height, TextureFormat::Rgba32, 1, false), _samples(samples) {}

    int _samples;
    bool _isCreated = true;
};

}  // namespace veltrix::engine
