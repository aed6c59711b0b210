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

void DeviceSpecificFontSizeComponent::OnAwake() {
    _localizedComponent = GetNode()->GetComponent<LocalizedRichComponent>();
    _text = GetNode()->GetComponent<Label>();
}

void DeviceSpecificFontSizeComponent::OnEnable() {
    if (_localizedComponent) _localizedComponent->Changed.Subscribe(this, &DeviceSpecificFontSizeComponent::Apply);
    Apply();
}

void DeviceSpecificFontSizeComponent::OnDisable() {
    if (_localizedComponent) _localizedComponent->Changed.UnsubscribeAll(this);
}

void DeviceSpecificFontSizeComponent::Apply() {
    const float size = _value.Value().fontSize;
    // A size left unset (-1) is no size: as the largest of an automatic size it would leave the text nothing to take.
    if (!_text || size <= 0) return;
    // A label that only shrinks to fit has its font size as its largest.
    TextStyle style = _text->Style();
    (style.autoSize ? style.maxSize : style.size) = size;
    _text->SetStyle(style);
}

}  // namespace veltrix::kit
