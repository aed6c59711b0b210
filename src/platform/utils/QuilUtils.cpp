/*
 * Offers the native utility modules behind a wrapper that other code can bind to before they are
 * started. QuilUtils registers itself when built, makes its QuilUtilsAndroid in Initialize and
 * from then on hands calls to it. Calls go down from the wrapper through the implementation to
 * AndroidInvoker; answers that come later return as native messages, which the implementation
 * turns into events and the wrapper raises again as its own. Listeners can therefore subscribe to
 * the wrapper before Initialize, while most calls must wait for it. Two free functions at the end
 * build language names in an older form.
 */
#include "platform/utils/QuilUtils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/container/ContainerExceptions.h"
#include "engine/base/Json.h"
#include "engine/base/JsonParse.h"
#include "engine/scene/Screen.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/NativeMessage.h"
#include "platform/bridge/QuilDispatcher.h"
#include "platform/bridge/WrapperContext.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[utils]");

QuilUtils::QuilUtils() {
    WrapperContext::Bind<IQuilUtils>(this);
    // The wrapper listens to its own event, so the token it returns follows each announcement, and
    // GetRemoteNotificationsToken can answer before Initialize, without an implementation.
    RemoteNotificationsTokenUpdated.Subscribe(this,
                                              [this](const std::string& token) { _remoteNotificationsToken = token; });
}

void QuilUtils::Initialize() {
    if (IsInitialized()) return;
    _implementation = CreateImplementation();
    QuilUtilsAndroid& implementation = *_implementation;
    // All subscriptions come before implementation.Initialize(), because that call raises
    // Initialized before it returns; a handler added afterwards would miss it, and the wrapper
    // would never announce that it is ready.
    implementation.RateDialogStateChanged.Subscribe(
        this, [this](RateDialogState state) { RateDialogStateChanged.Raise(state); });
    implementation.RequestForNotificationsResult.Subscribe(
        this, [this](bool isAllowed) { RequestForNotificationsResult.Raise(isAllowed); });
    implementation.AdidUpdated.Subscribe(this, [this](const std::string& adid) { AdidUpdated.Raise(adid); });
    implementation.Initialized().Subscribe(this, &QuilUtils::OnImplementationInitialized);
    implementation.RemoteNotificationsTokenUpdated.Subscribe(
        this, [this](const std::string& token) { RemoteNotificationsTokenUpdated.Raise(token); });
    implementation.Initialize();
}

// Called from Initialize and not from the constructor, where a derived class's override would not
// yet take effect.
std::unique_ptr<QuilUtilsAndroid> QuilUtils::CreateImplementation() {
    return std::make_unique<QuilUtilsAndroid>();
}

void QuilUtils::OnImplementationInitialized(core::IKInitialize&) {
    // Readiness is passed on once. Only this event is dropped; the subscriptions that forward the
    // other events stay.
    _implementation->Initialized().UnsubscribeAll(this);
    // Listeners receive the wrapper and not the inner object. IsInitialized() is already true for
    // them, as it reads the flag that the implementation sets before raising.
    _initialized.Raise(*this);
}

QuilUtilsAndroid& QuilUtils::Implementation() const {
    // The test is for existence, not readiness: calls go through as soon as Initialize has made
    // the object, even while that object is still starting.
    if (!_implementation) throw core::KNotInitializedException(TypeKey::Of<QuilUtils>());
    return *_implementation;
}

void QuilUtils::SetStatusBar(StatusBarStyle style) {
    // Default is dropped before the implementation is asked for. It thus never throws, even before
    // Initialize, and never overwrites the style that the implementation remembers for
    // ShowStatusBar.
    if (style != StatusBarStyle::Default) Implementation().SetStatusBar(style);
}

