#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/ui/graphics/Image.h"

namespace veltrix::screens {

/// Keeps a radial backdrop round on any screen: its material's horizontal radius follows the screen's aspect.
class GetBoosterPopupRadialBackground : public Component {
public:
    explicit GetBoosterPopupRadialBackground(Image* backgroundImage) : _backgroundImage(backgroundImage) {}

    /// `screen` is the windows manager's rectangle.
    void Show(Vec2 screen);

private:
    Ref<Image> _backgroundImage;
};

}  // namespace veltrix::screens
