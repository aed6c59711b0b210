#include "ui/kit/device/DeviceSpecificComponent.h"

#include "core/container/ProjectContext.h"
#include "engine/ui/graphics/Label.h"
#include "localization/components/LocalizedRichComponent.h"
#include "ui/framework/windows/WindowsManager.h"

namespace veltrix::kit {

using localization::LocalizedRichComponent;

void DeviceSpecificComponent::Awake() {
    SetupWindowManager();
    OnAwake();
}

void DeviceSpecificComponent::SetupWindowManager() {
    // Made before the game has its context, a component keeps the value it is woken with.
    if (!core::ProjectContext::IsProjectContext()) return;
    // Whichever scene's manager there is, since a control may outlive the one that it was made under.
    ui::WindowsManager::OrientationChangedStatic().Subscribe(this, &DeviceSpecificComponent::OnOrientationChanged);
}

Node* DeviceAndScreenSpecificRectTransformComponent::Target() {
    if (!_target) _target = GetNode();
    return _target;
}

void DeviceAndScreenSpecificRectTransformComponent::Apply() {
    if (_root) _settings.Apply(_root->Width(), *Target());
}

void DeviceSpecificFontSizeComponent::OnEnable() {
    if (auto* localized = GetNode()->GetComponent<LocalizedRichComponent>()) {
        localized->Changed.Subscribe(this, &DeviceSpecificFontSizeComponent::Apply);
    }
    Apply();
}

void DeviceSpecificFontSizeComponent::OnDisable() {
    if (auto* localized = GetNode()->GetComponent<LocalizedRichComponent>()) localized->Changed.UnsubscribeAll(this);
}

void DeviceSpecificFontSizeComponent::Apply() {
    auto* label = GetNode()->GetComponent<Label>();
    const float size = _value.Value().fontSize;
    // A size left unset, -1 by default, keeps the label as it was made.
    if (!label || size <= 0) return;
    // A label that only shrinks to fit has its font size as its largest.
    TextStyle style = label->Style();
    (style.autoSize ? style.maxSize : style.size) = size;
    label->SetStyle(style);
}

}  // namespace veltrix::kit
