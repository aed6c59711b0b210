/*
 * Drives groups of particle layers as single effects and hands them out fitted to the camera and
 * to the items. A group passes playing, shape, scale, rates and sorting on to its layers. The
 * container keeps one group for each effect, plus pools for items and trails that grow through the
 * templates when more are asked for. `Init` comes before the getters, because it stores the camera
 * that they scale by and puts the first groups into the pools.
 */
#include "liveops/preparation/screen/field/EventPreparationParticles.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "engine/scene/Node.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/field/EventPreparationItemAnimations.h"
#include "liveops/preparation/screen/field/EventPreparationItems.h"

namespace veltrix::preparation {

// `originalCameraSize` is the camera size at which the layers look as their settings say.
// `SetScale` and `SetRate` divide by it, so it must not be zero.
EventPreparationComplexParticleSystem::EventPreparationComplexParticleSystem(
    std::vector<ParticleSystem*> particleSystems, std::string shaderName, float originalCameraSize)
    : _shaderName(std::move(shaderName)), _originalCameraSize(originalCameraSize) {
    for (ParticleSystem* system : particleSystems) _particleSystems.emplace_back(system);
}

// An empty shader name selects the additive mobile shader. The group's layers all get the same
// shader, each on its own material.
void EventPreparationComplexParticleSystem::Awake() {
    const std::string_view name =
        _shaderName.empty() ? Constants::Shaders::MobileParticlesAdditive : std::string_view(_shaderName);
    const ShaderPtr shader = Shader::Find(name);
    for (ParticleSystem* system : Renderers()) {
        // On a copy: a material shared with another group would give that group this group's shader too.
        MaterialPtr material = system->SharedMaterial() ? system->SharedMaterial()->Clone() : Material::Create();
        material->SetShader(shader);
        system->SetSharedMaterial(std::move(material));
    }
}

// Builds a fresh list on each call and leaves out layers whose reference is empty, so callers need
// no null check.
std::vector<ParticleSystem*> EventPreparationComplexParticleSystem::ParticleSystems() const {
    std::vector<ParticleSystem*> systems;
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        if (system) systems.push_back(system);
    }
    return systems;
}

// Collects the layers once, on first use, and notes their lowest sorting order, from which
// `SetSortingOrder` measures the others. The list is not refreshed afterwards.
const std::vector<ParticleSystem*>& EventPreparationComplexParticleSystem::Renderers() {
    if (!_collected) {
        _collected = true;
        _renderers = ParticleSystems();
        for (const ParticleSystem* renderer : _renderers)
            _minSortingOrder = std::min(_minSortingOrder, renderer->SortingOrder());
    }
    return _renderers;
}

void EventPreparationComplexParticleSystem::Play() {
    for (ParticleSystem* system : ParticleSystems()) system->Play(false);
}

void EventPreparationComplexParticleSystem::Stop() {
    for (ParticleSystem* system : ParticleSystems()) system->Stop(false);
}

// Makes the layers emit from the image's sprite at the size at which it is drawn. A sprite of 200
// pixels at 100 pixels per unit is 2 units wide; drawn 300 wide it needs a scale of 150. Only the
// width is measured, and both axes get the same scale.
void EventPreparationComplexParticleSystem::SetShape(const Image& image) {
    const SpritePtr& sprite = image.GetSprite();
    // Without a sprite the layers keep the shape they had.
    if (!sprite) return;
    const float spriteWidth = sprite->Size().x / std::max(sprite->PixelsPerUnit(), 1e-6f);
    const float drawnWidth = image.GetNode()->LossyScale().x * image.GetNode()->Width();
    for (ParticleSystem* system : ParticleSystems()) {
        EmitterShape& shape = system->Settings().shape;
        shape.kind = EmitterShape::Kind::Sprite;
        shape.sprite = sprite;
        // The layer's own scale enlarges the shape again, so it is divided out: at 1.5 the 150
        // above becomes 100. A scale of zero counts as 1 to avoid dividing by it.
        const float own = system->GetNode()->LocalScale().x;
        const float scale = drawnWidth / std::max(spriteWidth, 1e-6f) / (own != 0 ? own : 1);
        shape.scale = {scale, scale};
    }
}

// Sets the scale outright, so repeated calls do not add up. A group made for camera size 5 is
// doubled at size 10.
void EventPreparationComplexParticleSystem::SetScale(float cameraSize) {
    for (ParticleSystem* system : ParticleSystems()) system->GetNode()->SetLocalScale(cameraSize / _originalCameraSize);
}

