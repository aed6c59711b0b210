#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "ui/kit/popups/PopupBlock.h"

namespace veltrix::engine {
class Image;
}
namespace veltrix::kit {
struct QuilSliderPopupData;
}
namespace veltrix::ui {
class IWindowsManager;
}

namespace veltrix::tournaments {

class TournamentEvent;
class TournamentsController;
struct NextTimePopupContentSettings;
struct TournamentsNextTimePopupScriptable;
enum class PopupType : int32_t;

/// One showing of a tournament popup made of slider pages; it lives for as long as the popup's actions refer to it.
class TournamentsUiPopupWrapperBase : public Object,
                                      public std::enable_shared_from_this<TournamentsUiPopupWrapperBase> {
public:
    explicit TournamentsUiPopupWrapperBase(TournamentsController& controller);

protected:
    /// The common parts of the popup's data; the close action runs at most once.
    kit::QuilSliderPopupData CreateData(const std::string& screenId, std::string titleKey, std::string nextKey,
                                        std::string doneKey) const;
    bool Open(ui::IWindowsManager* windows, kit::QuilSliderPopupData data);
    void Screen(PopupType screen) const;
    void ScreenAction(PopupType screen, int32_t action) const;
    void RunOnClosed();
    bool IsOnMaintenance() const;

    /// The tournament current at construction, while it still is; null after.
    TournamentEvent* Tournament() const;

    TournamentsController& _controller;
    Ref<TournamentEvent> _tournament;
    /// Kept for the analytics, which may outlive the tournament.
    std::string _tournamentName;
    std::string _placement;
    Action _onClosed;
};

/// The medals won, one card each.
class TournamentsUiPopupWrapperAwards final : public TournamentsUiPopupWrapperBase {
public:
    using TournamentsUiPopupWrapperBase::TournamentsUiPopupWrapperBase;
    bool Show(ui::IWindowsManager* windows, const std::vector<uint32_t>& awardIds, Action onClosed);
};

class TournamentsUiPopupWrapperCalibrationFinished final : public TournamentsUiPopupWrapperBase {
public:
    using TournamentsUiPopupWrapperBase::TournamentsUiPopupWrapperBase;
    bool Show(ui::IWindowsManager* windows, Action onClosed);
};

/// "Next time", or "tournament ended" for a player who never got in.
class TournamentsUiPopupWrapperFinishSimple final : public TournamentsUiPopupWrapperBase {
public:
    using TournamentsUiPopupWrapperBase::TournamentsUiPopupWrapperBase;
    bool Show(ui::IWindowsManager* windows, bool locked, Action onClosed);
    /// The tournament-ended content when locked and the asset has one, else the next-time content.
    static const NextTimePopupContentSettings& ContentFor(const TournamentsNextTimePopupScriptable& asset, bool locked);
    /// For a look at the popup while a tournament runs: its showing and closing then leave that tournament running.
    void KeepTournament() { _endsTournament = false; }

private:
    bool _endsTournament = true;
};

class TournamentsUiPopupWrapperTutorial final : public TournamentsUiPopupWrapperBase {
public:
    using TournamentsUiPopupWrapperBase::TournamentsUiPopupWrapperBase;
    bool Show(ui::IWindowsManager* windows, int32_t firstPage);

private:
    int32_t _pagesCount = 0;
};

struct TournamentsAwardSliderPageData {
    uint32_t AwardId = 0;
};

/// The medal card of the awards popup: a loader until the medal's thumbnail arrives from the awards catalog.
class TournamentsAwardSliderPage final : public kit::PopupBlock {
public:
    static constexpr float kHeight = 200;

    /// The card around the medal: the bundle's frame, and a loader of that colour until the medal arrives.
    static ui::Element Template(SpritePtr frame, Color color);

    void Configure(const std::any& data) override;
    float GetHeight() const override { return kHeight; }

private:
    void OnLoaded(const SpritePtr& sprite);
    void OnFailed();
    void SetLoaderState(bool loading);
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Node> _loader;
    Ref<Node> _starsContainer;
    Ref<engine::Image> _award;
    SpritePtr _sprite;
    bool _isFinalized = false;
};

}  // namespace veltrix::tournaments
