#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsController.h"
#include "liveops/events/types/CommonEventTypeController.h"
#include "liveops/events_ui/core/CommonEventThemesController.h"
#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardEvent.h"
#include "liveops/postcard/PostcardSettings.h"
#include "liveops/postcard/PostcardStorage.h"
#include "liveops/postcard/PostcardSubControllers.h"
#include "liveops/postcard/SubControllerCommonData.h"
#include "liveops/postcard/SubControllerProcessor.h"

namespace veltrix::postcard {

/// The controller of event type 107, the postcard event: it owns the module's parts for the whole run, feeds the live
/// events their configuration and exports or imports their state for another device. The module's banner, screens,
/// levels and packages are bound to it with `Attach` before the framework starts it.
struct PostcardControllerTypes {
    using InitializationData = PostcardControllerInitializationData;
    using Storage = PostcardStorage;
    using CommonData = SubControllerCommonData;
    using Processor = SubControllerProcessor;
    using Parts = PostcardSubControllers;
    using Event = PostcardEvent;
    using Themes = events_ui::CommonEventThemesController;
};

class PostcardController final : public events::CommonEventTypeController<PostcardControllerTypes> {
public:
    PostcardController(PostcardControllerInitializationData data, std::string opsRoot);
    ~PostcardController() override;

    /// The last one made.
    static PostcardController* Instance();

    /// Once, before the framework initialises the type.
    void Attach(PostcardSubControllers parts);

    void SetEvents(const std::vector<events::MasterConfigEvent>* events) override;
    /// The live events' ids in order, then the other cached ones.
    std::vector<uint32_t> GetCachedEvents() const override;
    void OnSessionStateChanged(platform::QuilSessionState state) override;

    /// The start conditions of an event of this type.
    std::unique_ptr<events::CommonEventStartConditions> GetConditions(const events::StartConditionsMap& map,
                                                                      uint32_t eventId) const;
    uint8_t GetSegment() const;
    /// Ends a live event for good.
    void TerminateEvent(PostcardEvent& event);
    /// Moves the metadata to the finished list and drops its packages from the cache.
    void TerminateEvent(const PostcardEventMetaData& meta);
    /// The pre-removed events of the last run go to the finished list, with their packages.
    void TerminateEvents();
    /// Reaches the rewarded part at once when it is bound, else when the type initialises.
    void SetNoAds(bool noAds);
    bool IsNoAds() const { return _isNoAds; }
    std::pair<NextLevelRequestStatus, std::vector<events::EventPlayRequest>> GetNextLevels(uint32_t eventId,
                                                                                           uint32_t limit);
    std::pair<NextLevelRequestStatus, std::vector<events::EventPlayRequest>> GetNextLevels(
        const events::EventPlayRequest& finished, uint32_t limit) {
        return GetNextLevels(finished.eventId, limit);
    }

    // Sync with another device.
    std::vector<PostcardCurrentEventSyncData> GetCurrentEventsData();
    std::vector<PostcardEventMetaBase> GetFinishedEventsData() { return _commonData->GetFinishedEventsData(); }
    void ApplyFinishedEventsData(std::vector<PostcardEventMetaBase> finished);
    void ApplyCurrentEventsData(const std::vector<PostcardCurrentEventSyncData>& current, std::string& error);

    PostcardPromoPopupShowMode PromoPopupShowMode() const { return _data.promoPopupShowMode; }
    ILevelPreviewController* LevelPreviewController() const { return _data.levelPreviewController; }
    bool IsSyncLevelsInProgress() const { return _data.isSyncLevelsInProgress; }
    float PostcardWinDelay() const { return _data.settings.postcardWinDelay; }
    const SpritePtr& AppIconForPopups() const { return _data.settings.appIconForPopups; }
    bool IsAvatars() const { return false; }

    /// Null until bound.
    SubControllerLocalization* Localization() const { return _parts.localization.get(); }
    PostcardCommonSubControllerSounds* Sounds() const { return _parts.sounds.get(); }
    SubControllerRewarded* Rewarded() const { return _parts.rewarded.get(); }
    PostcardFeatureWinScreenWidgets* WinScreenWidgets() const { return _parts.winScreenWidgets.get(); }

protected:
    bool CheckIsEnabled() const override;
    bool OnInitialize() override;

private:
    bool _isNoAds = false;
};

}  // namespace veltrix::postcard
