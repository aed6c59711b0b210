/*
 * Divides the sprite's rectangle by its texture's size and passes on the corner in xy and the
 * extent in zw: 128 pixels at 256 in a texture of 512 give 0.5 and 0.25.
 */
#include "board_view/portals/PortalRingUvBinder.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

void PortalRingUvBinder::Bind() {
    auto* renderer = GetNode()->GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite()) return;
    Sprite& sprite = *renderer->GetSprite();
    const TexturePtr texture = sprite.GetTexture();
    if (!texture) return;
    const Rect& rect = sprite.TextureRect();
    renderer->Properties().SetVector("_SpriteUvRect",
                                     Vec4(rect.Min() / texture->Size(), rect.Size() / texture->Size()));
}

}  // namespace veltrix::board_view
