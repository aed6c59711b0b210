#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "ui/framework/windows/UiTemplate.h"

namespace veltrix::kit {
struct QuilPopupData;
}
namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;
class TournamentsMaintenanceController;

/// Opens the popup of one `PopUpType` when it still applies, and marks what the player has now seen.
class PopUpTypeHandlerBase {
public:
    explicit PopUpTypeHandlerBase(TournamentsController& controller);
    virtual ~PopUpTypeHandlerBase() = default;

    /// True when a popup opened.
    virtual bool ProceedPopUp(TournamentEvent& tournament, Action onClose) = 0;

protected:
    void PlayClick() const;

    TournamentsController& _controller;
    int32_t _sortingOrder;
    bool _overrideSorting;
};

class CalibrationFinishedPopUpHandler final : public PopUpTypeHandlerBase {
public:
    using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
    bool ProceedPopUp(TournamentEvent& tournament, Action onClose) override;
};

/// The medals, then the avatars; or the next-time or tournament-ended popup alone.
class EventFinishedPopUpHandler final : public PopUpTypeHandlerBase {
public:
    using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
    bool ProceedPopUp(TournamentEvent& tournament, Action onClose) override;
    /// The player took part recently, or the popup is forced.
    bool NeedShowNextTimePopUp(const TournamentEvent& tournament) const;

private:
    bool ShowRewardsPopup(TournamentEvent& tournament, Action onClose);
    void AfterMedals(const std::vector<uint32_t>& avatars, Action onClose);
};

class PromoPopUpHandler final : public PopUpTypeHandlerBase {
public:
    using PopUpTypeHandlerBase::PopUpTypeHandlerBase;
    bool ProceedPopUp(TournamentEvent& tournament, Action onClose) override;
};

/// The message popups: one title, one text and one or two buttons.
class AlertPopUpHandler final : public PopUpTypeHandlerBase {
public:
    enum class Kind { NoInternet, LeaderboardUpdateFail, SmthWrong };

    AlertPopUpHandler(TournamentsController& controller, Kind kind) : PopUpTypeHandlerBase(controller), _kind(kind) {}
    bool ProceedPopUp(TournamentEvent& tournament, Action onClose) override;

private:
    Kind _kind;
};

class MaintenancePopupHandler final : public PopUpTypeHandlerBase {
public:
    MaintenancePopupHandler(TournamentsController& controller, TournamentsMaintenanceController& maintenance)
        : PopUpTypeHandlerBase(controller), _maintenance(maintenance) {}
    bool ProceedPopUp(TournamentEvent& tournament, Action onClose) override;

private:
    TournamentsMaintenanceController& _maintenance;
};

struct CalibrationFinishedPopUpShowConditions {
    static bool CanShowPopup(TournamentEvent* tournament);
};

struct PromoPopupShowConditions {
    static bool CanShowPopup(TournamentEvent* tournament, const TournamentsController& controller);
};

struct TournamentsPopupHelper {
    /// Non-zero and each once, in the order won.
    static std::vector<uint32_t> GetMedalsIds(const TournamentEvent& tournament);
    static std::vector<uint32_t> GetAvatarsIds(const TournamentEvent& tournament);
    static kit::QuilPopupData CreateMaintenanceSettings(ui::UiTemplate content, int32_t sortingOrder, Action ok,
                                                        Action back);
};

}  // namespace veltrix::tournaments
