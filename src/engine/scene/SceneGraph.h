#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace veltrix::engine {

/// Owns the root nodes and runs the components' hooks. It serves the frame loop; the game uses `Node` and `Scenes`.
class SceneGraph {
public:
    static SceneGraph& Instance();
    ~SceneGraph();

    std::vector<Node*>& Roots() { return _roots; }
    uint64_t StructureVersion() const { return _structureVersion; }
    void NoteStructureChange();

    /// Lists a component that has just been enabled for its start and updates.
    void Schedule(Component& component);
    void RunUpdates();
    void RunLateUpdates();
    /// Whether a component waits to start or polls in its updates.
    bool NeedsNextFrame() const;
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    void DestroyLater(Node& node);
    void DestroyLater(Component& component);
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void DestroyRoots(bool keptOnesToo);
    /// Carries out the frame's `Destroy` calls and frees what has been destroyed.
    void FinishFrame();

private:
    void StartPending();
    void RunScheduled(void (Component::*hook)(), bool Component::* wanted);
    template <class Hook>
    void Broadcast(Hook hook);
    static void Condemn(Node& node, std::vector<Component*>& components);
    static void ExpireTree(Node& node);

    std::vector<Node*> _roots;
    std::vector<Ref<Component>> _unstarted;
    std::vector<Ref<Component>> _scheduled;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Object>> _destroyed;
    /// Since the last frame finished.
    size_t _freedObjects = 0;
    uint64_t _structureVersion = 0;
};

}  // namespace veltrix::engine
