/*
 * Answers pack reads from memory, giving the reason for a miss in the message and clearing it on
 * success.
 */
#include "localization/packs/AlpkvFakeKvr.h"

#include <algorithm>

namespace veltrix::localization {

std::optional<Bytes> AlpkvFakeKvr::TryGetKvrData(uint32_t dataHash, std::string& message) {
    const auto deliver = [&](const std::optional<Bytes>& file, const char* failure) {
        message = file ? "" : failure;
        return file;
    };
    // The meta's hash is tested first, so a list element with the same hash is not reached.
    if (dataHash == kAlpkvMainMetaHash) return deliver(mainMetaBinFile, "File is null");
    if (!binFiles) return deliver(std::nullopt, "BinFiles is null");
    const auto element = std::ranges::find(*binFiles, dataHash, &AlpkvFakeKvrElement::hashCode);
    if (element == binFiles->end()) return deliver(std::nullopt, "File not found");
    return deliver(element->binFile, "File is null");
}

}  // namespace veltrix::localization
