#pragma once

#include <memory>
#include <string>
#include <vector>

#include "liveops/events/SubControllerNetwork.h"
#include "liveops/events_ui/core/SubControllerUi.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/popups/PreparationPopups.h"
#include "liveops/preparation/screen/EventPreparationScreenSettings.h"
#include "liveops/preparation/ui/PreparationScreenEvent.h"

namespace veltrix::preparation {

/// The module's screens over the framework's windows: the event screen, loaded from the event's Resources package,
/// and the alerts of an opening that failed.
class PreparationScreens final : public Object, public IPreparationScreens {
public:
    explicit PreparationScreens(EventPreparationController& controller);
    ~PreparationScreens() override;

    bool OpenEventScreen(PreparationEvent& event, const std::string& placement, bool isBackToWinScreen) override;
    bool OpenFinishWinPopup(PreparationEvent& event, Action onClosed) override {
        return _popups->OpenFinishWinPopup(event, std::move(onClosed));
    }
    bool OpenFinishLosePopup(PreparationEvent& event, Action onClosed) override {
        return _popups->OpenFinishLosePopup(event, std::move(onClosed));
    }
    bool OpenPromoPopup(PreparationEvent& event, const std::string& placement, Action onClosed) override {
        return _popups->OpenPromoPopup(event, placement, {}, std::move(onClosed), true);
    }
    PreparationPopups& Popups() { return *_popups; }

    /// The banner's tap once the Resources download ended with `reason`: the screen, or an alert of what went wrong.
    void OpenEventScreenFromBanner(events::PackageCallbackReason reason, uint32_t eventId);

    /// The settings of one opening, null when an asset is missing; the event's themes and sounds are then registered.
    std::optional<EventPreparationScreenSettings> LoadScreen(PreparationEvent& event, const std::string& placement,
                                                             bool isBackToWinScreen);
    bool ShowAlert(events_ui::EventsAlertPopupType type, PreparationEvent* event, const std::string& placement);

    /// The event's colours of the game's win screen; none, and a report, when its Resources theme lacks one.
    std::optional<events::EventWinScreenData> GetWinScreenData(PreparationEvent& event);
    /// The same for the action sheet, for an event whose packages ask for one of its own.
    std::optional<events::EventActionSheetData> GetActionSheetData(PreparationEvent& event);

private:
    /// The Resources theme registered with the event, loaded first when it is not yet.
    bool TryAddThemesSettings(PreparationEvent& event);
    /// Each (key, field) read from the event's Resources theme; none, and a report, when any key is missing.
    template <class Data>
    std::optional<Data> ReadColors(PreparationEvent& event,
                                   std::initializer_list<std::pair<std::string_view, Color Data::*>> keys);

    EventPreparationController& _controller;
    // The screen's view of the event of each opening, dropped when that opening unloads.
    std::vector<std::unique_ptr<PreparationScreenEvent>> _openEvents;
    std::unique_ptr<PreparationScreenModuleData> _moduleData;
    std::unique_ptr<PreparationPopups> _popups = std::make_unique<PreparationPopups>(_controller);
};

}  // namespace veltrix::preparation
