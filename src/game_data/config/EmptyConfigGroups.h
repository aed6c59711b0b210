#pragma once

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

// Groups whose keys are still part of the remote configuration, but which have no parameters at present.

class DailyChallengeConfigGroup final : public ConfigGroupBase {
public:
    std::string ToString() const override { return "DailyChallenge: no params"; }
};

class EmojiConfigGroup final : public ConfigGroupBase {
public:
    std::string ToString() const override { return "Emoji: (no params)"; }
};

class BoostersConfigGroup final : public ConfigGroupBase {
public:
    std::string ToString() const override { return "Boosters: no params"; }
};

class GameplayConfigGroup final : public ConfigGroupBase {
public:
    std::string ToString() const override { return "Gameplay: no params"; }
};

}  // namespace veltrix::game_data
