/*
 * Declares the help-desk wrapper that the rest of the game reaches as `IQuilZendesk`. It owns the
 * native implementation and the controller that limits polling, both created in `OnInitialize`,
 * and keeps the fields that go with tickets. The public methods that use either object check for
 * initialisation first.
 */
#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/helpdesk/IQuilZendesk.h"
#include "platform/helpdesk/QuilZendeskAndroid.h"
#include "platform/helpdesk/ZendeskRequestMessagesController.h"

namespace veltrix::platform {

class IQuilAbController;
class IQuilUtils;

/// The wrapper of the native help-desk module.
class QuilZendesk : public core::KInitializeBase, public IQuilZendesk {
public:
    QuilZendesk();

    // Gives 0 before initialisation, when there is no controller to ask.
    int32_t MessagesCount() const override { return _requests ? _requests->MessagesCount() : 0; }
    void RequestUnreadMessagesCount() override;
    void SetCustomParameter(const std::string& fieldId, const std::string& value) override;

    void ShowUserTickets(int32_t themeId) override;
    void ShowHelpCenter(int32_t themeId) override;
    void StartNewRequest(int32_t themeId) override;
    void StartNewRequestWithAdditionalKeys(int32_t themeId, const TicketFields& fields) override;
    void SendTicketWithoutUI(int32_t themeId, const std::string& description, const TicketFields& fields) override;

protected:
    void OnInitialize() override;

private:
    void OnZendeskClosed();
    void OnAbReady(IQuilAbController& ab);
    void SetGroups(const std::vector<std::string>& groups);

    // Guards the two owned pointers, which are null until `OnInitialize`; it throws
    // `KNotInitializedException`.
    void RequireInitialized() const;
    /// Records the opening and gives the payload for a screen.
    std::string Open(const TicketFields& additionalFields = {});
    std::string BuildPayload(const TicketFields& additionalFields);

    TicketFields _customFields;
    std::unique_ptr<IQuilZendeskImplementation> _implementation;
    Ref<IQuilAbController> _ab;
    // Must stay declared after `_implementation`: members are destroyed in reverse order, and the
    // controller holds a reference to it.
    std::unique_ptr<ZendeskRequestMessagesController> _requests;
    // Empty until the utilities are delivered, so test it before use.
    Ref<IQuilUtils> _utils;
};

}  // namespace veltrix::platform
