#include "core/textures/PvrEngineExtensions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltrix;
    try {
        core::LoadIntoTexture(core::PVRImage(Bytes(data, data + size)));
    } catch (const core::PvrException&) {
        // The one way in which a bad file may fail.
    }
    return 0;
}
