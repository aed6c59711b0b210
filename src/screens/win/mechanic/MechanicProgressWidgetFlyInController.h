#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/builder/Element.h"
#include "engine/ui/graphics/Image.h"

namespace veltrix::screens {

/// A newly unlocked mechanic's icon, which flies from its widget to a disc on the Next button and stays there.
class MechanicProgressWidgetFlyInController final : public Component {
public:
    static ui::Element Template();

    /// The local scale at which `target` is as large on the screen as `source`.
    static Vec2 ScaleToMatch(const Node& target, const Node& source);

    /// Puts the icon over the widget's, and gives the flight from there.
    Sequence Animate(const Image& widgetIcon, SpritePtr background);

private:
    ui::Element Compose();

    Ref<Image> _iconImage;
    Ref<Image> _backgroundImage;
    Ref<CanvasGroup> _backgroundGroup;
    Ref<Image> _backgroundOutlineImage;
};

}  // namespace veltrix::screens
