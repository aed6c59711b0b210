#pragma once

#include <optional>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace veltrix::engine::gl {

/// Blank storage that a texture which keeps no copy, such as an atlas page, left behind, for the next one of its size.
/// A page is given up as often as every level, and a software driver may hold a deleted texture's pixels long after:
/// through 200 levels it held up to four pages more than were alive.
class SpareStorage {
public:
    /// Each is a page's worth of memory held idle: with two, 200 levels ended holding a page more.
    static constexpr size_t kMost = 1;

    /// Past `kMost`, the one kept longest goes.
    void Keep(GlTexture texture, Vec2Int size);
    /// Lets go of the rest, of other sizes.
    std::optional<GlTexture> Take(Vec2Int size);

private:
    struct Spare {
        GlTexture texture;
        Vec2Int size;
    };

    /// Kept longest first.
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
