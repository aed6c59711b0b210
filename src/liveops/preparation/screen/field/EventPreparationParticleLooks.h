#pragma once

#include "liveops/preparation/screen/field/EventPreparationParticles.h"

namespace veltrix::preparation {

/// The event screen's seven effects: the gift box bursts, the sparkles that leave an item's silhouette, the trail
/// and the glows of a lighting change.
class EventPreparationParticleLooks {
public:
    static EventPreparationComplexParticleSystem* GiftBox(Node* parent);
    static EventPreparationComplexParticleSystem* NewGiftBox(Node* parent);
    static EventPreparationComplexParticleSystem* Item(Node* parent);
    static EventPreparationComplexParticleSystem* NewItem(Node* parent);
    static EventPreparationComplexParticleSystem* Trail(Node* parent);
    static EventPreparationComplexParticleSystem* Lighting(Node* parent);
    static EventPreparationComplexParticleSystem* NewLighting(Node* parent);

    /// The container with all seven under `node`.
    static EventPreparationParticleSystemsContainer* AddContainer(Node& node);

    /// The glow of the bursts and the lighting changes, drawn as the engine's glow look is. Its largest sizes took the
    /// frame that first showed them 11 to 17 ms, so `PaintGlowAhead` paints them on the workers.
    static SpritePtr GlowPicture();
    /// Paints the glow ahead at the sizes that the effects draw it at: a frame that then shows it takes it as painted.
    static void PaintGlowAhead();
    /// Drops what was painted ahead and not taken, for a screen that goes.
    static void LetGoOfTheGlowAhead();
    /// The sizes painted ahead that no frame has taken yet.
    static size_t GlowSizesAhead();
};

}  // namespace veltrix::preparation
