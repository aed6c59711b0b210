/*
 * Turns the older generations' records to and from JSON and interprets their month keys and day
 * arrays. The to_json and from_json functions go field by field through the Write and Read
 * overloads, and the field's type picks the overload, so the handling of missing, null and empty
 * values sits in those few templates. Nested records are converted because the JSON library finds
 * these same functions in the records' namespace. Month keys pass through one parser, KeyParts, on
 * which both date getters and the sort order rest. The JSON names are stored data: rename one and
 * old saves no longer match it.
 */
#include "liveops/daily_challenge/migration/DailyChallengeLegacyRecords.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"

namespace veltrix::daily_challenge {

namespace {

template <class T>
void Read(const Json& json, const char* key, T& value) {
    engine::ReadJsonField(json, key, value);
}

// A missing field and a null both leave the value as it was, so an optional that starts empty
// stays empty.
template <class T>
void Read(const Json& json, const char* key, std::optional<T>& value) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return;
    // get_to fills an object that already exists, so the optional must hold one first.
    value.emplace();
    found->get_to(*value);
}

// Anything but a JSON object leaves the table as it is. table[name] creates the entry that get_to
// then fills; a name already in the table is read over in place, and other entries stay.
template <class T>
void Read(const Json& json, const char* key, OrderedMap<std::string, T>& table) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_object()) return;
    for (const auto& [name, entry] : found->items()) entry.get_to(table[name]);
}

/// A missing table keeps its initial value; null makes it absent.
template <class T>
void Read(const Json& json, const char* key, std::optional<OrderedMap<std::string, T>>& table) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    // The reset comes before the type check, so null or any other non-object leaves the table
    // absent, while an object replaces the initial table instead of adding to it.
    table.reset();
    if (!found->is_object()) return;
    table.emplace();
    // *table is a plain map, so this picks the table overload above and does not call itself.
    Read(json, key, *table);
}

template <class T>
void Write(Json& json, const char* key, const T& value) {
    json[key] = value;
}

// An absent value writes no field at all, not a null.
template <class T>
void Write(Json& json, const char* key, const std::optional<T>& value) {
    if (value) Write(json, key, *value);
}

template <class T>
void Write(Json& json, const char* key, const OrderedMap<std::string, T>& table) {
    // The object is assigned before the loop so that an empty table is stored as {}; json[key] on
    // its own would create a null.
    Json& object = json[key] = Json::object();
    for (const auto& [name, entry] : table) object[name] = entry;
}

}  // namespace

namespace {

// Splits a key at its single underscore: "3_2024" gives {3, 2024}. Only the form is checked here,
// not the ranges, so "13_2024" gives {13, 2024} and the caller decides whether that is a month.
std::optional<std::array<int, 2>> KeyParts(std::string_view text) {
    const size_t split = text.find('_');
    // A second underscore is refused as well, so "3_20_24" gives none.
    if (split == std::string_view::npos || text.find('_', split + 1) != std::string_view::npos) return std::nullopt;
    std::array<int, 2> parts{};
    const std::string_view texts[] = {text.substr(0, split), text.substr(split + 1)};
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = texts[i];
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        // from_chars stops at the first character that is not part of the number, so the end must
        // be compared too: "3x" would otherwise pass as 3. An empty part, as in "3_", and a number
        // too large for int are refused as well.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    }
    return parts;
}

}  // namespace

std::optional<DateTime> MonthFromKeyText(std::string_view text) {
    const std::optional<std::array<int, 2>> parts = KeyParts(text);
    if (!parts) return std::nullopt;
    const auto [month, year] = *parts;
    // KeyParts lets through any two integers, negative ones included, so the ranges are checked
    // before the date is built.
    if (month < 1 || month > 12 || year < 1 || year > 9999) return std::nullopt;
    return DateTime::From(year, month, 1);
}

// A negative count is raised to 0, because the cast to size_t would turn it into a huge size. A
// count of 0 still creates an array, so Count then gives 0 and not -1.
DailyChallengeMonthData DailyChallengeMonthData::WithDays(std::string key, int count) {
    return {.Key = std::move(key), ._days = std::vector<float>(static_cast<size_t>(std::max(count, 0)), 0.0f)};
}

