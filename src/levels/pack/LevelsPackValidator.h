#pragma once

#include "levels/pack/LevelsAssetValidator.h"

namespace veltrix::levels {

/// Checks a level pack's CRC, its version and the header of its package.
class LevelsPackValidator final : public ILevelsAssetValidator {
public:
    void Validate(const std::string& path, Callback<PackValidityData> done) const override;

    /// The scan itself, for any thread.
    static LevelsAssetValidationReport Inspect(const ChunkedFile& file);
};

}  // namespace veltrix::levels
