#pragma once

#include "levels/pack/LevelsAssetValidator.h"

namespace veltrix::levels {

/// Checks that a sequence, which has no checksum, at least looks like one.
class SequencePackValidator final : public ILevelsAssetValidator {
public:
    static constexpr int kMinValidIdsCount = 50;
    static constexpr int32_t kMaxPlausibleLevelId = 100000;

    void Validate(const std::string& path, Callback<PackValidityData> done) const override;

    /// The scan itself, for any thread.
    static LevelsAssetValidationReport Inspect(const ChunkedFile& file);
};

}  // namespace veltrix::levels
