#pragma once

#include <map>
#include <set>
#include <span>

#include "board_view/particles/MechanicParticlesConfig.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

/// Makes the mechanics' effects ahead of play, lends them out and takes them back. It outlives scenes.
class MechanicParticlesPool : public Component {
public:
    /// Use `EnsureCreated`.
    explicit MechanicParticlesPool(MechanicParticlesConfig config) : _config(std::move(config)) {}

    /// A pool that exists only takes the new config.
    static void EnsureCreated(MechanicParticlesConfig config = MechanicParticlesConfig::Default());
    /// Null before `EnsureCreated`.
    static MechanicParticlesPool* Instance();

    /// Only the first time for each mechanic.
    void Prepare(ArrowMechanic mechanic);
    void Prepare(std::span<const ArrowMechanic> mechanics);
    bool IsPrepared(ArrowMechanic mechanic) const { return _prepared.contains(mechanic); }

    /// A copy, placed under the parent and switched on; null for a template that the config lacks.
    ParticleSystem* Rent(ArrowMechanic mechanic, Node* parent, int templateIndex = 0);
    ParticleSystem* Rent(EffectTemplate effect, Node* parent);
    void Place(ParticleSystem* instance, Node* parent);
    void Place(ParticleSystem* instance, Node* parent, Vec2 worldPosition);
    /// Destroys what the pool did not make.
    void Release(ParticleSystem* instance);
    /// Destroys the free copies beyond each template's limit, as happens whenever a scene ends.
    void Trim();

    template <class T>
    T* GetRootComponent(ParticleSystem* instance) const {
        return instance ? RootOf(*instance)->template GetComponent<T>() : nullptr;
    }

private:
    struct Copy {
        Ref<ParticleSystem> instance;
        Ref<Node> root;
        EffectTemplate effect = nullptr;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnSceneUnloaded(const std::string&) { Trim(); }
    ParticleSystem* CreateCopy(EffectTemplate effect);
    const Copy* FindCopy(const ParticleSystem& instance) const;
    Node* RootOf(const ParticleSystem& instance) const;
    int LimitOf(EffectTemplate effect) const;

    MechanicParticlesConfig _config;
    std::vector<Copy> _copies;
    std::map<EffectTemplate, std::vector<Ref<ParticleSystem>>> _free;
    std::set<ArrowMechanic> _prepared;
};

}  // namespace veltrix::board_view
