#pragma once

#include <deque>

#include "engine/render/Recording.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlObject.h"

namespace veltrix::engine::gl {

/// A render texture on the GPU, with the layers that hold the coverage of its masks.
class GlTarget {
public:
    /// Allocates it, transparent, unless that is done. This disturbs the framebuffer and texture bindings.
    void Prepare(const RenderTexture& texture);
    /// Likewise for the samples of a multisampled one, which only triangles need.
    void PrepareSamples();
    /// Likewise for that many mask layers.
    void PrepareMasks(int count);

    /// Where triangles are drawn.
    GLuint DrawFramebuffer() { return _multisampled.Exists() ? _multisampled.Name() : ReadFramebuffer(); }
    /// Makes what was drawn in the area visible in `Picture` and `ReadFramebuffer`.
    void Resolve(const PixelBox& area);
    /// Whether it holds a resolved picture, which drawing in part of it keeps elsewhere.
    bool HasPicture() const { return _hasPicture; }
    GLuint ReadFramebuffer() { return _picture.framebuffer.Name(); }
    GLuint Picture() { return _picture.texture.Name(); }
    /// Brings the smaller levels of the bound picture up to date with its last drawing, for a filter that reads them.
    void UpdateMips();

    GLuint MaskFramebuffer(int layer) { return _masks[layer].framebuffer.Name(); }
    GLuint MaskTexture(int layer) { return _masks[layer].texture.Name(); }

    /// Copies between framebuffers of this size, within the scissor box if that is on.
    void Copy(GLuint from, GLuint to) const;

private:
    struct Surface {
        GlTexture texture;
        GlFramebuffer framebuffer;
    };

    void Allocate(Surface& surface, int levels = 1) const;

    int _width = 0;
    int _height = 0;
    Surface _picture;
    GlRenderbuffer _samples;
    GlFramebuffer _multisampled;
    std::deque<Surface> _masks;
    bool _isMultisampled = false;
    bool _hasPicture = false;
    bool _hasMips = false;
    bool _areMipsStale = true;
};

}  // namespace veltrix::engine::gl
