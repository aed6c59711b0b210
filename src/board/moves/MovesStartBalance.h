#pragma once

#include "engine/base/Namespace.h"
#include "engine/base/Object.h"
#include "game_data/config/MovesConfigGroup.h"
#include "game_services/modes/MovesLevelContext.h"

namespace veltrix::board {

/// Says how many moves a moves level starts with beyond one for each arrow.
class IMovesStartBalance {
public:
    virtual ~IMovesStartBalance() = default;
    virtual int GetExtraMoves(const game_services::MovesLevelContext& context) const = 0;
};

/// Gives none.
class DummyMovesStartBalance final : public Object, public IMovesStartBalance {
public:
    int GetExtraMoves(const game_services::MovesLevelContext&) const override { return 0; }
};

/// Gives those that are configured for the level's difficulty. The group must outlive it.
class MovesStartBalance final : public Object, public IMovesStartBalance {
public:
    explicit MovesStartBalance(const game_data::MovesConfigGroup& config) : _config(config) {}

    int GetExtraMoves(const game_services::MovesLevelContext& context) const override;

private:
    const game_data::MovesConfigGroup& _config;
};

}  // namespace veltrix::board
