#pragma once

#include "net/asset_service/Records.h"
#include "storage/SerializerFacade.h"

namespace veltrix::net {

/// The asset service's root records. Each record declares its layout in code with its schema (Records.h), so no list
/// of classes and containers is kept for a generator.
using KGASFacade = storage::SerializerFacade<"KGASFacade", CachedResourceMetaV2, CoordResponseModelV2,
                                             CoordContentResponseModelV2, ResourcesResponseModelV2, ResourcesRequest>;

}  // namespace veltrix::net
