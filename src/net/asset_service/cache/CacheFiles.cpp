#include "net/asset_service/cache/CacheFiles.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <fmt/format.h>

#include "core/files/Directory.h"
#include "core/files/File.h"
#include "core/files/Path.h"
#include "core/hashing/CrcCalculator.h"
#include "engine/base/Strings.h"
#include "net/asset_service/KGASFacade.h"
#include "net/asset_service/KgasAnalytics.h"
#include "net/asset_service/KgasLog.h"
#include "storage/Serializer.h"

namespace veltrix::net {

using core::File;
using enum KgasAnalytics::Reason;
using enum KgasAnalytics::ResourceState;

namespace {

constexpr auto DoSafely = KgasAnalytics::DoSafely;
constexpr std::string_view kAccessTimePattern = "MM/dd/yyyy HH:mm:ss";

/// Reads the digits at the front of the text, no more than `most` of them.
std::optional<int> TakeNumber(std::string_view& text, size_t most) {
    size_t count = 0;
    int value = 0;
    for (; count < most && count < text.size() && text[count] >= '0' && text[count] <= '9'; ++count) {
        value = value * 10 + (text[count] - '0');
    }
    if (count == 0) return std::nullopt;
    text.remove_prefix(count);
    return value;
}

bool TakeText(std::string_view& text, std::string_view expected) {
    if (text.size() < expected.size() ||
        !std::equal(expected.begin(), expected.end(), text.begin(),
                    [](char wanted, char got) { return wanted == std::toupper(static_cast<unsigned char>(got)); })) {
        return false;
    }
    text.remove_prefix(expected.size());
    return true;
}

/// The access time as the invariant culture reads a date and time without style flags: month/day/year with one or two
/// digits to a field, the time's seconds, fraction and AM/PM optional; or the sortable and ISO forms.
std::optional<DateTime> ParseAccessTime(std::string_view text) {
    if (const std::optional<DateTime> sortable = DateTime::Parse(text)) return sortable;
    std::string_view rest = Trim(text);
    const std::optional<int> month = TakeNumber(rest, 2);
    const bool hasDay = month && TakeText(rest, "/");
    const std::optional<int> day = hasDay ? TakeNumber(rest, 2) : std::nullopt;
    const size_t yearStart = rest.size();
    const std::optional<int> year = day && TakeText(rest, "/") ? TakeNumber(rest, 4) : std::nullopt;
    if (!year || (yearStart - rest.size() != 5 && yearStart - rest.size() != 3)) return std::nullopt;
    // Two-digit years fall in the century that ends in 2049.
    const int fullYear = yearStart - rest.size() == 3 ? (*year < 50 ? 2000 : 1900) + *year : *year;

    int hour = 0, minute = 0, second = 0;
    double fraction = 0;
    const std::string_view afterDate = rest;
    rest = Trim(rest);
    if (!rest.empty() && rest.size() != afterDate.size()) {
        const std::optional<int> hours = TakeNumber(rest, 2);
        const std::optional<int> minutes = hours && TakeText(rest, ":") ? TakeNumber(rest, 2) : std::nullopt;
        if (!minutes) return std::nullopt;
        hour = *hours;
        minute = *minutes;
        if (TakeText(rest, ":")) {
            const std::optional<int> seconds = TakeNumber(rest, 2);
            if (!seconds) return std::nullopt;
            second = *seconds;
            if (TakeText(rest, ".")) {
                double scale = 0.1;
                if (rest.empty() || !std::isdigit(static_cast<unsigned char>(rest.front()))) return std::nullopt;
                for (; !rest.empty() && std::isdigit(static_cast<unsigned char>(rest.front())); rest.remove_prefix(1)) {
                    fraction += (rest.front() - '0') * scale;
                    scale /= 10;
                }
            }
        }
        rest = Trim(rest);
        const bool isAm = TakeText(rest, "AM");
        const bool isPm = !isAm && TakeText(rest, "PM");
        if (isAm || isPm) {
            if (hour < 1 || hour > 12) return std::nullopt;
            hour = hour % 12 + (isPm ? 12 : 0);
        }
    }
    if (!rest.empty() || hour > 23 || minute > 59 || second > 59 || *month < 1 || *month > 12 || *day < 1 ||
        fullYear < 1 || *day > DateTime::DaysInMonth(fullYear, *month)) {
        return std::nullopt;
    }
    return DateTime::From(fullYear, *month, *day, hour, minute, second).AddSeconds(fraction);
}

}  // namespace

std::string CacheFiles::FormatAccessTime(DateTime utc) {
    return utc.ToString(kAccessTimePattern);
}

std::optional<CachedResourceMetaV2> CacheFiles::ReadMeta(const std::string& id) {
    const std::shared_lock lock(_mutex);
    return LoadMeta(id);
}

void CacheFiles::SetExpirationSeconds(const std::string& id, int32_t seconds) {
    EditMeta(id, [seconds](CachedResourceMetaV2& meta) { meta.expirationSeconds = seconds; });
}

std::optional<Bytes> CacheFiles::Read(const std::string& id) {
    std::optional<Bytes> bytes;
    DoSafely(write_exception, id, [&] { bytes = ReadChecked(id); });
    if (bytes) UpdateLastAccessTime(id);
    return bytes;
}

void CacheFiles::UpdateLastAccessTime(const std::string& id) {
    const std::unique_lock lock(_mutex);
    CachedResourceMetaV2 meta = LoadMeta(id).value_or(CachedResourceMetaV2{});
    meta.lastAccessTimeUtc = FormatAccessTime(DateTime::UtcNow());
    SaveMeta(id, meta);
}

bool CacheFiles::Write(const std::string& id, ByteView bytes, const CachedResourceMetaV2& meta) {
    const std::unique_lock lock(_mutex);
    const std::string path = _paths.GetPathToCachedFile(id);
    const bool wasCached = File::Exists(path);
    if (!DoSafely(write_exception, id, [&] { CachePaths::Replace(path, bytes); })) {
        // No meta is saved for bytes that did not land, and the failure is reported as such even when nothing was
        // left to delete: it would otherwise go out as downloaded or updated.
        DeleteBothFiles(id);
        KgasAnalytics::SendResourceStateChanged(id, deleted_cache_failed);
        return false;
    }
    SaveMeta(id, meta);
    KgasAnalytics::SendResourceStateChanged(id, wasCached ? updated : downloaded);
    return true;
}

void CacheFiles::Delete(const std::string& id) {
    const std::unique_lock lock(_mutex);
    DeleteBothFiles(id);
}

void CacheFiles::ClearUnusedFiles(DateTime utcNow) {
    const std::string& folder = _paths.PathToCacheFolder();
    if (!core::Directory::Exists(folder)) return;
    DoSafely(delete_exception, folder, [&] {
        for (const std::string& path : core::Directory::GetFiles(folder)) {
            if (path.ends_with(CachePaths::kCoordCacheFileName) || path.ends_with(CachePaths::kTolvaneMetaFormat))
                continue;
            KGASLog::Write(KGASLog::CacheController::CheckExpired, [&] { return path; });
            DoSafely(delete_exception, path, [&] { DeleteResourceIfExpired(core::Path::GetFileName(path), utcNow); });
        }
    });
}

std::optional<CachedResourceMetaV2> CacheFiles::LoadMeta(const std::string& id) {
    const std::string path = _paths.GetPathToCachedFile(id);
    const std::string metaPath = CachePaths::GetMetaPath(path);
    if (!File::Exists(metaPath)) return std::nullopt;

    std::optional<CachedResourceMetaV2> meta;
    const auto read = [&] { meta = KGASFacade::TryDeserialize<CachedResourceMetaV2>(File::ReadAllBytes(metaPath)); };
    const bool exists = File::Exists(path);
    if (!exists) KGASLog::Write(KGASLog::CacheController::DeleteNotExists, [&] { return id; });
    if (!exists || !DoSafely(parse_error, id, read)) {
        DoSafely(read_exception, id, [&] { File::Delete(metaPath); });
    }
    return meta;
}

void CacheFiles::SaveMeta(const std::string& id, const CachedResourceMetaV2& meta) {
    const std::string metaPath = CachePaths::GetMetaPath(_paths.GetPathToCachedFile(id));
    DoSafely(write_exception, core::Path::GetFileName(metaPath),
             [&] { CachePaths::Replace(metaPath, storage::SerializeContainer(meta)); });
}

void CacheFiles::EditMeta(const std::string& id, const std::function<void(CachedResourceMetaV2&)>& edit) {
    const std::unique_lock lock(_mutex);
    std::optional<CachedResourceMetaV2> meta = LoadMeta(id);
    if (!meta) return;
    edit(*meta);
    SaveMeta(id, *meta);
}

std::optional<Bytes> CacheFiles::ReadChecked(const std::string& id) {
    const std::shared_lock lock(_mutex);
    const std::string path = _paths.GetPathToCachedFile(id);
    // The sweep may have been quicker.
    if (!File::Exists(path)) return std::nullopt;

    Bytes bytes = File::ReadAllBytes(path);
    const std::optional<CachedResourceMetaV2> meta = LoadMeta(id);
    if (meta && (meta->crc == 0 || meta->crc == core::CrcCalculator::GetCrc(bytes))) return bytes;
    KGASLog::Write(KGASLog::CacheController::DeleteCorrupted, [&] { return id; });
    DeleteBothFiles(id);
    return std::nullopt;
}

void CacheFiles::DeleteBothFiles(const std::string& id) {
    const std::string path = _paths.GetPathToCachedFile(id);
    DoSafely(delete_exception, CachePaths::GetMetaPath(id), [&] { File::Delete(CachePaths::GetMetaPath(path)); });
    DoSafely(delete_exception, id, [&] { File::Delete(path); });
}

void CacheFiles::DeleteResourceIfExpired(const std::string& id, DateTime utcNow) {
    const std::unique_lock lock(_mutex);
    const std::optional<CachedResourceMetaV2> meta = LoadMeta(id);
    if (!meta || meta->expirationSeconds <= 0) return;
    const std::optional<DateTime> lastAccess = ParseAccessTime(meta->lastAccessTimeUtc);
    if (!lastAccess || (utcNow - *lastAccess).TotalSeconds() < meta->expirationSeconds) return;

    const std::string path = _paths.GetPathToCachedFile(id);
    File::Delete(path);
    File::Delete(CachePaths::GetMetaPath(path));
    KGASLog::Write(KGASLog::CacheController::DeleteExpired, [&] { return id; });
    KgasAnalytics::SendResourceStateChanged(id, deleted_expired);
}

}  // namespace veltrix::net
