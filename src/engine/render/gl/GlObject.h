/*
 * Wraps a GL object name in a move-only owner: the first Name() generates it, Exists() asks
 * without making one, and the destructor deletes it, so the owning context must be current then.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace veltrix::engine::gl {

/// Owns one GL name, made on first use.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() = default;
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    // Swapping hands the old name to `other`, which deletes it when destroyed. Assigning a
    // temporary such as `{}` thus deletes it at once.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }
    ~GlObject() {
        if (_name) Delete(1, &_name);
    }

    bool Exists() const { return _name != 0; }
    GLuint Name() {
        if (!_name) Generate(1, &_name);
        return _name;
    }

private:
    GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace veltrix::engine::gl
