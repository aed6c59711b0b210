#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "storage/Schema.h"

/// The documents that the events framework exchanges with the live-ops server and keeps on disk. The server's routes
/// write them with the same schemas.
namespace veltrix::events {

inline constexpr uint16_t kMasterConfigModelContainerId = 1;
inline constexpr uint16_t kCdnResponseContainerId = 2;
inline constexpr uint16_t kPackagesCachingControllerDataContainerId = 10;
inline constexpr uint16_t kEventsCoreDataContainerId = 11;

inline constexpr uint8_t kMasterConfigModelClassId = 1;
inline constexpr uint8_t kMasterConfigEventModelClassId = 2;
inline constexpr uint8_t kMasterConfigEventMetaModelClassId = 3;
inline constexpr uint8_t kMasterConfigEventPackageModelClassId = 4;
inline constexpr uint8_t kMasterConfigEventAwardModelClassId = 5;
inline constexpr uint8_t kMasterConfigEventAvatarModelClassId = 6;
inline constexpr uint8_t kEventsCoreDataModelClassId = 1;

enum class EventPackageType : uint32_t { Banner = 1, Resources = 2, Localization = 3, Levels = 4 };

/// The module's name and version in analytics and in the master configuration's request.
inline constexpr std::string_view kModuleName = "events.core";
inline constexpr std::string_view kModuleVersion = "1.22.1";

struct MasterConfigEventMeta {
    uint32_t eventType = 0;
    uint32_t eventId = 0;
    uint32_t updatedAtUnix = 0;
    std::string analyticsId;
    uint32_t durationSec = 0;
    /// Start condition kind to its parameter, in the order the configuration lists them.
    OrderedMap<uint32_t, uint32_t> startConditions;

    /// The start conditions are compared by kind, whatever their order.
    bool operator==(const MasterConfigEventMeta& other) const;

    static constexpr auto Schema = storage::Record<kMasterConfigEventMetaModelClassId>(
        "MasterConfigEventMeta", storage::Field<1>(&MasterConfigEventMeta::eventType),
        storage::Field<2>(&MasterConfigEventMeta::eventId), storage::Field<3>(&MasterConfigEventMeta::updatedAtUnix),
        storage::Field<4>(&MasterConfigEventMeta::analyticsId), storage::Field<5>(&MasterConfigEventMeta::durationSec),
        storage::Field<6>(&MasterConfigEventMeta::startConditions));
};

struct MasterConfigEventPackage {
    EventPackageType packageType = EventPackageType::Banner;
    uint32_t packageId = 0;
    /// The package's version: when it last changed, in Unix seconds.
    uint32_t updatedAtUnix = 0;
    uint32_t sizeBytes = 0;
    /// Relative to a CDN base.
    std::string url;
    /// 0 leaves the file unchecked.
    uint32_t crc = 0;

    bool operator==(const MasterConfigEventPackage&) const = default;

    static constexpr auto Schema = storage::Record<kMasterConfigEventPackageModelClassId>(
        "MasterConfigEventPackage", storage::Field<1>(&MasterConfigEventPackage::packageType),
        storage::Field<2>(&MasterConfigEventPackage::packageId),
        storage::Field<3>(&MasterConfigEventPackage::updatedAtUnix),
        storage::Field<4>(&MasterConfigEventPackage::sizeBytes), storage::Field<5>(&MasterConfigEventPackage::url),
        storage::Field<6>(&MasterConfigEventPackage::crc));
};

struct MasterConfigEventAward {
    uint32_t awardId = 0;
    uint32_t value = 0;

    bool operator==(const MasterConfigEventAward&) const = default;

    static constexpr auto Schema = storage::Record<kMasterConfigEventAwardModelClassId>(
        "MasterConfigEventAward", storage::Field<1>(&MasterConfigEventAward::awardId),
        storage::Field<2>(&MasterConfigEventAward::value));
};

struct MasterConfigEventAvatar {
    uint32_t avatarId = 0;
    uint32_t value = 0;

    bool operator==(const MasterConfigEventAvatar&) const = default;

    static constexpr auto Schema = storage::Record<kMasterConfigEventAvatarModelClassId>(
        "MasterConfigEventAvatar", storage::Field<1>(&MasterConfigEventAvatar::avatarId),
        storage::Field<2>(&MasterConfigEventAvatar::value));
};

struct MasterConfigEvent {
    MasterConfigEventMeta meta;
    /// Looked up by type, the first of each type.
    std::vector<MasterConfigEventPackage> packages;
    std::vector<MasterConfigEventAward> awards;
    /// The event type's own settings, which the framework passes on unread.
    std::vector<uint8_t> specificConfigData;
    std::vector<MasterConfigEventAvatar> avatars;

    /// Whether a configuration changed: packages, awards and avatars are matched by their ids, so a list sent in
    /// another order is the same event.
    bool operator==(const MasterConfigEvent& other) const;

    const MasterConfigEventPackage* FindPackage(EventPackageType type) const;

