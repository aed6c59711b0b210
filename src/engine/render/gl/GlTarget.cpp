#include "engine/render/gl/GlTarget.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace veltrix::engine::gl {
namespace {

/// Every ES 3.0 context has this many, and fewer leave visible steps.
constexpr int kSampleCount = 4;

void ClearBoundFramebuffer() {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

size_t AllocateSamples(GlRenderbuffer& samples, GlFramebuffer& framebuffer, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, samples.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSampleCount, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, samples.Name());
    return size_t{4} * kSampleCount * width * height;
}

}  // namespace

void GlTarget::Prepare(const RenderTexture& texture) {
    // Only a trilinear filter reads the smaller levels, so only a picture shown with one has room for them: a third
    // more memory.
    const bool needsMips = texture.Filter() == FilterMode::Trilinear;
    if (_picture.texture.Exists() && (_hasMips || !needsMips)) return;
    const int levels =
        needsMips ? std::bit_width(static_cast<unsigned>(std::max({texture.Width(), texture.Height(), 1}))) : 1;
    if (!_picture.texture.Exists()) {
        _width = texture.Width();
        _height = texture.Height();
        _isMultisampled = texture.Samples() > 1;
        Allocate(_picture, levels);
    } else {
        // Shown smaller only now, as a board on the win screen: the picture moves to a texture with room for them.
        Surface grown;
        Allocate(grown, levels);
        Copy(_picture.framebuffer.Name(), grown.framebuffer.Name());
        _picture = std::move(grown);
        _areMipsStale = true;
    }
    _hasMips = needsMips;
}

GLuint SharedSamples::Framebuffer(Vec2Int size, size_t& allocated) {
    if (size = glm::max(size, _size); std::exchange(_size, size) != size) {
        // The old buffer goes first, or the peak would hold both; the driver lets go of it only once it has drawn
        // elsewhere.
        _framebuffer = {};
        _samples = {};
        if (!_elsewhere.framebuffer.Exists()) {
            glBindRenderbuffer(GL_RENDERBUFFER, _elsewhere.pixel.Name());
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
            glBindFramebuffer(GL_FRAMEBUFFER, _elsewhere.framebuffer.Name());
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _elsewhere.pixel.Name());
        }
        glBindFramebuffer(GL_FRAMEBUFFER, _elsewhere.framebuffer.Name());
        ClearBoundFramebuffer();
        allocated += AllocateSamples(_samples, _framebuffer, _size.x, _size.y);
    }
    return _framebuffer.Name();
}

size_t GlTarget::PrepareSamples(const Recording& recording, SharedSamples& shared) {
    if (!_isMultisampled) return 0;
    size_t allocated = 0;
    const PixelBox whole{0, 0, _width, _height};
    const DrawCommand* first = recording.commands.empty() ? nullptr : &recording.commands.front();
    const bool clearsAll = first && first->kind == DrawCommand::Kind::Clear &&
                           first->output == DrawCommand::Output::Picture && first->clip.Intersection(whole) == whole;
    // Once it has drawn without clearing, it keeps samples of its own, as the next such drawing adds to them.
    if (clearsAll && !_multisampled.Exists()) {
        _samplesFramebuffer = shared.Framebuffer({_width, _height}, allocated);
        return allocated;
    }
    // Its picture lies in no samples of its own, and they cannot be filled from it: such a drawing goes straight
    // into the picture, keeping what was there, with plain edges.
    if (!_multisampled.Exists() && _hasPicture) return 0;
    if (!_multisampled.Exists()) {
        allocated += AllocateSamples(_samples, _multisampled, _width, _height);
        ClearBoundFramebuffer();
    }
    _samplesFramebuffer = _multisampled.Name();
    return allocated;
}

void GlTarget::PrepareMasks(int count) {
    while (std::cmp_less(_masks.size(), count)) Allocate(_masks.emplace_back());
}

bool GlTarget::Resolve(const PixelBox& area) {
    glDisable(GL_SCISSOR_TEST);
    _hasPicture = true;
    _areMipsStale = true;
    const GLuint samples = std::exchange(_samplesFramebuffer, 0);
    if (!samples || area.IsEmpty()) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, samples);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, ReadFramebuffer());
    glBlitFramebuffer(area.left, area.bottom, area.right, area.top, area.left, area.bottom, area.right, area.top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return true;
}

void GlTarget::UpdateMips() {
    if (!std::exchange(_areMipsStale, false)) return;
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlTarget::Allocate(Surface& surface, int levels) const {
    glBindTexture(GL_TEXTURE_2D, surface.texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, _width, _height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture.Name(), 0);
    ClearBoundFramebuffer();
}

}  // namespace veltrix::engine::gl
