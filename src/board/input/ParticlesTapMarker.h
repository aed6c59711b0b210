#pragma once

#include "engine/base/Namespace.h"
#include "ui/kit/visual/TapViewBase.h"

namespace veltrix::board {

/// The particle kind of tap marker: a small burst of dots in the board's tap colour. It belongs under a canvas.
kit::TapViewBase* CreateParticlesTapView(Node* parent);

}  // namespace veltrix::board
