/*
 * Holds the current deep link as raw text and in parsed form, and replaces both whenever a link
 * arrives or is cleared. The launch link is read once during initialisation, later ones come as
 * native messages, and going to the background drops whatever is held.
 */
#include "platform/deeplinks/QuilDeeplinkProvider.h"

#include "core/container/ProjectContext.h"
#include "platform/bridge/QuilDispatcher.h"
#include "platform/utils/QuilStaticUtils.h"

namespace veltrix::platform {

QuilDeeplinkProvider::QuilDeeplinkProvider() {
    DependsOn<IQuilAppController>();
}

void QuilDeeplinkProvider::OnInitialize() {
    const Ref<IQuilAppController> app = core::ProjectContext::GetInstance<IQuilAppController>();
    app->AppStateChanged.Subscribe(this, &QuilDeeplinkProvider::OnAppStateChanged);
    QuilDispatcher::RegisterListener({this, &QuilDeeplinkProvider::OnNativeMessage});
    SetDeeplink(QuilStaticUtils::GetDeeplink());
    // Comes last, so the launch link is already in place when the provider counts as initialised.
    SetInitialized();
}

void QuilDeeplinkProvider::SetDeeplink(std::string text) {
    _text = std::move(text);
    // Parsed from the stored text so that the two fields always agree. Empty text does not parse,
    // which is how ClearDeeplink empties both.
    _deeplink = QuilDeeplink::TryParseDeeplink(_text);
}

void QuilDeeplinkProvider::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message == "KDeeplinkActivated") SetDeeplink(data);
}

void QuilDeeplinkProvider::OnAppStateChanged(QuilAppState state) {
    if (state != QuilAppState::background) return;
    ClearDeeplink();
    // ClearDeeplink empties only the fields here, while the launch link is read from
    // QuilStaticUtils, so that side is reset too.
    QuilStaticUtils::ResetDeeplink();
}

}  // namespace veltrix::platform
