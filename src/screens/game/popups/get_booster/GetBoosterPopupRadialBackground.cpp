/*
 * Writes the material's horizontal radius as its vertical one times the screen's height over its
 * width.
 */
#include "screens/game/popups/get_booster/GetBoosterPopupRadialBackground.h"

#include "engine/render/Material.h"

namespace veltrix::screens {
namespace {

const PropertyId& RadiusY() {
    static const PropertyId id("_RadiusY");
    return id;
}

const PropertyId& RadiusX() {
    static const PropertyId id("_RadiusX");
    return id;
}

}  // namespace

void GetBoosterPopupRadialBackground::Show(Vec2 screen) {
    // A screen without width has no aspect to follow.
    if (!_backgroundImage || screen.x <= 0) return;
    const std::shared_ptr<Material>& material = _backgroundImage->GetMaterial();
    if (!material) return;
    // On a 1000 by 2000 screen, a vertical radius of 0.5 gives 2000 * 0.5 / 1000 = 1. The vertical
    // radius is only read, so repeated calls do not build up.
    material->SetFloat(RadiusX(), screen.y * material->GetFloat(RadiusY()) / screen.x);
}

}  // namespace veltrix::screens
