#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace veltrix::engine::gl {

/// A texture's copy on the GPU.
class UploadedTexture {
public:
    /// Binds it to the active unit, after sending what has changed.
    void Bind(Texture& texture);
    GLuint Name() { return _texture.Name(); }

private:
    GlTexture _texture;
    uint32_t _version = 0;
    bool _hasData = false;
};

/// Whether the current context takes textures of that format.
bool CanUpload(TextureFormat format);

/// Sets the filter and wrap of the bound texture.
void ApplySampling(const Texture& texture, bool hasMips);

}  // namespace veltrix::engine::gl
