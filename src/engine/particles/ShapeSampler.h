#pragma once

#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/particles/ParticleSettings.h"

namespace veltrix::engine {

/// Draws birthplaces evenly from an emitter's shape. It remembers what it learnt about the last sprite and mesh.
class ShapeSampler {
public:
    struct Sample {
        Vec2 position{0, 0};
        Vec2 direction{0, 1};
    };

    /// A shape without its sprite or mesh, or with an empty one, acts as a point.
    Sample Draw(const EmitterShape& shape, Random& random);

private:
    Sample DrawUnplaced(const EmitterShape& shape, Random& random);
    Vec2 DrawFromSprite(const std::shared_ptr<Sprite>& sprite, Random& random);
    Vec2 DrawFromMesh(const std::shared_ptr<Mesh>& mesh, Random& random);

    std::weak_ptr<Sprite> _sprite;
    /// The bottom left corners of the silhouette's cells.
    std::vector<Vec2> _opaqueCells;
    Vec2 _cellSize{0, 0};

    std::weak_ptr<Mesh> _mesh;
    uint32_t _meshVersion = 0;
    /// The running total of the areas of the triangles, or the lengths of the lines.
    std::vector<float> _weights;
};

}  // namespace veltrix::engine
