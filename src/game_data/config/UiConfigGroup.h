#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

enum class ProgressBarType : int32_t { None, V1, V2, V3, V4 };

/// Spelled as in the configuration.
enum class GameScreenTheme : int32_t { white = 1 };

/// The "ui" group: variants of the game screen.
class UiConfigGroup final : public ConfigGroupBase {
public:
    /// There is only one theme, whatever the configuration names.
    game_data::GameScreenTheme GameScreenTheme() const { return game_data::GameScreenTheme::white; }
    game_data::ProgressBarType ProgressBarType() const { return game_data::ProgressBarType{_progressBarType}; }
    std::string SecondChancePlacementId() const;

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    std::optional<std::string> _gameScreenTheme = "white";
    int32_t _progressBarType = 0;
};

}  // namespace veltrix::game_data
