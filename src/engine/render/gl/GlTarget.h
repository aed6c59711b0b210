#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/Recording.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlObject.h"

namespace veltrix::engine::gl {

/// The multisampled buffer that targets draw their triangles into and resolve. A drawing that starts by clearing the
/// whole target needs nothing of what was drawn there before, so every such target draws in this one in turn, which
/// is as big as the largest of them: on a phone the screen and the board share 7.5 MB rather than holding 10.3.
class SharedSamples {
public:
    /// Grown to at least that size, which disturbs the framebuffer binding. What it holds is left from anyone's
    /// drawing. Adds the bytes that it allocates to `allocated`.
    /// It does not shrink once the largest target is gone, such as a win screen's board: the driver keeps freed
    /// storage for later allocations, so a smaller buffer made anew would only add to what it holds, and the next
    /// larger target would make one more beside both.
    GLuint Framebuffer(Vec2Int size, size_t& allocated);

private:
    Vec2Int _size{0, 0};
    GlRenderbuffer _samples;
    GlFramebuffer _framebuffer;
    /// One pixel, to draw in while the buffer is made anew.
    struct {
        GlRenderbuffer pixel;
        GlFramebuffer framebuffer;
    } _elsewhere;
};

/// A render texture on the GPU, with the layers that hold the coverage of its masks.
class GlTarget {
public:
    /// Allocates it, transparent, unless that is done. This disturbs the framebuffer and texture bindings.
    void Prepare(const RenderTexture& texture);
    /// Likewise for the samples of a multisampled one, which only triangles need: the shared ones where the recording
    /// starts by clearing all of it, else its own, which keep what it drew before. A picture that lies in no samples
    /// of its own is then drawn in without them. Returns the bytes of storage that it allocated.
    size_t PrepareSamples(const Recording& recording, SharedSamples& shared);
    /// Likewise for that many mask layers.
    void PrepareMasks(int count);

    /// Whether it keeps samples of its own, which then hold what every drawing adds.
    bool HasOwnSamples() const { return _multisampled.Exists(); }
    /// Where triangles are drawn.
    GLuint DrawFramebuffer() { return _samplesFramebuffer ? _samplesFramebuffer : ReadFramebuffer(); }
    /// Makes what was drawn in the area visible in `Picture` and `ReadFramebuffer`; false when it went there at once.
    bool Resolve(const PixelBox& area);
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
    /// Where the last drawing's triangles went, or 0.
    GLuint _samplesFramebuffer = 0;
    std::deque<Surface> _masks;
    bool _isMultisampled = false;
    bool _hasPicture = false;
    bool _hasMips = false;
    bool _areMipsStale = true;
};

}  // namespace veltrix::engine::gl