bool QuilUtils::IsStatusBarShowLastInvoke() const {
    return Implementation().IsStatusBarShowLastInvoke();
}
StatusBarStyle QuilUtils::StatusBar() const {
    return Implementation().StatusBar();
}
void QuilUtils::ShowStatusBar() {
    Implementation().ShowStatusBar();
}
void QuilUtils::HideStatusBar() {
    Implementation().HideStatusBar();
}
bool QuilUtils::ShowRateDialog(int32_t delayMilliseconds) {
    return Implementation().ShowRateDialog(delayMilliseconds);
}
void QuilUtils::SetActiveScreenToModule(std::string_view screenId, bool toLower) {
    Implementation().SetActiveScreenToModule(screenId, toLower);
}
int64_t QuilUtils::SecondsFromLastAnr() const {
    return Implementation().SecondsFromLastAnr();
}
int64_t QuilUtils::SecondsFromLastFreezing() const {
    return Implementation().SecondsFromLastFreezing();
}
int64_t QuilUtils::SecondsFromLastCrash() const {
    return Implementation().SecondsFromLastCrash();
}
std::vector<Language> QuilUtils::GetDevicePreferredLanguages() const {
    return Implementation().GetDevicePreferredLanguages();
}
std::string QuilUtils::GetCurrentCulture() const {
    return Implementation().GetCurrentCulture();
}
void QuilUtils::RequestPermissionForNotifications() {
    Implementation().RequestPermissionForNotifications();
}
Vec2Int QuilUtils::GetScreenSizePoints() const {
    return Implementation().GetScreenSizePoints();
}
int64_t QuilUtils::GetAvailableDiskMemoryBytes() const {
    return Implementation().GetAvailableDiskMemoryBytes();
}
int64_t QuilUtils::GetAvailableDiskCapacityBytes() const {
    return Implementation().GetAvailableDiskCapacityBytes();
}
bool QuilUtils::IsStreamMute(int32_t streamType) const {
    return Implementation().IsStreamMute(streamType);
}
int32_t QuilUtils::GetStreamVolume(int32_t streamType) const {
    return Implementation().GetStreamVolume(streamType);
}
bool QuilUtils::IsHapticSupported() const {
    return Implementation().IsHapticSupported();
}
void QuilUtils::Haptic(HapticType type) {
    Implementation().Haptic(type);
}
void QuilUtils::RegisterForRemoteNotifications() {
    Implementation().RegisterForRemoteNotifications();
}
void QuilUtils::ShareImage(std::string_view imagePath, Vec2 viewportOffset, Vec2 viewportSize) {
    Implementation().ShareImage(imagePath, viewportOffset, viewportSize);
}
std::string QuilUtils::GetAdjustDeeplink() const {
    return Implementation().GetAdjustDeeplink();
}
std::string QuilUtils::GetAdjustId() const {
    return Implementation().GetAdjustId();
}

void QuilUtilsAndroid::Initialize() {
    if (_isInitialized) return;
    // Listening starts before the rate module does, so that a message sent during its start is not
    // lost.
    QuilDispatcher::RegisterListener({this, &QuilUtilsAndroid::OnNativeMessage});
    AndroidInvoker::CallStatic(AndroidModule::Rate, "RateInit", kLogTag);
    // Set before the event is raised, so that a listener that checks IsInitialized() sees true and
    // a nested Initialize() returns at once.
    _isInitialized = true;
    _initialized.Raise(*this);
}

// Turns the two native messages known here into events; a message with another name is ignored.
void QuilUtilsAndroid::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message == "KRDialogStateChanged") {
        // Data that yields no state raises nothing.
        if (const auto state = NativeMessage(data).State<RateDialogState>()) RateDialogStateChanged.Raise(*state);
    } else if (message == "KPermissionRequestResult") {
        const NativeMessage answer(data);
        // The message also serves other permissions. Without this check, the answer to another
        // request would be announced as the one for notifications.
        if (answer.Text("permission") != "android.permission.POST_NOTIFICATIONS") return;
        RequestForNotificationsResult.Raise(answer.Flag("result"));
    }
}

void QuilUtilsAndroid::SetStatusBar(StatusBarStyle style) {
    // Remembered even when nothing is sent. Default given directly to this class therefore clears
    // the earlier style, and the next ShowStatusBar sends none.
    _statusBar = style;
    if (style == StatusBarStyle::Default) return;
    // The native side takes a flag: true for Light, false for any other style that gets this far.
    AndroidInvoker::CallStatic(AndroidModule::QuilUtils, "SetStatusBarStyle", kLogTag, style == StatusBarStyle::Light);
}

void QuilUtilsAndroid::ShowStatusBar() {
    AndroidInvoker::CallStatic(AndroidModule::EnginePlugin, "ShowStatusBar", kLogTag);
    _isStatusBarShowLastInvoke = true;
    // Sends the remembered style again once the bar is shown. After SetStatusBar(Light),
    // HideStatusBar and ShowStatusBar, the native side gets true a second time; if no style was
    // ever set, nothing is sent.
    SetStatusBar(_statusBar);
}

