/*
 * Converts the legacy award record to and from JSON, through to_json and from_json pairs that
 * nlohmann::json finds by argument type. The record's two lists go through the converters of cups
 * and events, and both of these put the shared award fields through one common pair, flat beside
 * their own. A key is spelled separately for writing and reading, and the two must agree.
 */
#include "liveops/awards/models/LegacyModels.h"

#include "engine/base/JsonFields.h"

namespace veltrix::awards {

namespace {

// The number passes through a local that starts at 0, so a read that writes nothing gives the enum
// value 0, not what `value` held before. No range is checked: a number without an enumerator is
// kept as it is.
template <class E>
void ReadEnum(const Json& json, const char* key, E& value) {
    std::underlying_type_t<E> number{};
    ReadJsonField(json, key, number);
    value = E{number};
}

// Enums go out as numbers, so renumbering an enumerator changes what stored records mean.
void WriteAward(Json& json, const Award& award) {
    json["id"] = award.id;
    json["award_type"] = static_cast<int32_t>(award.award_type);
    json["state"] = static_cast<int32_t>(award.state);
    json["received_timestamp"] = award.received_timestamp;
    json["is_watched"] = award.is_watched;
    // The migration asks the server only about accepted awards with 0 here; without the stored
    // number, a reloaded award would be asked for again.
    json["award_id"] = award.award_id;
    json["is_migrated"] = award.is_migrated;
}

void ReadAward(const Json& json, Award& award) {
    ReadJsonField(json, "id", award.id);
    ReadEnum(json, "award_type", award.award_type);
    ReadEnum(json, "state", award.state);
    ReadJsonField(json, "received_timestamp", award.received_timestamp);
    ReadJsonField(json, "is_watched", award.is_watched);
    ReadJsonField(json, "award_id", award.award_id);
    ReadJsonField(json, "is_migrated", award.is_migrated);
}

}  // namespace

void to_json(Json& json, const AwardChallenge& award) {
    WriteAward(json, award);
    json["RequiredValue"] = award.RequiredValue;
    json["CurrentValue"] = award.CurrentValue;
    // Progress updates find a cup by Month and Year together; if these were lost, a second cup
    // would be added for the same month.
    json["Month"] = award.Month;
    json["Year"] = award.Year;
}

void from_json(const Json& json, AwardChallenge& award) {
    ReadAward(json, award);
    ReadJsonField(json, "RequiredValue", award.RequiredValue);
    ReadJsonField(json, "CurrentValue", award.CurrentValue);
    ReadJsonField(json, "Month", award.Month);
    ReadJsonField(json, "Year", award.Year);
}

void to_json(Json& json, const AwardEvent& award) {
    WriteAward(json, award);
    json["IsPostcard"] = award.IsPostcard;
    json["StartDateLong"] = award.StartDateLong;
    json["EndDateLong"] = award.EndDateLong;
    json["EventId"] = award.EventId;
    json["FrameType"] = static_cast<int32_t>(award.FrameType);
    json["EventState"] = static_cast<int32_t>(award.EventState);
    json["EventType"] = static_cast<int32_t>(award.EventType);
}

void from_json(const Json& json, AwardEvent& award) {
    ReadAward(json, award);
    ReadJsonField(json, "IsPostcard", award.IsPostcard);
    ReadJsonField(json, "StartDateLong", award.StartDateLong);
    ReadJsonField(json, "EndDateLong", award.EndDateLong);
    ReadJsonField(json, "EventId", award.EventId);
    ReadEnum(json, "FrameType", award.FrameType);
    ReadEnum(json, "EventState", award.EventState);
    ReadEnum(json, "EventType", award.EventType);
}

void to_json(Json& json, const AwardsManagerData& data) {
    json["VersionStr"] = data.VersionStr;
    // The array keeps list order, which matters when a text id comes twice: the migration gives
    // the answer to the first such award.
    json["MedalsChallenges"] = data.MedalsChallenges;
    json["MedalsEvents"] = data.MedalsEvents;
    json["Options"] = static_cast<int32_t>(data.Options);
    json["IsChallengesMigrated"] = data.IsChallengesMigrated;
    json["IsEventsMigrated"] = data.IsEventsMigrated;
    json["TotalUnwatched"] = data.TotalUnwatched;
    json["IsMigratedTo200"] = data.IsMigratedTo200;
}

void from_json(const Json& json, AwardsManagerData& data) {
    ReadJsonField(json, "VersionStr", data.VersionStr);
    ReadJsonField(json, "MedalsChallenges", data.MedalsChallenges);
    ReadJsonField(json, "MedalsEvents", data.MedalsEvents);
    ReadEnum(json, "Options", data.Options);
    ReadJsonField(json, "IsChallengesMigrated", data.IsChallengesMigrated);
    ReadJsonField(json, "IsEventsMigrated", data.IsEventsMigrated);
    ReadJsonField(json, "TotalUnwatched", data.TotalUnwatched);
    ReadJsonField(json, "IsMigratedTo200", data.IsMigratedTo200);
}

}  // namespace veltrix::awards
