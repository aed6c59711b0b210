#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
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

/// Layouts of one icon settings, reused: a released one waits, inactive, under one holder that every pool shares and
/// that outlives scene loads, so a layout is made only when its variant has none free.
class AwardIconLayoutPool final : public Object {
public:
    /// The one pool of these settings; null for none.
    static AwardIconLayoutPool* GetOrCreate(const AwardIconSettingsPtr& settings);
    /// "[AwardIconLayoutPool]": inactive, kept across scenes, made on first use.
    static Node* Holder();

    explicit AwardIconLayoutPool(AwardIconSettingsPtr settings);

    /// The variant's oldest free layout, or a new one under the holder; null when the variant has no layout.
    AwardIconLayout* Get(const AwardParams* params);
    /// Takes back a layout that `Get` gave: it is deactivated and waits under the holder, its local placement kept.
    /// Any other layout is left alone.
    void Release(AwardIconLayout* layout);

private:
    /// A variant's `type` and `subType`.
    using VariantKey = std::pair<uint16_t, uint32_t>;

    AwardIconSettingsPtr _settings;
    /// Free layouts of each variant, the longest waiting first.
    std::map<VariantKey, std::deque<Ref<AwardIconLayout>>> _pools;
    std::vector<std::pair<Ref<AwardIconLayout>, VariantKey>> _checkedOut;
};

/// Another look for an icon's placeholders: theme keys, and times of the moving light (negative keeps the
/// template's).
struct AwardSkeletonData {
    std::string NoWifiColorKey;
    std::string BackgroundColorKey;
    std::string LightColorKey;
    float Duration = -1;
    float Delay = -1;
};

/// A plain record for the icon view of an award.
struct AwardIconData {
    uint32_t awardId = 0;
    AwardType awardType = AwardType::None;
    /// Owned by the receiver.
    AwardIconLayout* layout = nullptr;
    float height = 0;
    /// None keeps the placeholders' own look.
    std::optional<AwardSkeletonData> skeletonData;
};

struct AwardIconViewDataPair {
    /// Makes the view; empty without icon settings.
    AwardIconTemplate view;
    AwardIconData data;
};

}  // namespace veltrix::awards
