/*
 * Runs the components' hooks frame by frame and takes nodes and components apart in stages.
 * Enabled components enter through Schedule; the update and late update passes first start what is
 * new, then walk one shared list, which the late pass prunes at its end. Focus, pause and quit go
 * out by a walk of the tree from the roots instead. Destruction is queued by DestroyLater or done
 * at once by DestroyNow, which runs the last hooks, unlinks the object and parks it in _destroyed.
 * FinishFrame empties the queues and frees what is parked, so pointers held during a pass outlast
 * the objects' destruction.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

#include <malloc.h>

#include "engine/base/Problems.h"
#include "engine/scene/Engine.h"

namespace veltrix::engine {
namespace {

/// Components and nodes freed in one frame that make a teardown, such as a closed window or a finished level.
constexpr size_t kTeardownObjects = 64;

/// The allocator keeps freed pages for itself; handed back after a teardown, they keep memory from creeping up over
/// a long game.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

SceneGraph& SceneGraph::Instance() {
    return Engine::State<SceneGraph>();
}

SceneGraph::~SceneGraph() {
    // Made by the last clean-ups of the run, too late for any hook.
    for (Node* root : _roots) delete root;
}

void SceneGraph::NoteStructureChange() {
    ++_structureVersion;
}

void SceneGraph::Schedule(Component& component) {
    // A component switched off and on before its start can be listed twice; StartPending skips the
    // second entry through _started.
    if (!component._started) _unstarted.push_back(component);
    // _listed holds a component to one entry, so switching it off and on within a frame does not
    // give it two updates.
    if ((component._wantsUpdate || component._wantsLateUpdate) && !std::exchange(component._listed, true)) {
        _scheduled.push_back(component);
    }
}

void SceneGraph::RunUpdates() {
    StartPending();
    RunScheduled(&Component::Update, &Component::_wantsUpdate);
    // Components that the updates created or enabled start here, in the same frame.
    StartPending();
}

void SceneGraph::RunLateUpdates() {
    StartPending();
    RunScheduled(&Component::LateUpdate, &Component::_wantsLateUpdate);
    StartPending();
    // Pruning waits until both passes are over, since they share the list. _listed is rewritten
    // along with it, so that Schedule can add a dropped component again.
    std::erase_if(_scheduled, [](Component* component) {
        if (!component) return true;
        component->_listed = component->_running && (component->_wantsUpdate || component->_wantsLateUpdate);
        return !component->_listed;
    });
}

bool SceneGraph::NeedsNextFrame() const {
    // A component that was switched off while it waited does not ask for a frame.
    const auto waits = [](const Ref<Component>& component) { return component && component->_running; };
    const auto polls = [](const Ref<Component>& component) {
        return component && component->_running && (component->_wantsUpdate || component->_wantsLateUpdate) &&
               component->NeedsEveryFrame();
    };
    return std::ranges::any_of(_unstarted, waits) || std::ranges::any_of(_scheduled, polls);
}

void SceneGraph::StartPending() {
    while (!_unstarted.empty()) {
        // The list is taken out before the walk, because a Start hook may enable further
        // components; the outer loop then starts those too, until none are left.
        for (Component* component : std::exchange(_unstarted, {})) {
            // The order of the tests matters: a component that is not running keeps _started false
            // and is listed again when it is next enabled.
            if (!component || !component->_running || std::exchange(component->_started, true)) continue;
            Guarded([component] { component->Start(); });
        }
    }
}

void SceneGraph::RunScheduled(void (Component::*hook)(), bool Component::* wanted) {
    // Hooks add to the list; those components have their turn from the next frame.
    for (size_t i = 0, count = _scheduled.size(); i < count; ++i) {
        // Fetched by index on each turn, as a hook that schedules a component can make the vector
        // move its storage.
        Component* component = _scheduled[i];
        // Checked right before the call, since an earlier hook of this pass may have destroyed or
        // disabled the component.
        if (!component || !component->_running || !component->_started || !(component->*wanted)) continue;
        Guarded([&] { (component->*hook)(); });
    }
}

template <class Hook>
void SceneGraph::Broadcast(Hook hook) {
    std::vector<Component*> components;
    // Collected in full before the first hook runs, so that hooks may rearrange the tree.
    for (const Node* root : _roots) root->Collect(components, Node::Reach::ActiveChildren);
    for (Component* component : components) {
        if (component->_awake && component->_node->IsActiveInHierarchy()) Guarded([&] { hook(*component); });
    }
}

void SceneGraph::NotifyFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneGraph::NotifyPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneGraph::NotifyQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void SceneGraph::DestroyLater(Node& node) {
    // A second request for the same node adds nothing.
    if (!std::exchange(node._doomed, true)) _doomedNodes.push_back(node);
}

void SceneGraph::DestroyLater(Component& component) {
    _doomedComponents.push_back(component);
}

// Marks the whole subtree before any hook runs and gathers its components, a node's own before its
// children's. Those already dying are left out, so none is retired twice.
void SceneGraph::Condemn(Node& node, std::vector<Component*>& components) {
    node._dying = true;
    node._activeInHierarchy = false;
    for (Component* component : node._components) {
        if (!std::exchange(component->_dying, true)) components.push_back(component);
    }
    for (Node* child : node._children) Condemn(*child, components);
}

void SceneGraph::ExpireTree(Node& node) {
    node.Expire();
    for (Component* component : node._components) component->Expire();
    for (Node* child : node._children) ExpireTree(*child);
}

void SceneGraph::DestroyNow(Node& node) {
    // Reached again when a hook destroys its own node or one inside a tree that is already going.
    if (node._dying) return;
    std::vector<Component*> components;
    Condemn(node, components);
    // Two passes: the whole tree has gone through SyncEnabled before its first component retires.
    for (Component* component : components) component->SyncEnabled();
    for (Component* component : components) component->Retire();

    std::erase(node.Siblings(), &node);
    Node* parent = std::exchange(node._parent, nullptr);
    ExpireTree(node);
    _destroyed.emplace_back(&node);
    // A node with three components counts as four; child nodes add their components but not
    // themselves.
    _freedObjects += components.size() + 1;
    NoteStructureChange();
    // Told last, when the node is already out of the tree.
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

void SceneGraph::DestroyNow(Component& component) {
    if (std::exchange(component._dying, true)) return;
    component.SyncEnabled();
    component.Retire();
    std::erase(component._node->_components, &component);
    component.Expire();
    // Parked rather than deleted, as the call may come from one of the component's own hooks.
    _destroyed.emplace_back(&component);
    ++_freedObjects;
    NoteStructureChange();
}

void SceneGraph::DestroyRoots(bool keptOnesToo) {
    // Latest first, and the scene before what is kept: newer things lean on older ones.
    const std::vector<Node*> roots(_roots.rbegin(), _roots.rend());
    // Walks a copy, because DestroyNow takes each root out of its list.
    for (Node* root : roots) {
        if (!root->_persistent) DestroyNow(*root);
    }
    // Roots destroyed by the first pass are still allocated and marked as dying, so DestroyNow
    // passes over them and only the kept ones go.
    for (Node* root : roots) {
        if (keptOnesToo) DestroyNow(*root);
    }
}

void SceneGraph::FinishFrame() {
    // Hooks and destructors may destroy more.
    while (!_doomedNodes.empty() || !_doomedComponents.empty() || !_destroyed.empty()) {
        for (Component* component : std::exchange(_doomedComponents, {})) DestroyImmediate(component);
        for (Node* node : std::exchange(_doomedNodes, {})) DestroyImmediate(node);
        for (auto& object : std::exchange(_destroyed, {})) object.reset();
    }
    // The count restarts each frame, even below the threshold: 40 objects in one frame and 40 in
    // the next do not trigger a trim.
    if (std::exchange(_freedObjects, 0) >= kTeardownObjects) ReturnFreedMemory();
}

}  // namespace veltrix::engine
