/*
 * Keeps copies of particle effects in one stack per builder, so that play can reuse them.
 * `Prepare` fills the stacks, `Rent` takes from them or builds a copy when they are empty, and
 * `Release` puts a copy back. Each copy is also recorded with its root and builder, and that
 * record tells the pool's own copies from foreign systems. When a scene unloads, `Trim` cuts the
 * stacks to their limits and drops the records of copies that are gone.
 */
#include "board_view/particles/MechanicParticlesPool.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace veltrix::board_view {
namespace {

struct CurrentPool {
    Ref<MechanicParticlesPool> pool;
};

}  // namespace

void MechanicParticlesPool::EnsureCreated(MechanicParticlesConfig config) {
    // With a pool in place, the copies and the prepared marks stay as they are; new limits take
    // effect at the next `Trim`.
    if (MechanicParticlesPool* pool = Instance()) {
        pool->_config = std::move(config);
        return;
    }
    Engine::State<CurrentPool>().pool =
        Node::CreateKept<MechanicParticlesPool>("MechanicParticlesPool", std::move(config));
}

MechanicParticlesPool* MechanicParticlesPool::Instance() {
    return Engine::State<CurrentPool>().pool;
}

void MechanicParticlesPool::OnEnable() {
    Scenes::Unloaded().Subscribe(this, &MechanicParticlesPool::OnSceneUnloaded);
}

void MechanicParticlesPool::OnDisable() {
    Scenes::Unloaded().Unsubscribe(this, &MechanicParticlesPool::OnSceneUnloaded);
}

void MechanicParticlesPool::Prepare(ArrowMechanic mechanic) {
    // The mark is set before the lookup, so a mechanic without effects also counts as prepared,
    // and a config given later does not prepare it again.
    if (!_prepared.insert(mechanic).second) return;
    const auto entry = std::ranges::find_if(
        _config.entries, [&](const auto& each) { return each.mechanic == mechanic && !each.templates.empty(); });
    if (entry == _config.entries.end()) return;
    for (const auto& pooled : entry->templates) {
        if (!pooled.effect) continue;
        // These copies are made whatever the template's limit is. With a count of 4 and a limit of
        // 2, four are built, and a `Trim` while all are free leaves two.
        for (int i = 0; i < entry->CountPerTemplate(); ++i) _free[pooled.effect].push_back(CreateCopy(pooled.effect));
    }
}

void MechanicParticlesPool::Prepare(std::span<const ArrowMechanic> mechanics) {
    for (const ArrowMechanic mechanic : mechanics) Prepare(mechanic);
}

ParticleSystem* MechanicParticlesPool::Rent(ArrowMechanic mechanic, Node* parent, int templateIndex) {
    const auto* entry = _config.Find(mechanic);
    if (!entry || templateIndex < 0 || templateIndex >= std::ssize(entry->templates)) return nullptr;
    return Rent(entry->templates[templateIndex].effect, parent);
}

ParticleSystem* MechanicParticlesPool::Rent(EffectTemplate effect, Node* parent) {
    if (!effect) return nullptr;
    ParticleSystem* instance = nullptr;
    // Free copies may have been destroyed meanwhile, and their references are then null. The loop
    // throws those away until it finds a live one: from [A, gone, gone] it pops all three and
    // lends A.
    for (auto& stack = _free[effect]; !instance && !stack.empty(); stack.pop_back()) instance = stack.back();
    if (!instance) instance = CreateCopy(effect);
    // The copy is placed while its root is still inactive, so it never shows at its former spot.
    // Without a parent it stays beneath the pool's node, but is switched on all the same.
    Place(instance, parent);
    RootOf(*instance)->SetActive(true);
    return instance;
}

void MechanicParticlesPool::Place(ParticleSystem* instance, Node* parent) {
    if (!instance || !parent) return;
    Node* root = RootOf(*instance);
    if (root->Parent() != parent) root->SetParent(parent);
    if (root->Layer() != parent->Layer()) root->SetLayer(parent->Layer(), true);
    root->SetLocalPosition({0, 0});
    root->SetLocalRotation(0);
}

void MechanicParticlesPool::Place(ParticleSystem* instance, Node* parent, Vec2 worldPosition) {
    if (!instance || !parent) return;
    // This must come first, because it resets the local position to zero and would undo the world
    // position set after it.
    Place(instance, parent);
    RootOf(*instance)->SetPosition(worldPosition);
}

void MechanicParticlesPool::Release(ParticleSystem* instance) {
    if (!instance) return;
    const Copy* copy = FindCopy(*instance);
    // A system without a record was not made here and has no stack to return to, so its node is
    // destroyed.
    if (!copy) return Destroy(instance->GetNode());
    // A copy that is going down with its holder's tree cannot be saved.
    if (copy->root->IsBeingDestroyed()) return;

    auto& stack = _free[copy->effect];
    // A second release of the same copy is ignored. Listed twice, it could be lent to two holders
    // at once.
    if (std::ranges::count(stack, instance, &Ref<ParticleSystem>::Get) > 0) return;
    instance->StopAndClear();
    copy->root->SetActive(false);
    // Moving the root out of the holder's tree lets the copy survive when that tree is destroyed.
    copy->root->SetParent(GetNode());
    stack.emplace_back(instance);
}

void MechanicParticlesPool::Trim() {
    for (auto& [effect, stack] : _free) {
        std::erase_if(stack, [](const Ref<ParticleSystem>& instance) { return !instance; });
        // Only free copies are counted, so those on loan are untouched. `RootOf` reads the
        // records, which is why they are cleaned up only after this loop.
        for (; std::ssize(stack) > LimitOf(effect); stack.pop_back()) DestroyImmediate(RootOf(*stack.back()));
    }
    std::erase_if(_copies, [](const Copy& copy) { return !copy.instance; });
}

ParticleSystem* MechanicParticlesPool::CreateCopy(EffectTemplate effect) {
    // The root starts inactive, as `EffectTemplate` requires, and stays so until the copy is
    // rented.
    Node* root = Node::Create("Effect", GetNode(), false);
    ParticleSystem* instance = effect(*root);
    _copies.push_back({instance, root, effect});
    return instance;
}

// The result points into `_copies`, so it is valid only until a copy is added or records are
// erased.
const MechanicParticlesPool::Copy* MechanicParticlesPool::FindCopy(const ParticleSystem& instance) const {
    const auto found =
        std::ranges::find_if(_copies, [&](const Copy& copy) { return copy.instance.Get() == &instance; });
    return found == _copies.end() ? nullptr : &*found;
}

// The main system may sit beneath its root, so moving and switching go through the root; a foreign
// system's own node stands in for it.
Node* MechanicParticlesPool::RootOf(const ParticleSystem& instance) const {
    const Copy* copy = FindCopy(instance);
    return copy ? copy->root.Get() : instance.GetNode();
}

int MechanicParticlesPool::LimitOf(EffectTemplate effect) const {
    for (const auto& entry : _config.entries) {
        for (const auto& pooled : entry.templates) {
            if (pooled.effect == effect) return pooled.Limit();
        }
    }
    // A builder that the current config no longer lists keeps no free copies, whereas a listed one
    // keeps at least one.
    return 0;
}

}  // namespace veltrix::board_view