void EventPreparationComplexParticleSystem::SetEmission(float rateOverTime) {
    for (ParticleSystem* system : ParticleSystems()) system->Settings().rateOverTime = rateOverTime;
}

// Divides the stored rate in place, so it belongs once to each group: with a ratio of 2, a rate of
// 0.2 becomes 0.1, and a second call would make it 0.05.
void EventPreparationComplexParticleSystem::SetRate(float cameraSize) {
    const float ratio = cameraSize / _originalCameraSize;
    if (ratio == 0) return;
    for (ParticleSystem* system : ParticleSystems()) system->Settings().rateOverDistance /= ratio;
}

// Moves the lowest layer to `sortingOrder` and keeps the gaps above it: layers at 0, 1 and 2 go to
// 10, 11 and 12 for 10, and a later call with 4 brings them to 4, 5 and 6.
void EventPreparationComplexParticleSystem::SetSortingOrder(int sortingOrder) {
    const std::vector<ParticleSystem*>& renderers = Renderers();
    if (renderers.empty()) return;
    for (ParticleSystem* renderer : renderers) {
        renderer->SetSortingOrder(sortingOrder + (renderer->SortingOrder() - _minSortingOrder));
    }
    // Updated only after the loop, since every layer's gap is measured from the old minimum.
    _minSortingOrder = sortingOrder;
}

void EventPreparationComplexParticleSystem::SetSortingLayer(int sortingLayer) {
    for (ParticleSystem* renderer : Renderers()) renderer->SetSortingLayer(sortingLayer);
}

EventPreparationParticleSystemsContainer::EventPreparationParticleSystemsContainer(
    Groups groups, EventPreparationParticleTemplate itemTemplate, EventPreparationParticleTemplate newItemTemplate,
    EventPreparationParticleTemplate trailTemplate)
    : _groups(groups), _itemTemplate(itemTemplate), _newItemTemplate(newItemTemplate), _trailTemplate(trailTemplate) {}

// Meant to run once: another call would put the same groups into the pools again and divide the
// trail's rate a second time. The camera is stored first because `CameraSize` reads it for that
// rate.
void EventPreparationParticleSystemsContainer::Init(Camera* camera) {
    _camera = camera;
    if (_groups.item) _itemsParticleSystems.emplace_back(_groups.item);
    if (_groups.newItem) _newItemsParticleSystems.emplace_back(_groups.newItem);
    if (_groups.trail) {
        _trailsParticleSystems.emplace_back(_groups.trail);
        _groups.trail->SetRate(CameraSize());
    }
}

// Without a camera the size counts as 5, so groups can still be scaled.
float EventPreparationParticleSystemsContainer::CameraSize() const {
    return _camera ? _camera->OrthographicSize() : 5;
}

// Runs whenever a group is handed out, so the scale follows the camera's size at that moment. A
// missing group comes back as null.
EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::Scaled(
    EventPreparationComplexParticleSystem* group) {
    if (group) group->SetScale(CameraSize());
    return group;
}

EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::GetOldGiftBoxParticleSystem() {
    return Scaled(_groups.giftBox);
}

EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::GetNewGiftBoxParticleSystem() {
    return Scaled(_groups.newGiftBox);
}

EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::GetOldLightingParticleSystems() {
    return Scaled(_groups.lighting);
}

EventPreparationComplexParticleSystem* EventPreparationParticleSystemsContainer::GetNewLightingParticleSystems() {
    return Scaled(_groups.newLighting);
}

// Reuses pooled trails and makes the rest: with one in the pool, a count of 3 makes two more, and
// the next call for 3 makes none. The result is shorter than `count` if there is no template, and
// empty for zero or less.
std::vector<EventPreparationComplexParticleSystem*> EventPreparationParticleSystemsContainer::GetTrailsParticleSystems(
    int count) {
    std::vector<EventPreparationComplexParticleSystem*> trails;
    for (int i = 0; i < count; ++i) {
        EventPreparationComplexParticleSystem* group =
            static_cast<size_t>(i) < _trailsParticleSystems.size() ? _trailsParticleSystems[i].Get() : nullptr;
        if (!group && _trailTemplate) {
            // Made from the template's definition, not copied from the template group: that one's rate was already
            // divided for the camera at `Init`, and a copy divided again would draw its trail off by that ratio once
            // more.
            group = _trailTemplate(GetNode());
            group->SetRate(CameraSize());
            _trailsParticleSystems.emplace_back(group);
        }
        if (group) trails.push_back(Scaled(group));
    }
    return trails;
}

