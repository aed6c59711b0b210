#include "liveops_packer/PackModule.h"
#include "themes/BundleThemesProvider.h"

namespace veltrix::liveops_packer {

void RegisterCheckedSettings() {
    SettingsTypes::Register<themes::ThemesProviderSettings>();
}

}  // namespace veltrix::liveops_packer
