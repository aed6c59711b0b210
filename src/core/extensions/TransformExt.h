#pragma once

#include "engine/scene/Node.h"

// One component of a node's world position or local scale: the extension class of transforms, as free functions (see
// DictionaryExt.h). Nodes lie in the plane, so there are no z forms.
namespace veltrix::core {

inline void SetPositionX(Node* node, float x) {
    node->SetPosition({x, node->Position().y});
}

inline void SetPositionY(Node* node, float y) {
    node->SetPosition({node->Position().x, y});
}

inline void AddPositionX(Node* node, float x) {
    SetPositionX(node, node->Position().x + x);
}

inline void AddPositionY(Node* node, float y) {
    SetPositionY(node, node->Position().y + y);
}

inline void SetScaleX(Node* node, float x) {
    node->SetLocalScale({x, node->LocalScale().y});
}

inline void SetScaleY(Node* node, float y) {
    node->SetLocalScale({node->LocalScale().x, y});
}

inline void FlipX(Node* node) {
    SetScaleX(node, -node->LocalScale().x);
}

inline void FlipY(Node* node) {
    SetScaleY(node, -node->LocalScale().y);
}

}  // namespace veltrix::core
