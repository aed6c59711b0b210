/*
 * Works in two steps around a one-frame delay: Schedule switches the sources' own layout on, and
 * Apply measures them, resizes and places the target, and switches it off again. The owner runs
 * the delay, so it must report being disabled.
 */
#include "screens/menu/layout/MaxWidthLayoutSync.h"

#include <algorithm>

#include "core/extensions/ComponentExt.h"
#include "engine/ui/layout/Fitters.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace veltrix::screens {

MaxWidthLayoutSync::MaxWidthLayoutSync(Component* owner, Node* target, bool isRightAligned,
                                       std::vector<Ref<Node>> sources)
    : _owner(owner), _target(target), _sources(std::move(sources)), _isRightAligned(isRightAligned) {}

bool MaxWidthLayoutSync::IsConfigured() const {
    // An empty source list passes this test, and Apply then gives the target a width of 0.
    return _target && std::ranges::all_of(_sources, [](const Ref<Node>& source) { return bool(source); });
}

bool MaxWidthLayoutSync::Schedule(Action onApplied) {
    if (!IsConfigured() || !_owner || !_owner->IsEnabled() || !_owner->GetNode()->IsActiveInHierarchy()) return false;
    _onApplied = std::move(onApplied);
    SetSourcesLayoutEnabled(true);
    _routine.Stop();
    _routine = core::DelayFrames(_owner.Get(), {_owner.Get(), [this] { Apply(); }}, 1);
    return true;
}

void MaxWidthLayoutSync::OnOwnerDisabled() {
    _routine = {};
    _onApplied = {};
}

void MaxWidthLayoutSync::Apply() {
    _routine = {};
    if (!IsConfigured()) return;
    float width = 0;
    for (const Ref<Node>& source : _sources) {
        Layout::RebuildNow(source.Get());
        width = std::max(width, source->Width());
    }
    Node& target = *_target;
    Layout::SetSize(target, Axis::Horizontal, width);
    // Keeps the target's edge on its anchor: at width 200 and pivot 0.5, x is 100, or -100 when
    // right-aligned.
    const float x = width * target.Pivot().x * (_isRightAligned ? -1.f : 1.f);
    target.SetAnchoredPosition({x, target.AnchoredPosition().y});
    SetSourcesLayoutEnabled(false);
    // Emptied before the call, so a callback that schedules again does not lose its new action.
    const Action then = std::exchange(_onApplied, {});
    if (then) then();
}

void MaxWidthLayoutSync::SetSourcesLayoutEnabled(bool enabled) const {
    for (const Ref<Node>& source : _sources) {
        if (auto* fitter = source->GetComponent<ContentSizeFitter>()) fitter->SetEnabled(enabled);
        if (auto* group = source->GetComponent<LayoutGroup>()) group->SetEnabled(enabled);
    }
}

}  // namespace veltrix::screens
