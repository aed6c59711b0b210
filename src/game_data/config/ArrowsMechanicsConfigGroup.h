/*
 * Stores the aids as raw integers that the reader can fill, and converts them to a flag and an
 * enum on reading.
 */
#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

// The configuration sends these by number, so 1 means PathGray and reordering would change its
// meaning.
enum class LongTapMode : int32_t { Off, PathGray, PathColored };

/// The "additional_mechanics" group: optional aids on the board.
class ArrowsMechanicsConfigGroup final : public ConfigGroupBase {
public:
    bool AutoReleaseMistaken() const { return _autoReleaseMistaken > 0; }
    game_data::LongTapMode LongTapMode() const { return game_data::LongTapMode{_longTapMode}; }

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    int32_t _autoReleaseMistaken = 0;
    int32_t _longTapMode = 0;
};

}  // namespace veltrix::game_data
