/*
 * Answers the game's questions about its surroundings: languages, culture, display, launch data
 * and install time. Most answers come from settings with a fallback, so a setting can imitate
 * another device. Only the launch link and the install time are kept by the module, the link in
 * memory and the time in its state. The permission request is answered with a message instead of a
 * return value.
 */
#include "desktop/DesktopPlatform.h"
#include "desktop/JsonText.h"
#include "desktop/Locale.h"
#include "desktop/NativeModule.h"
#include "desktop/UnixTime.h"
#include "engine/scene/Screen.h"

namespace veltrix::desktop {
namespace {

/// Languages and culture, the launch link, the install date and the notification permission.
class UtilsModule : public NativeModule {
public:
    explicit UtilsModule(DesktopPlatform& host)
        : NativeModule(host, platform::AndroidModule::QuilUtils), _link(host.Options().launchLink) {
        Accept({"SetStatusBarStyle"});
        Method("GetPreferredLanguages", [this] { return Languages(); });
        Method("GetCurrentCulture", [this] { return Culture(); });
        Method("GetIsDarkMode", [this] { return Settings().value("dark_mode", false); });
        Method("GetDeviceScale", [] { return Screen::Scale(); });
        Method("GetLaunchParameters", [this] { return ToText(Settings().value("launch_parameters", Json::object())); });
        Method("GetDeeplink", [this] { return _link; });
        // Later calls of GetDeeplink return an empty text, so a link that has been handled is not
        // handled twice.
        Method("ResetDeeplink", [this] { _link.clear(); });
        Method("GetInstallDate", [this] { return InstallTime(); });
        Method("RestartApp", [this] { _platform.Restart(); });
        Method("RequestNotificationPermission", [this] {
            Send("KPermissionRequestResult", ToText({{"permission", "android.permission.POST_NOTIFICATIONS"},
                                                     {"result", Settings().value("notifications", true)}}));
        });
    }

private:
    std::string Languages() const {
        Json languages = Json::array();
        // The language setting goes before the one from the launch options. The order of the
        // preferred locales is kept in the answer.
        for (const Locale& locale : Locale::Preferred(Settings().value("language", _platform.Options().language))) {
            languages.push_back(
                {{"Code", locale.code}, {"Country", locale.country}, {"Variant", ""}, {"Script", locale.script}});
        }
        return ToText({{"Languages", languages}});
    }

    /// The culture that the device's own screens use, as a tag ("en-GB"): that of its most preferred language.
    std::string Culture() const {
        // Taking the first entry requires that the list of preferred locales is never empty.
        const Locale locale = Locale::Preferred(Settings().value("language", _platform.Options().language)).front();
        std::string tag = locale.code;
        // The script goes before the country and empty parts are skipped: "zh", "Hant" and "TW"
        // give "zh-Hant-TW", while "en" with only "GB" gives "en-GB".
        for (const std::string& part : {locale.script, locale.country}) {
            if (!part.empty()) tag += '-' + part;
        }
        return tag;
    }

    /// In milliseconds. Nothing records an installation here, so the first run counts as one.
    int64_t InstallTime() {
        // Written once and then left alone, so the date stays the same in later runs. The clock
        // gives seconds, hence the factor of 1000.
        if (!State().contains("install_time_ms")) {
            MutableState()["install_time_ms"] = UnixNow() * 1000;
            SaveState();
        }
        // The stored time is read even when a setting replaces it, which is why it has to exist by
        // now.
        return Settings().value("install_time_ms", State()["install_time_ms"].get<int64_t>());
    }

    std::string _link;
};

}  // namespace

std::unique_ptr<NativeModule> CreateUtilsModule(DesktopPlatform& platform) {
    return std::make_unique<UtilsModule>(platform);
}

}  // namespace veltrix::desktop
