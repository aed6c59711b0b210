#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Bytes.h"
#include "liveops/events/EventsRecords.h"

namespace veltrix::events {

class SubControllerPackages;

/// A package's balance-variant table: the resource "variants_table", mapping a variant index to the balance variant.
class BalanceVariantsUtils {
public:
    static constexpr std::string_view kSaveName = "variants_table";
    using Table = std::map<uint32_t, uint32_t>;

    static bool TryPackVariantsTable(const Table& table, Bytes& bytes, std::string& saveName, std::string& error);
    static bool TryExtractVariantsTable(const SubControllerPackages& packages, const MasterConfigEventPackage& package,
                                        Table& table, std::string& error);
    /// Index 0 is always variant 0, without reading the package.
    static bool TrySelectBalanceVariant(const SubControllerPackages& packages, const MasterConfigEventPackage* package,
                                        uint32_t variantIndex, uint32_t& variant, std::string& error);
};

}  // namespace veltrix::events