int DailyChallengeMonthData::Count() const {
    return _days ? static_cast<int>(_days->size()) : -1;
}

bool DailyChallengeMonthData::ValidateIndex(int index) const {
    return _days && index >= 0 && index < static_cast<int>(_days->size());
}

// Days count from 1 and the array from 0: day 1 reads element 0, while day 0 becomes index -1 and
// fails the check, as does the day after the last.
float DailyChallengeMonthData::operator[](int day) const {
    return ValidateIndex(day - 1) ? (*_days)[static_cast<size_t>(day - 1)] : -1.0f;
}

void DailyChallengeMonthData::SetDay(int day, float progress) {
    if (ValidateIndex(day - 1)) (*_days)[static_cast<size_t>(day - 1)] = progress;
}

std::optional<std::array<int, 2>> DailyChallengeMonthData::GetDateAsArray() const {
    return KeyParts(Key);
}

std::optional<DateTime> DailyChallengeMonthData::GetDateFromKey() const {
    return MonthFromKeyText(Key);
}

int DailyChallengeContent::CompareTo(const DailyChallengeContent* other) const {
    // Null compares as equal.
    if (!other) return 0;
    // Months are not padded ("10_2024"), so keys that parse compare as numbers, year first; others as text.
    const auto newestFirst = [](const auto& a, const auto& b) { return a == b ? 0 : (a > b ? -1 : 1); };
    const std::optional<std::array<int, 2>> mine = KeyParts(date);
    const std::optional<std::array<int, 2>> theirs = KeyParts(other->date);
    // The year goes first in the pair, then the month. "10_2024" against "9_2024" compares (2024,
    // 10) with (2024, 9) and gives -1, so October comes first; as text "9" would beat "1" and put
    // September first.
    if (mine && theirs) return newestFirst(std::pair((*mine)[1], (*mine)[0]), std::pair((*theirs)[1], (*theirs)[0]));
    // One key that does not parse is enough to compare both as text, again with the greater one
    // first.
    return newestFirst(date, other->date);
}

// Without a day array the "_days" field is left out, which keeps "no array" apart from an array of
// no days.
void to_json(Json& json, const DailyChallengeMonthData& record) {
    Write(json, "Key", record.Key);
    Write(json, "IsAwardReceived", record.IsAwardReceived);
    Write(json, "IsCompletedMonth", record.IsCompletedMonth);
    Write(json, "_days", record._days);
}

void from_json(const Json& json, DailyChallengeMonthData& record) {
    Read(json, "Key", record.Key);
    Read(json, "IsAwardReceived", record.IsAwardReceived);
    Read(json, "IsCompletedMonth", record.IsCompletedMonth);
    Read(json, "_days", record._days);
}

void to_json(Json& json, const DailyChallengeCommonData& record) {
    Write(json, "InstallDateRaw", record.InstallDateRaw);
    Write(json, "FirstMonthRaw", record.FirstMonthRaw);
    Write(json, "IsTutorialShown", record.IsTutorialShown);
    Write(json, "IsCompletedFileMigrationFor270", record.IsCompletedFileMigrationFor270);
    Write(json, "IsCompletedCacheMigrationFor280", record.IsCompletedCacheMigrationFor280);
    Write(json, "IsCompletedCacheMigrationFor300", record.IsCompletedCacheMigrationFor300);
    Write(json, "Months", record.Months);
}

void from_json(const Json& json, DailyChallengeCommonData& record) {
    Read(json, "InstallDateRaw", record.InstallDateRaw);
    Read(json, "FirstMonthRaw", record.FirstMonthRaw);
    Read(json, "IsTutorialShown", record.IsTutorialShown);
    Read(json, "IsCompletedFileMigrationFor270", record.IsCompletedFileMigrationFor270);
    Read(json, "IsCompletedCacheMigrationFor280", record.IsCompletedCacheMigrationFor280);
    Read(json, "IsCompletedCacheMigrationFor300", record.IsCompletedCacheMigrationFor300);
    // Each month in the table is read by the from_json of DailyChallengeMonthData above.
    Read(json, "Months", record.Months);
}

