#pragma once

#include <vector>

#include "localization/packs/IAlpkvKvrDataProvider.h"

namespace veltrix::localization {

struct AlpkvFakeKvrElement {
    uint32_t hashCode = 0;
    std::optional<Bytes> binFile;
};

/// A string pack's entries in memory, in place of a package.
class AlpkvFakeKvr final : public IAlpkvKvrDataProvider {
public:
    std::optional<Bytes> mainMetaBinFile;
    std::optional<std::vector<AlpkvFakeKvrElement>> binFiles;

    std::optional<Bytes> TryGetKvrData(uint32_t dataHash, std::string& message) override;
};

}  // namespace veltrix::localization
