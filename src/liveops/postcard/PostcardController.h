#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events/EventTypeController.h"
#include "liveops/events/EventsController.h"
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
class PostcardController final : public Object, public events::EventTypeControllerBase {
public:
    PostcardController(PostcardControllerInitializationData data, std::string opsRoot);
    ~PostcardController() override;

    /// The last one made.
    static PostcardController* Instance();

    /// Once, before the framework initialises the type.
    void Attach(PostcardSubControllers parts);

    std::string EventTypeName() const override { return std::string(Constants::Common::EventTypeName); }
    uint32_t EventTypeId() const override { return Constants::Common::EventTypeId; }
    std::string Version() const override { return std::string(Constants::Common::Version); }
    std::string ModuleDirectory() const override { return std::string(Constants::Path::ModuleDirectory); }
    events::IEventTypeProviderBanner* ProviderBanner() override { return _parts.banner.get(); }
    events::IEventTypeProviderUi* ProviderUi() override { return _parts.ui.get(); }
    events::IEventTypeProviderLevels* ProviderLevels() override { return _parts.levels.get(); }
    events::IEventTypeProviderEventsStates* ProviderEventsStates() override { return _processor.get(); }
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
    void SetNoAds(bool noAds) { _isNoAds = noAds; }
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

    const PostcardControllerInitializationData& InitializationData() const { return _data; }
    const PostcardSettingsScriptable& Settings() const { return _data.settings; }
    PostcardPromoPopupShowMode PromoPopupShowMode() const { return _data.promoPopupShowMode; }
    platform::IQuilAppController* AppController() const { return _data.appController; }
    ILevelPreviewController* LevelPreviewController() const { return _data.levelPreviewController; }
    bool IsSyncLevelsInProgress() const { return _data.isSyncLevelsInProgress; }
    float PostcardWinDelay() const { return _data.settings.postcardWinDelay; }
    const SpritePtr& AppIconForPopups() const { return _data.settings.appIconForPopups; }
    bool IsAvatars() const { return false; }

    PostcardStorage& Storage() { return *_storage; }
    SubControllerCommonData& CommonData() { return *_commonData; }
    SubControllerProcessor& Processor() { return *_processor; }
    const SubControllerProcessor& Processor() const { return *_processor; }
    events_ui::CommonEventThemesController& Themes() { return *_themes; }
    /// Null until bound.
    IPostcardBanner* Banner() const { return _parts.banner.get(); }
    IPostcardUi* Ui() const { return _parts.ui.get(); }
    IPostcardLevels* Levels() const { return _parts.levels.get(); }
    IPostcardPackages* PackagesBuilder() const { return _parts.packages.get(); }
    SubControllerLocalization* Localization() const { return _parts.localization.get(); }
    PostcardCommonSubControllerSounds* Sounds() const { return _parts.sounds.get(); }
    SubControllerRewarded* Rewarded() const { return _parts.rewarded.get(); }

    // The framework's services, from initialisation on; null before.
    events::SubControllerPackages* Packages() const;
    events::SubControllerAwards* Awards() const;
    events::SubControllerRewards* Rewards() const;
    events::SubControllerClient* Client() const;
    events::SubControllerStartConditions* StartConditionsFactory() const;
    events::IGradualController* GradualController() const;
    events::IModifierController* ModifierController() const;

    /// The live event of that id, or null.
    PostcardEvent* GetEvent(uint32_t eventId) const { return _processor->GetEvent(eventId); }
    /// The live event's own reference, for a call during which the event may leave the list; null when it left.
    std::shared_ptr<PostcardEvent> KeepAlive(const PostcardEvent& event) const;
    /// The live events as they are now, for a walk during which an event may leave the list.
    std::vector<std::shared_ptr<PostcardEvent>> LiveEvents() const { return _processor->Events(); }

protected:
    bool CheckIsEnabled() const override;
    bool OnInitialize() override;

private:
    PostcardControllerInitializationData _data;
    std::unique_ptr<PostcardStorage> _storage;
    std::unique_ptr<SubControllerCommonData> _commonData;
    std::unique_ptr<SubControllerProcessor> _processor;
    std::unique_ptr<events_ui::CommonEventThemesController> _themes;
    PostcardSubControllers _parts;
    bool _isNoAds = false;
};

}  // namespace veltrix::postcard
