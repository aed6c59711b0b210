// The geometry of a node: its transform and its rectangle.
#include "engine/scene/Node.h"

namespace veltrix::engine {

namespace {

uint64_t sMoves = 0;

template <class T>
bool Change(T& field, const T& value) {
    return std::exchange(field, value) != value;
}

/// Under a mirroring parent, a local turn shows as the opposite one.
float TurnDirection(const Node* parent) {
    return parent && parent->LocalToWorld().Determinant() < 0 ? -1 : 1;
}

}  // namespace

uint64_t Node::MoveCount() {
    return sMoves;
}

void Node::SetLocalRotation(float degrees) {
    if (Change(_rotation, degrees)) InvalidateWorld();
}

void Node::SetLocalScale(Vec2 scale) {
    if (Change(_scale, scale)) InvalidateWorld();
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

float Node::Rotation() const {
    // Under an unturned parent scaled by (-1, 1), a local 30 gives 0 + 30 * -1 = -30, and
    // `SetRotation(-30)` leads back to 30.
    return (_parent ? _parent->Rotation() : 0) + _rotation * TurnDirection(_parent);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation((degrees - (_parent ? _parent->Rotation() : 0)) * TurnDirection(_parent));
}

Vec2 Node::LossyScale() const {
    return _parent ? _parent->LossyScale() * _scale : _scale;
}

// Updates the ancestors first, so computing a node leaves none of them stale; `InvalidateWorld`
// relies on this when it stops at a stale node.
const Affine& Node::LocalToWorld() const {
    if (_worldStale) {
        const Affine local = Affine::From(LocalPosition(), _rotation, _scale);
        _world = _parent ? _parent->LocalToWorld() * local : local;
        _worldStale = false;
    }
    return _world;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    const bool changed = Change(_anchorMin, min);
    // The second `Change` stands left of `||` because short-circuiting would otherwise leave
    // `_anchorMax` unset whenever the minimum had changed.
    if (Change(_anchorMax, max) || changed) RefreshRect();
}

void Node::SetPivot(Vec2 pivot) {
    if (!Change(_pivot, pivot)) return;
    // The size stays, but the pivot shifts `LocalRect` and the origin of the children's anchor
    // points.
    InvalidateWorld();
    Notify(&Component::OnRectSizeChanged);
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (Change(_anchoredPosition, position)) InvalidateWorld();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (Change(_sizeDelta, sizeDelta)) RefreshRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // Inverts `OffsetMin` and `OffsetMax`: 10 and -20 with pivot 0.5 give position 10 - 30 * 0.5 =
    // -5 and size delta -30. The position goes first so that hooks run by the resize see it.
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void Node::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({0, 0}, {0, 0});
}

std::array<Vec2, 4> Node::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {TransformPoint(min), TransformPoint({min.x, max.y}), TransformPoint(max), TransformPoint({max.x, min.y})};
}

Vec2 Node::AnchorPoint() const {
    if (!_parent) return {0, 0};
    // With anchors 0 and 1, pivot 0.25 and a parent 200 wide whose pivot is 0.5, x is (0 + 0.25 -
    // 0.5) * 200 = -50.
    return (_anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot) * _parent->_size;
}

Vec2 Node::AnchorSpan() const {
    return _parent ? (_anchorMax - _anchorMin) * _parent->_size : Vec2(0);
}

void Node::RefreshRect() {
    // Precedes the size check because new anchors can move a node without resizing it.
    InvalidateWorld();
    if (!Change(_size, AnchorSpan() + _sizeDelta)) return;
    // Goes by index because hooks run further down may change the list.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshRect();
    Notify(&Component::OnRectSizeChanged);
}

void Node::InvalidateWorld() {
    ++sMoves;
    // Below a stale node everything is stale already.
    if (std::exchange(_worldStale, true)) return;
    for (Node* child : _children) child->InvalidateWorld();
}

}  // namespace veltrix::engine
