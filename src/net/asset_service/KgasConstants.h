#pragma once

#include <cstdint>
#include <string_view>

namespace veltrix::net {

/// The asset-service module's identity and the ids of its stored records. Cached metas and CDN lists on disk depend
/// on every id.
struct KgasConstants {
    static constexpr std::string_view PackageBundle = "com.tolvane.kgas";
    /// What its analytics events carry as the module's version.
    static constexpr std::string_view PackageVersion = "1.7.2";
    static constexpr std::string_view ModuleName = "KGAS";

    enum class SerializerContainer : uint16_t {
        CachedResourceMeta = 1,
        CoordResponseModel = 2,
        CoordContentResponseModel = 3,
        ResourcesResponseModel = 4,
        ResourcesRequest = 5,
    };

    enum class SerializerClass : uint8_t {
        CachedResourceMeta = 1,
        CoordResponseModel = 2,
        CoordContentResponseModel = 3,
        ResourcesResponseModel = 4,
        /// Only ever inside a `ResourcesResponseModelV2`, so it has no container id.
        ResourceResponseModel = 5,
        ResourcesRequest = 6,
    };
};

}  // namespace veltrix::net
