#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/helpdesk/IQuilZendesk.h"

namespace veltrix::game_services {

/// Fills in the ticket fields that only the game knows, and notes that the player has had word from support.
class ProjectZendeskController final : public core::KInitializeBase {
public:
    ProjectZendeskController();

    void ShowHelpCenter();

private:
    void OnInitialize() override;
    void OnMessagesCount(int32_t count);
    void WriteLanguageField();

    Ref<platform::IQuilZendesk> _zendesk;
};

}  // namespace veltrix::game_services
