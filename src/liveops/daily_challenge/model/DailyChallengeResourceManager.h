#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"
#include "liveops/daily_challenge/model/DailyChallengeAnalytics.h"
#include "liveops/daily_challenge/model/DailyChallengeBackendApi.h"
#include "ui/kit/popups/text/QuilPopupData.h"

namespace veltrix::platform {
enum class QuilSessionState : int32_t;
}

namespace veltrix::daily_challenge {

class DailyChallengeCacheManager;
class DailyChallengeController;
class DailyChallengeDataController;
class IDailyChallengeAppStateSender;
struct DailyChallengeLocalContentSettings;

/// Where a download failed; reports carry it, the popup choice does not depend on it.
enum class ContentUpdateStep : int32_t { Start, Content, Package };

/// A popup of the UI kit with the reason it stands for. Its buttons have no action: the screens attach theirs.
struct DailyChallengeQuilPopupData : kit::QuilPopupData {
    DailyChallengeQuilPopupData(std::string title, std::string text, std::string screen,
                                kit::QuilPopupButtonData button1, std::optional<kit::QuilPopupButtonData> button2,
                                PopupReason reason)
        : kit::QuilPopupData{.titleKey = std::move(title),
                             .textKey = std::move(text),
                             .screenId = std::move(screen),
                             .button1Data = std::move(button1),
                             .button2Data = std::move(button2)},
          Reason(reason) {}

    PopupReason Reason = PopupReason::no_content;
};

struct DailyChallengeQuilPopupDataProvider {
    static DailyChallengeQuilPopupData GetSmthWrongPopupData();
    static DailyChallengeQuilPopupData GetNoInternetPopupData();
    static DailyChallengeQuilPopupData GetTimeErrorPopupData();
};

/// Keeps the content current: one catalogue request at a time, the month packs that are missing or outdated, the
/// shipped packs when the network cannot supply them, and a popup for every failure.
class DailyChallengeResourceManager final : public Object {
public:
    DailyChallengeResourceManager(const DailyChallengeSettings& settings, DailyChallengeDataController& dataController,
                                  DailyChallengeCacheManager& cacheManager,
                                  IDailyChallengeAppStateSender* appStateSender, DailyChallengeBackendApi& backendApi,
                                  platform::IQuilAppController& appController, DailyChallengeController& controller);

    void Initialize();
    /// Asks for the catalogue of the month window unless a request is running.
    void DownloadContent();
    void ForceUpdateContentForMonth(DateTime date);
    DailyChallengeQuilPopupData DefineErrorPopupData() const;
    void OnFileInvalidated();

    const std::optional<DailyChallengeQuilPopupData>& LastErrorPopupData() const { return _lastErrorPopupData; }
    const FallbackPtr& LastErrorFallbackData() const { return _lastErrorFallbackData; }
    bool IsDownloadingContent() const { return _downloadingContent; }

    static void SendDownloadPackFinishEvent(uint32_t id, bool success, std::string_view error) {
        DailyChallengeAnalytics::DailyChallengeDownloadPackFinish(id, success, error);
    }
    /// Whether the content's calendar month lies in the window's months, years aside.
    static bool IsBetweenDatesRepeatable(DateTime from, DateTime to, DateTime contentDate);
    /// The first month to the current one, and from the 20th on the next one too, as month dates.
    std::pair<DateTime, DateTime> GetDatesForContentPacks();

    /// The cached content that the shipped catalogue would still add.
    std::vector<DailyChallengeBackendContentModel> SelectLocalContentToLoad(DailyChallengeBackendResponseModel& local);

    Event<const DailyChallengeBackendFileModel&, bool, bool> OnKvrDownloaded;
    Event<> OnContentUpdated;
    Event<const DailyChallengeQuilPopupData&, const FallbackPtr&> OnDownloadError;
    Event<const DailyChallengeQuilPopupData&, const FallbackPtr&> OnDownloadAttemptError;

private:
    void StartRoutine();
    Routine InitialDownloadContentRoutine();
    Routine LoadLocalContent();
    Routine LoadLocalPacks(std::shared_ptr<DailyChallengeBackendResponseModel> local,
                           std::vector<DailyChallengeBackendContentModel> selection);
    void OnSessionStateChanged(platform::QuilSessionState state);

    void OnContentSequenceDownloaded(const std::shared_ptr<DailyChallengeBackendResponseModel>& response,
                                     uint32_t serverTime, const std::string& etag);
    void OnContentSequenceDownloadedFailed(const FallbackPtr& fallback);
    void OnContentSequenceDownloadedFailedAttempt(const FallbackPtr& fallback);
    void SortContent();
    void CacheContent(const DailyChallengeBackendResponseModel& response);
    void RemovedUnusedFiles();
    void DownloadKvrPacks(const DailyChallengeBackendResponseModel& response);
    using PackDone = Callback<const DailyChallengeBackendFileModel&>;
    using PackFailed = Callback<const DailyChallengeBackendFileModel&, const FallbackPtr&, bool>;
    /// From one delivery network at a time, in the catalogue's order: the next one only when this one failed. Asking
    /// all of them at once fetched every pack twice and showed a failure popup beside the pack that had arrived.
    void DownloadPack(const DailyChallengeBackendFileModel& file, PackDone onSuccess, PackFailed onFailure,
                      size_t cdnIndex = 0);
    void OnFallback(const FallbackPtr& fallback, ContentUpdateStep step, bool isAttempt);
    bool CheckForServerTimeError() const;

    bool _isLocalContentLoading = false;
    bool _downloadingContent = false;
    /// The packs on their way: a routine run meanwhile leaves them to the download under way, which would otherwise
    /// report a failure of its own beside the pack that arrives.
    std::set<uint32_t> _packsDownloading;
    const DailyChallengeSettings& _settings;
    DailyChallengeDataController& _dataController;
    DailyChallengeCacheManager& _cacheManager;
    /// Kept; not used here.
    [[maybe_unused]] IDailyChallengeAppStateSender* _appStateSender;
    DailyChallengeBackendApi& _backendApi;
    platform::IQuilAppController& _appController;
    DailyChallengeController& _controller;
    std::optional<DailyChallengeQuilPopupData> _lastErrorPopupData;
    FallbackPtr _lastErrorFallbackData;
};

}  // namespace veltrix::daily_challenge
