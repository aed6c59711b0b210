#pragma once

#include <array>

#include "game_data/config/ConfigGroupBase.h"

namespace veltrix::game_data {

enum class MovesType : int32_t { Hearts, V1, V2 };

/// The "moves" group: levels limited by moves instead of lives. Validation keeps them switched off.
class MovesConfigGroup final : public ConfigGroupBase {
public:
    static constexpr int32_t kSafetyNetOfferExtraMoves = 3;
    static constexpr int kDifficultyCount = 5;
    using ExtraMoves = std::array<int32_t, kDifficultyCount>;

    static ExtraMoves GetDefaults(MovesType type);

    MovesType Type() const { return MovesType{_type}; }
    bool IsMovesEnabled() const { return Type() != MovesType::Hearts; }

    /// The moves beyond one per arrow; nothing for an index that is no difficulty.
    std::optional<int32_t> GetExtraMoves(int difficultyIndex) const;

    std::vector<ConfigParameter> Parameters() override;
    void Validate() override;
    std::string ToString() const override;

private:
    int32_t _type = 0;
    std::array<std::optional<int32_t>, kDifficultyCount> _configuredExtraMoves;
    ExtraMoves _appliedExtraMoves = GetDefaults(MovesType::Hearts);
};

}  // namespace veltrix::game_data
