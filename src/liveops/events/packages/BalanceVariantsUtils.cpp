/*
 * Packs, reads back and queries the table that turns a variant index into a balance variant.
 * `TrySelectBalanceVariant` goes through `TryExtractVariantsTable`, so the table is read and
 * decoded again on each call with a non-zero index. Failures come back as false with a text in
 * `error`; success does not clear an older text.
 */
#include "liveops/events/packages/BalanceVariantsUtils.h"

#include "liveops/events/packages/SubControllerPackages.h"
#include "storage/Serializer.h"

namespace veltrix::events {

bool BalanceVariantsUtils::TryPackVariantsTable(const Table& table, Bytes& bytes, std::string& saveName,
                                                std::string& error) {
    // The name is set even when an empty table is refused below.
    saveName = kSaveName;
    bytes.clear();
    if (table.empty()) {
        error = "variants table is empty";
        return false;
    }
    bytes = storage::SerializeValue(table);
    return true;
}

bool BalanceVariantsUtils::TryExtractVariantsTable(const SubControllerPackages& packages,
                                                   const MasterConfigEventPackage& package, Table& table,
                                                   std::string& error) {
    // Cleared first and filled only after decoding succeeds, so a failure leaves the caller an
    // empty table.
    table.clear();
    const std::optional<Bytes> bytes = packages.GetKvrResourceBytes(package.packageType, package.packageId, kSaveName);
    if (!bytes || bytes->empty()) {
        error = "variants table bytes are null or empty";
        return false;
    }
    std::optional<Table> read = storage::TryDeserializeDictionary<Table>(*bytes, &error);
    if (!read) return false;
    table = std::move(*read);
    return true;
}

bool BalanceVariantsUtils::TrySelectBalanceVariant(const SubControllerPackages& packages,
                                                   const MasterConfigEventPackage* package, uint32_t variantIndex,
                                                   uint32_t& variant, std::string& error) {
    variant = 0;
    // Comes before the null check, so index 0 needs no package, and an entry for 0 in the table is
    // not consulted.
    if (variantIndex == 0) return true;
    if (!package) {
        error = "package is null";
        return false;
    }
    Table table;
    if (!TryExtractVariantsTable(packages, *package, table, error)) return false;
    const auto found = table.find(variantIndex);
    if (found == table.end()) {
        error = "variant not found in table";
        return false;
    }
    // With the table {1: 4, 2: 7}, index 2 gives 7, while index 3 fails and leaves `variant` at 0.
    variant = found->second;
    return true;
}

}  // namespace veltrix::events
