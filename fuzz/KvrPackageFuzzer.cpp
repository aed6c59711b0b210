#include <cstdlib>

#include "net/kvr/KVRPackageParser.h"
#include "net/kvr/OptimizedSingleResourceKvrPackageParser.h"
#include "net/kvr/SingleResourceKvrPackageParser.h"

using namespace veltrix;
using namespace veltrix::net;

namespace {

constexpr size_t kMaxResourcesRead = 8;

std::vector<KVRResourceHeader> FirstRecords(ByteView package) {
    std::vector<KVRResourceHeader> records;
    try {
        KvrReader::FromMemory(package).ForEachResource([&](const KVRResourceHeader& record) {
            if (records.size() < kMaxResourcesRead) records.push_back(record);
        });
    } catch (const std::runtime_error&) {
        // Not a package at all; the parsers still have to refuse it cleanly.
    }
    return records;
}

}  // namespace

/// No package may crash a reader or make it allocate what it merely claims, and all readers must agree.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Bytes package(data, data + size);
    CategorizedQuickKvrPackageParser quick;
    KVRPackageParser full;
    const bool areOpen = quick.Initialize(package) && full.Initialize(package);
    SingleResourceKvrPackageParser().Initialize(package, "a");

    const std::vector<KVRResourceHeader> records = FirstRecords(package);
    if (areOpen && records.size() < kMaxResourcesRead) full.FindContent();
    for (const KVRResourceHeader& record : records) {
        const uint32_t hash = record.hashName;
        KvrFailMessage failure;
        const std::optional<Bytes> body = OptimizedSingleResourceKvrPackageParser::TryGetBytes(package, hash, failure);
        if (body.has_value() != (failure.reason == KvrFailReason::None)) std::abort();
        if (areOpen && quick.ResourceBytes(hash) != full.ResourceBytes(hash)) std::abort();
        if (areOpen && body && body != quick.ResourceBytes(hash)) std::abort();
    }
    return 0;
}
