/*
 * Switches all the side fades together, by the kind of device and the root node's width.
 */
#include "board/picture/GameBoardIpadGradient.h"

#include "core/screen/ScreenUtils.h"

namespace veltrix::board {

void GameBoardIpadGradient::Initialize() {
    const Node* canvas = GetNode()->Root();
    // A tablet exactly 768 wide still shows them.
    SetGradientActive(core::ScreenUtils::IsTablet() && canvas->Width() >= kMinWidthForGradient);
}

void GameBoardIpadGradient::SetGradientActive(bool active) {
    for (const Ref<Node>& gradient : _gradientObjects) gradient->SetActive(active);
}

}  // namespace veltrix::board
