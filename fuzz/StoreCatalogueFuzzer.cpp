#include <cstdlib>

#include "screens/store/catalogue/StoreFrontJson.h"
#include "storage/Serializer.h"

// Whatever is accepted from the server is stored next, and must come back from the disk as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace veltrix;
    std::optional<game_data::StoreFrontConfig> config;
    try {
        config =
            screens::ParseStoreFrontConfig(core::DocumentJsonProvider(), {reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        return 0;
    }
    const auto stored = config ? storage::SerializeContainerSafe(*config) : std::nullopt;
    if (stored && storage::DeserializeContainerSafe<game_data::StoreFrontConfig>(*stored) != config) std::abort();
    return 0;
}
