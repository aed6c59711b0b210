/*
 * Builds one GL program from fixed shader text around a material's own source, and sets its
 * uniforms for each draw. The constructor compiles, links, looks up the fixed uniforms and ties
 * samplers to texture units once; it then collects the remaining float uniforms as properties.
 * Use() makes the program current and sends the command's matrices, clip and tint, then a value
 * for each property found. Vertices reach the fragment stage in pixel, world and viewport
 * coordinates, and colour leaves it premultiplied.
 */
#include "engine/render/gl/GlProgram.h"

#include <stdexcept>

#include <fmt/format.h>

namespace veltrix::engine::gl {
namespace {

// The locations 0 to 6 must stay in the order of GlProgram::Attribute. A position goes to target
// pixels first, and world and clip coordinates both derive from those: on a target 800 wide, pixel
// 0 gives -1, pixel 400 gives 0 and pixel 800 gives 1.
constexpr std::string_view kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aFlags;
layout(location = 5) in vec4 aParameters;
layout(location = 6) in vec4 aRadii;

uniform mat3x2 eToPixel;
uniform mat3x2 eToWorld;
uniform vec2 eTargetSize;
uniform vec4 eTint;

out vec2 vUv;
out vec2 vLocal;
out vec2 vWorld;
out vec2 vViewport;
out vec4 vColor;
flat out vec4 vFlags;
flat out vec4 vParameters;
flat out vec4 vRadii;

void main() {
    vec2 pixel = eToPixel * vec3(aPosition, 1.0);
    vUv = aUv;
    vLocal = aLocal;
    vWorld = eToWorld * vec3(pixel, 1.0);
    vViewport = pixel / eTargetSize;
    vColor = aColor * eTint;
    vFlags = aFlags;
    vParameters = aParameters;
    vRadii = aRadii;
    gl_Position = vec4(vViewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The flags and parameters are those of PackedVertex::Style.
constexpr std::string_view kFragmentPrologue = R"(
precision highp float;

in vec2 vUv;
in vec2 vLocal;
in vec2 vWorld;
in vec2 vViewport;
in vec4 vColor;
flat in vec4 vFlags;
flat in vec4 vParameters;
flat in vec4 vRadii;
out vec4 eResult;

uniform sampler2D eTexture0;
uniform sampler2D eTexture1;
uniform sampler2D eTexture2;
uniform sampler2D eTexture3;
uniform sampler2D eMask;
uniform ivec4 eClip;

vec4 PremultipliedTexel(vec2 uv) {
    vec4 texel = vec4(1.0);
#if TEXTURES > 0
    texel = mix(texel, texture(eTexture0, uv), bvec4(vFlags.x == 0.0));
#endif
#if TEXTURES > 1
    texel = mix(texel, texture(eTexture1, uv), bvec4(vFlags.x == 1.0));
#endif
#if TEXTURES > 2
    texel = mix(texel, texture(eTexture2, uv), bvec4(vFlags.x == 2.0));
    texel = mix(texel, texture(eTexture3, uv), bvec4(vFlags.x == 3.0));
#endif
    return vec4(texel.rgb * mix(1.0, texel.a, vFlags.w), texel.a);
}

vec4 Unpremultiplied(vec4 texel) {
    return vec4(texel.rgb / max(texel.a, 1e-4), texel.a);
}

vec4 MainTexture(vec2 uv) {
    return Unpremultiplied(PremultipliedTexel(uv));
}

float ShapeCoverage() {
    vec2 side = vLocal.y > 0.0 ? vRadii.xy : vRadii.wz;
    float radius = vLocal.x > 0.0 ? side.y : side.x;
    vec2 corner = abs(vLocal) - vParameters.xy + radius;
    vec2 beyond = max(corner, 0.0);
    float reach = length(beyond);
    float outside = reach + min(max(corner.x, corner.y), 0.0) - radius;

    // A pixel is measured across the edge, which keeps it crisp under uneven scales too.
    vec2 normal = reach > 0.0 ? beyond / reach : corner.x > corner.y ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
    normal *= mix(vec2(-1.0), vec2(1.0), step(0.0, vLocal));
    float pixel = max(length(vec2(dot(dFdx(vLocal), normal), dot(dFdy(vLocal), normal))), 1e-9);

    float fade = max(pixel, 2.0 * vParameters.w);
    vec2 inside = clamp(0.5 - vec2(outside, outside + vParameters.z) / fade, 0.0, 1.0);
    if (fade > pixel) inside = smoothstep(0.0, 1.0, inside);
    return vParameters.z > 0.0 ? inside.x - inside.y : inside.x;
}

float DistanceCoverage(float value) {
    float fade = max(length(vec2(dFdx(value), dFdy(value))), 1e-4) + 2.0 * vParameters.w;
    return clamp(0.5 + (value - vParameters.z) / fade, 0.0, 1.0);
}
)";

// Both coverages are computed before any branch, because they use dFdx and dFdy, which are
// undefined in control flow that differs between pixels. The texel stays premultiplied all the
// way, except for Shade, which gets straight colour and whose result replaces texel and tint
// together; hence the texel becomes 1 after it.
constexpr std::string_view kFragmentMain = R"(
void main() {
    vec4 texel = PremultipliedTexel(vUv);
    float shape = ShapeCoverage();
    float glyph = DistanceCoverage(texel.a);
    if (vFlags.y == 2.0) texel = vec4(glyph);

    vec4 color = clamp(vColor, 0.0, 1.0);
#if SHADED
    color = clamp(Shade(Unpremultiplied(texel), color), 0.0, 1.0);
    texel = vec4(1.0);
#endif
    vec4 result = texel * vec4(color.rgb * color.a, color.a);
    if (vFlags.y == 1.0) result *= shape;
#if MASKED
    result *= texelFetch(eMask, ivec2(gl_FragCoord.xy), 0).a;
#endif
    // Some drivers let half a pixel slip past the scissor box of a multisampled target.
    vec2 unclipped = step(vec2(eClip.xy), gl_FragCoord.xy) * step(gl_FragCoord.xy, vec2(eClip.zw));
    result *= unclipped.x * unclipped.y;
    // Light that covers nothing is added, so one blend function serves both modes.
    eResult = vec4(result.rgb, result.a * (1.0 - vFlags.z));
}
)";

/// Gives the compiler's complaints.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a zero, so the length goes along with the pointer.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    // Compile status is not checked here: a shader that fails to compile makes the link fail, and
    // the log returned here then goes into the exception. It holds at most 1023 characters.
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion; it goes when the program does, so there is
    // no shader name to keep.
    glDeleteShader(shader);
    return log;
}

void SetMatrix(GLint location, const Affine& m) {
    // GLSL's mat3x2 has three columns of two rows, so the axes and then the origin go in column by
    // column. Multiplying by vec3(p, 1.0) gives xAxis * p.x + yAxis * p.y + origin.
    const float columns[] = {m.xAxis.x, m.xAxis.y, m.yAxis.x, m.yAxis.y, m.origin.x, m.origin.y};
    glUniformMatrix3x2fv(location, 1, GL_FALSE, columns);
}

}  // namespace

