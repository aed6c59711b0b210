#pragma once

#include "engine/ui/Ui.h"
#include "ui/kit/device/DeviceSpecificComponent.h"

namespace veltrix::screens {

/// The two halves of the game's logo.
ui::Element LogoIcon(float size);
ui::Element LogoText(float size);

/// Centres the logo's icon and name side by side. The name gives way when the room is short.
class LogoLayout final : public Component {
public:
    static ui::Element Template();

    void UpdateLayout();

private:
    ui::Element Compose();
    void OnEnable() override { UpdateLayout(); }
    void OnRectSizeChanged() override { UpdateLayout(); }

    Ref<Node> _content;
    kit::DeviceAndScreenSpecificRectTransformSettings _contentContainerSettings;
    /// Places `_content` by this node's width; made on the first layout.
    Ref<kit::DeviceAndScreenSpecificRectTransformComponent> _contentPlacement;
    Ref<Node> _logoIcon;
    Ref<Label> _logoText;
    float _spacing = 11;
};

}  // namespace veltrix::screens
