/*
 * Small builders for the nodes, sprites and particles of the board's views. The sprite and
 * particle builders both go through AddPoint, so their nodes sit at the parent's origin until a
 * caller moves them.
 */
#include "board_view/BoardArt.h"

#include "engine/assets/Sprites.h"

namespace veltrix::board_view {

SpritePtr BoardSprite(std::string_view name) {
    return Sprites::Get("board/" + std::string(name));
}

Node* AddPoint(Node& parent, std::string name, Vec2 position) {
    Node* node = Node::Create(std::move(name), &parent);
    node->SetLocalPosition(position);
    return node;
}

SpriteRenderer* AddSprite(Node& parent, std::string name, SpritePtr sprite, int sortingOrder) {
    auto* renderer = AddPoint(parent, std::move(name))->AddComponent<SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

ParticleSystem* AddParticles(Node& parent, std::string name, ParticleSettings settings, int sortingOrder) {
    // Overrides whatever the caller's settings say, so every system made here must be played
    // explicitly.
    settings.playOnAwake = false;
    auto* system = AddPoint(parent, std::move(name))->AddComponent<ParticleSystem>(std::move(settings));
    system->SetSortingOrder(sortingOrder);
    return system;
}

ParticleSettings Flash(ParticleLook look, Color color, float size, float lifetime) {
    // The size curve is a fraction of the given size. With size 2 and lifetime 1, the flash starts
    // at 0.8, reaches 1.64 after 0.35 seconds and ends at 2.
    return {.duration = 0.05f,
            .bursts = {{1}},
            .lifetime = lifetime,
            .size = size,
            .color = color,
            .colorOverLife = FadeOverLife(0.05f, 0.3f),
            .sizeOverLife = {{0, 0.4f}, {0.35f, 0.82f}, {1, 1}},
            .look = look};
}

}  // namespace veltrix::board_view
