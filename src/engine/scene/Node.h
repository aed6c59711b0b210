#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace veltrix::engine {

/// An object in the scene: a name, a 2D transform with a rectangle, components and children. Y is up, angles are
/// degrees counter-clockwise, and there is no depth: sorting orders decide what is in front.
class Node final : public Object {
public:
    /// A node without a parent is a root of the current scene. Build a tree under an inactive node so that its
    /// components wake only once it is whole.
    static Node* Create(std::string name, Node* parent = nullptr, bool active = true);
    /// Grows whenever any node moves, turns, scales or changes its rectangle, so that a frame can tell whether it moved
    /// anything.
    static uint64_t MoveCount();
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// `Destroy` has been called on it.
    bool IsBeingDestroyed() const { return _doomed || _dying; }

    /// From 0 to 31, for cameras' masks. A node starts on its parent's.
    int Layer() const { return _layer; }
    void SetLayer(int layer, bool includeChildren = false);
    /// This node's root survives scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    Node* Parent() const { return _parent; }
    Node* Root();
    /// Live: copy it before doing anything that may add, move or remove children.
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children.at(index); }
    /// A descendant by names joined by "/".
    Node* Find(std::string_view path) const;
    /// True for the node itself too.
    bool IsChildOf(const Node* ancestor) const;
    /// Becomes the last child. Without `keepWorldPosition` the anchored position, rotation and scale stay instead.
    void SetParent(Node* parent, bool keepWorldPosition = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Transform

    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    /// In the world.
    Vec2 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the scales from the root down, with their signs.
    Vec2 LossyScale() const;
    const Affine& LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Point(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Point(world); }

    // Rectangle. A new node is an empty one anchored to its parent's centre.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, _anchorMax); }
    void SetAnchorMax(Vec2 max) { SetAnchors(_anchorMin, max); }
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    /// Of the pivot, from its place between the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    /// The size beyond the distance between the anchors.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// Of the lower left and upper right corners, from their anchors.
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    /// Fills the parent.
    void Stretch();

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// These keep the anchors.
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, _sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({_sizeDelta.x, height - AnchorSpan().y}); }
    /// Around the pivot.
    Rect LocalRect() const { return {-_pivot.x * _size.x, -_pivot.y * _size.y, _size.x, _size.y}; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> WorldCorners() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    // Components. `T` may be an interface.

    /// On an active node the component wakes and is enabled before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return component;
    }

    /// A component on a new root node of that name, kept across scene loads: the home of a service that lives for
    /// the whole run.
    template <class T, class... Args>
    static T* CreateKept(std::string name, Args&&... args) {
        Node* node = Create(std::move(name));
        node->KeepAcrossScenes();
        return node->AddComponent<T>(std::forward<Args>(args)...);
    }

    /// Live, like `Children`.
    const std::vector<Component*>& Components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found, Reach::Self);
        return found;
    }

    /// Searches start at this node, active or not, and go depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (T* found = GetComponent<T>()) return found;
        for (const Node* child : _children) {
            if (!includeInactive && !child->_activeSelf) continue;
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Collect(found, includeInactive ? Reach::AllChildren : Reach::ActiveChildren);
        return found;
    }

    /// From this node up, active or not.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

private:
    friend class SceneGraph;
    enum class Reach { Self, ActiveChildren, AllChildren };

    explicit Node(std::string name) : _name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<T*>& found, Reach reach) const {
        for (Component* component : _components) {
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        if (reach == Reach::Self) return;
        for (const Node* child : _children) {
            if (reach == Reach::AllChildren || child->_activeSelf) child->Collect(found, reach);
        }
    }

    void Adopt(Component* component);
    std::vector<Node*>& Siblings() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshRect();
    void InvalidateWorld();
    void RefreshActivity();
    void MarkActivity(bool parentActive, std::vector<Component*>& affected);
    void Notify(void (Component::*hook)());
    void NotifyParentChanged();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Vec2 _size{0};
    Vec2 _scale{1};
    float _rotation = 0;
    int _layer = 0;
    mutable Affine _world;
    mutable bool _worldStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _persistent = false;
    bool _doomed = false;
    bool _dying = false;
};

/// These take effect at the end of the frame, and accept null.
void Destroy(Node* node);
void Destroy(Component* component);
/// Runs the hooks, leaves the tree and nulls every `Ref` now; the memory stays valid until the end of the frame.
void DestroyImmediate(Node* node);
void DestroyImmediate(Component* component);

}  // namespace veltrix::engine
