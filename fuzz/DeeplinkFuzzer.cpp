#include <cstdint>
#include <cstdlib>

#include "platform/deeplinks/QuilDeeplink.h"

using veltrix::platform::QuilDeeplink;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto link = QuilDeeplink::TryParseDeeplink({reinterpret_cast<const char*>(data), size});
    if (!link) return 0;

    // A link's own text may no longer be valid (HTTPS is, https is not), but if it is, it means the same.
    const auto again = QuilDeeplink::TryParseDeeplink(link->ToString());
    if (again && again != link) std::abort();
    if (link->Parameters().contains("")) std::abort();
    return 0;
}
