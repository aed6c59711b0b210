#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace veltrix::engine {

class Node;

/// Behaviour on a node, made by `Node::AddComponent`. The node is not known in the constructor; use `Awake`.
class Component : public Object {
public:
    Node* GetNode() const { return _node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs the first step now. The routine ends when the node is deactivated or this is destroyed; on an inactive
    /// node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, when the node is first active, whether or not this is enabled. When a tree is activated, all of it wakes
    /// (children before parents) before any of it is enabled (in the same order).
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update or late update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if `Awake` ran. The whole tree being destroyed is still there.
    virtual void OnDestroy() {}

    /// The following come only while the node is active and this has woken.
    virtual void OnRectSizeChanged() {}
    /// The node or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Whether its updates must run in every frame, which keeps the game from standing still while it is active. One
    /// whose updates only follow what happens in a frame (input, a queued call, a started sound) or that asks for its
    /// frames with `Engine::RequestFrame` says so here.
    virtual bool NeedsEveryFrame() const { return true; }

private:
    // Override these freely. The defaults take the component off the frame's lists, so they are not for calling.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }

    friend class Node;
    friend class SceneGraph;

    void Wake();
    void SyncEnabled();
    void Retire();

    Node* _node = nullptr;
    std::unique_ptr<Object> _routineOwner;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _listed = false;
    bool _dying = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

}  // namespace veltrix::engine
