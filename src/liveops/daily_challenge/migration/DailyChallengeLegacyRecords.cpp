#include "liveops/daily_challenge/migration/DailyChallengeLegacyRecords.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/base/JsonFields.h"

namespace veltrix::daily_challenge {

namespace {

template <class T>
void Read(const Json& json, const char* key, T& value) {
    engine::ReadJsonField(json, key, value);
}

template <class T>
void Read(const Json& json, const char* key, std::optional<T>& value) {
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return;
    value.emplace();
    found->get_to(*value);
}

template <class T>
void Read(const Json& json, const char* key, OrderedMap<std::string, T>& table) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_object()) return;
    for (const auto& [name, entry] : found->items()) entry.get_to(table[name]);
}

template <class T>
void Read(const Json& json, const char* key, std::optional<OrderedMap<std::string, T>>& table) {
    const auto found = json.find(key);
    if (found == json.end() || !found->is_object()) return;
    table.emplace();
    Read(json, key, *table);
}

template <class T>
void Write(Json& json, const char* key, const T& value) {
    json[key] = value;
}

template <class T>
void Write(Json& json, const char* key, const std::optional<T>& value) {
    if (value) Write(json, key, *value);
}

template <class T>
void Write(Json& json, const char* key, const OrderedMap<std::string, T>& table) {
    Json& object = json[key] = Json::object();
    for (const auto& [name, entry] : table) object[name] = entry;
}

/// Newest first: the larger part sorts first, as a number where both are whole numbers (months are not padded, so
/// "10" is after "9"), else as text.
int CompareNewestFirst(std::string_view mine, std::string_view theirs) {
    const auto number = [](std::string_view text) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    };
    const auto reversed = [](const auto& a, const auto& b) { return a == b ? 0 : (a > b ? -1 : 1); };
    const std::optional<int> a = number(mine);
    const std::optional<int> b = number(theirs);
    return a && b ? reversed(*a, *b) : reversed(mine, theirs);
}

/// "3_2024" as its month and its year.
std::pair<std::string_view, std::string_view> MonthAndYear(std::string_view date) {
    const size_t split = date.find('_');
    if (split == std::string_view::npos) return {date, {}};
    return {date.substr(0, split), date.substr(split + 1)};
}

}  // namespace

int DailyChallengeContent::CompareTo(const DailyChallengeContent* other) const {
    if (!other) return 0;
    const auto [myMonth, myYear] = MonthAndYear(date);
    const auto [theirMonth, theirYear] = MonthAndYear(other->date);
    if (const int byYear = CompareNewestFirst(myYear, theirYear)) return byYear;
    return CompareNewestFirst(myMonth, theirMonth);
}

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
    Read(json, "Content", record.Content);
    Read(json, "CdnHash", record.CdnHash);
    Read(json, "ContentHash", record.ContentHash);
    Read(json, "Cdn", record.Cdn);
}

}  // namespace veltrix::daily_challenge
