#include "engine/render/SoftwareDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace veltrix::engine {
namespace {

using Kind = DrawCommand::Kind;
using Output = DrawCommand::Output;

/// What the vertex stage passes on: uv, the local position, and the colour with its tint.
constexpr int kU = 0, kLocal = 2, kColor = 4, kAttributes = 8;
using Attributes = std::array<float, kAttributes>;

/// Half of an upright rectangle and the other half beside it, whose attributes are one plane over both.
struct Quad {
    const DrawCommand* command = nullptr;
    PackedVertex::Style style{};
    /// The pixels it covers, within the area and the command's clip once taken.
    PixelBox box;
    /// The attributes at the rectangle's lower left corner, and their steps a pixel to the right and up.
    Vec2 corner{0};
    Attributes start{}, dx{}, dy{};

    Attributes At(float x, float y) const {
        Attributes values;
        for (int i = 0; i < kAttributes; ++i) values[i] = start[i] + (x - corner.x) * dx[i] + (y - corner.y) * dy[i];
        return values;
    }
    Vec2 UvAt(float x, float y) const {
        return {start[kU] + (x - corner.x) * dx[kU] + (y - corner.y) * dy[kU],
                start[kU + 1] + (x - corner.x) * dx[kU + 1] + (y - corner.y) * dy[kU + 1]};
    }
};

/// A whole number of pixels or texels; what lies far beyond any target is held within reach of an int.
int ToPixel(float whole) {
    constexpr float kFar = 1 << 24;
    return static_cast<int>(std::clamp(whole, -kFar, kFar));
}

bool HasMips(const Texture& texture) {
    return texture.MipCount() > 1 || texture.Filter() == FilterMode::Trilinear;
}

/// Samples a texture as the driver does: by its filter and wrap, with texel centres at half steps.
class Sampler {
public:
    Sampler(const Texture& texture, std::shared_ptr<const TexelBlock> block)
        : _block(std::move(block)),
          _width(texture.Width()),
          _height(texture.Height()),
          _isPoint(texture.Filter() == FilterMode::Point),
          _repeats(texture.Wrap() == WrapMode::Repeat) {}

    Vec4 Sample(Vec2 uv) const {
        if (_isPoint) return Vec4(Fetch(Floor(uv.x * _width), Floor(uv.y * _height))) / 255.0f;
        // As the driver filters bytes: in steps of 1/256 of a texel, each blend rounded to a byte.
        const int x = static_cast<int>(std::lround(uv.x * _width * 256)) - 128;
        const int y = static_cast<int>(std::lround(uv.y * _height * 256)) - 128;
        const int i = x >> 8, j = y >> 8, wx = x & 255, wy = y & 255;
        const auto lerp = [](const glm::ivec4& a, const glm::ivec4& b, int w) {
            return a + (((b - a) * w + 128) >> 8);
        };
        const glm::ivec4 low = lerp(Fetch(i, j), Fetch(i + 1, j), wx);
        const glm::ivec4 high = lerp(Fetch(i, j + 1), Fetch(i + 1, j + 1), wx);
        return Vec4(lerp(low, high, wy)) / 255.0f;
    }

private:
    static int Floor(float value) { return ToPixel(std::floor(value)); }
    glm::ivec4 Fetch(int x, int y) const {
        // What lies beyond the texels read cannot be sampled, as they take in all that the pixels reach.
        const PixelBox& held = _block->box;
        const Color32 texel = _block->At(std::clamp(Wrap(x, _width), held.left, held.right - 1),
                                         std::clamp(Wrap(y, _height), held.bottom, held.top - 1));
        return {texel.r, texel.g, texel.b, texel.a};
    }
    int Wrap(int i, int size) const {
        if (!_repeats) return std::clamp(i, 0, size - 1);
        i %= size;
        return i < 0 ? i + size : i;
    }

