#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace veltrix::screens {

/// Gives one rect the largest width of several, a frame after it is asked, so that their layouts have settled. Between
/// steps the sources' fitters and groups stay off, so their sizes hold still.
class MaxWidthLayoutSync {
public:
    MaxWidthLayoutSync(Component* owner, Node* target, bool isRightAligned, std::vector<Ref<Node>> sources);

    /// False when a rect is missing or the owner is not active and enabled. A new call replaces the pending one.
    bool Schedule(Action onApplied = {});
    /// The owner's routines stop with it.
    void OnOwnerDisabled();
    bool IsConfigured() const;

private:
    void Apply();
    void SetSourcesLayoutEnabled(bool enabled) const;

    Ref<Component> _owner;
    Ref<Node> _target;
    std::vector<Ref<Node>> _sources;
    bool _isRightAligned;
    RoutineHandle _routine;
    Action _onApplied;
};

}  // namespace veltrix::screens
