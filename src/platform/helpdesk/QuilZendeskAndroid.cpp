#include "platform/helpdesk/QuilZendeskAndroid.h"

#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/QuilDispatcher.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[zendesk]");

void QuilZendeskAndroid::Initialize(Callback<int32_t> onCount, Callback<> onClosed) {
    _onCount = std::move(onCount);
    _onClosed = std::move(onClosed);
    Application::FocusChanged().Subscribe(this, &QuilZendeskAndroid::OnFocusChanged);
    QuilDispatcher::RegisterListener({this, &QuilZendeskAndroid::OnNativeMessage});
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "Initialize", kLogTag);
}

void QuilZendeskAndroid::RequestUnreadMessagesCount() {
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "CheckTickets", kLogTag);
}

void QuilZendeskAndroid::SendTicketWithoutUI(const std::string& payload, int32_t, const std::string& description) {
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "SendTicketWithoutUI", kLogTag, payload, description);
}

void QuilZendeskAndroid::Show(std::string_view method, const std::string& payload) {
    _isScreenOpen = true;
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, method, kLogTag, payload);
}

void QuilZendeskAndroid::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message == "KTicketsCountUpdated") _onCount(ParseInt(data).value_or(-1));
}

// The module does not say when its screen closes; the game's window getting the focus back does.
void QuilZendeskAndroid::OnFocusChanged(bool hasFocus) {
    if (hasFocus && std::exchange(_isScreenOpen, false)) _onClosed();
}

}  // namespace veltrix::platform
