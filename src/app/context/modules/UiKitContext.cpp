/*
 * Binds the UI kit with the game's own fade and theme colours, then installs the quit guard.
 */
#include "app/context/modules/ModuleContexts.h"
#include "app/features/TournamentsFacade.h"
#include "core/container/ProjectContext.h"
#include "game_data/config/ConfigGroups.h"
#include "game_services/ui/GlobalFadeVeltrix.h"
#include "screens/store/rewarded/RewardedThemeSettingOverride.h"
#include "ui/kit/UiKitServices.h"
#include "ui/kit/visual/SceneObjects.h"

namespace veltrix::app {

void UiKitContext::InitContainer() {
    // The game's own colours over the settings of the modules that it restyles.
    const auto overrideThemes = [](themes::ThemeSettings& theme) {
        OverrideTournamentsTheme(theme);
        screens::OverrideRewardedTheme(theme);
    };
    kit::GlobalFade& fade =
        kit::BindUiKit(*this, kit::GlobalFade::Template<game_services::GlobalFadeVeltrix>(), overrideThemes);
    // The fade exists from here on but is initialized only once the config groups are available.
    // The callback holds it by reference and names it as the owner.
    core::ProjectContext::AddCallback<game_data::ConfigGroups>({&fade, [&fade](auto&) { fade.Initialize(); }});
    kit::RichQuitGuard::Install();
}

}  // namespace veltrix::app
