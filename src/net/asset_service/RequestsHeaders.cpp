/*
 * Builds the headers of the coord and content requests from the values of a provider.
 * `CreateForResource` lists the device and player details, `CreateForCoord` lists none, and both
 * go through `Surround`, which adds the headers common to the two.
 * `DefaultRequestsHeadersProvider` keeps no copies of what it is asked for, so a changed language
 * shows in the next content request.
 */
#include "net/asset_service/RequestsHeaders.h"

#include <fmt/format.h>
#include <unistd.h>

#include "core/text/ILocalizationListener.h"
#include "engine/base/Enum.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "net/client/KNetworkHeaders.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::net {

namespace {

HttpHeaders Surround(const IRequestsHeadersProvider& provider, const HttpHeaders& details) {
    HttpHeaders headers = {{"keep-alive", KNetworkHeaders::kKeepAlive}, {"connection", "keep-alive"}};
    for (const auto& [name, value] : details) {
        // An empty value means that there is nothing to tell, so the header is left out rather
        // than sent blank.
        if (!value.empty()) headers.Set(name, value);
    }
    headers.Set("user-agent", provider.KAID() + "/" + provider.AppVersion());
    headers.Set("Content-Type", "application/octet-stream");
    return headers;
}

}  // namespace

DefaultRequestsHeadersProvider::DefaultRequestsHeadersProvider(platform::IQuilAppController& appController,
                                                               core::ILocalizationListener& localizationListener)
    : _appController(appController), _localizationListener(localizationListener) {}

std::string DefaultRequestsHeadersProvider::KAID() const {
    return _appController->Kaid();
}

std::string DefaultRequestsHeadersProvider::KUID() const {
    return _appController->Kuid();
}

int DefaultRequestsHeadersProvider::RAM() const {
    // Pages times page size, in whole megabytes: 524288 pages of 4096 bytes give 2048. If the page
    // count cannot be read, sysconf gives -1 and the division rounds to 0.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

std::string DefaultRequestsHeadersProvider::AppVersion() const {
    return Application::Version();
}

std::string DefaultRequestsHeadersProvider::ScreenResolution() const {
    return fmt::format("{}x{}", Screen::Width(), Screen::Height());
}

std::string DefaultRequestsHeadersProvider::Locale() const {
    return _localizationListener->GetLanguageCode();
}

std::string DefaultRequestsHeadersProvider::Status() const {
    // Fixed: this provider asks for the published edition only.
    return EnumName(StatusEnum::published);
}

HttpHeaders RequestsHeaders::CreateForCoord(const IRequestsHeadersProvider& provider) {
    return Surround(provider, {});
}

HttpHeaders RequestsHeaders::CreateForResource(const IRequestsHeadersProvider& provider) {
    // A RAM of 0 becomes an empty value, which `Surround` then drops.
    return Surround(provider, {{"x-quil-ram", provider.RAM() > 0 ? std::to_string(provider.RAM()) : ""},
                               {"x-quil-kaid", provider.KAID()},
                               {"x-quil-kuid", provider.KUID()},
                               {"x-quil-platform", provider.Platform()},
                               {"x-quil-app-version", provider.AppVersion()},
                               {"x-quil-screen-resolution", provider.ScreenResolution()},
                               {"x-quil-locale", provider.Locale()},
                               {"x-quil-status", provider.Status()}});
}

}  // namespace veltrix::net
