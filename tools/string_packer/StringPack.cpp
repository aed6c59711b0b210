/*
 * Each pair of hash and entry from the pack writer becomes one entry of the package; the key mode
 * matters only to that writer.
 */
#include "string_packer/StringPack.h"

#include "localization/packs/StringPackWriter.h"
#include "net/kvr/KvrWriter.h"

namespace veltrix::string_packer {

Bytes PackStrings(const localization::StringTable& table, localization::AlpkvKeyMode keyMode) {
    net::KvrWriter package;
    for (const auto& [hash, entry] : localization::WriteStringPack(table, keyMode)) package.Add(hash, entry);
    return package.Build();
}

}  // namespace veltrix::string_packer
