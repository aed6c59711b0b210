/*
 * Builds the event screen's effects from settings written in code and supplies the soft glow
 * picture that some of them draw. Each public maker creates a group node, and a function such as
 * `Burst`, `Glints` or `Glow` fills it with one-shot layers. `AddContainer` makes the groups and
 * also passes on three makers, so that the container can add more groups later. The glow sprite
 * asks a shared painter for its bitmap, which workers may have painted already after
 * `PaintGlowAhead`; otherwise it is painted on the spot. `LetGoOfTheGlowAhead` ends such a round,
 * and later finishes from it are dropped.
 */
#include "liveops/preparation/screen/field/EventPreparationParticleLooks.h"

#include <map>
#include <mutex>

#include "engine/base/Workers.h"
#include "engine/particles/ParticleLooks.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::preparation {
namespace {

/// The glow look painted at given sizes, on any thread, by the look's own painter. A bitmap painted ahead is taken
/// once by the sprite, which keeps what it resolved. What no frame took goes when the screen lets go of it, and its
/// next opening paints ahead again: the sprite's pictures on the atlas may be gone by then.
struct PaintedGlows {
    /// A flash and a wide glow are 512 pixels on a phone and a tablet, and half as much on a small screen.
    static constexpr int kAheadSides[] = {256, 512};

    const SpritePtr look = SpriteOf(ParticleLook::Glow);
    // Guards `ahead` and `run`. `look` is never reassigned, so `Paint` reads it without the lock.
    std::mutex mutex;
    // Keyed by side in pixels, with at most one bitmap for a side.
    std::map<int, Bitmap> ahead;
    /// Counts the lets-go, so that a paint that finishes after one is not kept.
    int run = 0;

    // Called with the mutex free, so that a slow paint on a worker does not hold up a frame in
    // `Take`.
    Bitmap Paint(int side) const { return Sprite::PaintedOnce(look, side)->ReadPixels(); }

    // `forRun` is the run in which the job was queued. It is checked before painting, to skip
    // useless work, and again after, because `LetGo` may come in between: a job queued in run 0
    // that finishes in run 1 drops its bitmap.
    void PaintAhead(int side, int forRun) {
        {
            const std::scoped_lock lock(mutex);
            if (run != forRun || ahead.contains(side)) return;
        }
        Bitmap bitmap = Paint(side);
        const std::scoped_lock lock(mutex);
        // Two jobs for one side can both pass the first check; the first bitmap stays and the
        // second is discarded.
        if (run == forRun) ahead.try_emplace(side, std::move(bitmap));
    }

    // Moves the bitmap out, so a second request for the same side paints anew. It does not wait
    // for a worker still painting that side, but paints on the calling thread.
    Bitmap Take(int side) {
        {
            const std::scoped_lock lock(mutex);
            if (const auto found = ahead.find(side); found != ahead.end()) {
                Bitmap bitmap = std::move(found->second);
                ahead.erase(found);
                return bitmap;
            }
        }
        return Paint(side);
    }

