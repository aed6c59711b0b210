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

/// One pool for each settings object, for this run of the engine.
struct Pools {
    std::map<const AwardIconSettings*, std::unique_ptr<AwardIconLayoutPool>> bySettings;
};

}  // namespace

AwardIconLayoutPool* AwardIconLayoutPool::GetOrCreate(const AwardIconSettingsPtr& settings) {
    if (!settings) return nullptr;
    auto& pool = Engine::State<Pools>().bySettings[settings.get()];
    if (!pool) pool = std::make_unique<AwardIconLayoutPool>(settings);
    return pool.get();
}

AwardIconLayoutPool::AwardIconLayoutPool(AwardIconSettingsPtr settings) : _settings(std::move(settings)) {}

AwardIconLayoutPool::~AwardIconLayoutPool() {
    if (_holder) Destroy(_holder.Get());
}

Node* AwardIconLayoutPool::Holder() {
    if (!_holder) {
        _holder = Node::Create("AwardIconLayoutPool", nullptr, false);
    }
    return _holder.Get();
}

AwardIconLayout* AwardIconLayoutPool::Get(const AwardParams* params) {
    const AwardIconLayoutVariant& variant = _settings->FindVariant(params);
    if (!variant.layout) return nullptr;
    std::erase_if(_entries, [](const Entry& entry) { return !entry.layout; });
    for (Entry& entry : _entries) {
        if (entry.isFree && entry.variant == &variant) {
            entry.isFree = false;
            return entry.layout.Get();
        }
    }
    AwardIconLayout* const layout = _settings->MakeLayout(params, Holder());
    if (!layout) return nullptr;
    _entries.push_back({&variant, layout, false});
    return layout;
}

void AwardIconLayoutPool::Release(AwardIconLayout* layout) {
    if (!layout) return;
    for (Entry& entry : _entries) {
        if (entry.layout.Get() != layout) continue;
        layout->GetNode()->SetParent(Holder());
        entry.isFree = true;
        return;
    }
}

}  // namespace veltrix::awards