    std::shared_ptr<const TexelBlock> _block;
    int _width;
    int _height;
    bool _isPoint;
    bool _repeats;
};

/// The pair's rectangle and attribute plane, or nothing where its corners are not those of an upright rectangle.
std::optional<Quad> QuadOf(const Recording& recording, const DrawCommand& command, const uint32_t* indices) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    std::array<Vec2, 6> pixels;
    for (int i = 0; i < 6; ++i) {
        const float* position = recording.vertices[indices[i]].position;
        pixels[i] = command.meshToPixel.Point({position[0], position[1]});
        low = glm::min(low, pixels[i]);
        high = glm::max(high, pixels[i]);
    }
    const auto find = [&](Vec2 at) -> const PackedVertex* {
        for (int i = 0; i < 6; ++i) {
            if (pixels[i] == at) return &recording.vertices[indices[i]];
        }
        return nullptr;
    };
    const PackedVertex* lowerLeft = find(low);
    const PackedVertex* lowerRight = find({high.x, low.y});
    const PackedVertex* upperLeft = find({low.x, high.y});
    if (!lowerLeft || !lowerRight || !upperLeft || high.x <= low.x || high.y <= low.y) return std::nullopt;

    const auto attributes = [&](const PackedVertex& vertex) {
        const Color color = vertex.color.ToColor();
        const Color tint = command.color;
        return Attributes{vertex.uv[0],     vertex.uv[1],     vertex.local[0],  vertex.local[1],
                          color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    };
    Quad quad{.command = &command, .style = lowerLeft->style, .corner = low, .start = attributes(*lowerLeft)};
    const Attributes right = attributes(*lowerRight), up = attributes(*upperLeft);
    for (int i = 0; i < kAttributes; ++i) {
        quad.dx[i] = (right[i] - quad.start[i]) / (high.x - low.x);
        quad.dy[i] = (up[i] - quad.start[i]) / (high.y - low.y);
    }
    // A pixel is covered where its centre lies inside.
    quad.box = PixelBox{ToPixel(std::floor(low.x - 0.5f)) + 1, ToPixel(std::floor(low.y - 0.5f)) + 1,
                        ToPixel(std::ceil(high.x - 0.5f)), ToPixel(std::ceil(high.y - 0.5f))};
    return quad;
}

/// The texels that the quad samples, its pixels' neighbours in their 2x2 groups included, with those that bilinear
/// filtering reads beside them.
PixelBox TexelsOf(const Quad& quad, const Texture& texture) {
    if (texture.Wrap() == WrapMode::Repeat) return {0, 0, texture.Width(), texture.Height()};
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const float x : {quad.box.left - 0.5f, quad.box.right + 0.5f}) {
        for (const float y : {quad.box.bottom - 0.5f, quad.box.top + 0.5f}) {
            const Vec2 uv = quad.UvAt(x, y) * texture.Size();
            low = glm::min(low, uv);
            high = glm::max(high, uv);
        }
    }
    const PixelBox reach{ToPixel(std::floor(low.x)) - 1, ToPixel(std::floor(low.y)) - 1,
                         ToPixel(std::floor(high.x)) + 2, ToPixel(std::floor(high.y)) + 2};
    return reach.Intersection({0, 0, texture.Width(), texture.Height()});
}

/// The plain shader's coverage of a rounded rectangle, with its local position's steps across the pixel.
float ShapeCoverage(Vec2 local, Vec2 stepX, Vec2 stepY, const PackedVertex::Style& style) {
    const float* radii = style.radii;
    const Vec2 side = local.y > 0 ? Vec2(radii[0], radii[1]) : Vec2(radii[3], radii[2]);
    const float radius = local.x > 0 ? side.y : side.x;
    const Vec2 corner = glm::abs(local) - Vec2(style.parameters[0], style.parameters[1]) + radius;
    const Vec2 beyond = glm::max(corner, 0.0f);
    const float reach = glm::length(beyond);
    const float outside = reach + std::min(std::max(corner.x, corner.y), 0.0f) - radius;

    Vec2 normal = reach > 0 ? beyond / reach : corner.x > corner.y ? Vec2(1, 0) : Vec2(0, 1);
    normal *= Vec2(local.x >= 0 ? 1 : -1, local.y >= 0 ? 1 : -1);
    const float pixel = std::max(glm::length(Vec2(glm::dot(stepX, normal), glm::dot(stepY, normal))), 1e-9f);

    const float stroke = style.parameters[2], softness = style.parameters[3];
    const float fade = std::max(pixel, 2 * softness);
    Vec2 inside = glm::clamp(0.5f - Vec2(outside, outside + stroke) / fade, 0.0f, 1.0f);
    if (fade > pixel) inside = inside * inside * (3.0f - 2.0f * inside);
    return stroke > 0 ? inside.x - inside.y : inside.x;
}

