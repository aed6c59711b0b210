/*
 * Draws the line as one quad around a rounded rectangle, in a frame that starts at `start` with x
 * along the line.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace veltrix::engine {

void LineRenderer::Draw(DrawList& list) {
    const Vec2 along = end.position - start.position;
    list.SetTransform(Affine::From(start.position, AngleOf(along), {1, 1}));

    Paint paint = MakePaint();
    // Width 2 and length 10 span x -1 to 11; the radius 2 is limited to 1, which rounds the ends.
    paint.shape = {.rect = {-width / 2, -width / 2, glm::length(along) + width, width}, .radii = Vec4(width)};
    const Rect cover = list.Cover(*paint.shape);
    const Vertex quad[] = {{cover.Min(), {0, 0}, start.color},
                           {{cover.x, cover.Max().y}, {0, 1}, start.color},
                           {cover.Max(), {1, 1}, end.color},
                           {{cover.Max().x, cover.y}, {1, 0}, end.color}};
    list.AddQuads(quad, paint);
}

}  // namespace veltrix::engine
