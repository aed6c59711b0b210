#pragma once

#include "board_view/BoardLayers.h"
#include "engine/base/Namespace.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

// The pieces from which the board's views are built. Each gets a child node of its own.
namespace veltrix::board_view {

/// A sprite of assets/sprites/board.
SpritePtr BoardSprite(std::string_view name);

Node* AddPoint(Node& parent, std::string name, Vec2 position = {0, 0});
SpriteRenderer* AddSprite(Node& parent, std::string name, SpritePtr sprite, int sortingOrder);
/// It waits to be played.
ParticleSystem* AddParticles(Node& parent, std::string name, ParticleSettings settings,
                             int sortingOrder = sorting::kEffects);

/// One soft flash that swells to `size` and fades.
ParticleSettings Flash(ParticleLook look, Color color, float size, float lifetime);

}  // namespace veltrix::board_view
