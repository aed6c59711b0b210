#pragma once

#include "engine/base/Namespace.h"
#include "engine/render/Material.h"

namespace veltrix::board_view {

/// A crackling bolt along U, in the vertex colour. It takes "_Intensity" (0 to 1) and "_Thickness" (in V).
/// Its kinks lie about `wavelength` world units apart, however far it is stretched.
MaterialPtr CreateLightningMaterial(float wavelength);

}  // namespace veltrix::board_view
