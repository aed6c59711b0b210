/*
 * Runs the sequence reader and the pack validator on the same bytes, and aborts when the validator
 * passes a file whose ids the reader cannot give in usable form.
 */
#include <algorithm>
#include <cstdlib>

#include "levels/pack/LevelFiles.h"
#include "levels/pack/SequencePackValidator.h"

using namespace veltrix::levels;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto sequence = SequenceFile::Parse({data, size});
    if (!SequencePackValidator::Inspect(ChunkedFile::InMemory({data, size})).validity.isValid) return 0;

    // What the validator passes, the reader must find usable.
    if (!sequence || sequence->ids.size() < SequencePackValidator::kMinValidIdsCount) std::abort();
    // minmax needs a non-empty range, so the count is checked first.
    const auto [lowest, highest] = std::ranges::minmax(sequence->ids);
    // Equal ends mean that all ids are the same, as in 5, 5, 5.
    if (lowest < 1 || lowest == highest || highest > SequencePackValidator::kMaxPlausibleLevelId) std::abort();
    return 0;
}
