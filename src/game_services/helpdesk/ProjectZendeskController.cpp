/*
 * Links the helpdesk to the game's profile, language and app services. Initialization handles the
 * message count already known, subscribes to later ones and writes the language field, which is
 * written again at each language change. The player's id and ads status are filled in only when
 * the help center opens.
 */
#include "game_services/helpdesk/ProjectZendeskController.h"

#include "core/container/ProjectContext.h"
#include "game_data/profiles/UserProfileManager.h"
#include "localization/controller/ILocalizationController.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::game_services {

using core::ProjectContext;
using game_data::UserProfileManager;
using localization::ILocalizationController;
using platform::IQuilAppController;
using platform::IQuilZendesk;

ProjectZendeskController::ProjectZendeskController() {
    DependsOn<IQuilAppController, IQuilZendesk, UserProfileManager, ILocalizationController>();
}

void ProjectZendeskController::OnInitialize() {
    _zendesk = ProjectContext::GetInstance<IQuilZendesk>();
    OnMessagesCount(_zendesk->MessagesCount());
    ProjectContext::Require<IQuilAppController>().ContactSupport.Subscribe(this,
                                                                           &ProjectZendeskController::ShowHelpCenter);
    _zendesk->UpdateMessagesCount.Subscribe(this, &ProjectZendeskController::OnMessagesCount);
    // Requested after subscribing, so that even an immediate answer reaches `OnMessagesCount`.
    _zendesk->RequestUnreadMessagesCount();
    ProjectContext::Require<ILocalizationController>().OnLanguageChange.Subscribe(
        this, &ProjectZendeskController::WriteLanguageField);
    WriteLanguageField();
    SetInitialized();
}

void ProjectZendeskController::ShowHelpCenter() {
    // Read at each opening, so the fields hold the present values. The field asks the opposite of
    // the flag: ads enabled gives "no".
    const bool hasAds = ProjectContext::Require<UserProfileManager>().IsAdsEnabled();
    _zendesk->SetCustomParameter(IQuilZendesk::kKuidKey, ProjectContext::Require<IQuilAppController>().Kuid());
    _zendesk->SetCustomParameter(IQuilZendesk::kNoAdsInAppKey, hasAds ? "no" : "yes");
    _zendesk->ShowHelpCenter(0);
}

void ProjectZendeskController::OnMessagesCount(int32_t count) {
    // The flag is only ever raised here: a count that drops back to 0 leaves it set.
    if (count > 0) ProjectContext::Require<UserProfileManager>().SetHasAnyZendeskTickets(true);
}

void ProjectZendeskController::WriteLanguageField() {
    _zendesk->SetCustomParameter(IQuilZendesk::kGameplayLanguage,
                                 ProjectContext::Require<ILocalizationController>().GetActual());
}

}  // namespace veltrix::game_services
