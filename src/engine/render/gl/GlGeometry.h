#pragma once

#include "engine/render/Recording.h"
#include "engine/render/gl/GlObject.h"

namespace veltrix::engine::gl {

/// The buffers of a recording's own triangles.
class StreamedGeometry {
public:
    void Upload(const Recording& recording);
    void Draw(const DrawCommand& command);

private:
    GlVertexArray _array;
    GlBuffer _vertices;
    GlBuffer _indices;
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
