#include "liveops/awards/models/LegacyModels.h"

#include <nlohmann/json.hpp>

namespace veltrix::awards {

namespace {

template <class T>
void Read(const Json& json, const char* key, T& value) {
    const auto found = json.find(key);
    if (found != json.end() && !found->is_null()) found->get_to(value);
}

template <class E>
void ReadEnum(const Json& json, const char* key, E& value) {
    std::underlying_type_t<E> number{};
    Read(json, key, number);
    value = E{number};
}

void WriteAward(Json& json, const Award& award) {
    json["id"] = award.id;
    json["award_type"] = static_cast<int32_t>(award.award_type);
    json["state"] = static_cast<int32_t>(award.state);
    json["received_timestamp"] = award.received_timestamp;
    json["is_watched"] = award.is_watched;
    json["award_id"] = award.award_id;
    json["is_migrated"] = award.is_migrated;
}

void ReadAward(const Json& json, Award& award) {
    Read(json, "id", award.id);
    ReadEnum(json, "award_type", award.award_type);
    ReadEnum(json, "state", award.state);
    Read(json, "received_timestamp", award.received_timestamp);
    Read(json, "is_watched", award.is_watched);
    Read(json, "award_id", award.award_id);
    Read(json, "is_migrated", award.is_migrated);
}

}  // namespace

void to_json(Json& json, const AwardChallenge& award) {
    WriteAward(json, award);
    json["RequiredValue"] = award.RequiredValue;
    json["CurrentValue"] = award.CurrentValue;
    json["Month"] = award.Month;
    json["Year"] = award.Year;
}

void from_json(const Json& json, AwardChallenge& award) {
    ReadAward(json, award);
    Read(json, "RequiredValue", award.RequiredValue);
    Read(json, "CurrentValue", award.CurrentValue);
    Read(json, "Month", award.Month);
    Read(json, "Year", award.Year);
}

void to_json(Json& json, const AwardEvent& award) {
    WriteAward(json, award);
    json["IsPostcard"] = award.IsPostcard;
    json["StartDateLong"] = award.StartDateLong;
    json["EndDateLong"] = award.EndDateLong;
    json["EventId"] = award.EventId;
    json["FrameType"] = award.FrameType;
    json["EventState"] = award.EventState;
    json["EventType"] = award.EventType;
}

void from_json(const Json& json, AwardEvent& award) {
    ReadAward(json, award);
    Read(json, "IsPostcard", award.IsPostcard);
    Read(json, "StartDateLong", award.StartDateLong);
    Read(json, "EndDateLong", award.EndDateLong);
    Read(json, "EventId", award.EventId);
    Read(json, "FrameType", award.FrameType);
    Read(json, "EventState", award.EventState);
    Read(json, "EventType", award.EventType);
}

void to_json(Json& json, const AwardsManagerData& data) {
    json["VersionStr"] = data.VersionStr;
    json["MedalsChallenges"] = data.MedalsChallenges;
    json["MedalsEvents"] = data.MedalsEvents;
    json["Options"] = static_cast<int32_t>(data.Options);
    json["IsChallengesMigrated"] = data.IsChallengesMigrated;
    json["IsEventsMigrated"] = data.IsEventsMigrated;
    json["TotalUnwatched"] = data.TotalUnwatched;
    json["IsMigratedTo200"] = data.IsMigratedTo200;
}

void from_json(const Json& json, AwardsManagerData& data) {
    Read(json, "VersionStr", data.VersionStr);
    Read(json, "MedalsChallenges", data.MedalsChallenges);
    Read(json, "MedalsEvents", data.MedalsEvents);
    ReadEnum(json, "Options", data.Options);
    Read(json, "IsChallengesMigrated", data.IsChallengesMigrated);
    Read(json, "IsEventsMigrated", data.IsEventsMigrated);
    Read(json, "TotalUnwatched", data.TotalUnwatched);
    Read(json, "IsMigratedTo200", data.IsMigratedTo200);
}

}  // namespace veltrix::awards