    static constexpr auto Schema = storage::Record<kMasterConfigEventModelClassId>(
        "MasterConfigEvent", storage::Field<1>(&MasterConfigEvent::meta),
        storage::ArrayField<2>(&MasterConfigEvent::packages), storage::ArrayField<3>(&MasterConfigEvent::awards),
        storage::Field<4>(&MasterConfigEvent::specificConfigData), storage::ArrayField<5>(&MasterConfigEvent::avatars));
};

/// The comparisons and look-ups that the event types make on records a configuration may leave out (null).
template <class T>
bool AreEqualOrBothMissing(const T* first, const T* second) {
    return first && second ? *first == *second : first == second;
}

struct MasterConfigEventMetaExt {
    static bool IsEquals(const MasterConfigEventMeta* first, const MasterConfigEventMeta* second) {
        return AreEqualOrBothMissing(first, second);
    }
};

struct MasterConfigEventPackageExt {
    /// The first package of that type; none also for a missing list.
    static const MasterConfigEventPackage* GetPackage(const std::vector<MasterConfigEventPackage>* packages,
                                                      EventPackageType type);
    static bool IsEquals(const MasterConfigEventPackage* first, const MasterConfigEventPackage* second) {
        return AreEqualOrBothMissing(first, second);
    }
};

struct MasterConfigEventAwardExt {
    static bool IsEquals(const MasterConfigEventAward* first, const MasterConfigEventAward* second) {
        return AreEqualOrBothMissing(first, second);
    }
};

struct MasterConfigEventAvatarExt {
    static bool IsEquals(const MasterConfigEventAvatar* first, const MasterConfigEventAvatar* second) {
        return AreEqualOrBothMissing(first, second);
    }
};

struct MasterConfigEventExt {
    static bool IsEquals(const MasterConfigEvent* first, const MasterConfigEvent* second) {
        return AreEqualOrBothMissing(first, second);
    }
    /// A missing array counts as empty.
    static bool ByteArrayCompare(const std::vector<uint8_t>* first, const std::vector<uint8_t>* second);
    /// A record of its own, meta, start conditions and lists included; none for none.
    static std::optional<MasterConfigEvent> CreateCopy(const MasterConfigEvent* event);
};

inline const MasterConfigEventPackage* MasterConfigEvent::FindPackage(EventPackageType type) const {
    return MasterConfigEventPackageExt::GetPackage(&packages, type);
}

/// The live events offered to this player.
struct MasterConfig {
    bool success = false;
    std::vector<MasterConfigEvent> content;
    std::vector<std::string> errors;

    static constexpr auto Schema = storage::Record<kMasterConfigModelClassId, kMasterConfigModelContainerId>(
        "MasterConfig", storage::Field<1>(&MasterConfig::success), storage::ArrayField<2>(&MasterConfig::content),
        storage::ArrayField<3>(&MasterConfig::errors));
};

struct MasterConfigExt {
    /// Whether a received configuration differs from the one in force: the same events, matched by id, each equal.
    /// A missing configuration equals one without content; `success` and `errors` are not compared.
    static bool IsEquals(const MasterConfig* first, const MasterConfig* second);
};

struct CdnContent {
    /// The CDN bases, in order of preference.
    std::vector<std::string> api;

    static constexpr auto Schema = storage::Record<2>("CdnContent", storage::ArrayField<1>(&CdnContent::api));
};

struct CdnResponse {
    bool success = false;
    /// Null when the answer leaves it out; a refusal may.
    std::optional<CdnContent> content;
    std::vector<std::string> errors;

    static constexpr auto Schema = storage::Record<1, kCdnResponseContainerId>(
        "CdnResponse", storage::Field<1>(&CdnResponse::success), storage::Field<2>(&CdnResponse::content),
        storage::ArrayField<3>(&CdnResponse::errors));
};

struct EventsCoreData {
    /// Event types whose events wait for a fresh master configuration.
    std::vector<uint32_t> prunedTypeIds;
    /// Empty when none.
    std::string etag;
    /// CRC-32 of the "master_config" file that `etag` belongs to.
    uint32_t masterConfigHash = 0;

    static constexpr auto Schema = storage::Record<kEventsCoreDataModelClassId, kEventsCoreDataContainerId>(
        "EventsCoreData", storage::ListField<1>(&EventsCoreData::prunedTypeIds),
        storage::Field<2>(&EventsCoreData::etag), storage::Field<3>(&EventsCoreData::masterConfigHash));
};

struct CachedPackageMeta {
    EventPackageType packageType = EventPackageType::Banner;
    uint32_t packageId = 0;
    /// The `updatedAtUnix` of the package it was made from.
    uint32_t packageVersion = 0;

    bool operator==(const CachedPackageMeta&) const = default;

    static constexpr auto Schema = storage::Record<2>(
        "CachedPackageMeta", storage::Field<1>(&CachedPackageMeta::packageType),
        storage::Field<2>(&CachedPackageMeta::packageId), storage::Field<3>(&CachedPackageMeta::packageVersion));
};

/// Which package versions lie in their save slots, and which downloaded updates wait for the next start.
struct PackagesCachingControllerData {
    std::vector<CachedPackageMeta> registry;
    std::vector<CachedPackageMeta> toUpdate;

    static constexpr auto Schema = storage::Record<1, kPackagesCachingControllerDataContainerId>(
        "PackagesCachingControllerData", storage::ListField<1>(&PackagesCachingControllerData::registry),
        storage::ListField<2>(&PackagesCachingControllerData::toUpdate));
};

}  // namespace veltrix::events
