#pragma once

#include "engine/scene/Component.h"

namespace veltrix::engine {

/// The input switch of a window: while it is disabled, pointers pass through everything at and under its node.
/// The nearest one above a graphic decides, and a graphic with none above it can be hit.
class GraphicRaycaster : public Component {};

}  // namespace veltrix::engine
