#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::daily_challenge {

/// Follows the game's windows manager, found through the module's controller, for the device's turns. Without a
/// manager the settings are applied once and never again.
class SerializedLayoutComponentBase : public Component {
protected:
    /// Takes the manager and listens to it; false when there is none.
    bool Listen();
    void OnDestroy() override;
    virtual void OnOrientationChanged(ui::QuilScreenOrientation orientation) = 0;

private:
    ui::IWindowsManager* _manager = nullptr;
    // The manager may go first; it is stopped listening to only while it lives.
    Ref<Object> _managerLife;
    bool _isManagerAnObject = false;
    bool _isListening = false;
};

/// Sets its node's layout element for the device: at wake-up, or when its owner calls `Apply` under `ManualApply`.
class SerializedLayoutElementComponent final : public SerializedLayoutComponentBase {
public:
    explicit SerializedLayoutElementComponent(SerializedLayoutElementSettings value, bool manualApply = false)
        : Value(std::move(value)), ManualApply(manualApply) {}

    /// Once per component.
    void Apply();
    ::veltrix::engine::LayoutElement* LayoutElement() const { return _layoutElement.Get(); }

    SerializedLayoutElementSettings Value;
    bool ManualApply = false;

protected:
    void Awake() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;

private:
    Ref<::veltrix::engine::LayoutElement> _layoutElement;
};

/// Sets its node's row or column for the device, from wake-up on.
class SerializedLayoutGroupComponent final : public SerializedLayoutComponentBase {
public:
    explicit SerializedLayoutGroupComponent(SerializedLayoutGroupSettings value) : Value(std::move(value)) {}

    SerializedLayoutGroupSettings Value;

protected:
    void Awake() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;

private:
    void ApplyValue();

    Ref<LinearLayoutGroup> _group;
};

/// Sets its node's rectangle for the device; under `ManualApply` its owner calls `Initialize` and then `Apply`.
class SerializedRectTransformComponent final : public SerializedLayoutComponentBase {
public:
    explicit SerializedRectTransformComponent(SerializedRectTransform value, bool manualApply = false)
        : Value(std::move(value)), ManualApply(manualApply) {}

    /// Only the first call counts.
    void Initialize();
    /// Nothing before `Initialize`, which takes the rectangle.
    void Apply();

    SerializedRectTransform Value;
    bool ManualApply = false;

protected:
    void Awake() override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;

private:
    Ref<Node> _rect;
    bool _isInitialized = false;
};

}  // namespace veltrix::daily_challenge