// Gives each item with a silhouette a group, reusing the pool's entry at the item's index.
// `keepPlaces` puts null where an item gets none, so results match items by index: with a lighting
// item in the middle of three, the result is group, null, group; without it, just the two groups.
std::vector<EventPreparationComplexParticleSystem*> EventPreparationParticleSystemsContainer::ItemGroups(
    const std::vector<EventPreparationItem*>& items, std::vector<Ref<EventPreparationComplexParticleSystem>>& pool,
    EventPreparationParticleTemplate make, bool keepPlaces) {
    std::vector<EventPreparationComplexParticleSystem*> result;
    for (size_t i = 0; i < items.size(); ++i) {
        EventPreparationItem* item = items[i];
        // A lighting item has no silhouette, and package data may leave an item without a picture: neither gets
        // particles, so that none emit from nothing.
        const SpritePtr sprite = item && item->GetImage() ? item->GetImage()->GetSprite() : nullptr;
        if (!item || item->Settings().animationType == AnimationType::Lighting || !sprite) {
            if (keepPlaces) result.push_back(nullptr);
            continue;
        }
        EventPreparationComplexParticleSystem* group = i < pool.size() ? pool[i].Get() : nullptr;
        if (group) {
            // A reused group may still hang under an earlier item. Its position is reset so that
            // it sits at the new item's origin.
            group->GetNode()->SetParent(item->GetNode(), true);
            group->GetNode()->SetLocalPosition({0, 0});
        } else if (make) {
            group = make(item->GetNode());
            pool.emplace_back(group);
        }
        if (!group) {
            if (keepPlaces) result.push_back(nullptr);
            continue;
        }
        // The scale must be set before the shape, because `SetShape` divides by the layers'
        // current scale.
        group->SetScale(CameraSize());
        group->SetShape(*item->GetImage());
        // The rate follows the sprite's area, so large and small pictures are covered about
        // equally densely: 200 by 200 gives 20 particles a second, 400 by 400 gives 80.
        group->SetEmission(sprite->Size().x * sprite->Size().y * 0.0005f);
        result.push_back(group);
    }
    return result;
}

std::vector<EventPreparationComplexParticleSystem*>
EventPreparationParticleSystemsContainer::GetNewItemsParticleSystems(const std::vector<EventPreparationItem*>& items) {
    // Places are kept, so the caller can pair each group with its item but must expect nulls.
    return ItemGroups(items, _newItemsParticleSystems, _newItemTemplate, true);
}

std::vector<EventPreparationComplexParticleSystem*>
EventPreparationParticleSystemsContainer::GetOldItemsParticleSystems(const std::vector<EventPreparationItem*>& items) {
    // Items without particles are dropped, so the result has no nulls, but its indices may differ
    // from those of `items`.
    return ItemGroups(items, _itemsParticleSystems, _itemTemplate, false);
}

// Works before `Init` too, when the pools are still empty. The result is ordered by address, so
// its order says nothing about the effects.
std::vector<EventPreparationComplexParticleSystem*> EventPreparationParticleSystemsContainer::Every() {
    std::vector<EventPreparationComplexParticleSystem*> every{_groups.giftBox,    _groups.newGiftBox, _groups.item,
                                                              _groups.newItem,    _groups.trail,      _groups.lighting,
                                                              _groups.newLighting};
    for (auto* pool : {&_itemsParticleSystems, &_newItemsParticleSystems, &_trailsParticleSystems}) {
        for (const auto& group : *pool) every.push_back(group);
    }
    std::erase(every, nullptr);
    // A template is also entry 0 of its pool; each group moves once.
    std::ranges::sort(every);
    every.erase(std::unique(every.begin(), every.end()), every.end());
    return every;
}

// Reaches the groups that exist now; one made later from a template starts with the orders its
// maker gave it.
void EventPreparationParticleSystemsContainer::ConfigureSortingOrder(int sortingOrder) {
    for (EventPreparationComplexParticleSystem* group : Every()) group->SetSortingOrder(sortingOrder);
}

void EventPreparationParticleSystemsContainer::ConfigureSortingLayer(int sortingLayer) {
    // The new gift box and lighting effects keep their own layer.
    for (EventPreparationComplexParticleSystem* group : Every()) {
        // Leaves out just these two groups; the pooled item and trail groups all move to the
        // layer.
        if (group != _groups.newGiftBox && group != _groups.newLighting) group->SetSortingLayer(sortingLayer);
    }
}

}  // namespace veltrix::preparation
