#include <cstdlib>

#include "liveops/events/packages/BalanceVariantsUtils.h"
#include "liveops/events/packages/PackageReaders.h"
#include "net/kvr/HashValue.h"
#include "storage/Serializer.h"

using namespace veltrix;
using namespace veltrix::events;

/// A package file as it lies in a save slot: the readers give a resource or nothing, never a crash, and a variants
/// table that reads packs back to what it read from.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<InternalKvrPackageDev> packages = {
        {.packageType = EventPackageType::Levels, .packageId = 1, .asset = Bytes(data, data + size)}};
    for (const std::string_view name : {"variants_table", "balance", "level_1", "a"}) {
        KvrReader::GetInternal(EventPackageType::Levels, 1, net::HashValue::Hash(name), packages);
    }

    std::string error;
    const auto table = storage::TryDeserializeDictionary<BalanceVariantsUtils::Table>(ByteView(data, size), &error);
    if (!table || table->empty()) return 0;
    Bytes packed;
    std::string saveName;
    if (!BalanceVariantsUtils::TryPackVariantsTable(*table, packed, saveName, error)) std::abort();
    if (storage::TryDeserializeDictionary<BalanceVariantsUtils::Table>(packed, &error) != table) std::abort();
    return 0;
}
