/*
 * Boils each tween lane down to a key of target object, property name and material index, so that
 * lanes driving the same thing compare equal. `Of` picks the parts from the lane's kind and action
 * and passes them to `On` or `Named`, either of which may give the key that does not exist. The
 * duplicate finder looks these keys up in a hash map, so `Hash` and `operator==` must go by the
 * same fields.
 */
#include "ui/framework/tween/steps/QuilTweenLaneKey.h"

#include <unordered_map>

#include <fmt/format.h>

#include "ui/framework/tween/steps/QuilTweenMaterialTarget.h"
#include "ui/framework/tween/steps/QuilTweenStepKinds.h"

namespace veltrix::ui {

namespace {

// Lanes on one target clash by these names, so actions that share a name count as driving one
// property. An action without a case of its own counts as a position.
const char* PropertyOf(QuilTweenStepAction action) {
    switch (action) {
        case QuilTweenStepAction::Rotate: return "rotation";
        case QuilTweenStepAction::Scale: return "scale";
        case QuilTweenStepAction::SizeDelta: return "size";
        case QuilTweenStepAction::Fade: return "alpha";
        case QuilTweenStepAction::Color: return "color";
        case QuilTweenStepAction::SetActive: return "active";
        case QuilTweenStepAction::SequenceWithPlaceholder: return "child";
        case QuilTweenStepAction::PlayClip: return "motion";
        default: return "position";
    }
}

}  // namespace

std::string QuilTweenLaneKey::NameOf(const Object* target) {
    if (const auto* component = dynamic_cast<const Component*>(target)) return component->GetNode()->Name();
    const auto* node = dynamic_cast<const Node*>(target);
    return node ? node->Name() : "<none>";
}

QuilTweenLaneKey QuilTweenLaneKey::On(Object* target, std::string property, int index) {
    return target ? QuilTweenLaneKey{true, target, std::move(property), index} : QuilTweenLaneKey{};
}

QuilTweenLaneKey QuilTweenLaneKey::Named(std::string property) {
    // Braces evaluate left to right, so the emptiness test reads the string before the move takes
    // it.
    return {.exists = !property.empty(), .property = std::move(property)};
}

QuilTweenLaneKey QuilTweenLaneKey::Of(const QuilTweenTrack* lane) {
    if (!lane || lane->IsGroup()) return {};
    if (QuilTweenMaterialTarget::IsMaterialKind(lane->TargetKind())) {
        // A lane that leaves its material property empty is keyed as `_Color`, and so clashes with
        // one that spells `_Color` out on the same component and slot.
        return On(QuilTweenMaterialTarget::Component(*lane), QuilTweenMaterialTarget::PropertyOrColor(*lane),
                  lane->MaterialIndex());
    }
    Object* target = QuilTweenStepKinds::TargetOf(*lane);
    // A nested lane without a target is known by its key text instead. Any other lane without a
    // target gets the key that does not exist.
    return lane->IsNested() && !target ? Named(lane->key) : On(target, PropertyOf(lane->action));
}

bool QuilTweenLaneKey::operator==(const QuilTweenLaneKey& other) const {
    return exists && other.exists && target.Get() == other.target.Get() && index == other.index &&
           property == other.property;
}

size_t QuilTweenLaneKey::Hash() const {
    if (!exists) return 0;
    const size_t target = std::hash<const Object*>()(this->target.Get());
    return ((target * 397) ^ std::hash<std::string>()(property)) * 397 ^ static_cast<size_t>(index);
}

std::string QuilTweenLaneKey::ToString() const {
    if (!exists) return "no key";
    return index == 0 ? NameOf(target) + "." + property : fmt::format("{}[{}].{}", NameOf(target), index, property);
}

std::set<size_t> QuilTweenDuplicateLanes::Find(const QuilTweenLanes& lanes) {
    std::set<size_t> duplicates;
    Find(lanes, duplicates);
    return duplicates;
}

void QuilTweenDuplicateLanes::Find(const QuilTweenLanes& lanes, std::set<size_t>& results) {
    results.clear();
    if (lanes.size() < 2) return;
    const auto hash = [](const QuilTweenLaneKey& key) { return key.Hash(); };
    std::unordered_map<QuilTweenLaneKey, size_t, decltype(hash)> firsts(lanes.size(), hash);
    for (size_t index = 0; index < lanes.size(); ++index) {
        QuilTweenLaneKey key = QuilTweenLaneKey::Of(lanes[index]);
        if (!key.exists) continue;
        // When an equal key is already in, `first` is the earliest lane that has it. With lanes 0,
        // 2 and 5 on one key, lane 2 adds 0 and 2, then lane 5 adds 0 and 5, and the set keeps a
        // single 0.
        if (const auto [first, entered] = firsts.try_emplace(std::move(key), index); !entered) {
            results.insert({first->second, index});
        }
    }
}

void QuilTweenDuplicateLanes::Find(const QuilTweenLanes& lanes, std::vector<size_t>& results) {
    results.clear();
    const std::set<size_t> found = Find(lanes);
    results.assign(found.begin(), found.end());
}

}  // namespace veltrix::ui
