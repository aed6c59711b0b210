#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace veltrix::engine {

/// Pixels [left, right) x [bottom, top) of a target.
struct PixelBox {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;

    bool IsEmpty() const { return right <= left || top <= bottom; }
    PixelBox Intersection(const PixelBox& other) const;
    /// The smallest box around both; an empty one adds nothing.
    PixelBox Union(const PixelBox& other) const;
    bool operator==(const PixelBox&) const = default;
};

/// A vertex as devices take it. It has no padding, so recordings are compared as bytes.
struct PackedVertex {
    enum Kind : uint8_t { Plain, Shape, Distance };
    static constexpr uint8_t kNoTexture = 255;

    float position[2];
    float uv[2];
    /// The local position; for a shape, measured from its centre.
    float local[2];
    Color32 color;
    struct Style {
        uint8_t textureSlot;
        Kind kind;
        uint8_t isAdditive;
        uint8_t hasStraightAlpha;
        /// A shape's half size, stroke and softness, or a distance field's edge and softness in the last two.
        float parameters[4];
        float radii[4];
    } style;
};

/// One step of a recording.
struct DrawCommand {
    enum class Kind : uint8_t { Triangles, Mesh, Clear, ClearMask };
    enum class Output : uint8_t { Picture, Mask, InvertedMask };
    static constexpr int kMaxTextures = 4;

    Kind kind = Kind::Triangles;
    Output output = Output::Picture;
    /// How many masks limit it. When it draws a mask, that one becomes the next.
    int maskDepth = 0;
    PixelBox clip;

    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int textureCount = 0;
    std::array<TexturePtr, kMaxTextures> textures;
    std::array<uint32_t, kMaxTextures> textureVersions{};

    /// Null for the plain one. Of a property that is listed twice, the later value counts.
    ShaderPtr shader;
    uint32_t firstProperty = 0;
    uint32_t propertyCount = 0;
    Affine pixelToWorld;

    MeshPtr mesh;
    uint32_t meshVersion = 0;
    Affine meshToPixel;
    bool isMeshAdditive = false;
    /// A mesh's tint, or what to clear to.
    Color color;

    bool operator==(const DrawCommand&) const = default;
};

/// All that one target shows in one frame, in its pixels. Equal recordings give equal pictures.
struct Recording {
    std::vector<PackedVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<PropertyBlock::Entry> properties;
    std::vector<DrawCommand> commands;

    void Clear();
    /// Notes how the textures and meshes stand now, so that a change in one that shows makes recordings differ.
    void StampVersions();
    int DrawCallCount() const;
    bool operator==(const Recording& other) const;
};

/// The pixels of a target where `after` can look different from `before`, when the two differ only in some of their
/// triangles' vertices, as a ticking clock's digits do, and start by clearing the target; nothing when all must be
/// drawn.
std::optional<PixelBox> ChangedArea(const Recording& before, const Recording& after);
/// The same in boxes that lie apart, such as two countdowns at either side of the screen; none when nothing shows.
std::optional<std::vector<PixelBox>> ChangedAreas(const Recording& before, const Recording& after);

}  // namespace veltrix::engine
