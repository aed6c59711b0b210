#pragma once

#include <memory>

#include "engine/render/GraphicsDevice.h"

namespace veltrix::engine {

/// A device on the OpenGL ES 3.0 context that is current, which must outlive it.
std::unique_ptr<GraphicsDevice> CreateGlDevice();

}  // namespace veltrix::engine
