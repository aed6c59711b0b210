#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Recording.h"
#include "engine/render/gl/GlObject.h"

namespace veltrix::engine::gl {

/// The engine's one shader, built around a material's source for a number of textures and with or without a mask.
/// Software rasterisers run both sides of every branch, so what a draw call does not need is compiled out.
class GlProgram {
public:
    enum Attribute : GLuint { Position, Uv, Local, VertexColor, Flags, Parameters, Radii };
    static constexpr GLuint kMaskUnit = DrawCommand::kMaxTextures;

    /// Throws `std::runtime_error` with the compiler's message.
    GlProgram(std::string_view shadeSource, int textureCount, bool isMasked);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use(const DrawCommand& command, std::span<const PropertyBlock::Entry> properties, Vec2 targetSize) const;

private:
    struct Property {
        PropertyId id;
        GLint location;
        GLenum type;
    };

    void FindProperties();

    GLuint _program;
    GLint _toPixel;
    GLint _toWorld;
    GLint _targetSize;
    GLint _clip;
    GLint _tint;
    std::vector<Property> _properties;
};

}  // namespace veltrix::engine::gl
