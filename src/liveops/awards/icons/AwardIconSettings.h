#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "liveops/awards/AwardTypes.h"

namespace veltrix::awards {

/// The part of an award's icon that shows its parameters. The base shows none.
class AwardIconLayout : public Component {
public:
    virtual void ProceedAdditionalParams(const AwardParams* params) { (void)params; }
};

/// Makes an icon's view or layout under a parent and gives its root.
using AwardIconTemplate = std::function<Node*(Node* parent)>;

/// The layout for awards whose parameter `type` holds `subType`.
struct AwardIconLayoutVariant {
    uint16_t type = 0;
    uint32_t subType = 0;
    /// Empty for none.
    AwardIconTemplate layout;
};

/// How other modules draw an award's icon: one view, and layouts chosen by the award's parameters.
struct AwardIconSettings {
    AwardIconTemplate view;
    std::vector<AwardIconLayoutVariant> layouts;

    /// The first variant whose key holds its value; else the first; else an empty one.
    const AwardIconLayoutVariant& FindVariant(const AwardParams* params) const;
    const AwardIconTemplate& GetTemplate(const AwardParams* params) const { return FindVariant(params).layout; }
    /// A new layout of the variant, under `parent`; null when the variant has none.
    AwardIconLayout* MakeLayout(const AwardParams* params, Node* parent = nullptr) const;
};

using AwardIconSettingsPtr = std::shared_ptr<const AwardIconSettings>;

/// Layouts of one icon settings, reused: a released one waits, hidden, under a holder of the pool's own.
class AwardIconLayoutPool final : public Object {
public:
    /// The one pool of these settings; null for none.
    static AwardIconLayoutPool* GetOrCreate(const AwardIconSettingsPtr& settings);

    explicit AwardIconLayoutPool(AwardIconSettingsPtr settings);
    ~AwardIconLayoutPool() override;

    /// A free layout of the variant, made when none is free; null when the variant has no layout.
    AwardIconLayout* Get(const AwardParams* params);
    /// Takes back a layout that `Get` gave.
    void Release(AwardIconLayout* layout);

private:
    struct Entry {
        const AwardIconLayoutVariant* variant;
        Ref<AwardIconLayout> layout;
        bool isFree;
    };

    Node* Holder();

    AwardIconSettingsPtr _settings;
    Ref<Node> _holder;
    std::vector<Entry> _entries;
};

/// A plain record for the icon view of an award.
struct AwardIconData {
    uint32_t awardId = 0;
    AwardType awardType = AwardType::None;
    /// Owned by the receiver.
    AwardIconLayout* layout = nullptr;
    float height = 0;
};

struct AwardIconViewDataPair {
    /// Makes the view; empty without icon settings.
    AwardIconTemplate view;
    AwardIconData data;
};

}  // namespace veltrix::awards
