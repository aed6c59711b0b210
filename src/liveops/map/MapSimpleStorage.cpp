/*
 * Ties the shared event storage to this module's directory, type identity and versions; reading
 * and writing the records is left to the base class.
 */
#include "liveops/map/MapSimpleStorage.h"

#include "liveops/map/Constants.h"

namespace veltrix::map {

events::EventTypeIdentity MapSimpleIdentity() {
    return {std::string(Constants::Common::EventTypeName), std::string(Constants::Common::Version)};
}

MapSimpleStorage::MapSimpleStorage(storage::LocalStorage& storage, const std::string& opsRoot)
    : CommonEventStorage(storage, opsRoot, Constants::Path::ModuleDirectory, MapSimpleIdentity(),
                         std::string(Constants::Common::Version_1_0_0)) {}

}  // namespace veltrix::map
