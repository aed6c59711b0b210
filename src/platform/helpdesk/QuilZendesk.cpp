#include "platform/helpdesk/QuilZendesk.h"

#include <fmt/format.h>

#include "core/container/ContainerExceptions.h"
#include "engine/scene/Application.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/analytics/AnalyticsValue.h"
#include "platform/app/IQuilAppController.h"
#include "platform/bridge/AndroidInvoker.h"
#include "platform/bridge/QuilDispatcher.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::platform {

/// Where this module's native calls write their arguments when the debug log is on for it.
constexpr LogTag kLogTag("[zendesk]");

namespace {

std::string RoundTripText(DateTime utc) {
    return fmt::format("{}.{:07}Z", utc.ToString(), utc.ticks % TimeSpan::kTicksPerSecond);
}

}  // namespace

QuilZendesk::QuilZendesk() : _requests({this, [this](int32_t count) { UpdateMessagesCount.Raise(count); }}) {
    DependsOn<IQuilAppController>();
    WrapperContext::Bind<IQuilZendesk>(this);
}

void QuilZendesk::OnInitialize() {
    Application::FocusChanged().Subscribe(this, &QuilZendesk::OnFocusChanged);
    QuilDispatcher::RegisterListener({this, &QuilZendesk::OnNativeMessage});
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "Initialize", kLogTag);
    SetInitialized();

    WrapperContext::AddCallback<IQuilAbController>({this, &QuilZendesk::OnAbReady});
    WrapperContext::AddCallback<IConfigController>({&_requests, &ZendeskRequestMessagesController::Follow});
    WrapperContext::AddCallback<IQuilUtils>({this, [this](IQuilUtils& utils) { _utils = utils; }});

    const Ref app = WrapperContext::GetInstance<IQuilAppController>();
    SetCustomParameter(kInstallDate, RoundTripText(app->InstallDate()));
    SetCustomParameter(kKuidKey, app->Kuid());
}

void QuilZendesk::OnAbReady(IQuilAbController& ab) {
    ab.ActualGroupsUpdated.Subscribe(this, &QuilZendesk::SetGroups);
    SetGroups(ab.ActualGroups());
}

void QuilZendesk::SetGroups(const std::vector<std::string>& groups) {
    SetCustomParameter(kAbGroupsKey, Join(groups, ","));
}

void QuilZendesk::OnNativeMessage(const std::string& message, const std::string& data) {
    if (message == "KTicketsCountUpdated") _requests.OnCountReceived(ParseInt(data).value_or(-1));
}

// The module does not say when its screen closes; the game's window getting the focus back does.
void QuilZendesk::OnFocusChanged(bool hasFocus) {
    if (!hasFocus || !std::exchange(_isScreenOpen, false)) return;
    _requests.OnZendeskClosed();
    ZendeskClosed.Raise();
}

void QuilZendesk::RequestUnreadMessagesCount() {
    RequireInitialized();
    _requests.RequestUnreadMessagesCount();
}

void QuilZendesk::SetCustomParameter(const std::string& fieldId, const std::string& value) {
    _customFields[fieldId] = value;
}

void QuilZendesk::StartNewRequestWithAdditionalKeys(int32_t, const TicketFields& fields) {
    Open("StartNewRequest", fields);
}

void QuilZendesk::SendTicketWithoutUI(int32_t, const std::string& description, const TicketFields& fields) {
    RequireInitialized();
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, "SendTicketWithoutUI", kLogTag, BuildPayload(fields),
                               description);
}

void QuilZendesk::RequireInitialized() const {
    if (!IsInitialized()) throw core::KNotInitializedException(TypeKey::Of<QuilZendesk>());
}

void QuilZendesk::Open(std::string_view method, const TicketFields& additionalFields) {
    RequireInitialized();
    _requests.OnZendeskOpened();
    _isScreenOpen = true;
    AndroidInvoker::CallStatic(AndroidModule::Zendesk, method, kLogTag, BuildPayload(additionalFields));
}

std::string QuilZendesk::BuildPayload(const TicketFields& additionalFields) {
    if (_utils) SetCustomParameter(kFreeStorageBytes, std::to_string(_utils->GetAvailableDiskMemoryBytes()));
    TicketFields fields = _customFields;
    for (const auto& [id, value] : additionalFields) fields[id] = value;

    std::vector<std::string> members;
    for (const auto& [id, value] : fields) {
        members.push_back(fmt::format(R"("{}":"{}")", id, RemoveInvalidJsonFieldSymbols(value)));
    }
    return members.empty() ? "" : '{' + Join(members, ",") + '}';
}

}  // namespace veltrix::platform
