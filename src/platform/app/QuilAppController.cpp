#include "platform/app/QuilAppController.h"

#include "engine/scene/Application.h"
#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/app/ServerTimeProvider.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/NativeMessage.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[app]");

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
    AndroidInvoker::CallStatic(Consent, "ConsentInit", kLogTag);
    AndroidInvoker::CallStatic(Lifecycle, "LifecycleInit", kLogTag);
    AndroidInvoker::CallStatic(Consent, "SubscribeOnConsentChanges", kLogTag);
    AndroidInvoker::CallStatic(Consent, "SubscribeOnDeleteUserData", kLogTag);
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
    if (_pendingRemovals == 0) return AndroidInvoker::CallStatic(Consent, "DeleteUserDataFinished", kLogTag);
    RemoveUserData.Raise({this, &QuilAppController::OnListenerRemovedData});
}

void QuilAppController::OnListenerRemovedData() {
    if (--_pendingRemovals == 0) AndroidInvoker::CallStatic(Consent, "DeleteUserDataFinished", kLogTag);
}

int32_t QuilAppController::SessionNumber() const {
    return AndroidInvoker::CallStatic<int32_t>(Lifecycle, "GetCurrentSessionId", kLogTag);
}

int32_t QuilAppController::SessionNs() const {
    return AndroidInvoker::CallStatic<int32_t>(Lifecycle, "GetCurrentSessionNs", kLogTag);
}

std::string QuilAppController::Kaid() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetQuilAppId", kLogTag);
}

std::string QuilAppController::InstallationId() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetInstallationId", kLogTag);
}

std::string QuilAppController::AdvertisingId() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetAdvertisingId", kLogTag);
}

std::string QuilAppController::Kuid() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetKuid", kLogTag);
}

void QuilAppController::SetKuid(std::string_view kuid) {
    AndroidInvoker::CallStatic(Id, "SetKuid", kLogTag, kuid);
}

bool QuilAppController::IsConsentAccepted() const {
    return AndroidInvoker::CallStatic<bool>(Consent, "HasConsent", kLogTag);
}

void QuilAppController::ShowPrivacyRights() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacySettings", kLogTag);
}

void QuilAppController::ShowPrivacyPreferences() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacyPreferences", kLogTag);
}

bool QuilAppController::IsPrivacyPreferencesAvailable() const {
    constexpr std::string_view kMethod = "IsPrivacyPreferencesAvailable";
    return !AndroidInvoker::IsMethodAvailable(Consent, kMethod) ||
           AndroidInvoker::CallStatic<bool>(Consent, kMethod, kLogTag);
}

QuilRegion QuilAppController::GetRegion() const {
    const auto region = static_cast<QuilRegion>(AndroidInvoker::CallStatic<int32_t>(Consent, "GetApplies", kLogTag));
    return IsEnumDefined(region) ? region : QuilRegion::Other;
}

void QuilAppController::ShowPrivacyPolicy() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacyPolicy", kLogTag);
}

void QuilAppController::ShowTerms() {
    AndroidInvoker::CallStatic(Consent, "ShowTerms", kLogTag);
}

void QuilAppController::SendEventWithConsentParams(std::string_view eventId) {
    AndroidInvoker::CallStatic(Consent, "SendEventWithConsentParams", kLogTag, eventId);
}

void QuilAppController::AppSettingsPressed() {
    TolvaneAnalytics::Create("app_settings_click").Send(true);
}

void QuilAppController::AppSettingsAboutPressed() {
    TolvaneAnalytics::Create("app_settings_about_click").Send(true);
}

}  // namespace veltrix::platform
