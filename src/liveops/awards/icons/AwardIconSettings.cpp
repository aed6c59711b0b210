/*
 * Picks the layout variant that fits an award's parameters, builds it from the variant's template
 * and lends built layouts out for reuse. The pools and their shared holder node live in engine
 * state. Get takes a waiting layout or builds one and notes the loan; Release accepts only noted
 * loans and queues each under the key it was lent with.
 */
#include "liveops/awards/icons/AwardIconSettings.h"

#include <map>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace veltrix::awards {

const AwardIconLayoutVariant& AwardIconSettings::FindVariant(const AwardParams* params) const {
    static const AwardIconLayoutVariant kEmpty;
    if (layouts.empty()) return kEmpty;
    if (params) {
        for (const AwardIconLayoutVariant& variant : layouts) {
            const auto found = params->find(variant.type);
            if (found != params->end() && found->second == variant.subType) return variant;
        }
    }
    // With layouts {1, 5} and {2, 7}, a lone parameter 2 holding 7 picks the second, while 2
    // holding 9 matches neither and ends here with the first.
    return layouts.front();
}

AwardIconLayout* AwardIconSettings::MakeLayout(const AwardParams* params, Node* parent) const {
    const AwardIconTemplate& make = GetTemplate(params);
    if (!make) return nullptr;
    Node* const root = make(parent);
    AwardIconLayout* const layout = root ? root->GetComponent<AwardIconLayout>() : nullptr;
    if (root && !layout) DestroyImmediate(root);
    return layout;
}

namespace {

/// One pool for each settings object, and the holder of their free layouts, for this run of the engine.
struct Pools {
    // The raw address works as a key because each pool shares ownership of its settings, so no
    // other object can take that address while the entry exists.
    std::map<const AwardIconSettings*, std::unique_ptr<AwardIconLayoutPool>> bySettings;
    Ref<Node> holder;
};

}  // namespace

AwardIconLayoutPool* AwardIconLayoutPool::GetOrCreate(const AwardIconSettingsPtr& settings) {
    if (!settings) return nullptr;
    auto& pool = Engine::State<Pools>().bySettings[settings.get()];
    if (!pool) pool = std::make_unique<AwardIconLayoutPool>(settings);
    return pool.get();
}

Node* AwardIconLayoutPool::Holder() {
    Ref<Node>& holder = Engine::State<Pools>().holder;
    if (!holder) {
        holder = Node::Create("[AwardIconLayoutPool]", nullptr, false);
        // A free layout would otherwise die with the scene and be built again in the next.
        holder->KeepAcrossScenes();
    }
    return holder.Get();
}

AwardIconLayoutPool::AwardIconLayoutPool(AwardIconSettingsPtr settings) : _settings(std::move(settings)) {
    for (const AwardIconLayoutVariant& variant : _settings->layouts) {
        if (variant.layout) _pools[{variant.type, variant.subType}];
    }
}

AwardIconLayout* AwardIconLayoutPool::Get(const AwardParams* params) {
    const AwardIconLayoutVariant& variant = _settings->FindVariant(params);
    if (!variant.layout) return nullptr;
    // Taken from the variant found, not from the parameters, so awards that fell back to the first
    // variant share its queue.
    const VariantKey key{variant.type, variant.subType};
    std::deque<Ref<AwardIconLayout>>& free = _pools[key];
    while (!free.empty() && !free.front()) free.pop_front();
    AwardIconLayout* layout = nullptr;
    if (free.empty()) {
        layout = _settings->MakeLayout(params, Holder());
        if (!layout) return nullptr;
    } else {
        // Comes as Release left it, inactive and under the holder; nothing here activates it.
        layout = free.front().Get();
        free.pop_front();
    }
    // Loans whose layout is gone are dropped here, or the list would grow with each one never
    // released.
    std::erase_if(_checkedOut, [](const auto& lent) { return !lent.first; });
    _checkedOut.emplace_back(layout, key);
    return layout;
}

void AwardIconLayoutPool::Release(AwardIconLayout* layout) {
    if (!layout) return;
    const auto lent = std::ranges::find_if(_checkedOut, [layout](const auto& entry) { return entry.first == layout; });
    if (lent == _checkedOut.end()) return;
    const VariantKey key = lent->second;
    // With the loan removed, a second Release of the same layout finds nothing and cannot queue it
    // twice.
    _checkedOut.erase(lent);
    layout->GetNode()->SetActive(false);
    layout->GetNode()->SetParent(Holder(), /*worldPositionStays=*/false);
    _pools[key].emplace_back(layout);
}

}  // namespace veltrix::awards