/// Blends ONE, ONE_MINUS_SRC_ALPHA, as the target's bytes take it.
void Blend(Color32& target, const Vec4& source) {
    const Color32 add(Color{source.r, source.g, source.b, source.a});
    const auto keep = static_cast<uint8_t>(255 - add.a);
    const Color32 kept = target * Color32(keep, keep, keep, keep);
    const auto sum = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::min(255, x + y)); };
    target = {sum(add.r, kept.r), sum(add.g, kept.g), sum(add.b, kept.b), sum(add.a, kept.a)};
}

/// The plain shader's variants sample units 0, 0-1 or 0-3.
int SampledSlots(const DrawCommand& command) {
    return command.textureCount > 2 ? DrawCommand::kMaxTextures : command.textureCount;
}

class Painter {
public:
    Painter(const Recording& recording, const PixelBox& area) : _recording(recording), _area(area) {}

    /// Gathers what reaches the area; false where any of it is beyond the processor.
    bool Plan(const SoftwareDrawing::Triangles& triangles) {
        const std::vector<DrawCommand>& commands = _recording.commands;
        if (commands.empty() || commands.front().kind != Kind::Clear || commands.front().output != Output::Picture ||
            commands.front().clip.Intersection(_area) != _area) {
            return false;
        }
        for (size_t index = 0; index < commands.size(); ++index) {
            const DrawCommand& command = commands[index];
            const PixelBox clip = command.clip.Intersection(_area);
            if (clip.IsEmpty()) continue;
            if (command.kind == Kind::Clear && command.output == Output::Picture) {
                _steps.push_back({&command, {}});
                continue;
            }
            if (command.kind != Kind::Triangles) return false;
            std::vector<Quad> quads;
            if (!Take(command, triangles(index), clip, quads)) return false;
            if (quads.empty()) continue;
            if (command.output != Output::Picture || command.maskDepth > 0 || command.shader) return false;
            for (const Quad& quad : quads) {
                if (!NoteTexels(command, quad)) return false;
            }
            _steps.push_back({&command, std::move(quads)});
        }
        return true;
    }

    bool Fetch(const SoftwareDrawing::Texels& texels) {
        for (auto& [texture, need] : _needs) {
            auto block = texels(need.texture, need.box);
            if (!block || block->box.Intersection(need.box) != need.box) return false;
            _samplers.emplace(texture, Sampler(*texture, std::move(block)));
        }
        return true;
    }

    std::vector<Color32> Paint() {
        const int width = _area.right - _area.left;
        std::vector<Color32> pixels(static_cast<size_t>(width) * (_area.top - _area.bottom), Color32(0, 0, 0, 0));
        for (const Step& step : _steps) {
            const PixelBox clip = step.command->clip.Intersection(_area);
            if (step.command->kind == Kind::Clear) {
                const Color c = step.command->color;
                const Color32 fill(Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a});
                for (int y = clip.bottom; y < clip.top; ++y) {
                    std::fill_n(&pixels[Index(clip.left, y)], clip.right - clip.left, fill);
                }
                continue;
            }
            for (const Quad& quad : step.quads) {
                for (int y = quad.box.bottom; y < quad.box.top; ++y) {
                    for (int x = quad.box.left; x < quad.box.right; ++x) Blend(pixels[Index(x, y)], Shade(quad, x, y));
                }
            }
        }
        return pixels;
    }

