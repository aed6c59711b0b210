#include <cstdlib>

#include "levels/pack/LevelFiles.h"
#include "levels/pack/LevelsPackValidator.h"

using namespace veltrix;
using namespace veltrix::levels;

namespace {

bool IsValid(ByteView file) {
    const auto report = LevelsPackValidator::Inspect(ChunkedFile::InMemory(file));
    if (report.validity.isValid != report.message.empty()) std::abort();
    return report.validity.isValid;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    IsValid({data, size});

    // Mutations seldom get past the CRC, so the input is also sealed with the right one.
    const auto pack = LevelsPackFile::Parse({data, size});
    if (!pack) return 0;
    Bytes sealed = pack->Serialize();
    if (!IsValid(sealed)) return 0;
    sealed[data[size - 1] % size] ^= 1;
    if (IsValid(sealed)) std::abort();
    return 0;
}
