#include "platform/utils/QuilUtils.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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
    RemoteNotificationsTokenUpdated.Subscribe({this, &QuilUtils::OnRemoteNotificationsToken});
}

void QuilUtils::Initialize() {
    if (!IsInitialized()) KInitializeBase::Initialize();
}

void QuilUtils::OnInitialize() {
    QuilDispatcher::RegisterListener({this, &QuilUtils::OnNativeMessage});
    AndroidInvoker::CallStatic(AndroidModule::Rate, "RateInit", kLogTag);
    SetInitialized();
}

void QuilUtils::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message == "KRDialogStateChanged") {
        if (const auto state = NativeMessage(data).State<RateDialogState>()) RateDialogStateChanged.Raise(*state);
    } else if (message == "KPermissionRequestResult") {
        const NativeMessage answer(data);
        if (answer.Text("permission") != "android.permission.POST_NOTIFICATIONS") return;
        RequestForNotificationsResult.Raise(answer.Flag("result"));
    }
}

void QuilUtils::SetStatusBar(StatusBarStyle style) {
    if (style == StatusBarStyle::Default) return;
    _statusBar = style;
    AndroidInvoker::CallStatic(AndroidModule::QuilUtils, "SetStatusBarStyle", kLogTag, style == StatusBarStyle::Light);
}

void QuilUtils::ShowStatusBar() {
    AndroidInvoker::CallStatic(AndroidModule::EnginePlugin, "ShowStatusBar", kLogTag);
    _isStatusBarShowLastInvoke = true;
    SetStatusBar(_statusBar);
}

void QuilUtils::HideStatusBar() {
    AndroidInvoker::CallStatic(AndroidModule::EnginePlugin, "HideStatusBar", kLogTag);
    _isStatusBarShowLastInvoke = false;
}

bool QuilUtils::ShowRateDialog(int32_t delayMilliseconds) {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::Rate, "RateDialogShow", kLogTag,
                                            fmt::format(R"({{"show_delay_ms":{}}})", delayMilliseconds));
}

void QuilUtils::SetActiveScreenToModule(std::string_view screenId, bool toLower) {
    AndroidInvoker::CallStatic(AndroidModule::Ads, "SetAppScreen", kLogTag,
                               toLower ? ToLower(screenId) : std::string(screenId));
}

int64_t QuilUtils::SecondsFromLastAnr() const {
    return AndroidInvoker::CallStatic<int64_t>(AndroidModule::Ads, "GetLastAnrTimeInterval", kLogTag);
}

int64_t QuilUtils::SecondsFromLastCrash() const {
    return AndroidInvoker::CallStatic<int64_t>(AndroidModule::Ads, "GetLastCrashTimeInterval", kLogTag);
}

std::vector<Language> QuilUtils::GetDevicePreferredLanguages() const {
    const auto text =
        AndroidInvoker::CallStatic<std::string>(AndroidModule::QuilUtils, "GetPreferredLanguages", kLogTag);
    std::vector<Language> languages;
    for (const Json& item : engine::ParseJson(text).value("Languages", Json::array())) {
        languages.push_back(
            {item.value("Code", ""), item.value("Country", ""), item.value("Variant", ""), item.value("Script", "")});
    }
    return languages;
}

std::string QuilUtils::GetCurrentCulture() const {
    // Older modules lack the call; the caller then takes its own default.
    if (!AndroidInvoker::IsMethodAvailable(AndroidModule::QuilUtils, "GetCurrentCulture")) return {};
    return AndroidInvoker::CallStatic<std::string>(AndroidModule::QuilUtils, "GetCurrentCulture", kLogTag);
}

void QuilUtils::RequestPermissionForNotifications() {
    AndroidInvoker::CallStatic(AndroidModule::QuilUtils, "RequestNotificationPermission", kLogTag);
}

Vec2Int QuilUtils::GetScreenSizePoints() const {
    return {Screen::Width(), Screen::Height()};
}

int64_t QuilUtils::GetAvailableDiskMemoryBytes() const {
    return AndroidInvoker::CallStatic<int64_t>(AndroidModule::Stability, "GetAvailableDiskMemoryBytes", kLogTag);
}

bool QuilUtils::IsStreamMute(int32_t streamType) const {
    return AndroidInvoker::CallStatic<bool>(AndroidModule::EnginePlugin, "isStreamMute", kLogTag, streamType);
}

int32_t QuilUtils::GetStreamVolume(int32_t streamType) const {
    return AndroidInvoker::CallStatic<int32_t>(AndroidModule::EnginePlugin, "getStreamVolume", kLogTag, streamType);
}

void QuilUtils::OnRemoteNotificationsToken(const std::string& token) {
    _remoteNotificationsToken = token;
}

std::vector<std::string> GetPreferredLanguages(const IQuilUtils& utils) {
    std::vector<std::string> names;
    for (const Language& language : utils.GetDevicePreferredLanguages()) {
        names.push_back(language.code + '_' + language.country + '_' + language.script);
    }
    return names;
}

std::string GetLocalizationCode(const IQuilUtils& utils) {
    const auto names = GetPreferredLanguages(utils);
    return names.empty() ? "" : names.front();
}

}  // namespace veltrix::platform
