/*
 * Turns the app's questions and commands into static calls on native modules, and turns the
 * messages those modules send back into the controller's events. A call made through
 * `AndroidInvoker` gives its result at once; what comes later arrives in `OnNativeMessage`, by way
 * of `QuilDispatcher`. `OnInitialize` has to run first, since it registers that listener and
 * starts the consent and lifecycle modules. The two settings clicks are the exception: they only
 * send an analytics event.
 */
#include "platform/app/QuilAppControllerAndroid.h"

#include "platform/analytics/TolvaneAnalytics.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/NativeMessage.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[app]");

using enum AndroidModule;

void QuilAppControllerAndroid::OnInitialize() {
    // Registered before any module is started: this also installs the message proxy if nothing has
    // done so yet, so an answer sent from within an init call is queued and not lost.
    QuilDispatcher::RegisterListener({this, &QuilAppControllerAndroid::OnNativeMessage});
    // Raised without waiting for a native answer, so subscribers hear it before any
    // `ConsentAccepted`.
    ConsentShown.Raise();
    AndroidInvoker::CallStatic(Consent, "ConsentInit", kLogTag);
    AndroidInvoker::CallStatic(Lifecycle, "LifecycleInit", kLogTag);
    AndroidInvoker::CallStatic(Consent, "SubscribeOnConsentChanges", kLogTag);
    AndroidInvoker::CallStatic(Consent, "SubscribeOnDeleteUserData", kLogTag);
}

// Every listener gets the messages of all modules, so names that match no branch are passed over
// in silence.
void QuilAppControllerAndroid::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message == "KConsent") {
        // Later consent messages raise the event again but initialise nothing. The state is set
        // before the event, so its subscribers already find the controller initialised.
        if (!IsInitialized()) SetInitialized();
        // The event carries the decision: a refusal, or data without a boolean "consent", raises
        // it with false.
        ConsentAccepted.Raise(NativeMessage(data).Flag("consent"));
    } else if (message == "KLApplicationStateChanged") {
        // A text that names no enumerator gives no value, and the event is then not raised.
        if (const auto state = NativeMessage(data).State<QuilAppState>()) AppStateChanged.Raise(*state);
    } else if (message == "KLSessionStateChanged") {
        if (const auto state = NativeMessage(data).State<QuilSessionState>()) SessionStateChanged.Raise(*state);
    } else if (message == "KContactSupport") {
        ContactSupport.Raise();
    } else if (message == "KDeleteUserData") {
        if (RemoveUserData.SubscriberCount() == 0) return;
        // The subscriber calls this function when its data is gone. It captures nothing, so it may
        // be kept and called later, even after the controller's life.
        RemoveUserData.Raise([] { AndroidInvoker::CallStatic(Consent, "DeleteUserDataFinished", kLogTag); });
    } else if (message == "KDidUpdateServerDate") {
        const int64_t timestamp = NativeMessage(data).Integer("timestamp");
        // A missing timestamp reads as 0, so this check also drops malformed data.
        if (timestamp > 0) ServerTimeUpdateReceived.Raise(timestamp);
    }
}

bool QuilAppControllerAndroid::TryGetServerTime(int64_t& seconds, bool& isReliable) {
    // Both outputs are reset first, so a false return leaves 0 and false, not the caller's old
    // values.
    seconds = 0;
    isReliable = false;
    // If the class cannot be opened, the exception leaves this without a value and the next call
    // asks again.
    if (!_isServerTimeSupported) _isServerTimeSupported = AndroidInvoker::IsMethodAvailable(Config, "GetActualDate");
    if (!*_isServerTimeSupported) return false;

    // One answer holds both members, so the time and its reliability belong together:
    // {"timestamp":1700000000,"isReliable":true} gives 1700000000 and true, while a timestamp sent
    // as text reads as 0 and returns false.
    const NativeMessage answer(AndroidInvoker::CallStatic<std::string>(Config, "GetActualDate", kLogTag));
    const int64_t timestamp = answer.Integer("timestamp");
    if (timestamp <= 0) return false;
    seconds = timestamp;
    isReliable = answer.Flag("isReliable");
    return true;
}

int32_t QuilAppControllerAndroid::SessionNumber() const {
    // The native result must be exactly an `int32_t`; a 64-bit one throws `NativeCallException`
    // and is not narrowed.
    return AndroidInvoker::CallStatic<int32_t>(Lifecycle, "GetCurrentSessionId", kLogTag);
}

int32_t QuilAppControllerAndroid::SessionNs() const {
    return AndroidInvoker::CallStatic<int32_t>(Lifecycle, "GetCurrentSessionNs", kLogTag);
}

std::string QuilAppControllerAndroid::Kaid() const {
    // A null text from the native side becomes an empty string, here and in the other text
    // getters.
    return AndroidInvoker::CallStatic<std::string>(Id, "GetQuilAppId", kLogTag);
}

std::string QuilAppControllerAndroid::InstallationId() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetInstallationId", kLogTag);
}

std::string QuilAppControllerAndroid::AdvertisingId() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetAdvertisingId", kLogTag);
}

std::string QuilAppControllerAndroid::Kuid() const {
    return AndroidInvoker::CallStatic<std::string>(Id, "GetKuid", kLogTag);
}

void QuilAppControllerAndroid::SetKuid(std::string_view kuid) {
    AndroidInvoker::CallStatic(Id, "SetKuid", kLogTag, kuid);
}

bool QuilAppControllerAndroid::IsConsentAccepted() const {
    return AndroidInvoker::CallStatic<bool>(Consent, "HasConsent", kLogTag);
}

void QuilAppControllerAndroid::ShowPrivacyRights() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacySettings", kLogTag);
}

void QuilAppControllerAndroid::ShowPrivacyPreferences() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacyPreferences", kLogTag);
}

bool QuilAppControllerAndroid::IsPrivacyPreferencesAvailable() const {
    constexpr std::string_view kMethod = "IsPrivacyPreferencesAvailable";
    // The check comes first so that a module without the method is not called; the answer is then
    // true.
    return !AndroidInvoker::IsMethodAvailable(Consent, kMethod) ||
           AndroidInvoker::CallStatic<bool>(Consent, kMethod, kLogTag);
}

QuilRegion QuilAppControllerAndroid::GetRegion() const {
    const auto region = static_cast<QuilRegion>(AndroidInvoker::CallStatic<int32_t>(Consent, "GetApplies", kLogTag));
    // The cast accepts any number, so one that matches no enumerator is turned into `Other` here.
    return IsEnumDefined(region) ? region : QuilRegion::Other;
}

void QuilAppControllerAndroid::ShowPrivacyPolicy() {
    AndroidInvoker::CallStatic(Consent, "ShowPrivacyPolicy", kLogTag);
}

void QuilAppControllerAndroid::ShowTerms() {
    AndroidInvoker::CallStatic(Consent, "ShowTerms", kLogTag);
}

void QuilAppControllerAndroid::SendEventWithConsentParams(std::string_view eventId) {
    AndroidInvoker::CallStatic(Consent, "SendEventWithConsentParams", kLogTag, eventId);
}

void QuilAppControllerAndroid::AppSettingsPressed() {
    TolvaneAnalytics::Create("app_settings_click").Send(true);
}

void QuilAppControllerAndroid::AppSettingsAboutPressed() {
    TolvaneAnalytics::Create("app_settings_about_click").Send(true);
}

}  // namespace veltrix::platform
