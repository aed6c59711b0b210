#include "platform/app/QuilAppController.h"

#include "engine/scene/Application.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/ServerTimeProvider.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/NativeMessage.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {

using enum AndroidModule;

QuilAppController::QuilAppController(std::shared_ptr<core::IServerTimeProvider> serverTimeProvider)
    : _serverTimeProvider(std::move(serverTimeProvider)) {
    WrapperContext::Bind<IQuilAppController>(this);
}

void QuilAppController::OnInitialize() {
    _installDate.emplace();
    if (!_serverTimeProvider) _serverTimeProvider = std::make_shared<ServerTimeProvider>();
    core::KServerTime::Initialize(_serverTimeProvider.get());

    Application::FocusChanged().Subscribe(this, &QuilAppController::OnFocusChanged);
    Application::Quitting().Subscribe(this, &QuilAppController::OnQuitting);
    QuilDispatcher::RegisterListener({this, &QuilAppController::OnNativeMessage});

    ConsentShown.Raise();
    AndroidInvoker::CallStatic(Consent, "ConsentInit");
    AndroidInvoker::CallStatic(Lifecycle, "LifecycleInit");
    AndroidInvoker::CallStatic(Consent, "SubscribeOnConsentChanges");
    AndroidInvoker::CallStatic(Consent, "SubscribeOnDeleteUserData");
}

void QuilAppController::OnQuitting() {
    Application::FocusChanged().UnsubscribeAll(this);
    Application::Quitting().UnsubscribeAll(this);
}

void QuilAppController::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message == "KConsent") {
        if (!IsInitialized()) SetInitialized();
        ConsentAccepted.Raise(NativeMessage(data).Flag("consent"));
    } else if (message == "KLApplicationStateChanged") {
        if (const auto state = NativeMessage(data).State<QuilAppState>()) AppStateChanged.Raise(*state);
    } else if (message == "KLSessionStateChanged") {
        if (const auto state = NativeMessage(data).State<QuilSessionState>()) SessionStateChanged.Raise(*state);
    } else if (message == "KContactSupport") {
        ContactSupport.Raise();
    } else if (message == "KDeleteUserData") {
        OnRemoveUserData();
    }
}

void QuilAppController::OnRemoveUserData() {
    _pendingRemovals = RemoveUserData.SubscriberCount();
    if (_pendingRemovals == 0) return AndroidInvoker::CallStatic(Consent, "DeleteUserDataFinished");
    RemoveUserData.Raise({this, &QuilAppController::OnListenerRemovedData});
}

void QuilAppController::OnListenerRemovedData() {
    if (--_pendingRemovals == 0) AndroidInvoker::CallStatic(Consent, "DeleteUserDataFinished");
}

int32_t QuilAppController::SessionNumber() const {
    return AndroidInvoker::CallStatic<int32_t>(Lifecycle, "GetCurrentSessionId");
}

int32_t QuilAppController::SessionNs() const {
    return AndroidInvoker::CallStatic<int32_t>(Lifecycle, "GetCurrentSessionNs");
}

std::string QuilAppController::Kaid() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetQuilAppId");
}

std::string QuilAppController::InstallationId() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetInstallationId");
}

std::string QuilAppController::AdvertisingId() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetAdvertisingId");
}

std::string QuilAppController::Kuid() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetKuid");
}

void QuilAppController::SetKuid(std::string_view kuid) {
    AndroidInvoker::CallStatic(Id, "SetKuid", kuid);
}

bool QuilAppController::IsConsentAccepted() const {
    return AndroidInvoker::CallStatic<bool>(Consent, "HasConsent");
}

void QuilAppController::ShowPrivacyRights() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacySettings");
}

void QuilAppController::ShowPrivacyPreferences() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacyPreferences");
}

bool QuilAppController::IsPrivacyPreferencesAvailable() const {
    constexpr std::string_view kMethod = "IsPrivacyPreferencesAvailable";
    return !AndroidInvoker::IsMethodAvailable(Consent, kMethod) || AndroidInvoker::CallStatic<bool>(Consent, kMethod);
}

QuilRegion QuilAppController::GetRegion() const {
    const auto region = static_cast<QuilRegion>(AndroidInvoker::CallStatic<int32_t>(Consent, "GetApplies"));
    return IsEnumDefined(region) ? region : QuilRegion::Other;
}

void QuilAppController::ShowPrivacyPolicy() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacyPolicy");
}

void QuilAppController::ShowTerms() {
    AndroidInvoker::CallStatic(Consent, "ShowTerms");
}

void QuilAppController::SendEventWithConsentParams(std::string_view eventId) {
    AndroidInvoker::CallStatic(Consent, "SendEventWithConsentParams", eventId);
}

void QuilAppController::AppSettingsPressed() {
    TolvaneAnalytics::Create("app_settings_click").Send(true);
}

void QuilAppController::AppSettingsAboutPressed() {
    TolvaneAnalytics::Create("app_settings_about_click").Send(true);
}

}  // namespace veltrix::platform
