/*
 * Shows a redirect cell's marker, turned to the direction it is given, and builds the burst that
 * plays when an arrow passes. Create only makes the node, so Initialize must follow to place and
 * turn it. The view releases its burst when it is disabled.
 */
#include "board_view/redirects/RedirectZoneView.h"

#include "board_view/BoardArt.h"

namespace veltrix::board_view {

RedirectZoneView* RedirectZoneView::Create(Node& parent) {
    Node& root = *AddPoint(parent, "RedirectZone");
    AddSprite(root, "Marker", BoardSprite("redirect"), sorting::kUnderArrows);
    return root.AddComponent<RedirectZoneView>();
}

ParticleSystem* RedirectZoneView::BuildPassEffect(Node& root) {
    const Color green = Color::Hex(0x2FC274);
    ParticleSystem* ring =
        AddParticles(root, "Ring", Flash(ParticleLook::Ring, green.WithAlpha(0.6f), 2, 0.4f), sorting::kHintGlow);
    // Hangs under the ring, so the returned system carries the whole burst; -90 turns the cone to
    // +x, the way the marker points.
    AddParticles(*ring->GetNode(), "Sparks",
                 {.duration = 0.1f,
                  .bursts = {{12}},
                  .shape = {.kind = EmitterShape::Kind::Cone, .radius = 0.35f, .angle = 35, .rotation = -90},
                  .lifetime = {0.3f, 0.5f},
                  .speed = {4, 8},
                  .size = {0.2f, 0.36f},
                  .palette = {green, Color::Hex(0x169B50), Color::Hex(0x8BE3B4)},
                  .drag = 4,
                  .colorOverLife = FadeOverLife(0.05f, 0.55f),
                  .sizeOverLife = {{0, 1}, {1, 0.4f}},
                  .aspect = 0.4f,
                  .alignToVelocity = true});
    return ring;
}

void RedirectZoneView::Initialize(Vec2 localPosition, Vec2Int direction) {
    GetNode()->SetLocalPosition(localPosition);
    GetNode()->SetLocalRotation(AngleOf(direction));
}

}  // namespace veltrix::board_view