    // Clearing and counting happen under one lock, so no running job can add its bitmap between
    // the two.
    void LetGo() {
        const std::scoped_lock lock(mutex);
        ahead.clear();
        ++run;
    }
};

// `painted` must be declared before `picture`, whose initializer reads it. The sprite's painter
// holds its own shared pointer, so the bitmaps' owner lives as long as the sprite does.
struct GlowState {
    std::shared_ptr<PaintedGlows> painted = std::make_shared<PaintedGlows>();
    // The glow is painted by its longer side: a request for 300 by 512 takes the bitmap of side
    // 512.
    SpritePtr picture = Sprite::CreateScalable(
        painted->look->Size(),
        [painted = painted](int width, int height) { return painted->Take(std::max(width, height)); }, {}, true);
};

constexpr Color kGold = Color::Hex(0xFFC02D);
constexpr Color kWarm = Color::Hex(0xFFE7A8);
constexpr Color kPink = Color::Hex(0xFF7AB6);
constexpr Color kSky = Color::Hex(0x9BD4FF);

// Overrides two settings whatever the caller chose: a layer waits for `Play` and then emits for
// one duration only.
ParticleSystem* Layer(Node* parent, const char* name, int sortingOrder, ParticleSettings settings) {
    Node* node = Node::Create(name, parent);
    auto* system = node->AddComponent<ParticleSystem>();
    settings.playOnAwake = false;
    settings.loop = false;
    system->Settings() = std::move(settings);
    system->SetSortingOrder(sortingOrder);
    return system;
}

// The layers are made before the component, whose constructor takes them. `make` is a plain
// function pointer, so the lambdas passed here cannot capture anything.
EventPreparationComplexParticleSystem* Group(Node* parent, const char* name,
                                             std::vector<ParticleSystem*> (*make)(Node*)) {
    Node* node = Node::Create(name, parent);
    return node->AddComponent<EventPreparationComplexParticleSystem>(make(node));
}

/// Confetti and a flash where the box opens.
std::vector<ParticleSystem*> Burst(Node* node, float scale) {
    // `scale` multiplies lengths, speeds and gravity, but not counts or times. At 1 the single
    // flash grows from 88 to 264 units (0.4 and 1.2 times 220); at 0.8 it grows from 70.4 to
    // 211.2.
    ParticleSettings flash;
    flash.duration = 0.2f;
    flash.bursts = {{1, 0}};
    flash.lifetime = 0.45f;
    flash.size = 220 * scale;
    flash.color = kWarm;
    flash.sprite = EventPreparationParticleLooks::GlowPicture();
    flash.sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 1.2f}};
    flash.colorOverLife = FadeOverLife(0.05f, 0.3f);
    flash.additive = true;

    ParticleSettings confetti;
    confetti.duration = 0.2f;
    confetti.bursts = {{36, 0}};
    confetti.shape.kind = EmitterShape::Kind::Circle;
    confetti.shape.radius = 20 * scale;
    confetti.lifetime = {0.7f, 1.2f};
    confetti.speed = {260 * scale, 520 * scale};
    confetti.size = {9 * scale, 16 * scale};
    confetti.rotation = {0, 360};
    confetti.spin = {-360, 360};
    confetti.palette = {kGold, kPink, kSky, Color::Hex(0x7BE0A4)};
    confetti.look = ParticleLook::Square;
    confetti.aspect = 0.55f;
    confetti.gravityModifier = 30 * scale;
    confetti.drag = 1.5f;
    confetti.flutter = 2;
    confetti.colorOverLife = FadeOverLife(0, 0.75f);

    ParticleSettings sparks;
    sparks.duration = 0.2f;
    sparks.bursts = {{14, 0.05f}};
    sparks.shape.kind = EmitterShape::Kind::Circle;
    sparks.lifetime = {0.4f, 0.8f};
    sparks.speed = {120 * scale, 300 * scale};
    sparks.size = {14 * scale, 24 * scale};
    sparks.color = kWarm;
    sparks.look = ParticleLook::Sparkle;
    sparks.colorOverLife = FadeOverLife(0.1f, 0.5f);
    sparks.additive = true;
    // These orders matter only relative to each other: the group's `SetSortingOrder` shifts all
    // three and keeps confetti over the flash and sparks over both.
    return {Layer(node, "Flash", 0, flash), Layer(node, "Confetti", 1, confetti), Layer(node, "Sparks", 2, sparks)};
}

/// Glints that rise from a picture's silhouette while it appears.
std::vector<ParticleSystem*> Glints(Node* node, float speed) {
    ParticleSettings glints;
    glints.duration = 0.6f;
    glints.rateOverTime = 40;
    // No sprite is given here. The group's `SetShape` supplies the item's picture before the
    // effect is played, and `SetEmission` replaces the rate of 40 with one that suits its area.
    glints.shape.kind = EmitterShape::Kind::Sprite;
    glints.shape.randomDirection = 1;
    glints.lifetime = {0.5f, 0.9f};
    glints.speed = {10 * speed, 40 * speed};
    glints.size = {8, 16};
    glints.color = kWarm;
    glints.look = ParticleLook::Sparkle;
    glints.velocity = {0, 30};
    glints.colorOverLife = FadeOverLife(0.15f, 0.6f);
    glints.additive = true;
    return {Layer(node, "Glints", 0, glints)};
}

// The twelve glows start together and live up to 1.4 seconds, so they outlast the layer's duration
// of 0.5.
std::vector<ParticleSystem*> Glow(Node* node, Color color) {
    ParticleSettings glow;
    glow.duration = 0.5f;
    glow.bursts = {{12, 0}};
    glow.shape.kind = EmitterShape::Kind::Box;
    glow.shape.scale = {360, 520};
    glow.lifetime = {0.8f, 1.4f};
    glow.speed = {6, 20};
    glow.size = {60, 140};
    glow.color = color.WithAlpha(0.5f);
    glow.sprite = EventPreparationParticleLooks::GlowPicture();
    glow.colorOverLife = FadeOverLife(0.3f, 0.6f);
    glow.additive = true;
    return {Layer(node, "Glow", 0, glow)};
}

}  // namespace

