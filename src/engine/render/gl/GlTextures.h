#pragma once

#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace veltrix::engine::gl {

/// Blank storage that a texture which keeps no copy, such as an atlas page, left behind, for one of its size first
/// drawn in the same frame: a page reused once idle has gone by then. Storage handed on is never deleted, which a
/// software driver may keep allocated for long while its earlier passes still hold it. None is kept past the frame:
/// a page's worth held idle until the next page comes cost more than that.
class SpareStorage {
public:
    void Keep(GlTexture texture, Vec2Int size);
    std::optional<GlTexture> Take(Vec2Int size);
    /// Once a frame: lets go of what no texture took.
    void LetGo() { _spares.clear(); }

private:
    struct Spare {
        GlTexture texture;
        Vec2Int size;
    };

    std::vector<Spare> _spares;
};

/// A texture's copy on the GPU.
class UploadedTexture {
public:
    /// Binds it to the active unit, after sending what has changed. Returns the bytes of storage that it allocated.
    size_t Bind(Texture& texture, SpareStorage& spares);
    GLuint Name() { return _texture.Name(); }
    /// Hands its storage on, when it holds nothing but additions to blank storage.
    void LeaveTo(SpareStorage& spares);

private:
    GlTexture _texture;
    uint32_t _version = 0;
    bool _hasData = false;
    /// Set while it is blank storage that only additions went into, which any texture that keeps no copy can take.
    std::optional<Vec2Int> _blankSize;
};

/// Whether the current context takes textures of that format.
bool CanUpload(TextureFormat format);

/// Sets the filter and wrap of the bound texture.
void ApplySampling(const Texture& texture, bool hasMips);

}  // namespace veltrix::engine::gl
