#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "net/asset_service/KgasConstants.h"
#include "storage/Schema.h"

namespace veltrix::net {

/// The meta file that lies beside each cached resource.
struct CachedResourceMetaV2 {
    std::string eTag;
    /// Counted from the last access; 0 or less never expires.
    int32_t expirationSeconds = 0;
    /// As "01/31/2024 17:05:09".
    std::string lastAccessTimeUtc;
    /// 0 when not known.
    uint32_t crc = 0;

    static constexpr auto Schema = storage::Record<KgasConstants::SerializerClass::CachedResourceMeta,
                                                   KgasConstants::SerializerContainer::CachedResourceMeta>(
        "CachedResourceMetaV2", storage::Field<1>(&CachedResourceMetaV2::eTag),
        storage::Field<2>(&CachedResourceMetaV2::expirationSeconds),
        storage::Field<3>(&CachedResourceMetaV2::lastAccessTimeUtc), storage::Field<4>(&CachedResourceMetaV2::crc));
};

/// The CDN base addresses, in the order in which they are tried.
struct CoordContentResponseModelV2 {
    std::vector<std::string> cdns;

    static constexpr auto Schema = storage::Record<KgasConstants::SerializerClass::CoordContentResponseModel,
                                                   KgasConstants::SerializerContainer::CoordContentResponseModel>(
        "CoordContentResponseModelV2", storage::ArrayField<1>(&CoordContentResponseModelV2::cdns));
};

/// The answer to the coord request.
struct CoordResponseModelV2 {
    std::vector<std::string> errors;
    bool success = false;
    CoordContentResponseModelV2 content;

    static constexpr auto Schema = storage::Record<KgasConstants::SerializerClass::CoordResponseModel,
                                                   KgasConstants::SerializerContainer::CoordResponseModel>(
        "CoordResponseModelV2", storage::ArrayField<1>(&CoordResponseModelV2::errors),
        storage::Field<2>(&CoordResponseModelV2::success), storage::Field<3>(&CoordResponseModelV2::content));
};

/// A resource that the client lacks or holds an old copy of.
struct ResourceResponseModel {
    std::string resourceId;
    std::string etag;
    /// Follows a CDN base and "/".
    std::string url;
    /// How many seconds the client may keep it.
    int32_t expirationTime = 0;
    /// 0 leaves the download unchecked.
    uint32_t crc = 0;

    static constexpr auto Schema = storage::Record<KgasConstants::SerializerClass::ResourceResponseModel>(
        "ResourceResponseModel", storage::Field<1>(&ResourceResponseModel::resourceId),
        storage::Field<2>(&ResourceResponseModel::etag), storage::Field<3>(&ResourceResponseModel::url),
        storage::Field<4>(&ResourceResponseModel::expirationTime), storage::Field<5>(&ResourceResponseModel::crc));
};

/// The answer to the content request.
struct ResourcesResponseModelV2 {
    std::vector<ResourceResponseModel> value;

    static constexpr auto Schema = storage::Record<KgasConstants::SerializerClass::ResourcesResponseModel,
                                                   KgasConstants::SerializerContainer::ResourcesResponseModel>(
        "ResourcesResponseModelV2", storage::ArrayField<1>(&ResourcesResponseModelV2::value));
};

/// The body of the content request.
struct ResourcesRequest {
    /// From resource id to the ETag of the cached copy, empty when there is none.
    OrderedMap<std::string, std::string> resources;

    static constexpr auto Schema = storage::Record<KgasConstants::SerializerClass::ResourcesRequest,
                                                   KgasConstants::SerializerContainer::ResourcesRequest>(
        "ResourcesRequest", storage::Field<1>(&ResourcesRequest::resources));
};

}  // namespace veltrix::net
