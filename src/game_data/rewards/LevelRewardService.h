#pragma once

#include <memory>
#include <vector>

#include "engine/base/Object.h"

namespace veltrix::game_data {

/// One kind of reward for a won level.
class ILevelRewardProcessor {
public:
    virtual ~ILevelRewardProcessor() = default;

    virtual void ProcessReward() = 0;
};

/// Pays for won levels.
class ILevelRewardService {
public:
    virtual ~ILevelRewardService() = default;

    /// Call it once per won level, after the completed count was raised.
    virtual void GrantWinReward() = 0;
};

/// Runs its processors in order.
class LevelRewardService final : public Object, public ILevelRewardService {
public:
    explicit LevelRewardService(std::vector<std::shared_ptr<ILevelRewardProcessor>> processors);

    void GrantWinReward() override;

private:
    std::vector<std::shared_ptr<ILevelRewardProcessor>> _processors;
};

}  // namespace veltrix::game_data
