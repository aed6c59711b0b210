/*
 * Keeps the tree of nodes: parents, sibling order and what is active. A node is held in its
 * parent's child list, or among the scene graph's roots when it has no parent, and Siblings picks
 * the right list. Reparenting and activation update links and flags first and note the structure
 * change, then wake and enable or disable components, and tell the parents last. The destroy
 * functions accept null and leave the work to the scene graph.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/base/Problems.h"
#include "engine/scene/SceneGraph.h"

namespace veltrix::engine {

Node* Node::Create(std::string name, Node* parent, bool active) {
    auto* node = new Node(std::move(name));
    node->_parent = parent;
    node->_layer = parent ? parent->_layer : 0;
    node->_activeSelf = active;
    node->_activeInHierarchy = active && (!parent || parent->_activeInHierarchy);
    node->Siblings().push_back(node);
    SceneGraph::Instance().NoteStructureChange();
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return node;
}

Node::~Node() {
    for (Node* child : std::exchange(_children, {})) delete child;
    for (Component* component : std::exchange(_components, {})) delete component;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    RefreshActivity();
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::SetLayer(int layer, bool includeChildren) {
    if (std::exchange(_layer, layer) != layer) SceneGraph::Instance().NoteStructureChange();
    if (!includeChildren) return;
    // Children are visited even when this layer was already right, since theirs may differ.
    for (Node* child : _children) child->SetLayer(layer, true);
}

void Node::KeepAcrossScenes() {
    // The mark sits on the root alone, and SetParent clears it on the node it moves.
    Root()->_persistent = true;
}

Node* Node::Root() {
    return _parent ? _parent->Root() : this;
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Node* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Children may share a name, so a branch that lacks the rest of the path does not end the
        // search. For a/b, the part before the slash picks the child and b is looked up below it.
        if (Node* found = slash == path.npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Node::IsChildOf(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    if (parent == _parent || _dying) return;
    // IsChildOf counts the node itself, so this also refuses a node as its own parent.
    if (parent && parent->IsChildOf(this)) throw std::logic_error("A node cannot go under itself: " + Path());

    // World values depend on the parent, so they are read before it changes.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = LossyScale();
    const Vec2 size = _size;

    std::erase(Siblings(), this);
    Node* previous = std::exchange(_parent, parent);
    Siblings().push_back(this);
    _persistent = false;
    InvalidateWorld();
    if (keepWorldPosition) {
        const Vec2 inherited = parent ? parent->LossyScale() : Vec2(1);
        // A parent scaled to zero cannot be divided out, so the local scale then stays. A world
        // scale of 2 under a parent of 4 becomes 0.5.
        if (inherited.x != 0 && inherited.y != 0) _scale = scale / inherited;
        _sizeDelta = size - AnchorSpan();
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshRect();

    SceneGraph::Instance().NoteStructureChange();
    RefreshActivity();
    NotifyParentChanged();
    if (previous) previous->Notify(&Component::OnChildrenChanged);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

int Node::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Node::SetSiblingIndex(int index) {
    if (_dying) return;
    std::vector<Node*>& siblings = Siblings();
    const int last = static_cast<int>(siblings.size()) - 1;
    // An index out of range means last: among three siblings, -1 and 7 both become 2.
    if (index < 0 || index > last) index = last;
    if (siblings[index] == this) return;

    std::erase(siblings, this);
    // The index counts places after the removal: moving A to 2 in A, B, C inserts it at the end of
    // B, C.
    siblings.insert(siblings.begin() + index, this);
    SceneGraph::Instance().NoteStructureChange();
    if (_parent) _parent->Notify(&Component::OnChildrenChanged);
}

void Node::Adopt(Component* component) {
    component->_node = this;
    _components.push_back(component);
    SceneGraph::Instance().NoteStructureChange();
    component->Wake();
    component->SyncEnabled();
}

std::vector<Node*>& Node::Siblings() const {
    return _parent ? _parent->_children : SceneGraph::Instance().Roots();
}

void Node::RefreshActivity() {
    // The flags of the whole tree change first, so that every hook sees the final state.
    std::vector<Component*> affected;
    MarkActivity(!_parent || _parent->_activeInHierarchy, affected);
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->SyncEnabled();
}

void Node::MarkActivity(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && _activeSelf && !_dying;
    // The nodes below take their state from this one, so an unchanged flag ends the walk here.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    SceneGraph::Instance().NoteStructureChange();
    for (Node* child : _children) child->MarkActivity(active, affected);
    // Added after the children's, which makes children wake before their parents.
    affected.insert(affected.end(), _components.begin(), _components.end());
}

void Node::Notify(void (Component::*hook)()) {
    // A hook may add components or deactivate the node, so size and activity are checked again at
    // each step.
    for (size_t i = 0; _activeInHierarchy && i < _components.size(); ++i) {
        Component* component = _components[i];
        if (component->_awake) Guarded([&] { (component->*hook)(); });
    }
}

void Node::NotifyParentChanged() {
    Notify(&Component::OnParentChanged);
    for (size_t i = 0; _activeInHierarchy && i < _children.size(); ++i) _children[i]->NotifyParentChanged();
}

void Destroy(Node* node) {
    if (node) SceneGraph::Instance().DestroyLater(*node);
}

void Destroy(Component* component) {
    if (component) SceneGraph::Instance().DestroyLater(*component);
}

void DestroyImmediate(Node* node) {
    if (node) SceneGraph::Instance().DestroyNow(*node);
}

void DestroyImmediate(Component* component) {
    if (component) SceneGraph::Instance().DestroyNow(*component);
}

}  // namespace veltrix::engine
