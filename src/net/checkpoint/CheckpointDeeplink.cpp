#include "net/checkpoint/CheckpointDeeplink.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "net/transport/Url.h"
#include "platform/app/IQuilAppController.h"
#include "platform/deeplinks/IQuilDeeplinkProvider.h"

namespace veltrix::net {

namespace {

bool IsListed(const std::vector<std::string>& list, std::string_view name) {
    return std::ranges::any_of(list, [name](const std::string& entry) { return EqualsIgnoreCase(entry, name); });
}

}  // namespace

CheckpointDeeplink::CheckpointDeeplink(Ref<platform::IQuilAppController> appController,
                                       Ref<platform::IQuilDeeplinkProvider> deeplinkProvider,
                                       CheckpointSettings settings)
    : _appController(appController), _deeplinkProvider(deeplinkProvider), _settings(std::move(settings)) {}

void CheckpointDeeplink::Initialize() {
    _appController->EngineFocusChanged.Subscribe(this, &CheckpointDeeplink::OnFocusChanged);
    OnFocusChanged(true);
}

void CheckpointDeeplink::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) return;
    const std::optional<platform::QuilDeeplink> link = _deeplinkProvider->GetDeeplink();
    const std::optional<std::string> address = link ? UploadAddressOf(*link) : std::nullopt;
    if (!address) return;
    _deeplinkProvider->ClearDeeplink();
    DeeplinkReceived.Raise(*address);
}

std::optional<std::string> CheckpointDeeplink::UploadAddressOf(const platform::QuilDeeplink& link) const {
    std::string mode;
    std::string kaid;
    std::string encodedAddress;
    if (!link.TryGetParameter("mode", mode) || mode != "upload") return std::nullopt;
    // Links arrive in lower case. Capitals in the address survive as percent escapes.
    if (!link.TryGetParameter("kaid", kaid) || !EqualsIgnoreCase(kaid, _appController->Kaid())) return std::nullopt;
    if (!link.TryGetParameter("url", encodedAddress)) return std::nullopt;
    if (!IsListed(_settings.allowedLinkSchemes, link.UrlScheme())) return std::nullopt;

    std::string address = Url::Decode(encodedAddress);
    const std::optional<Url> url = Url::Parse(address);
    if (!url || url->scheme != "https" || !IsListed(_settings.allowedUploadHosts, url->host)) return std::nullopt;
    return address;
}

}  // namespace veltrix::net
