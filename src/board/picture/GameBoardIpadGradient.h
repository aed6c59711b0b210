#pragma once

#include "engine/base/Namespace.h"
#include "engine/scene/Node.h"

namespace veltrix::board {

/// Shows the board's side fades on wide tablets, where its picture may end before the screen does.
class GameBoardIpadGradient final : public Component {
public:
    static constexpr float kMinWidthForGradient = 768;

    explicit GameBoardIpadGradient(std::vector<Ref<Node>> gradientObjects)
        : _gradientObjects(std::move(gradientObjects)) {}

    void Initialize();
    void SetGradientActive(bool active);

private:
    std::vector<Ref<Node>> _gradientObjects;
};

}  // namespace veltrix::board
