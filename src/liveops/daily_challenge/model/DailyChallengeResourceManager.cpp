/*
 * Keeps the month packs on disk in step with the catalogue. A run first loads the packs shipped
 * with the app, then requests the catalogue, notes which file serves each month, deletes files no
 * longer needed and fetches the packs that are missing or outdated. `_downloadingContent` lets one
 * catalogue request or forced pack run at a time, while `_packsDownloading` holds the ids of the
 * packs being fetched in the background. Failures are turned into popup data, remembered, and
 * raised as events.
 */
#include "liveops/daily_challenge/model/DailyChallengeResourceManager.h"

#include <algorithm>

#include "core/app/ApplicationUtils.h"
#include "core/runtime/RoutineManager.h"
#include "engine/base/Enum.h"
#include "engine/scene/Application.h"
#include "liveops/daily_challenge/model/Constants.h"
#include "liveops/daily_challenge/model/DailyChallengeCacheManager.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/model/DailyChallengeDataController.h"
#include "liveops/daily_challenge/model/DailyChallengeSettings.h"
#include "liveops/daily_challenge/model/DateTimeExtensions.h"
#include "net/client/KNetworkResults.h"
#include "platform/app/IQuilAppController.h"

namespace veltrix::daily_challenge {

namespace {

// From this day of the month on, the requested range reaches into the next month, so that its pack
// can arrive before the month begins.
constexpr int kNextMonthFromDay = 20;

}  // namespace

// The only one of the three popups with a second button.
DailyChallengeQuilPopupData DailyChallengeQuilPopupDataProvider::GetSmthWrongPopupData() {
    return {std::string(constants::kSmthWrongPopupTitle),
            std::string(constants::kSmthWrongPopupText),
            std::string(DailyChallengeAnalytics::kDownloadErrorPopupId),
            {std::string(constants::kPopupButtonOk), {}},
            kit::QuilPopupButtonData{std::string(constants::kSmthWrongPopupButton), {}},
            PopupReason::no_content};
}

DailyChallengeQuilPopupData DailyChallengeQuilPopupDataProvider::GetNoInternetPopupData() {
    return {std::string(constants::kNoInternetPopupTitle),
            std::string(constants::kNoInternetPopupText),
            std::string(DailyChallengeAnalytics::kNoInternetPopupId),
            {std::string(constants::kPopupButtonOk), {}},
            std::nullopt,
            PopupReason::no_internet};
}

DailyChallengeQuilPopupData DailyChallengeQuilPopupDataProvider::GetTimeErrorPopupData() {
    return {std::string(constants::kDatePopupTitle),
            std::string(constants::kDatePopupText),
            std::string(DailyChallengeAnalytics::kWrongTimePopupId),
            {std::string(constants::kPopupButtonOk), {}},
            std::nullopt,
            PopupReason::incorrect_date};
}

DailyChallengeResourceManager::DailyChallengeResourceManager(const DailyChallengeSettings& settings,
                                                             DailyChallengeDataController& dataController,
                                                             DailyChallengeCacheManager& cacheManager,
                                                             IDailyChallengeAppStateSender* appStateSender,
                                                             DailyChallengeBackendApi& backendApi,
                                                             platform::IQuilAppController& appController,
                                                             DailyChallengeController& controller)
    : _settings(settings),
      _dataController(dataController),
      _cacheManager(cacheManager),
      _appStateSender(appStateSender),
      _backendApi(backendApi),
      _appController(appController),
      _controller(controller) {}

void DailyChallengeResourceManager::Initialize() {
    _appController.SessionStateChanged.Subscribe(this, &DailyChallengeResourceManager::OnSessionStateChanged);
    _controller.OnDateChanged.Subscribe(this, &DailyChallengeResourceManager::StartRoutine);
    // The first run does not wait for a session or date event.
    StartRoutine();
}

void DailyChallengeResourceManager::OnSessionStateChanged(platform::QuilSessionState state) {
    if (state == platform::QuilSessionState::started) StartRoutine();
}

void DailyChallengeResourceManager::OnFileInvalidated() {
    // The flag stays set after a load, so without this reset the shipped packs would not be looked
    // at again. If a download is running, the routine below ends early, but the cleared flag lets
    // a later run do the loading.
    _isLocalContentLoading = false;
    StartRoutine();
}

void DailyChallengeResourceManager::StartRoutine() {
    core::RoutineManager::StartCor(InitialDownloadContentRoutine());
}

Routine DailyChallengeResourceManager::InitialDownloadContentRoutine() {
    co_await NextFrame();
    if (_downloadingContent) co_return;
    // Awaited so that the shipped packs are already in the cache tables when the catalogue
    // arrives; the download step can then skip those that are recent enough. `DownloadContent`
    // tests the flag once more, because another run may have begun a request during this wait.
    co_await LoadLocalContent();
    DownloadContent();
}

Routine DailyChallengeResourceManager::LoadLocalContent() {
    if (_isLocalContentLoading) co_return;
    // Set before the first wait and not cleared at the end, nor by the early returns below:
    // shipped content is handled once, until `OnFileInvalidated` asks for it again.
    _isLocalContentLoading = true;
    const std::shared_ptr<DailyChallengeLocalContentSettings> settings =
        _settings.UseCustomKvr ? nullptr : _settings.LocalContentSettings();
    if (!settings) co_return;
    // A copy of its own, because the selection step fills its lookup tables; shared ownership
    // keeps it alive while the packs load.
    auto local = std::make_shared<DailyChallengeBackendResponseModel>(settings->Response());
    if (local->Content.empty()) co_return;
    std::vector<DailyChallengeBackendContentModel> selection = SelectLocalContentToLoad(*local);
    if (selection.empty()) co_return;
    DailyChallengeBackendDataModel& backend = _dataController.BackendDataWrapper().Data();
    // With no catalogue stored yet, only the repeat flag is taken from the shipped one. Its months
    // and files stay out of the stored catalogue and reach the cache tables alone, through
    // `LoadLocalPacks`.
    if (backend.Response.Content.empty()) {
        backend.Response = {.IsRepeatable = local->IsRepeatable};
        backend.Response.PrepareDictionary();
        _dataController.SaveBackendData();
    }
    co_await LoadLocalPacks(std::move(local), std::move(selection));
}

std::vector<DailyChallengeBackendContentModel> DailyChallengeResourceManager::SelectLocalContentToLoad(
    DailyChallengeBackendResponseModel& local) {
    // Needed by `LoadLocalPacks`, which looks up each selected month's file in the same object
    // afterwards.
    local.PrepareDictionary();
    const auto [fromDate, toDate] = GetDatesForContentPacks();
    const uint32_t from = DateTimeExtensions::ToUnixTimestamp(fromDate);
    const uint32_t to = DateTimeExtensions::ToUnixTimestamp(toDate);
    const DailyChallengeCacheManagerDataModel& cache = _dataController.CacheManagerDataWrapper().Data();
    std::vector<DailyChallengeBackendContentModel> selection;
    for (const DailyChallengeBackendContentModel& content : local.Content) {
        if (!Validator::IsValidContent(&content)) continue;
        // The range applies only to content that does not repeat, since a repeatable month may
        // serve another year. With a range from 1 January to 10 May, the entry of 1 May is taken
        // and that of 1 June is left out.
        if (!local.IsRepeatable && (content.Date < from || content.Date > to)) continue;
        const auto cached = cache.CachedContent.find(content.Date);
        // A month that is unknown or older in the cache is taken at once: cached 100 against
        // shipped 150 selects it. Cached 200 against shipped 150 goes on to the file check below.
        if (cached == cache.CachedContent.end() || cached->second.UpdatedAt < content.UpdatedAt) {
            selection.push_back(content);
            continue;
        }
        // A newer pack that replaced the shipped one serves the month as long as it is on disk; restoring the
        // shipped entry would take the month back to its older levels.
        const auto file = cache.CachedFiles.find(cached->second.FileId);
        if (file == cache.CachedFiles.end() || !_cacheManager.IsFileExists(&file->second)) {
            selection.push_back(content);
        }
    }
    return selection;
}

// Loads the packs one after another. Both arguments are taken by value because the routine is
// suspended between packs and must not depend on the caller's variables.
Routine DailyChallengeResourceManager::LoadLocalPacks(std::shared_ptr<DailyChallengeBackendResponseModel> local,
                                                      std::vector<DailyChallengeBackendContentModel> selection) {
    const std::string folder = DailyChallengeLocalPath::GetStreamingAssetsContentPath(
        DailyChallengeBackendPlatform::android, _settings.LocalContentSettings()->Subfolder);
    for (const DailyChallengeBackendContentModel& content : selection) {
        const DailyChallengeBackendFileModel* file = local->FindFile(content.FileId);
        if (!file) continue;
        const std::string path = folder + "/" + std::to_string(content.FileId);
        // Shared between this routine and the two callbacks, so that both values stay valid
        // whichever of them lasts longer.
        auto bytes = std::make_shared<std::optional<Bytes>>();
        auto done = std::make_shared<bool>(false);
        _backendApi.RequestLocalResource(path,
                                         {this,
                                          [bytes, done](const net::KNetworkRequestSucceedResult& result) {
                                              *bytes = result.downloadHandler->Take();
                                              *done = true;
                                          }},
                                         {this, [done](const net::KNetworkRequestFailedResult&) { *done = true; }});
        // Both callbacks set the flag; if the failure did not, a missing pack would hold up the
        // routine for good. After a failure `bytes` is still without a value, which the next check
        // picks up.
        co_await WaitUntil([done] { return *done; });
        // A failed request and an empty body are treated alike: the error is reported and the
        // remaining packs still get their turn.
        if (!*bytes || (*bytes)->empty()) {
            DailyChallengeAnalytics::DailyChallengeError(ErrorCode::RequestFailed, "path=" + path,
                                                         ErrorType::dc_content_local);
            continue;
        }
        // The month is recorded only after its pack was saved; otherwise the cache would name a
        // pack that is not on disk.
        if (_cacheManager.SaveFile(**bytes, *file)) _cacheManager.AddContentToCached(content);
    }
}

std::pair<DateTime, DateTime> DailyChallengeResourceManager::GetDatesForContentPacks() {
    // The stored first date may lie inside its month. Used as it is, a 14 February would shut out
    // the content keyed 1 February, hence the step to the month's date.
    const DateTime from = DateTimeExtensions::GetMonthDate(_dataController.Data().FirstMonthDateTime());
    const DateTime today = DailyChallengeTimeManager::Today();
    // On 19 March the range ends that day and April is left out. On 20 March it ends on 20 April,
    // which takes in the month keyed 1 April.
    const DateTime to = today.Day() >= kNextMonthFromDay ? today.AddMonths(1) : today;
    return {from, to};
}

void DailyChallengeResourceManager::DownloadContent() {
    if (_downloadingContent) return;
    // Set before the request goes out, so that a start arriving in the meantime is turned away.
    // Each of the three callbacks clears it.
    _downloadingContent = true;
    const auto [from, to] = GetDatesForContentPacks();
    // The stored tag goes along with the request; an answer without a catalogue then leaves the
    // stored one in use.
    _backendApi.RequestContent(_settings.Url, _dataController.BackendDataWrapper().Data().ResponseEtag,
                               Application::Version(), DateTimeExtensions::ToUnixTimestamp(from),
                               DateTimeExtensions::ToUnixTimestamp(to),
                               {this, &DailyChallengeResourceManager::OnContentSequenceDownloadedFailed},
                               {this, &DailyChallengeResourceManager::OnContentSequenceDownloadedFailedAttempt},
                               {this, &DailyChallengeResourceManager::OnContentSequenceDownloaded});
}

// Takes in an answer, in a fixed order: the catalogue is stored first, since the later steps read
// it from there; months are assigned to files before unused files are removed, since the removal
// asks which files serve a month; and the flag is cleared before the event, so that a listener can
// already force a month's pack.
void DailyChallengeResourceManager::OnContentSequenceDownloaded(
    const std::shared_ptr<DailyChallengeBackendResponseModel>& response, uint32_t serverTime, const std::string& etag) {
    DailyChallengeBackendDataModel& backend = _dataController.BackendDataWrapper().Data();
    if (response) {
        backend.Response = *response;
        backend.ResponseEtag = etag;
    }
    // Kept even when no new catalogue came, because the check for a wrong device date compares
    // against the latest known server time.
    backend.ServerTime = serverTime;
    _dataController.SaveBackendData();
    _dataController.SaveModuleData();
    SortContent();
    CacheContent(backend.Response);
    RemovedUnusedFiles();
    _downloadingContent = false;
    OnContentUpdated.Raise();
    DownloadKvrPacks(_dataController.BackendDataWrapper().Data().Response);
}

// Differs from the attempt handler below only in the event that `OnFallback` raises: this one ends
// in `OnDownloadError`, the other in `OnDownloadAttemptError`.
void DailyChallengeResourceManager::OnContentSequenceDownloadedFailed(const FallbackPtr& fallback) {
    _downloadingContent = false;
    OnFallback(fallback, ContentUpdateStep::Content, false);
}

void DailyChallengeResourceManager::OnContentSequenceDownloadedFailedAttempt(const FallbackPtr& fallback) {
    _downloadingContent = false;
    OnFallback(fallback, ContentUpdateStep::Content, true);
}

// Orders the months newest first and then brings the current one to the front. Entries of the same
// month keep their relative order, as the sort is stable.
void DailyChallengeResourceManager::SortContent() {
    DailyChallengeBackendResponseModel& response = _dataController.BackendDataWrapper().Data().Response;
    if (response.Content.empty()) return;
    std::ranges::stable_sort(response.Content, [](const auto& a, const auto& b) { return a.CompareTo(&b) < 0; });
    const uint32_t current = DateTimeExtensions::GetMonthUnixDate(DailyChallengeTimeManager::Today());
    if (!response.FindContent(current)) return;
    const auto found = std::ranges::find(response.Content, current, &DailyChallengeBackendContentModel::Date);
    if (found != response.Content.end() && found != response.Content.begin()) {
        // A swap, not a rotation: June, May, April, March with April current becomes April, May,
        // June, March. Code that reads the list must not count on a strict newest-first order.
        std::iter_swap(found, response.Content.begin());
    }
}

// Decides for each month of the catalogue whether its new entry takes over now, waits for its
// pack, or is passed over. Take a month served by file 7, updated at 100, and an incoming entry
// with file 9, updated at 200: it takes over now if file 7 is gone from disk or file 9 is already
// there in the listed version; otherwise it waits.
void DailyChallengeResourceManager::CacheContent(const DailyChallengeBackendResponseModel& response) {
    DailyChallengeCacheManagerDataModel& cache = _dataController.CacheManagerDataWrapper().Data();
    for (const DailyChallengeBackendContentModel& content : response.Content) {
        const auto cached = cache.CachedContent.find(content.Date);
        if (cached == cache.CachedContent.end()) {
            // An unknown month is recorded although its pack may not be on disk yet;
            // `DownloadKvrPacks` walks this table and fetches what is missing.
            _cacheManager.AddContentToCached(content);
            continue;
        }
        // An entry with the same or an older time changes nothing, so receiving the same catalogue
        // twice is harmless here.
        if (cached->second.UpdatedAt >= content.UpdatedAt) continue;
        const auto old = cache.CachedFiles.find(cached->second.FileId);
        const DailyChallengeBackendFileModel* incoming = response.FindFile(content.FileId);
        if (old == cache.CachedFiles.end() || !_cacheManager.IsFileExists(&old->second)) {
            // Without its old pack the month has nothing to lose by switching at once.
            _cacheManager.AddContentToCached(content);
        } else if (!incoming) {
            // The catalogue lists no file for the new entry, so there would be nothing to fetch;
            // the month stays with the pack it has.
            continue;
        } else if (old->second.FileId == incoming->FileId) {
            // The id is unchanged, so there is no second pack to wait for and the entry can be
            // replaced directly.
            _cacheManager.AddContentToCached(content);
        } else if (const auto same = cache.CachedFiles.find(content.FileId);
                   same != cache.CachedFiles.end() && same->second.UpdatedAt == incoming->UpdatedAt &&
                   _cacheManager.IsFileExists(&same->second)) {
            _cacheManager.AddContentToCached(content);
        } else {
            // The old pack keeps serving the month until the new one has come.
            _cacheManager.AddContentToUpdate(content);
        }
    }
}

// A file goes only if no cached month uses it and the catalogue does not list it. File 7, dropped
// from the catalogue but still serving March, stays until March moves to another file.
void DailyChallengeResourceManager::RemovedUnusedFiles() {
    DailyChallengeCacheManagerDataModel& cache = _dataController.CacheManagerDataWrapper().Data();
    const DailyChallengeBackendResponseModel& response = _dataController.BackendDataWrapper().Data().Response;
    // Copies are gathered first and deleted afterwards, so that the deletions cannot disturb the
    // table while it is being walked.
    std::vector<DailyChallengeBackendFileModel> unused;
    for (const auto& [id, file] : cache.CachedFiles) {
        const bool isServing =
            std::ranges::any_of(cache.CachedContent, [id](const auto& entry) { return entry.second.FileId == id; });
        const bool isListed =
            std::ranges::any_of(response.Files, [id](const auto& listed) { return listed.FileId == id; });
        if (!isServing && !isListed) unused.push_back(file);
    }
    for (const DailyChallengeBackendFileModel& file : unused) {
        _cacheManager.DeleteFile(file);
        _cacheManager.DeleteFileData(file);
    }
}

void DailyChallengeResourceManager::DownloadKvrPacks(const DailyChallengeBackendResponseModel& response) {
    // Without a delivery network there is no address to build, and without months there is nothing
    // to compare.
    if (_settings.UseCustomKvr || response.Content.empty() || response.Cdn.empty()) return;
    const DailyChallengeCacheManagerDataModel& cache = _dataController.CacheManagerDataWrapper().Data();
    std::vector<DailyChallengeBackendFileModel> toFetch;
    const auto collect = [&](const OrderedMap<uint32_t, DailyChallengeBackendContentModel>& table) {
        for (const auto& [key, content] : table) {
            const DailyChallengeBackendFileModel* file = response.FindFile(content.FileId);
            // Several months, or both tables, may name the same file; it is queued once. A month
            // whose file the catalogue does not list is skipped.
            if (!file || std::ranges::any_of(toFetch, [&](const auto& f) { return f.FileId == file->FileId; })) {
                continue;
            }
            FileCheckFailReason reason = FileCheckFailReason::None;
            if (_cacheManager.IsSameOrNewerFileExists(file, reason)) continue;
            // Only a pack that failed its checksum is deleted before the download. With any other
            // reason, whatever is on disk stays in place while the new pack is on its way.
            if (reason == FileCheckFailReason::Crc) _cacheManager.DeleteFile(*file);
            toFetch.push_back(*file);
        }
    };
    // Packs of months in service are queued ahead of those that merely wait to replace a working
    // pack.
    collect(cache.CachedContent);
    collect(cache.CachedContentToUpdate);
    for (const DailyChallengeBackendFileModel& file : toFetch) {
        // `insert` reports false for an id already under way, so a second catalogue answer does
        // not start the same pack again.
        if (!_packsDownloading.insert(file.FileId).second) continue;
        DownloadPack(
            file,
            {this,
             [this](const DailyChallengeBackendFileModel& saved) {
                 _packsDownloading.erase(saved.FileId);
                 // Applied before the event, so that listeners run after the waiting months have
                 // been dealt with.
                 _cacheManager.ApplyUpdates(saved);
                 OnKvrDownloaded.Raise(saved, true, false);
             }},
            {this, [this](const DailyChallengeBackendFileModel& failed, const FallbackPtr& fallback, bool isAttempt) {
                 // After a failed attempt the pack is still under way and keeps its id; only the
                 // final failure frees it for a later run.
                 if (!isAttempt) _packsDownloading.erase(failed.FileId);
                 OnFallback(fallback, ContentUpdateStep::Package, false);
                 OnKvrDownloaded.Raise(failed, false, isAttempt);
             }});
    }
}

// Tries the delivery networks in list order, one call per network. With two networks, the final
// failure of the first starts a call with index 1 and is not passed to `onFailure` a second time;
// the final failure of the second is passed on with `isAttempt` false, which ends the download for
// the caller.
void DailyChallengeResourceManager::DownloadPack(const DailyChallengeBackendFileModel& file, PackDone onSuccess,
                                                 PackFailed onFailure, size_t cdnIndex) {
    const std::vector<std::string>& cdns = _dataController.BackendDataWrapper().Data().Response.Cdn;
    if (cdnIndex >= cdns.size()) return;
    const bool isLast = cdnIndex + 1 == cdns.size();
    const std::string address = JoinAddress(cdns[cdnIndex], file.Url);
    DailyChallengeAnalytics::DailyChallengeDownloadPackStart(file.FileId);
    // The failure of a network with another one behind it counts as an attempt, and hands over to the next.
    const auto next = [this, file, onSuccess, onFailure, cdnIndex, isLast] {
        if (!isLast) DownloadPack(file, onSuccess, onFailure, cdnIndex + 1);
    };
    const auto failed = [file, address, onFailure, next, isLast](bool isAttempt) {
        return [file, address, onFailure, next, isLast, isAttempt](const net::KNetworkRequestFailedResult& result) {
            // One maker serves both failure callbacks; `isAttempt` is fixed when the callback is
            // made, further down.
            const std::string error = EnumName(result.reason);
            // Negative response codes are stored as 0: -1 becomes 0, while 404 stays 404.
            auto server = std::make_shared<ServerFallbackData>(
                address, static_cast<int32_t>(std::max<int64_t>(result.responseCode, 0)), error);
            auto package = std::make_shared<PackageFallbackData>();
            package->InternalFallBackData = server;
            package->FileId = file.FileId;
            // The final failure of an earlier network was reported as its attempt already.
            if (isAttempt || isLast) onFailure(file, package, isAttempt);
            DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(file.FileId, false, error);
            // A failed attempt does not hand over; only the final failure moves to the next
            // network.
            if (!isAttempt) next();
        };
    };
    _backendApi.RequestResource(
        address, Application::Version(),
        {this,
         [this, file, onSuccess, onFailure, next, isLast](const net::KNetworkRequestSucceedResult& result) {
             DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(file.FileId, true, "");
             const Bytes bytes = result.downloadHandler->Take();
             // A pack that arrived but could not be saved counts as a failure of this network. It
             // is reported as an attempt while another network remains and as final on the last
             // one, where `next` does nothing.
             if (_cacheManager.SaveFile(bytes, file)) return onSuccess(file);
             onFailure(file, std::make_shared<StorageFallbackData>(0, 0), !isLast);
             next();
         }},
        {this, failed(false)}, {this, failed(true)}, isLast);
}

// Fetches one month's pack on demand. It shares `_downloadingContent` with the catalogue request,
// so the two exclude each other, and its callbacks only clear that flag: neither a popup nor an
// event comes from here.
void DailyChallengeResourceManager::ForceUpdateContentForMonth(DateTime date) {
    if (_downloadingContent || _settings.UseCustomKvr || !core::ApplicationUtils::IsInternetConnection()) return;
    const DailyChallengeBackendResponseModel& response = _dataController.BackendDataWrapper().Data().Response;
    // `DownloadPack` calls neither callback when there is no network to try, so without this check
    // the flag set below would never be cleared.
    if (response.Content.empty() || response.Cdn.empty()) return;
    const DailyChallengeBackendFileModel* file = _dataController.GetFileByDate(date);
    if (!file) return;
    _downloadingContent = true;
    DownloadPack(*file, {this, [this](const DailyChallengeBackendFileModel&) { _downloadingContent = false; }},
                 {this, [this](const DailyChallengeBackendFileModel&, const FallbackPtr&, bool) {
                      _downloadingContent = false;
                  }});
}

void DailyChallengeResourceManager::OnFallback(const FallbackPtr& fallback, ContentUpdateStep, bool isAttempt) {
    // A null fallback yields a null cast and is treated as not being a network failure.
    const bool isNetwork = dynamic_cast<const NetworkFallbackData*>(fallback.get()) != nullptr;
    DailyChallengeQuilPopupData popup = DefineErrorPopupData();
    if (isNetwork) {
        // For a network failure only the connection decides; the device date is left out of the
        // choice.
        popup = core::ApplicationUtils::IsInternetConnection()
                    ? DailyChallengeQuilPopupDataProvider::GetSmthWrongPopupData()
                    : DailyChallengeQuilPopupDataProvider::GetNoInternetPopupData();
    }
    // Remembered before the event is raised, so that a listener asking for the last error gets
    // this one.
    _lastErrorPopupData = popup;
    _lastErrorFallbackData = fallback;
    (isAttempt ? OnDownloadAttemptError : OnDownloadError).Raise(popup, fallback);
}

DailyChallengeQuilPopupData DailyChallengeResourceManager::DefineErrorPopupData() const {
    // The connection is checked before the date because the server time is a stored one. Offline
    // on 2 April with a time from 31 March, the date check would blame a clock that is right.
    if (!core::ApplicationUtils::IsInternetConnection())
        return DailyChallengeQuilPopupDataProvider::GetNoInternetPopupData();
    if (CheckForServerTimeError()) return DailyChallengeQuilPopupDataProvider::GetTimeErrorPopupData();
    return DailyChallengeQuilPopupDataProvider::GetSmthWrongPopupData();
}

bool DailyChallengeResourceManager::CheckForServerTimeError() const {
    const uint32_t serverTime = _dataController.BackendDataWrapper().Data().ServerTime;
    // No server time is known yet, so the date cannot be judged.
    if (serverTime == 0) return false;
    // Brought to local time first: 31 March 23:00 UTC is already 1 April two hours further east,
    // and agrees with a device showing April.
    const DateTime server = DateTime::FromUnixSeconds(serverTime).ToLocalTime();
    const DateTime today = DailyChallengeTimeManager::Today();
    // Only month and year count. A server time of 1 April passes on 28 April, while 30 April
    // against 1 May is reported as an error, although one day apart.
    return server.Month() != today.Month() || server.Year() != today.Year();
}

// Tests the calendar month alone, since repeatable content may carry another year: with a range
// from March to June of one year, any May is inside and any July is outside.
bool DailyChallengeResourceManager::IsBetweenDatesRepeatable(DateTime from, DateTime to, DateTime contentDate) {
    const int month = contentDate.Month();
    if (to.Year() <= from.Year()) return from.Month() <= month && month <= to.Month();
    // For a range running into the next year, such as November to February, December passes the
    // first test and January the second, while June fails all three. The last test covers a range
    // that closes the circle: from March to the following February, 2 >= 3 - 1 holds and every
    // month is inside.
    return month >= from.Month() || month <= to.Month() || to.Month() >= from.Month() - 1;
}

}  // namespace veltrix::daily_challenge
