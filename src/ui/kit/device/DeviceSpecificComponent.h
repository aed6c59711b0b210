#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/graphics/Label.h"
#include "localization/components/LocalizedRichComponent.h"
#include "ui/framework/windows/WindowContracts.h"
#include "ui/kit/device/LayoutSettings.h"

namespace veltrix::kit {

/// Base of components that set their node up for the device, and again when the device turns.
class DeviceSpecificComponent : public Component {
protected:
    virtual void OnAwake() {}
    /// Follows the windows' turns only once a project context exists.
    virtual void SetupWindowManager();
    virtual void OnOrientationChanged(ui::QuilScreenOrientation) {}

private:
    void Awake() final;
};

/// Applies one of the settings of LayoutSettings.h to the component of its kind that its node has when it wakes, if
/// there is one.
template <class Settings>
class DeviceSpecificSettingsComponent : public DeviceSpecificComponent {
public:
    using Target = Settings::Target;

    explicit DeviceSpecificSettingsComponent(DeviceSpecificValue<Settings> value) : _value(std::move(value)) {}

    void Apply() const {
        if (_target) _value.Apply(*_target);
    }

protected:
    void OnAwake() override {
        if constexpr (std::is_same_v<Target, Node>) {
            _target = GetNode();
        } else {
            _target = GetNode()->template GetComponent<Target>();
        }
        Apply();
    }
    void OnOrientationChanged(ui::QuilScreenOrientation) override { Apply(); }

private:
    DeviceSpecificValue<Settings> _value;
    Ref<Target> _target;
};

using DeviceSpecificGridLayoutComponent = DeviceSpecificSettingsComponent<GridSettings>;
using DeviceSpecificLayoutElementComponent = DeviceSpecificSettingsComponent<LayoutElementSettings>;
using DeviceSpecificLayoutGroupComponent = DeviceSpecificSettingsComponent<LayoutGroupSettings>;
using DeviceSpecificRectTransformComponent = DeviceSpecificSettingsComponent<RectTransformSettings>;

/// Lays a target out by the device and by the width of a root, at wake-up and when the device turns. The target is
/// the one given, else its own node; without a root nothing is placed.
class DeviceAndScreenSpecificRectTransformComponent : public DeviceSpecificComponent {
public:
    explicit DeviceAndScreenSpecificRectTransformComponent(DeviceAndScreenSpecificRectTransformSettings settings,
                                                           Node* root = nullptr, Node* target = nullptr)
        : _settings(settings), _target(target), _root(root) {}

    /// Its own node when none was given, taken on first use.
    Node* Target();
    void Apply();

protected:
    void OnAwake() override { Apply(); }
    void OnOrientationChanged(ui::QuilScreenOrientation) override { Apply(); }

private:
    DeviceAndScreenSpecificRectTransformSettings _settings;
    Ref<Node> _target;
    Ref<Node> _root;
};

struct FontSizeSettings {
    float fontSize = -1;
};

using DeviceSpecificFontSizeSettings = DeviceSpecificValue<FontSizeSettings>;

/// Caps the automatic size of the label on its node, when enabled and after each change of font; not when the device
/// turns.
class DeviceSpecificFontSizeComponent : public DeviceSpecificComponent {
public:
    explicit DeviceSpecificFontSizeComponent(DeviceSpecificFontSizeSettings value) : _value(value) {}

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    DeviceSpecificFontSizeSettings _value;
    Ref<localization::LocalizedRichComponent> _localizedComponent;
    Ref<Label> _text;
};

}  // namespace veltrix::kit
