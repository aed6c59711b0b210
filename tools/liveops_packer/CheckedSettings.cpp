#include "liveops/map/packages/MapSimplePackageData.h"
#include "liveops/preparation/PreparationResources.h"
#include "liveops/preparation/settings/EventPreparationSpritesSettings.h"
#include "liveops/preparation/settings/EventPreparationWalletAnimationSettings.h"
#include "liveops/tournaments/resources/TournamentsBundleData.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops_packer/PackModule.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::liveops_packer {

void RegisterCheckedSettings() {
    SettingsTypes::Register<themes::ThemesProviderSettings>();
    SettingsTypes::Register<tournaments::TournamentsBundleDataSettings>();
    SettingsTypes::Register<tournaments::TournamentsPopupsPagesScriptable>();
    SettingsTypes::Register<tournaments::TournamentsNextTimePopupScriptable>();
    SettingsTypes::Register<tournaments::TournamentsTutorialPagesScriptable>();
    SettingsTypes::Register<preparation::EventPreparationFieldSettings>();
    SettingsTypes::Register<preparation::EventPreparationFieldTabletSettings>();
    SettingsTypes::Register<preparation::EventPreparationSpritesSettings>();
    SettingsTypes::Register<preparation::EventPreparationSpritesGroupsSettings>();
    SettingsTypes::Register<preparation::EventPreparationWalletAnimationSettings>();
    SettingsTypes::Register<preparation::EventPreparationData>();
    SettingsTypes::Register<preparation::EventPreparationBannerData>();

    // The map event's packages.
    SettingsTypes::Register<map::MapSimpleEventBannerData>();
    SettingsTypes::Register<map::MapSimpleEventBundleData>();
    SettingsTypes::Register<map::MapSimpleEventScreenSettingsScriptable>();
    SettingsTypes::Register<map::MapSimpleEventPromoWidgetScriptable>();
    SettingsTypes::Register<map::MapSimpleUiSceneSettingsScriptable>();
}

}  // namespace veltrix::liveops_packer