GlProgram::GlProgram(std::string_view shadeSource, int textureCount, bool isMasked) : _program(glCreateProgram()) {
    std::string log = Attach(_program, GL_VERTEX_SHADER, kVertexSource);
    log += Attach(_program, GL_FRAGMENT_SHADER,
                  fmt::format("#version 300 es\n#define TEXTURES {}\n#define MASKED {:d}\n#define SHADED {:d}\n{}"
                              "{}\n#line 1\n{}\n{}",
                              textureCount, isMasked, !shadeSource.empty(), kFragmentPrologue, "uniform float uTime;",
                              shadeSource, kFragmentMain));
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char linkLog[1024] = "";
        glGetProgramInfoLog(_program, sizeof linkLog, nullptr, linkLog);
        // A constructor that throws never runs its destructor, so the program has to be deleted
        // here.
        glDeleteProgram(_program);
        throw std::runtime_error(log + linkLog);
    }

    _toPixel = glGetUniformLocation(_program, "eToPixel");
    _toWorld = glGetUniformLocation(_program, "eToWorld");
    _targetSize = glGetUniformLocation(_program, "eTargetSize");
    _clip = glGetUniformLocation(_program, "eClip");
    _tint = glGetUniformLocation(_program, "eTint");
    // glUniform calls act on the current program. Samplers that were compiled out have location
    // -1, which glUniform1i ignores, so each unit can be set without asking.
    glUseProgram(_program);
    for (int unit = 0; unit < DrawCommand::kMaxTextures; ++unit) {
        glUniform1i(glGetUniformLocation(_program, fmt::format("eTexture{}", unit).c_str()), unit);
    }
    glUniform1i(glGetUniformLocation(_program, "eMask"), kMaskUnit);
    FindProperties();
}

GlProgram::~GlProgram() {
    glDeleteProgram(_program);
}

// Collects what a material can set: active uniforms of type float or vec2 to vec4, whose type
// constants are consecutive. Matrices, samplers and the integer clip drop out by type; target size
// and tint must be excluded by location, so those have to be looked up before this runs. `uTime`
// counts as a property when the shader uses it.
void GlProgram::FindProperties() {
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, index, sizeof name, nullptr, &size, &type, name);
        const GLint location = glGetUniformLocation(_program, name);
        const bool isNumeric = type == GL_FLOAT || (type >= GL_FLOAT_VEC2 && type <= GL_FLOAT_VEC4);
        if (isNumeric && location != _targetSize && location != _tint) _properties.push_back({name, location, type});
    }
}

void GlProgram::Use(const DrawCommand& command, std::span<const PropertyBlock::Entry> properties,
                    Vec2 targetSize) const {
    glUseProgram(_program);
    SetMatrix(_toPixel, command.meshToPixel);
    SetMatrix(_toWorld, command.pixelToWorld);
    glUniform2f(_targetSize, targetSize.x, targetSize.y);
    // The shader compares pixel centres with these edges, so right and top are exclusive: with
    // left 10 and right 20, centres 10.5 to 19.5 pass, while 9.5 and 20.5 are zeroed.
    glUniform4i(_clip, command.clip.left, command.clip.bottom, command.clip.right, command.clip.top);
    glUniform4f(_tint, command.color.r, command.color.g, command.color.b, command.color.a);

    for (const Property& property : _properties) {
        // A uniform keeps its value between draws, so a property without an entry is set to zero
        // rather than left at what another material gave it. The search runs to the end, so the
        // last of several entries with the same id wins.
        Vec4 value(0);
        for (const PropertyBlock::Entry& entry : properties) {
            if (entry.id == property.id) value = entry.value;
        }
        switch (property.type) {
            case GL_FLOAT: glUniform1f(property.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(property.location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(property.location, value.x, value.y, value.z); break;
            default: glUniform4f(property.location, value.x, value.y, value.z, value.w); break;
        }
    }
}

}  // namespace veltrix::engine::gl