void to_json(Json& json, const DailyChallengeContent& record) {
    Write(json, "date", record.date);
    Write(json, "dc_path", record.dc_path);
    Write(json, "updated_at", record.updated_at);
    Write(json, "award_id", record.award_id);
    Write(json, "crc", record.crc);
}

void from_json(const Json& json, DailyChallengeContent& record) {
    Read(json, "date", record.date);
    Read(json, "dc_path", record.dc_path);
    Read(json, "updated_at", record.updated_at);
    Read(json, "award_id", record.award_id);
    Read(json, "crc", record.crc);
}

void to_json(Json& json, const PackToUpdate& record) {
    Write(json, "OriginalPackPath", record.OriginalPackPath);
    Write(json, "CurrentPackPath", record.CurrentPackPath);
    Write(json, "UpdatedAt", record.UpdatedAt);
    Write(json, "DcPath", record.DcPath);
    Write(json, "AwardId", record.AwardId);
}

void from_json(const Json& json, PackToUpdate& record) {
    Read(json, "OriginalPackPath", record.OriginalPackPath);
    Read(json, "CurrentPackPath", record.CurrentPackPath);
    Read(json, "UpdatedAt", record.UpdatedAt);
    Read(json, "DcPath", record.DcPath);
    Read(json, "AwardId", record.AwardId);
}

void to_json(Json& json, const CacheManagerContent& record) {
    Write(json, "DcPath", record.DcPath);
    Write(json, "UpdatedAt", record.UpdatedAt);
    Write(json, "Crc", record.Crc);
}

void from_json(const Json& json, CacheManagerContent& record) {
    Read(json, "DcPath", record.DcPath);
    Read(json, "UpdatedAt", record.UpdatedAt);
    Read(json, "Crc", record.Crc);
}

void to_json(Json& json, const CacheManagerContentToUpdate& record) {
    Write(json, "Content", record.Content);
    Write(json, "OriginalPackPath", record.OriginalPackPath);
    Write(json, "CurrentPackPath", record.CurrentPackPath);
}

void from_json(const Json& json, CacheManagerContentToUpdate& record) {
    // A nested record, read by the from_json of CacheManagerContent above.
    Read(json, "Content", record.Content);
    Read(json, "OriginalPackPath", record.OriginalPackPath);
    Read(json, "CurrentPackPath", record.CurrentPackPath);
}

void to_json(Json& json, const CacheManagerData& record) {
    Write(json, "DailyChallengeContents", record.DailyChallengeContents);
    Write(json, "PacksToUpdates", record.PacksToUpdates);
    Write(json, "CacheManagerContents", record.CacheManagerContents);
    Write(json, "CacheManagerContentsToUpdate", record.CacheManagerContentsToUpdate);
}

// A table that is null in the JSON ends up absent, not empty, and MigrateTo280 fills only tables
// that are present and empty.
void from_json(const Json& json, CacheManagerData& record) {
    Read(json, "DailyChallengeContents", record.DailyChallengeContents);
    Read(json, "PacksToUpdates", record.PacksToUpdates);
    Read(json, "CacheManagerContents", record.CacheManagerContents);
    Read(json, "CacheManagerContentsToUpdate", record.CacheManagerContentsToUpdate);
}

void to_json(Json& json, const ResourceManagerData& record) {
    Write(json, "ConfigHash", record.ConfigHash);
    Write(json, "Content", record.Content);
    Write(json, "CdnHash", record.CdnHash);
    Write(json, "ContentHash", record.ContentHash);
    Write(json, "Cdn", record.Cdn);
}

void from_json(const Json& json, ResourceManagerData& record) {
    Read(json, "ConfigHash", record.ConfigHash);
    // When the list is missing or null it stays absent, and MigrateResourceManagerData then makes
    // no record at all; an empty list still makes one.
    Read(json, "Content", record.Content);
    Read(json, "CdnHash", record.CdnHash);
    Read(json, "ContentHash", record.ContentHash);
    Read(json, "Cdn", record.Cdn);
}

}  // namespace veltrix::daily_challenge
