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

void GlTarget::PrepareSamples() {
    if (!_isMultisampled || _multisampled.Exists()) return;
    glBindRenderbuffer(GL_RENDERBUFFER, _samples.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSampleCount, GL_RGBA8, _width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _samples.Name());
    ClearBoundFramebuffer();
}

void GlTarget::PrepareMasks(int count) {
    while (std::cmp_less(_masks.size(), count)) Allocate(_masks.emplace_back());
}

void GlTarget::Resolve(const PixelBox& area) {
    glDisable(GL_SCISSOR_TEST);
    _hasPicture = true;
    _areMipsStale = true;
    if (!_multisampled.Exists() || area.IsEmpty()) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, ReadFramebuffer());
    glBlitFramebuffer(area.left, area.bottom, area.right, area.top, area.left, area.bottom, area.right, area.top,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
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
