/*
 * Gathers ticket fields and sends them as JSON text with each help-desk screen or ticket. Fields
 * that stay the same between tickets are kept in one map, and those of a single ticket are laid
 * over a copy of it. Opening and closing a screen is also reported to the request controller,
 * which decides when to ask for unread messages. Showing a screen, sending a ticket or asking for
 * the count needs initialisation first, while fields can be set at any time.
 */
#include "platform/helpdesk/QuilZendesk.h"

#include <fmt/format.h>

#include "core/container/ContainerExceptions.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/analytics/AnalyticsValue.h"
#include "platform/app/IQuilAppController.h"
#include "platform/bridge/WrapperContext.h"
#include "platform/utils/IQuilUtils.h"

namespace veltrix::platform {

namespace {

std::string RoundTripText(DateTime utc) {
    // The fraction is padded to seven digits, so a remainder of 1234 ticks is written as
    // ".0001234Z".
    return fmt::format("{}.{:07}Z", utc.ToString(), utc.ticks % TimeSpan::kTicksPerSecond);
}

}  // namespace

QuilZendesk::QuilZendesk() {
    DependsOn<IQuilAppController>();
    WrapperContext::Bind<IQuilZendesk>(this);
}

void QuilZendesk::OnInitialize() {
    _implementation = std::make_unique<QuilZendeskAndroid>();
    // The order matters: the controller keeps a reference to the implementation, and the callbacks
    // given to `Initialize` point at the controller.
    _requests = std::make_unique<ZendeskRequestMessagesController>(
        *_implementation, Callback<int32_t>{this, [this](int32_t count) { UpdateMessagesCount.Raise(count); }});
    _implementation->Initialize({_requests.get(), &ZendeskRequestMessagesController::OnCountReceived},
                                {this, &QuilZendesk::OnZendeskClosed});
    SetInitialized();

    // These three services are taken by callback and are not declared as dependencies. The app
    // controller below is declared in the constructor and so is fetched directly.
    WrapperContext::AddCallback<IQuilAbController>({this, &QuilZendesk::OnAbReady});
    WrapperContext::AddCallback<IConfigController>({_requests.get(), &ZendeskRequestMessagesController::Follow});
    WrapperContext::AddCallback<IQuilUtils>({this, [this](IQuilUtils& utils) { _utils = utils; }});

    const Ref app = WrapperContext::GetInstance<IQuilAppController>();
    SetCustomParameter(kInstallDate, RoundTripText(app->InstallDate()));
    SetCustomParameter(kKuidKey, app->Kuid());
}

void QuilZendesk::OnAbReady(IQuilAbController& ab) {
    _ab = ab;
    ab.ActualGroupsUpdated.Subscribe(this, &QuilZendesk::SetGroups);
    // The event tells only of later changes, so the present groups are stored by hand.
    SetGroups(ab.ActualGroups());
}

void QuilZendesk::SetGroups(const std::vector<std::string>& groups) {
    SetCustomParameter(kAbGroupsKey, Join(groups, ","));
}

void QuilZendesk::OnZendeskClosed() {
    // The controller goes first: it forgets the time of its last request and asks for the count
    // again before the subscribers hear of the closing.
    _requests->OnZendeskClosed();
    ZendeskClosed.Raise();
}

void QuilZendesk::RequestUnreadMessagesCount() {
    RequireInitialized();
    _requests->RequestUnreadMessagesCount();
}

void QuilZendesk::SetCustomParameter(const std::string& fieldId, const std::string& value) {
    // A later value replaces the earlier one under the same id.
    _customFields[fieldId] = value;
}

void QuilZendesk::ShowUserTickets(int32_t themeId) {
    const std::string payload = Open();
    _implementation->ShowUserTickets(payload, themeId);
}

void QuilZendesk::ShowHelpCenter(int32_t themeId) {
    const std::string payload = Open();
    _implementation->ShowHelpCenter(payload, themeId);
}

void QuilZendesk::StartNewRequest(int32_t themeId) {
    const std::string payload = Open();
    _implementation->StartNewRequest(payload, themeId);
}

void QuilZendesk::StartNewRequestWithAdditionalKeys(int32_t themeId, const TicketFields& fields) {
    const std::string payload = Open(fields);
    _implementation->StartNewRequest(payload, themeId);
}

void QuilZendesk::SendTicketWithoutUI(int32_t themeId, const std::string& description, const TicketFields& fields) {
    RequireInitialized();
    // This does not go through `Open`, as no screen appears: the controller's opening date and its
    // block on polling stay as they are.
    _implementation->SendTicketWithoutUI(BuildPayload(fields), themeId, description);
}

void QuilZendesk::RequireInitialized() const {
    if (!IsInitialized()) throw core::KNotInitializedException(TypeKey::Of<QuilZendesk>());
}

std::string QuilZendesk::Open(const TicketFields& additionalFields) {
    RequireInitialized();
    // Restarts the days in which polling is allowed and lifts the block set by a waiting message.
    _requests->OnZendeskOpened();
    return BuildPayload(additionalFields);
}

std::string QuilZendesk::BuildPayload(const TicketFields& additionalFields) {
    // Free storage changes, so it is read anew for each payload. Until the utilities arrive, the
    // field is not updated here.
    if (_utils) SetCustomParameter(kFreeStorageBytes, std::to_string(_utils->GetAvailableDiskMemoryBytes()));
    // Additional fields go into a copy and so last for one payload. With "1005" stored as "en" and
    // given here as "de", this payload says "de" and the next one "en" again.
    TicketFields fields = _customFields;
    for (const auto& [id, value] : additionalFields) fields[id] = value;

    std::vector<std::string> members;
    for (const auto& [id, value] : fields) {
        members.push_back(fmt::format(R"("{}":"{}")", id, RemoveInvalidJsonFieldSymbols(value)));
    }
    // No fields give an empty text, not "{}". Two give, for instance, {"1004":"7","1005":"en"}.
    return members.empty() ? "" : '{' + Join(members, ",") + '}';
}

}  // namespace veltrix::platform