private:
    struct Step {
        const DrawCommand* command;
        std::vector<Quad> quads;
    };
    struct Need {
        TexturePtr texture;
        PixelBox box;
    };

    size_t Index(int x, int y) const {
        return static_cast<size_t>(y - _area.bottom) * (_area.right - _area.left) + (x - _area.left);
    }

    /// The quads of the command's triangles that reach the area, which come in pairs.
    bool Take(const DrawCommand& command, std::span<const uint32_t> taken, const PixelBox& clip,
              std::vector<Quad>& quads) const {
        if (taken.size() % 6 != 0) return false;
        for (size_t pair = 0; pair < taken.size(); pair += 6) {
            auto quad = QuadOf(_recording, command, &taken[pair]);
            if (!quad) return false;
            quad->box = quad->box.Intersection(clip);
            if (!quad->box.IsEmpty()) quads.push_back(*quad);
        }
        return true;
    }

    bool NoteTexels(const DrawCommand& command, const Quad& quad) {
        const int slot = quad.style.textureSlot;
        if (slot >= SampledSlots(command)) return true;
        if (slot >= command.textureCount) return false;
        const TexturePtr& texture = command.textures[slot];
        if (!texture || texture->Format() != TextureFormat::Rgba32) return false;
        if (HasMips(*texture)) {
            // Shown smaller, the driver would read the smaller levels.
            const Vec2 size = texture->Size();
            const float rho = std::max(glm::length(Vec2(quad.dx[kU], quad.dx[kU + 1]) * size),
                                       glm::length(Vec2(quad.dy[kU], quad.dy[kU + 1]) * size));
            if (rho > 1.001f) return false;
        }
        Need& need = _needs[texture.get()];
        need.texture = texture;
        need.box = need.box.Union(TexelsOf(quad, *texture));
        return true;
    }

    Vec4 Texel(const Quad& quad, Vec2 uv) const {
        const int slot = quad.style.textureSlot;
        if (slot >= SampledSlots(*quad.command)) return Vec4(1);
        const Vec4 texel = _samplers.at(quad.command->textures[slot].get()).Sample(uv);
        return {Vec3(texel) * (quad.style.hasStraightAlpha ? texel.a : 1.0f), texel.a};
    }

    /// The plain shader's colour for the pixel's centre.
    Vec4 Shade(const Quad& quad, int x, int y) const {
        const Attributes at = quad.At(x + 0.5f, y + 0.5f);
        Vec4 texel = Texel(quad, {at[kU], at[kU + 1]});
        if (quad.style.kind == PackedVertex::Distance) {
            // The driver takes a derivative as the difference across the pixel's 2x2 group.
            const int left = x & ~1, bottom = y & ~1;
            const auto alpha = [&](int px, int py) { return Texel(quad, quad.UvAt(px + 0.5f, py + 0.5f)).a; };
            const float across = alpha(left + 1, y) - alpha(left, y);
            const float up = alpha(x, bottom + 1) - alpha(x, bottom);
            const float fade = std::max(glm::length(Vec2(across, up)), 1e-4f) + 2 * quad.style.parameters[3];
            texel = Vec4(std::clamp(0.5f + (texel.a - quad.style.parameters[2]) / fade, 0.0f, 1.0f));
        }
        const Vec4 color = glm::clamp(Vec4(at[kColor], at[kColor + 1], at[kColor + 2], at[kColor + 3]), 0.0f, 1.0f);
        Vec4 result = texel * Vec4(Vec3(color) * color.a, color.a);
        if (quad.style.kind == PackedVertex::Shape) {
            result *= ShapeCoverage({at[kLocal], at[kLocal + 1]}, {quad.dx[kLocal], quad.dx[kLocal + 1]},
                                    {quad.dy[kLocal], quad.dy[kLocal + 1]}, quad.style);
        }
        // Light that covers nothing is added.
        if (quad.style.isAdditive) result.a = 0;
        return result;
    }

    const Recording& _recording;
    PixelBox _area;
    std::vector<Step> _steps;
    std::map<const Texture*, Need> _needs;
    std::map<const Texture*, Sampler> _samplers;
};

}  // namespace

std::optional<std::vector<Color32>> SoftwareDrawing::Draw(const Recording& recording, const PixelBox& area,
                                                          const Triangles& triangles, const Texels& texels) {
    const int64_t pixels = static_cast<int64_t>(area.right - area.left) * (area.top - area.bottom);
    if (area.IsEmpty() || pixels > kMaxPixels) return std::nullopt;
    Painter painter(recording, area);
    if (!painter.Plan(triangles) || !painter.Fetch(texels)) return std::nullopt;
    return painter.Paint();
}

}  // namespace veltrix::engine
