#pragma once

#include <optional>
#include <string>
#include <vector>

#include "liveops/awards/AwardTypes.h"
#include "storage/Schema.h"

/// The bodies exchanged with the user-profile and the catalog servers.
namespace veltrix::awards {

/// The body of the catalog request.
struct AwardsCatalogRequestModel {
    /// The player's A/B groups.
    std::vector<std::string> ab;
    /// The award ids whose entries are wanted.
    std::vector<uint32_t> content;

    static constexpr auto Schema =
        storage::Record<1, 1>("AwardsCatalogRequestModel", storage::ArrayField<1>(&AwardsCatalogRequestModel::ab),
                              storage::ArrayField<2>(&AwardsCatalogRequestModel::content));
};

/// What an award is: its texts and presentation values.
struct AwardsCatalogAwardMetaModel {
    uint32_t award_id = 0;
    /// 0 for none. Of several awards of a set, the heaviest is shown.
    uint32_t set_id = 0;
    int16_t weight = 0;
    /// "liveops", "tournaments" or "dc".
    std::string type;
    /// "title" is the award's name.
    OrderedMap<std::string, std::string> localization;
    /// "dc_month" and "dc_year" on cups.
    OrderedMap<std::string, std::string> uiParams;

    static constexpr auto Schema = storage::Record<5>(
        "AwardsCatalogAwardMetaModel", storage::Field<1>(&AwardsCatalogAwardMetaModel::award_id),
        storage::Field<2>(&AwardsCatalogAwardMetaModel::set_id),
        storage::Field<3>(&AwardsCatalogAwardMetaModel::weight), storage::Field<4>(&AwardsCatalogAwardMetaModel::type),
        storage::Field<5>(&AwardsCatalogAwardMetaModel::localization),
        storage::Field<6>(&AwardsCatalogAwardMetaModel::uiParams));
};

/// One award of the catalog.
struct AwardsCatalogResponseAwardModel {
    /// The pictures' folder on the CDNs: "thumbnail" and "full_screen" follow it.
    std::string res;
    /// By `AwardResourceType`.
    std::vector<uint32_t> crc;
    uint8_t version = 0;
    /// Absent when the entry came without one; such an entry names no award. Writing an entry without it fails.
    std::optional<AwardsCatalogAwardMetaModel> meta;

    /// 0 beyond the list.
    uint32_t GetCrc(size_t index) const { return index < crc.size() ? crc[index] : 0; }

    static constexpr auto Schema =
        storage::Record<4>("AwardsCatalogResponseAwardModel", storage::Field<1>(&AwardsCatalogResponseAwardModel::res),
                           storage::ArrayField<2>(&AwardsCatalogResponseAwardModel::crc),
                           storage::Field<3>(&AwardsCatalogResponseAwardModel::version),
                           storage::Field<4>(&AwardsCatalogResponseAwardModel::meta));
};

/// The catalog's answer, and the file "Catalog".
struct AwardsCatalogResponseModel {
    /// The CDN bases of the pictures.
    std::vector<std::string> cdn;
    std::vector<AwardsCatalogResponseAwardModel> content;

    static constexpr auto Schema =
        storage::Record<3, 2>("AwardsCatalogResponseModel", storage::ArrayField<1>(&AwardsCatalogResponseModel::cdn),
                              storage::ArrayField<2>(&AwardsCatalogResponseModel::content));
};

/// An award that the user-profile server holds.
struct UserAwardsResponseAwardModel {
    uint32_t id = 0;
    /// "dc" for a cup.
    std::string type;
    AwardSeconds obtained_at = 0;
    AwardParams additional_params;

    static constexpr auto Schema =
        storage::Record<9>("UserAwardsResponseAwardModel", storage::Field<1>(&UserAwardsResponseAwardModel::id),
                           storage::Field<2>(&UserAwardsResponseAwardModel::type),
                           storage::Field<3>(&UserAwardsResponseAwardModel::obtained_at),
                           storage::Field<4>(&UserAwardsResponseAwardModel::additional_params));
};

/// The user-profile server's answer to a read.
struct UserAwardsResponseModel {
    std::vector<UserAwardsResponseAwardModel> awards;
    /// Goes back in "x-quil-from" with the next read.
    int64_t timestamp = 0;

    static constexpr auto Schema =
        storage::Record<6, 3>("UserAwardsResponseModel", storage::ArrayField<1>(&UserAwardsResponseModel::awards),
                              storage::Field<2>(&UserAwardsResponseModel::timestamp));
};

/// One award of a claim post, and of its answer.
struct UserClaimedAwardModel {
    uint32_t id = 0;
    AwardSeconds obtained_at = 0;
    AwardParams additional_params;

    static constexpr auto Schema =
        storage::Record<11>("UserClaimedAwardModel", storage::Field<1>(&UserClaimedAwardModel::id),
                            storage::Field<2>(&UserClaimedAwardModel::obtained_at),
                            storage::Field<3>(&UserClaimedAwardModel::additional_params));
};

/// A claim post's body, and its answer.
struct UserClaimedAwardsModel {
    std::vector<UserClaimedAwardModel> awards;

    static constexpr auto Schema =
        storage::Record<7, 4>("UserClaimedAwardsModel", storage::ArrayField<1>(&UserClaimedAwardsModel::awards));
};

/// Old text ids to be given numbers.
struct AwardsMigrationRequestModel {
    std::vector<std::string> legacy_awards_ids;

    static constexpr auto Schema = storage::Record<12, 6>(
        "AwardsMigrationRequestModel", storage::ArrayField<1>(&AwardsMigrationRequestModel::legacy_awards_ids));
};

struct AwardsMigrationResponseAwardModel {
    uint32_t award_id = 0;
    std::string legacy_award_id;

    static constexpr auto Schema = storage::Record<13>(
        "AwardsMigrationResponseAwardModel", storage::Field<1>(&AwardsMigrationResponseAwardModel::award_id),
        storage::Field<2>(&AwardsMigrationResponseAwardModel::legacy_award_id));
};

struct AwardsMigrationResponseModel {
    std::vector<AwardsMigrationResponseAwardModel> awards;

    static constexpr auto Schema = storage::Record<14, 7>(
        "AwardsMigrationResponseModel", storage::ArrayField<1>(&AwardsMigrationResponseModel::awards));
};

}  // namespace veltrix::awards
