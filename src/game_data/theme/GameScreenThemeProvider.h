#pragma once

#include "core/container/KInitializeBase.h"
#include "game_data/config/UiConfigGroup.h"

namespace veltrix::game_data {

class ConfigGroups;

/// Says which theme the game screen and the board are in: the one that the "ui" group gives, which is always the
/// white one, the only theme the game has, whatever the remote value names.
class GameScreenThemeProvider final : public core::KInitializeBase {
public:
    explicit GameScreenThemeProvider(const ConfigGroups& configGroups);

    static game_data::GameScreenTheme ResolveTheme(const ConfigGroups& configGroups);
    static bool IsWhiteTheme(const ConfigGroups& configGroups);

    game_data::GameScreenTheme GameScreenTheme() const { return ResolveTheme(*_configGroups); }
    bool IsWhite() const { return IsWhiteTheme(*_configGroups); }

    /// After each change of the application's theme.
    Event<game_data::GameScreenTheme> GameScreenThemeChanged;

private:
    void OnInitialize() override { SetInitialized(); }
    void OnThemeChanged() { GameScreenThemeChanged.Raise(GameScreenTheme()); }

    Ref<const ConfigGroups> _configGroups;
};

}  // namespace veltrix::game_data
