#pragma once

#include <span>
#include <vector>

#include "engine/render/Recording.h"
#include "engine/render/gl/GlObject.h"

namespace veltrix::engine::gl {

/// The buffers of a recording's own triangles.
class StreamedGeometry {
public:
    /// Takes those of the recording's triangles that reach into `area` of the target, in their order, or all of them
    /// when it is the whole target; the others cannot change a pixel there.
    void Upload(const Recording& recording, const PixelBox& area, bool isWhole);
    /// Of the command with that place in the recording.
    bool HasTriangles(size_t command) const { return _taken[command].count > 0; }
    /// Its indices taken for a part of the target.
    std::span<const uint32_t> TakenIndices(size_t command) const {
        return std::span(_takenIndices).subspan(_taken[command].first, _taken[command].count);
    }
    /// Whether multisampling would leave every pixel of the area as a single sample makes it: each triangle taken for
    /// a part of the target is half of an upright rectangle, next to its other half, whose sides lie on pixel edges
    /// where they cross the area, and whose corners carry affine attributes, so no pixel there is covered in part.
    bool AreWholePixels() const { return _areWholePixels; }
    void Draw(size_t command);

private:
    struct Taken {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<uint32_t> _takenIndices;
    std::vector<Taken> _taken;
    bool _areWholePixels = false;
};

/// A mesh's copy on the GPU.
class UploadedMesh {
public:
    /// Sends the command's mesh again if it has changed.
    void Draw(const DrawCommand& command);

private:
    struct MeshVertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;
    };

    void Upload(const Mesh& mesh);

    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<MeshVertex> _interleaved;
    uint32_t _version = 0;
};

}  // namespace veltrix::engine::gl
