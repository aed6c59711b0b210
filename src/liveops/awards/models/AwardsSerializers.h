#pragma once

#include "liveops/awards/models/AwardModels.h"
#include "liveops/awards/models/WireModels.h"
#include "storage/SerializerFacade.h"

namespace veltrix::awards {

/// The records that the module keeps on the device and in the cloud save.
using AwardsDataModelsSerializer =
    storage::SerializerFacade<"AwardsDataModelsSerializer", AwardsDataModel, AwardsSyncData>;

/// The bodies exchanged with the catalog and the user-profile servers, and the stored catalog.
using AwardsSystemSerializer =
    storage::SerializerFacade<"AwardsSystemSerializer", AwardsCatalogRequestModel, AwardsCatalogResponseModel,
                              AwardsMigrationRequestModel, AwardsMigrationResponseModel, UserAwardsResponseModel,
                              UserClaimedAwardsModel>;

}  // namespace veltrix::awards
