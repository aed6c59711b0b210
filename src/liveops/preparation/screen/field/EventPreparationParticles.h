#pragma once

#include <climits>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"

namespace veltrix::preparation {

class EventPreparationItem;

/// The layers of one effect, driven as one.
class EventPreparationComplexParticleSystem final : public Component {
public:
    /// The systems lie on this node or below it. An empty shader name takes "Mobile/Particles/Additive".
    explicit EventPreparationComplexParticleSystem(std::vector<ParticleSystem*> particleSystems,
                                                   std::string shaderName = {}, float originalCameraSize = 5);

    std::vector<ParticleSystem*> ParticleSystems() const;
    /// The systems are their own renderers; collected on first use with the base sorting order.
    const std::vector<ParticleSystem*>& Renderers();
    void Play();
    void Stop();
    /// Emits from the picture's silhouette at the size it is drawn.
    void SetShape(const Image& image);
    void SetScale(float cameraSize);
    void SetEmission(float rateOverTime);
    void SetRate(float cameraSize);
    /// Moves the group's base order, keeping its layers' order among themselves.
    void SetSortingOrder(int sortingOrder);
    void SetSortingLayer(int sortingLayer);

protected:
    void Awake() override;

private:
    std::vector<Ref<ParticleSystem>> _particleSystems;
    std::string _shaderName;
    float _originalCameraSize;
    std::vector<ParticleSystem*> _renderers;
    bool _collected = false;
    int _minSortingOrder = INT_MAX;
};

/// A template of an effect: it builds a new group under a parent.
using EventPreparationParticleTemplate = EventPreparationComplexParticleSystem* (*)(Node* parent);

/// The screen's effect groups, placed and scaled for use, with pools of the per-item groups and trails.
class EventPreparationParticleSystemsContainer final : public Component {
public:
    struct Groups {
        EventPreparationComplexParticleSystem* giftBox = nullptr;
        EventPreparationComplexParticleSystem* newGiftBox = nullptr;
        EventPreparationComplexParticleSystem* item = nullptr;
        EventPreparationComplexParticleSystem* newItem = nullptr;
        EventPreparationComplexParticleSystem* trail = nullptr;
        EventPreparationComplexParticleSystem* lighting = nullptr;
        EventPreparationComplexParticleSystem* newLighting = nullptr;
    };
    /// The single groups, and the templates that the pools grow from.
    EventPreparationParticleSystemsContainer(Groups groups, EventPreparationParticleTemplate itemTemplate,
                                             EventPreparationParticleTemplate newItemTemplate,
                                             EventPreparationParticleTemplate trailTemplate);

    /// None draws at the reference size.
    void Init(Camera* camera);
    EventPreparationComplexParticleSystem* GetOldGiftBoxParticleSystem();
    EventPreparationComplexParticleSystem* GetNewGiftBoxParticleSystem();
    EventPreparationComplexParticleSystem* GetOldLightingParticleSystems();
    EventPreparationComplexParticleSystem* GetNewLightingParticleSystems();
    std::vector<EventPreparationComplexParticleSystem*> GetTrailsParticleSystems(int count);
    /// One entry per item, in order; an empty one for a lighting item or an item without a picture.
    std::vector<EventPreparationComplexParticleSystem*> GetNewItemsParticleSystems(
        const std::vector<EventPreparationItem*>& items);
    /// Only for the object items that have a picture.
    std::vector<EventPreparationComplexParticleSystem*> GetOldItemsParticleSystems(
        const std::vector<EventPreparationItem*>& items);
    void ConfigureSortingOrder(int sortingOrder);
    void ConfigureSortingLayer(int sortingLayer);

    size_t NewItemsPoolSize() const { return _newItemsParticleSystems.size(); }

private:
    float CameraSize() const;
    EventPreparationComplexParticleSystem* Scaled(EventPreparationComplexParticleSystem* group);
    std::vector<EventPreparationComplexParticleSystem*> ItemGroups(
        const std::vector<EventPreparationItem*>& items, std::vector<Ref<EventPreparationComplexParticleSystem>>& pool,
        EventPreparationParticleTemplate make, bool keepPlaces);
    std::vector<EventPreparationComplexParticleSystem*> Every();

    Groups _groups;
    EventPreparationParticleTemplate _itemTemplate;
    EventPreparationParticleTemplate _newItemTemplate;
    EventPreparationParticleTemplate _trailTemplate;
    Ref<Camera> _camera;
    std::vector<Ref<EventPreparationComplexParticleSystem>> _itemsParticleSystems;
    std::vector<Ref<EventPreparationComplexParticleSystem>> _newItemsParticleSystems;
    std::vector<Ref<EventPreparationComplexParticleSystem>> _trailsParticleSystems;
};

}  // namespace veltrix::preparation
