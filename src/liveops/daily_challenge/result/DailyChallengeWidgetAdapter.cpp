/*
 * Forwards the strip's calls to a widget controller instantiated from a template, and relays that
 * controller's show and hide events. CreateInstance has to come before Initialize and the rest,
 * because until then there is no instance and calls fall through.
 */
#include "liveops/daily_challenge/result/DailyChallengeWidgetAdapter.h"

#include "ui/widgets/framework/AbstractWidgetController.h"

namespace veltrix::daily_challenge {

// The handlers registered in CreateInstance capture this adapter, so they must be removed if the
// instance outlives it.
DailyChallengeWidgetAdapterBase::~DailyChallengeWidgetAdapterBase() {
    if (_instance) {
        _instance->OnShow.UnsubscribeAll(this);
        _instance->OnHide.UnsubscribeAll(this);
    }
}

kit::WidgetAnimationType DailyChallengeWidgetAdapterBase::AnimationType() const {
    return _instance ? _instance->AnimationType() : kit::WidgetAnimationType::Shared;
}

void DailyChallengeWidgetAdapterBase::CreateInstance(Node* parent) {
    _instance = _template.Instantiate<kit::AbstractWidgetController>(parent);
    // If the template yields no controller, the adapter stays without an instance and IsLive is
    // false.
    if (!_instance) return;
    _instance->OnShow.Subscribe(this, [this] { OnShow.Raise(); });
    _instance->OnHide.Subscribe(this, [this] { OnHide.Raise(); });
}

void DailyChallengeWidgetAdapterBase::Subscribe() {
    if (_instance) _instance->Subscribe();
}

void DailyChallengeWidgetAdapterBase::Unsubscribe() {
    if (_instance) _instance->Unsubscribe();
}

void DailyChallengeWidgetAdapterBase::Show() {
    if (_instance) _instance->Show();
}

void DailyChallengeWidgetAdapterBase::Hide() {
    if (_instance) _instance->Hide();
}

void DailyChallengeWidgetAdapterBase::OnOrientationChanged() {
    if (_instance) _instance->OnOrientationChanged();
}

// Without an instance onComplete is dropped, not run, so a caller that waits for it must check
// IsLive first.
void DailyChallengeWidgetAdapterBase::LaunchAnimation(Action onComplete) {
    if (_instance) _instance->LaunchAnimation(std::move(onComplete));
}

widgets::AbstractWidgetController* DailyChallengeWidgetAdapter::Widget() const {
    // Null both when there is no instance and when the instance is not of this family. In either
    // case the methods below do nothing.
    return dynamic_cast<widgets::AbstractWidgetController*>(Instance());
}

void DailyChallengeWidgetAdapter::Initialize() {
    if (auto* widget = Widget()) widget->Initialize(_data);
}

void DailyChallengeWidgetAdapter::OnWidgetTerminationRequest(const widgets::QuilWidgetId& id) {
    if (auto* widget = Widget()) widget->OnWidgetTerminationRequest(id);
}

void DailyChallengeWidgetAdapter::OnScreenShow() {
    if (auto* widget = Widget()) widget->OnScreenShow();
}

void DailyChallengeWidgetAdapter::OnScreenHide() {
    if (auto* widget = Widget()) widget->OnScreenHide();
}

void DailyChallengeWidgetLegacyAdapter::Initialize() {
    if (!Instance()) return;
    // Init comes before the data is handed over.
    Instance()->Init();
    Instance()->Initialize(_data);
}

}  // namespace veltrix::daily_challenge