EventPreparationComplexParticleSystem* EventPreparationParticleLooks::GiftBox(Node* parent) {
    return Group(parent, "GiftBoxOld", [](Node* node) { return Burst(node, 0.8f); });
}

EventPreparationComplexParticleSystem* EventPreparationParticleLooks::NewGiftBox(Node* parent) {
    return Group(parent, "GiftBox", [](Node* node) { return Burst(node, 1); });
}

EventPreparationComplexParticleSystem* EventPreparationParticleLooks::Item(Node* parent) {
    return Group(parent, "ItemOld", [](Node* node) { return Glints(node, 0.6f); });
}

EventPreparationComplexParticleSystem* EventPreparationParticleLooks::NewItem(Node* parent) {
    return Group(parent, "Item", [](Node* node) { return Glints(node, 1); });
}

EventPreparationComplexParticleSystem* EventPreparationParticleLooks::Trail(Node* parent) {
    return Group(parent, "Trail", [](Node* node) {
        ParticleSettings trail;
        trail.duration = 1;
        // One particle for every 5 units travelled, before the container's `SetRate` corrects it
        // for the camera. World space leaves the particles behind where the moving node dropped
        // them.
        trail.rateOverDistance = 0.2f;
        trail.space = SimulationSpace::World;
        trail.lifetime = 0.5f;
        trail.size = {6, 12};
        trail.color = kGold;
        trail.look = ParticleLook::Sparkle;
        trail.colorOverLife = FadeOverLife(0, 0.4f);
        trail.additive = true;
        return std::vector<ParticleSystem*>{Layer(node, "Trail", 0, trail)};
    });
}

EventPreparationComplexParticleSystem* EventPreparationParticleLooks::Lighting(Node* parent) {
    return Group(parent, "LightingOld", [](Node* node) { return Glow(node, kSky); });
}

EventPreparationComplexParticleSystem* EventPreparationParticleLooks::NewLighting(Node* parent) {
    return Group(parent, "Lighting", [](Node* node) { return Glow(node, kWarm); });
}

// Only items and trails can be needed several at a time, so only their makers are passed along
// with the groups. The container's pools stay empty until its `Init`.
EventPreparationParticleSystemsContainer* EventPreparationParticleLooks::AddContainer(Node& node) {
    EventPreparationParticleSystemsContainer::Groups groups;
    groups.giftBox = GiftBox(&node);
    groups.newGiftBox = NewGiftBox(&node);
    groups.item = Item(&node);
    groups.newItem = NewItem(&node);
    groups.trail = Trail(&node);
    groups.lighting = Lighting(&node);
    groups.newLighting = NewLighting(&node);
    return node.AddComponent<EventPreparationParticleSystemsContainer>(groups, &Item, &NewItem, &Trail);
}

SpritePtr EventPreparationParticleLooks::GlowPicture() {
    return Engine::State<GlowState>().picture;
}

void EventPreparationParticleLooks::PaintGlowAhead() {
    // Each job copies this pointer, so the painter outlives the engine state if a worker is still
    // busy.
    const std::shared_ptr<PaintedGlows> painted = Engine::State<GlowState>().painted;
    // Read here and not inside the job: a job that started after `LetGo` would otherwise read the
    // new run and keep a bitmap nobody wants.
    const int run = [&] {
        const std::scoped_lock lock(painted->mutex);
        return painted->run;
    }();
    for (const int side : PaintedGlows::kAheadSides) {
        Workers::Run([painted, side, run] { painted->PaintAhead(side, run); });
    }
}

// Bitmaps that the sprite has already taken are not affected.
void EventPreparationParticleLooks::LetGoOfTheGlowAhead() {
    Engine::State<GlowState>().painted->LetGo();
}

size_t EventPreparationParticleLooks::GlowSizesAhead() {
    PaintedGlows& painted = *Engine::State<GlowState>().painted;
    const std::scoped_lock lock(painted.mutex);
    return painted.ahead.size();
}

}  // namespace veltrix::preparation
