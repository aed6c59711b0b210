/*
 * Applies a stored layout value to a node's layout element, layout group or rectangle, and applies
 * it again when the screen orientation changes. The shared base finds the game's windows manager,
 * subscribes to its orientation event and unsubscribes on destruction. The element and rectangle
 * versions can leave the first application to their owner through `ManualApply`.
 */
#include "liveops/daily_challenge/widgets/SerializedLayoutComponents.h"

#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/model/DailyChallengeAdapters.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"

namespace veltrix::daily_challenge {

namespace {

ui::IWindowsManager* GameWindowsManager() {
    // Controller, adapter and manager may each be absent; a gap anywhere yields null, which makes
    // `Listen` return false.
    const DailyChallengeController* controller = DailyChallengeContext::GetInstance<DailyChallengeController>();
    IDailyChallengeAdapterUi* adapter = controller ? controller->AdapterUi() : nullptr;
    return adapter ? adapter->GetWindowsManager() : nullptr;
}

}  // namespace

bool SerializedLayoutComponentBase::Listen() {
    _manager = GameWindowsManager();
    if (!_manager) return false;
    // The manager is held through an interface that need not be an `Object`. When it is one,
    // `_managerLife` is what `OnDestroy` checks before using the raw pointer.
    const Object* life = dynamic_cast<const Object*>(_manager);
    _managerLife = const_cast<Object*>(life);
    _isManagerAnObject = life != nullptr;
    _manager->OrientationChanged().Subscribe(this, &SerializedLayoutComponentBase::OnOrientationChanged);
    _isListening = true;
    return true;
}

void SerializedLayoutComponentBase::OnDestroy() {
    // A manager that is no `Object` has no lifetime to check, so its pointer is used as it stands.
    if (_isListening && (_managerLife || !_isManagerAnObject)) {
        _manager->OrientationChanged().UnsubscribeAll(this);
    }
    _isListening = false;
}

void SerializedLayoutElementComponent::Awake() {
    if (!ManualApply) Apply();
}

void SerializedLayoutElementComponent::Apply() {
    _layoutElement = GetNode()->GetComponent<::veltrix::engine::LayoutElement>();
    // The result is ignored on purpose of order: without a manager the value below is still
    // applied, just not again on rotation.
    Listen();
    if (_layoutElement) Value.Apply(*_layoutElement);
}

void SerializedLayoutElementComponent::OnOrientationChanged(ui::QuilScreenOrientation) {
    if (_layoutElement) Value.Apply(*_layoutElement);
}

void SerializedLayoutGroupComponent::Awake() {
    _group = GetNode()->GetComponent<LinearLayoutGroup>();
    Listen();
    ApplyValue();
}

void SerializedLayoutGroupComponent::ApplyValue() {
    if (_group) Value.Apply(*_group);
}

void SerializedLayoutGroupComponent::OnOrientationChanged(ui::QuilScreenOrientation) {
    ApplyValue();
}

void SerializedRectTransformComponent::Awake() {
    if (ManualApply) return;
    Initialize();
    Apply();
}

void SerializedRectTransformComponent::Initialize() {
    // Keeps a repeated call from subscribing a second time.
    if (_isInitialized) return;
    _isInitialized = true;
    _rect = GetNode();
    Listen();
}

void SerializedRectTransformComponent::Apply() {
    // `_rect` is set in `Initialize`, so under `ManualApply` the owner calls that first; otherwise
    // this does nothing.
    if (_rect) Value.Apply(*_rect);
}

void SerializedRectTransformComponent::OnOrientationChanged(ui::QuilScreenOrientation) {
    Apply();
}

}  // namespace veltrix::daily_challenge