void QuilUtilsAndroid::HideStatusBar() {
    AndroidInvoker::CallStatic(AndroidModule::EnginePlugin, "HideStatusBar", kLogTag);
    _isStatusBarShowLastInvoke = false;
}

bool QuilUtilsAndroid::ShowRateDialog(int32_t delayMilliseconds) {
    // Doubled braces stand for single ones in fmt, so a delay of 500 gives {"show_delay_ms":500}.
    // What the player does with the dialog comes later, through RateDialogStateChanged.
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Rate, "RateDialogShow", kLogTag,
                                            fmt::format(R"({{"show_delay_ms":{}}})", delayMilliseconds));
}

void QuilUtilsAndroid::SetActiveScreenToModule(std::string_view screenId, bool toLower) {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "SetAppScreen", kLogTag,
                               toLower ? ToLower(screenId) : std::string(screenId));
}

// The native number is passed on unchanged, so the -1 for "none" has to come from the module
// itself.
int64_t QuilUtilsAndroid::SecondsFromLastAnr() const {
    return AndroidInvoker::CallStatic<int64_t>(AndroidModule::Ads, "GetLastAnrTimeInterval", kLogTag);
}

int64_t QuilUtilsAndroid::SecondsFromLastCrash() const {
    return AndroidInvoker::CallStatic<int64_t>(AndroidModule::Ads, "GetLastCrashTimeInterval", kLogTag);
}

std::vector<Language> QuilUtilsAndroid::GetDevicePreferredLanguages() const {
    const auto text =
        AndroidInvoker::CallStatic<std::string>(AndroidModule::QuilUtils, "GetPreferredLanguages", kLogTag);
    std::vector<Language> languages;
    // A missing "Languages" gives an empty list, and a missing field an empty string. A field of
    // the wrong type, null included, makes value() throw. The native order is kept, which callers
    // rely on for the most preferred language.
    for (const Json& item : engine::ParseJson(text).value("Languages", Json::array())) {
        languages.push_back(
            {item.value("Code", ""), item.value("Country", ""), item.value("Variant", ""), item.value("Script", "")});
    }
    return languages;
}

std::string QuilUtilsAndroid::GetCurrentCulture() const {
    // Older modules lack the call; the caller then takes its own default.
    if (!AndroidInvoker::IsMethodAvailable(AndroidModule::QuilUtils, "GetCurrentCulture")) return {};
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::QuilUtils, "GetCurrentCulture", kLogTag);
}

void QuilUtilsAndroid::RequestPermissionForNotifications() {
    AndroidInvoker::CallStatic(AndroidModule::QuilUtils, "RequestNotificationPermission", kLogTag);
}

Vec2Int QuilUtilsAndroid::GetScreenSizePoints() const {
    return {Screen::Width(), Screen::Height()};
}

int64_t QuilUtilsAndroid::GetAvailableDiskMemoryBytes() const {
    // Also the answer of GetAvailableDiskCapacityBytes, which calls this method.
    return AndroidInvoker::CallStatic<int64_t>(AndroidModule::Stability, "GetAvailableDiskMemoryBytes", kLogTag);
}

bool QuilUtilsAndroid::IsStreamMute(int32_t streamType) const {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::EnginePlugin, "isStreamMute", kLogTag, streamType);
}

int32_t QuilUtilsAndroid::GetStreamVolume(int32_t streamType) const {
    return AndroidInvoker::CallStatic<int32_t>(AndroidModule::EnginePlugin, "getStreamVolume", kLogTag, streamType);
}

std::vector<std::string> GetPreferredLanguages(const IQuilUtils& utils) {
    std::vector<std::string> names;
    for (const Language& language : utils.GetDevicePreferredLanguages()) {
        // Unlike Language::ToString, this keeps the second separator when there is no script: pt
        // and BR give "pt_BR_", while zh, TW and Hant give "zh_TW_Hant". The variant is left out.
        names.push_back(language.code + '_' + language.country + '_' + language.script);
    }
    return names;
}

std::string GetLocalizationCode(const IQuilUtils& utils) {
    const auto names = GetPreferredLanguages(utils);
    return names.empty() ? "" : names.front();
}

}  // namespace veltrix::platform
