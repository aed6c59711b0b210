#pragma once

#include <vector>

#include "engine/base/Namespace.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace veltrix::board_view {

/// Sits on the rectangle that shows the board's picture, and keeps UI elements over things on the board.
class BoardPositionReceiver : public Component {
public:
    explicit BoardPositionReceiver(Camera* renderCamera) : _renderCamera(renderCamera) {}

    /// The one made last, or null.
    static BoardPositionReceiver* Instance();

    /// `uiTarget` follows the source, and is destroyed with it or when it is unregistered.
    void Register(Node& worldSource, Node* uiTarget);
    void Unregister(const Node& worldSource);
    /// From the rectangle's centre, and never outside it.
    Vec2 WorldToUiPosition(Vec2 worldPosition) const;

private:
    struct Tracked {
        Ref<Node> source;
        Ref<Node> target;
    };

    void Awake() override;
    void LateUpdate() override;

    Ref<Camera> _renderCamera;
    std::vector<Tracked> _tracked;
};

}  // namespace veltrix::board_view
