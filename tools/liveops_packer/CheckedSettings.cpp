#include "liveops/preparation/PreparationResources.h"
#include "liveops/tournaments/resources/TournamentsBundleData.h"
#include "liveops_packer/PackModule.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::liveops_packer {

void RegisterCheckedSettings() {
    SettingsTypes::Register<themes::ThemesProviderSettings>();
    SettingsTypes::Register<tournaments::TournamentsBundleDataSettings>();
    SettingsTypes::Register<preparation::EventPreparationData>();
    SettingsTypes::Register<preparation::EventPreparationBannerData>();
}

}  // namespace veltrix::liveops_packer
