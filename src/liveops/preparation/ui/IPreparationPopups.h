#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace veltrix::ui {
class IWindowController;
}

namespace veltrix::preparation {

class PreparationEvent;
struct EventPreparationData;

/// The event's popups that the banner and the screens open. Their own folder builds them and binds them to the
/// screens; until then none opens and each caller goes on as it would after a popup that did not open.
class IPreparationPopups {
public:
    virtual ~IPreparationPopups() = default;

    virtual bool OpenFinishWinPopup(PreparationEvent& event, Action onClosed) = 0;
    virtual bool OpenFinishLosePopup(PreparationEvent& event, Action onClosed) = 0;
    /// The promo that opened, or null.
    virtual ui::IWindowController* OpenPromoPopup(PreparationEvent& event, const std::string& placement,
                                                  Action onClosed) = 0;
    /// With the pages of the event's levels mode.
    virtual bool OpenTutorialPopup(PreparationEvent& event) = 0;
    virtual bool OpenTutorialPopup(PreparationEvent& event, std::vector<ui::Element> pages, int32_t startIndex,
                                   Action onClosed) = 0;
    /// The win popup alone with the caller's block: it loads, registers and tells nothing.
    virtual bool OpenFinishWinPopup(PreparationEvent& event, ui::Element content, const std::string& placement,
                                    Action onButtonPressed, Action onClosed) = 0;
    /// The gradual launch's locked popup, which tells what still unlocks the event; false when it did not open.
    virtual bool TryOpenGradualLaunchLockedPopup(PreparationEvent& event, const EventPreparationData& data,
                                                 const std::string& placement) = 0;
};

}  // namespace veltrix::preparation
