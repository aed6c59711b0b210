/*
 * Answers questions about daily progress from a table of month records, each keyed by its month's
 * Unix date and holding one float per day, and finds the content file for a date. Some methods fit
 * a month's record to the calendar before indexing it, while others look it up directly and need
 * it to exist already. A progress report passes a few checks, is stored and saved, and is then
 * announced through events. File lookups join two other stored records, the download cache and the
 * back end's last response.
 */
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"

#include <cmath>

#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeCacheManager.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"

namespace veltrix::daily_challenge {

// Measured as a distance from 1, so a float that rounding left just short of 1 still counts as
// done.
bool IsCompletedProgress(float progress) {
    return std::abs(1 - progress) < constants::kEpsilon;
}

namespace {

int DaysInMonthOf(DateTime date) {
    return DateTime::DaysInMonth(date.Year(), date.Month());
}

int CompletedDays(const DailyChallengeMonthDataModel& month) {
    return static_cast<int>(std::ranges::count_if(month.Days, IsCompletedProgress));
}

// Only the month number is compared, not the year: a key for March 2023 matches any date in March
// 2024. This lets repeatable content from one year serve another.
bool IsSameCalendarMonth(uint32_t key, DateTime date) {
    return DateTimeExtensions::FromUnixTimestamp(key).Month() == date.Month();
}

}  // namespace

DailyChallengeDataController::DailyChallengeDataController(const DailyChallengeSettings& settings,
                                                           storage::LocalStorage& storage)
    : _provider(settings, storage) {}

// The order matters: the first upgrade reads old files from the saves folder, and the second moves
// two kinds of them out of it.
void DailyChallengeDataController::Initialize() {
    _provider.MigrateDataTo330();
    _provider.MigrateDataTo341();
}

void DailyChallengeDataController::HoldToThePresent() {
    if (DataWrapper().HoldToThePresent()) SaveModuleData();
}

// Leaves saving to the caller, so that several months can share one write. Resizing keeps the days
// already stored: a February 2024 record with 28 entries grows to 29, with a 0 at the end.
bool DailyChallengeDataController::FitMonth(DateTime date) {
    MonthsTable& months = Data().Months;
    const size_t days = DaysInMonthOf(date);
    const uint32_t key = DateTimeExtensions::GetMonthUnixDate(date);
    if (const auto found = months.find(key); found != months.end()) {
        if (found->second.Days.size() == days) return false;
        found->second.Days.resize(days, 0);
        return true;
    }
    months.emplace(key, {.Key = key, .Days = std::vector<float>(days, 0)});
    return true;
}

// Returns a reference into the stored table, so what a caller writes through it changes the record
// itself. Even a plain read can cause a save, when the month had to be made or resized.
DailyChallengeMonthDataModel& DailyChallengeDataController::GetProgressForMonth(DateTime date) {
    if (FitMonth(date)) SaveModuleData();
    return Data().Months.at(DateTimeExtensions::GetMonthUnixDate(date));
}

void DailyChallengeDataController::PrepareMonths(const std::vector<DateTime>& months) {
    bool changed = false;
    // The `|=` does not short-circuit, so months after the first changed one are still fitted.
    // Writing `changed || FitMonth(month)` would skip them.
    for (const DateTime month : months) changed |= FitMonth(month);
    if (changed) SaveModuleData();
}

float DailyChallengeDataController::GetProgressForDay(DateTime date) {
    // Days are stored from index 0, so the 1st of the month is entry 0.
    return GetProgressForMonth(date).Days.at(date.Day() - 1);
}

void DailyChallengeDataController::OnLevelStarted(DateTime date) {
    date = date.Date();
    // A future day clears the value rather than leaving the previous level's day open.
    _openDayInPlay = date <= DailyChallengeTimeManager::Today() ? std::optional(date) : std::nullopt;
}

// An empty `_openDayInPlay` differs from every date, so a future day is then dropped. If a level
// of the 10th starts on the 10th and the clock goes back to the 9th, the date matches and its
// report is kept. Progress short of completion may also go down: 0.3 replaces a stored 0.6.
void DailyChallengeDataController::UpdateProgressForDay(DateTime date, float progress) {
    date = date.Date();
    // Held against the day open when the level started, not only against today: a clock or zone moved back past
    // midnight under the level dropped its win while the win screen said the day was solved.
    if (date > DailyChallengeTimeManager::Today() && date != _openDayInPlay) return;
    // The calendar makes every month it shows; a report for another one makes its month rather than failing.
    DailyChallengeMonthDataModel& month = GetProgressForMonth(date);
    float& stored = month.Days.at(date.Day() - 1);
    if (std::abs(1 - stored) <= constants::kEpsilon) return;
    // Clamped before the comparison, so a report of 1.3 is stored as 1 and completes the day.
    progress = std::clamp(progress, 0.0f, 1.0f);
    // A report that changes nothing ends here, without a save or an event.
    if (std::abs(stored - progress) <= constants::kEpsilon) return;
    stored = progress;
    // A day within epsilon of 1 counts as done everywhere else, so it must not hold its month back here either.
    if (IsCompletedProgress(progress) && !month.IsCompletedMonth &&
        std::ranges::all_of(month.Days, [](float day) { return day >= 1 - constants::kEpsilon; })) {
        // While this flag is set, the check above cannot pass again, so the month is announced as
        // completed once. It is set before the event so that listeners already see it in the
        // record.
        month.IsCompletedMonth = true;
        OnCompletedMonth(date);
    }
    // The save comes before the two events below, so their listeners run after the new progress
    // was handed over for writing.
    SaveModuleData();
    OnLevelComplete(date, progress);
    OnProgressChanged(month, date);
}

int DailyChallengeDataController::GetCompletedDaysForMonth(DateTime date) {
    return CompletedDays(Data().Months.at(DateTimeExtensions::GetMonthUnixDate(date)));
}

std::vector<DateTime> DailyChallengeDataController::GetCompletedMonthsDates() {
    std::vector<DateTime> dates;
    for (const auto& [key, month] : Data().Months) {
        if (month.IsCompletedMonth) dates.push_back(DateTimeExtensions::FromUnixTimestamp(key));
    }
    return dates;
}

std::map<DateTime, int> DailyChallengeDataController::GetAllMonthProgress() {
    std::map<DateTime, int> progress;
    for (const auto& [key, month] : Data().Months) {
        const DateTime date = DateTimeExtensions::FromUnixTimestamp(key);
        // A month flagged as completed reports its calendar length without counting, so a
        // completed January gives 31.
        progress[date] = month.IsCompletedMonth ? DaysInMonthOf(date) : CompletedDays(month);
    }
    return progress;
}

int DailyChallengeDataController::GetAvailableDays() {
    const DateTime today = DailyChallengeTimeManager::Today();
    const uint32_t currentKey = DateTimeExtensions::GetMonthUnixDate(today);
    int available = 0;
    for (const auto& [key, month] : Data().Months) {
        if (month.IsCompletedMonth) continue;
        // `last` is an exclusive index, so today itself is included. With today the 10th and three
        // of the first ten days done, the current month adds 7. The `min` keeps the loop inside a
        // record that has fewer entries than today's day number.
        const size_t last = key == currentKey ? std::min<size_t>(today.Day(), month.Days.size()) : month.Days.size();
        for (size_t day = 0; day < last; ++day) available += IsCompletedProgress(month.Days[day]) ? 0 : 1;
    }
    return available;
}

// Counts months whose award was received, so a completed month still waiting for its award is left
// out.
int DailyChallengeDataController::GetCompletedCupsCount() {
    return static_cast<int>(
        std::ranges::count_if(Data().Months, [](const auto& entry) { return entry.second.IsAwardReceived; }));
}

void DailyChallengeDataController::UpdateAwardStateForMonth(DateTime date, bool state) {
    DailyChallengeMonthDataModel& month = Data().Months.at(DateTimeExtensions::GetMonthUnixDate(date));
    month.IsAwardReceived = state;
    // Raised before the save, so a change that a listener makes to the record goes into the same
    // write.
    OnUpdateAwardState(month, date);
    SaveModuleData();
}

const DailyChallengeBackendContentModel* DailyChallengeDataController::GetContentByDate(DateTime date) {
    const auto& cached = CacheManagerDataWrapper().Data().CachedContent;
    const auto found = cached.find(DateTimeExtensions::GetMonthUnixDate(date));
    return found == cached.end() ? nullptr : &found->second;
}

// Goes from the date to its content, then from the content's file id to the file. The cache record
// is asked before the back end's response, and the disk is not checked.
const DailyChallengeBackendFileModel* DailyChallengeDataController::GetFileByDate(DateTime date) {
    const DailyChallengeBackendContentModel* content = GetContentByDate(date);
    if (!content) return nullptr;
    const auto& files = CacheManagerDataWrapper().Data().CachedFiles;
    if (const auto found = files.find(content->FileId); found != files.end()) return &found->second;
    return BackendDataWrapper().Data().Response.FindFile(content->FileId);
}

const DailyChallengeBackendFileModel* DailyChallengeDataController::GetFileByDateWithRepeatableReplacement(
    DateTime date) {
    const DailyChallengeCacheManagerDataModel& cache = CacheManagerDataWrapper().Data();
    const DailyChallengeBackendResponseModel& response = BackendDataWrapper().Data().Response;
    // A file listed in the cache record counts only if the cache manager finds it on disk. Without
    // a cache manager nothing counts as on disk, and the choice falls to the back end's files.
    const auto onDisk = [&](uint32_t fileId) -> const DailyChallengeBackendFileModel* {
        const auto found = cache.CachedFiles.find(fileId);
        if (found == cache.CachedFiles.end()) return nullptr;
        return _cacheManager && _cacheManager->IsFileExists(&found->second) ? &found->second : nullptr;
    };
    const DailyChallengeBackendContentModel* own = GetContentByDate(date);
    if (own) {
        if (const DailyChallengeBackendFileModel* file = onDisk(own->FileId)) return file;
    }
    if (!response.IsRepeatable) return own ? response.FindFile(own->FileId) : nullptr;
    std::vector<uint32_t> candidates;
    for (const auto& [key, content] : cache.CachedContent) {
        if (!IsSameCalendarMonth(key, date)) continue;
        // A pack on disk wins over the date's own pack that is not there: if own file 7 is missing
        // and file 4 from last year's same month is present, 4 is returned. Ids that fail are kept
        // for the last pass below.
        if (const DailyChallengeBackendFileModel* file = onDisk(content.FileId)) return file;
        candidates.push_back(content.FileId);
    }
    if (own) {
        if (const DailyChallengeBackendFileModel* file = response.FindFile(own->FileId)) return file;
    }
    for (const uint32_t fileId : candidates) {
        if (const DailyChallengeBackendFileModel* file = response.FindFile(fileId)) return file;
    }
    return nullptr;
}

void DailyChallengeDataController::SetModuleData(const DailyChallengeModuleDataModel* record) {
    if (!record) return;
    // Fields are copied one by one because assigning the whole record would also overwrite the
    // upgrade flags, and a cleared flag would let an upgrade run again.
    DailyChallengeModuleDataModel& stored = Data();
    stored.InstallDate = record->InstallDate;
    stored.FirstMonthDate = record->FirstMonthDate;
    stored.IsTutorialShown = record->IsTutorialShown;
    stored.Months = record->Months;
    stored.Version = record->Version;
    stored.UpdateFirstMonthDateTime();
    SaveModuleData();
    OnMigrationCompleted();
}

}  // namespace veltrix::daily_challenge
