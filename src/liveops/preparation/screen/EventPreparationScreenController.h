/*
 * Declares the event screen's window and the strategies that carry out one opening of it. The
 * window owns the settings and the current strategy, while the strategy owns the replay and points
 * back to the window, its view and its settings. The base strategy fixes the order of the steps on
 * show and subscribe, and the derived ones decide on badge, wallet and replay. Open must come
 * before the strategy has anything to do; the window's calls are ignored until then.
 */
#pragma once

#include <memory>
#include <string>

#include "liveops/preparation/EventPreparationEmptyTransition.h"
#include "liveops/preparation/screen/EventPreparationScreenSettings.h"
#include "liveops/preparation/screen/EventPreparationScreenView.h"
#include "liveops/preparation/screen/animations/EventPreparationScreenAnimations.h"
#include "ui/framework/windows/AbstractWindowController.h"
#include "ui/framework/windows/IWindowsManager.h"

namespace veltrix::preparation {

class EventPreparationStepItem;

/// The logic behind one opening of the event screen: the completed state, the view's configuration, the replay, the
/// buttons, the tutorial and finish popups, the screen's analytics and the event's state.
class EventPreparationScreenStrategyBase : public Object {
public:
    static constexpr std::string_view kTag = "[ScreenController]";
    static constexpr std::string_view kScreenId = "ge_screen";

    // The settings are kept by address, not copied, so they must outlive the strategy.
    // Constructing one already tells the event of the opening and sends the analytics.
    EventPreparationScreenStrategyBase(EventPreparationScreenController& controller, EventPreparationScreenView& view,
                                       const EventPreparationScreenSettings& settings, ui::IWindowsManager& manager);
    ~EventPreparationScreenStrategyBase() override;

    virtual void OnShow();
    virtual void OnHide();
    virtual void OnSubscribe();
    virtual void OnUnsubscribe();
    virtual void OnLevelsPanelItemClick(EventPreparationStepItem*) {}
    virtual void OnBackButton();

    std::string ScreenId() const { return std::string(kScreenId); }
    bool IsCompletedState() const { return _isCompletedState; }
    // True only when the popup was opened by this very call.
    bool TryOpenTutorialPop();
    bool TryOpenFinishWinPopup();
    void OpenStartScreen();
    /// The hand over Play, for a player who never pressed it, once the currency is all spent.
    void ShowPlayTutorialIfNeeded();
    // Null before the first OnShow and again after OnHide, so callers have to check it.
    EventPreparationScreenAnimationBase* Animation() const { return _animation.get(); }
    const EventPreparationScreenSettings& Settings() const { return *_settings; }
    IPreparationScreenServices& Services() const { return *_settings->Services; }

protected:
    // Follows the settings pointer on each call, so it gives the new event as soon as Open has
    // replaced the settings.
    IPreparationScreenEvent& Ev() const { return *_settings->Event; }
    virtual void ShowBadge() = 0;
    // Must leave a new replay in `_animation`. It runs on show and again on later subscriptions,
    // so it has to read the progress afresh.
    virtual void SetAnimation() = 0;
    // Does nothing by default; only the currency strategy has a wallet to update.
    virtual void UpdateWallet() {}
    void OnStateChanged(PreparationScreenEventState state);
    void OnInfoButton();
    void OnPlayButton();
    void OnMainButton();
    void OnAvatarBadgeClick() {}
    void SubscribeDeferred();

    EventPreparationScreenController* _screenController;
    Ref<EventPreparationScreenView> _view;
    // Points into the window's `_settings`, which Open overwrites in place.
    const EventPreparationScreenSettings* _settings;
    ui::IWindowsManager* _manager;
    bool _isCompletedState = false;
    // Raised by the first unsubscription and not lowered again, so the first subscription keeps
    // the replay made on show.
    bool _needUpdateAnimationOnSubscribe = false;
    // Tells a deferred subscription whether input is still wanted when its frame comes.
    bool _isSubscribed = false;
    std::unique_ptr<EventPreparationScreenAnimationBase> _animation;
};

class EventPreparationScreenStrategyDefault final : public EventPreparationScreenStrategyBase {
public:
    using EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase;

private:
    void ShowBadge() override;
    void SetAnimation() override;
};

// Used when the event is in currency mode. It adds the wallet and picks the currency versions of
// the replays.
class EventPreparationScreenStrategyCurrency final : public EventPreparationScreenStrategyBase {
public:
    using EventPreparationScreenStrategyBase::EventPreparationScreenStrategyBase;

    /// The progress bought with event currency since the progress was last shown.
    int SpendCurrency() const;

private:
    void ShowBadge() override;
    void SetAnimation() override;
    void UpdateWallet() override;
};

/// The event screen's window.
class EventPreparationScreenController final : public ui::AbstractWindowController<EventPreparationScreenView>,
                                               public ui::IOpen<EventPreparationScreenSettings> {
public:
    std::string ScreenId() const override { return std::string(EventPreparationScreenStrategyBase::kScreenId); }
    void Open(EventPreparationScreenSettings settings) override;
    void OnLevelsPanelItemClick(EventPreparationStepItem* item);
    // Null before the first Open and after OnUnload.
    EventPreparationScreenStrategyBase* Strategy() const { return _strategy.get(); }
    EventPreparationScreenView* View() const { return _view; }
    ui::IWindowsManager* Manager() const { return _manager; }

private:
    void OnShow(bool playAnimation, Action onComplete) override;
    void OnHide(bool playAnimation, Action onComplete) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnUnload() override;

    EventPreparationScreenSettings _settings;
    // Declared after `_settings`, so it is destroyed first, while the settings it points to still
    // exist.
    std::unique_ptr<EventPreparationScreenStrategyBase> _strategy;
    // Together with `_isSubscribed`, tells Open which calls the window has already made and will
    // not repeat for a new strategy.
    bool _isShown = false;
    bool _isSubscribed = false;
};

}  // namespace veltrix::preparation
