#pragma once

#include "engine/base/Ref.h"
#include "game_data/rewards/LevelRewardService.h"

namespace veltrix::game_data {

class CoinsRewardProvider;

/// Pays for a whole cycle of levels at its last one.
class FixedCoinsRewardProcessor final : public ILevelRewardProcessor {
public:
    explicit FixedCoinsRewardProcessor(CoinsRewardProvider& coinsRewardProvider);

    void ProcessReward() override;

private:
    Ref<CoinsRewardProvider> _coinsRewardProvider;
};

/// Pays for every level.
class PerLevelCoinsRewardProcessor final : public ILevelRewardProcessor {
public:
    void ProcessReward() override;
};

/// Pays coins by the rule that the configuration picks, while the in-app features are active.
class CoinsRewardProcessorWrapper final : public ILevelRewardProcessor {
public:
    explicit CoinsRewardProcessorWrapper(CoinsRewardProvider& coinsRewardProvider);

    void ProcessReward() override;

private:
    FixedCoinsRewardProcessor _fixedCoinsRewardProcessor;
    PerLevelCoinsRewardProcessor _perLevelCoinsRewardProcessor;
};

}  // namespace veltrix::game_data
