#pragma once

#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "liveops/awards/ActiveOptions.h"
#include "liveops/awards/AwardTypes.h"

/// The awards as the game kept them before the awards servers, in the preference "AwardsManager.Data" as JSON.
namespace veltrix::awards {

struct Award {
    /// The old text id.
    std::string id;
    AwardType award_type = AwardType::None;
    AwardState state = AwardState::None;
    /// yyyyMMddHHmmss.
    int64_t received_timestamp = 0;
    bool is_watched = false;
    /// 0 until the catalog server has mapped `id`.
    uint32_t award_id = 0;
    bool is_migrated = false;
};

struct AwardChallenge : Award {
    int32_t RequiredValue = 0;
    int32_t CurrentValue = 0;
    int32_t Month = 0;
    int32_t Year = 0;
};

/// Stored as numbers, as the old game wrote them.
enum class AwardFrameType : int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3, Wooden = 4 };
enum class AwardEventState : int32_t { None = 0, ComingSoon = 1, Now = 2, Collected = 3 };
enum class AwardEventType : int32_t { None = 0, LiveOps = 1, Tournaments = 2, Stickerbooks = 3 };

struct AwardEvent : Award {
    bool IsPostcard = false;
    int64_t StartDateLong = 0;
    int64_t EndDateLong = 0;
    int32_t EventId = 0;
    AwardFrameType FrameType = AwardFrameType::None;
    AwardEventState EventState = AwardEventState::None;
    AwardEventType EventType = AwardEventType::None;
};

struct AwardsManagerData {
    std::string VersionStr;
    std::vector<AwardChallenge> MedalsChallenges;
    std::vector<AwardEvent> MedalsEvents;
    ActiveOptions Options = ActiveOptions::None;
    bool IsChallengesMigrated = false;
    bool IsEventsMigrated = false;
    int32_t TotalUnwatched = 0;
    bool IsMigratedTo200 = false;
};

void to_json(Json& json, const AwardChallenge& award);
void from_json(const Json& json, AwardChallenge& award);
void to_json(Json& json, const AwardEvent& award);
void from_json(const Json& json, AwardEvent& award);
void to_json(Json& json, const AwardsManagerData& data);
void from_json(const Json& json, AwardsManagerData& data);

}  // namespace veltrix::awards
