#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "liveops/daily_challenge/DailyChallengeGameResultScreenSettings.h"
#include "liveops/daily_challenge/result/DailyChallengeWidgetAdapter.h"
#include "ui/widgets/wallet/QuilWalletsWidgetData.h"

namespace veltrix::engine {
class ScrollView;
}  // namespace veltrix::engine

namespace veltrix::daily_challenge {

class DailyChallengeWinScreenDynamicEmptySpace;
class DailyChallengeWinScreenWidgetsDependentLayoutElement;

/// The result screens' strip of the game's widgets: it makes them from the settings, spaces and orders them, plays
/// their entry and their own animations one by one, and fades its scroll's edges while there is more to scroll to.
/// It lives on the screen's node and sorts the wallet's collect screen above the screen's canvas.
class DailyChallengeResultStrip final : public Component {
public:
    static constexpr float kAlphaStep = 100;
    static constexpr float kSpaceBetweenWidgets = 24;

    /// What the screen's template fills.
    struct Parts {
        Ref<ScrollView> scroll;
        Ref<Node> content;
        Ref<CanvasGroup> topGradient;
        Ref<CanvasGroup> bottomGradient;
        std::vector<Ref<DailyChallengeWinScreenDynamicEmptySpace>> dynamicEmptySpaces;
        std::vector<Ref<DailyChallengeWinScreenWidgetsDependentLayoutElement>> widgetsDependentElements;
    };

    Parts& GetParts() { return _parts; }
    const Parts& GetParts() const { return _parts; }
    const std::vector<std::shared_ptr<DailyChallengeWidgetAdapterBase>>& Widgets() const { return _widgets; }
    const std::vector<Ref<Node>>& EmptySpaces() const { return _emptySpaces; }
    /// The names of the widgets that are still there.
    std::vector<std::string> LiveWidgetNames() const;
    /// The groups that the screen's hide fades.
    std::vector<Ref<CanvasGroup>> LiveWidgetGroups() const;

    /// Makes the widgets of the settings, hidden, and lays the screen out for having them or not. The wallet's
    /// collect screen fades the screen's buttons through the two callbacks.
    void Build(const DailyChallengeGameResultScreenSettings* settings, widgets::ButtonsFade showButtons,
               widgets::ButtonsFade hideButtons);
    /// A screen shown again shows the widgets it still has.
    void ShowLive();
    /// Hides the widgets that the settings no longer list.
    void HideUnlisted();
    void Hide();
    void Subscribe();
    void Unsubscribe();
    /// The widgets come in one after another. `onSubscribe` runs once the last one has begun (after the first
    /// isolated animation has had its head start); `onPhaseEnd` and `onFinallyDone` when the last animation ends.
    void ShowAnimated(Action onSubscribe, Action onPhaseEnd, Action onFinallyDone);
    /// Completing it applies its end state and runs its remaining callbacks.
    void CompleteEntry();

    /// Each widget decides whether the id is its own.
    void TerminationRequest(const widgets::QuilWidgetId& id);
    /// The tablet's gaps follow the safe area two frames on, once it is laid out.
    void UpdateDynamicEmptySpace();
    /// A frame on, once the content has its new height.
    void ScrollToStart();
    /// The edges fade in as far as there is content beyond them; content that fits does not scroll.
    void UpdateEdges();

private:
    void Update() override { UpdateEdges(); }

    void SetHasWidgets(bool hasWidgets);
    void UpdateDynamicEmptySpaceNow();
    void OnWidgetStateChanged();
    void PlayIsolatedAnimations(Action onPhaseEnd, Action onFinallyDone);
    void ScrollToWidget(DailyChallengeWidgetAdapterBase& widget, Action onComplete);
    void ScrollToStartNow();

    Parts _parts;
    const DailyChallengeGameResultScreenSettings* _settings = nullptr;
    std::vector<std::shared_ptr<DailyChallengeWidgetAdapterBase>> _widgets;
    std::vector<Ref<Node>> _emptySpaces;
    std::deque<std::shared_ptr<DailyChallengeWidgetAdapterBase>> _animatedWidgets;
    Sequence _entry;
    bool _isSubscribed = false;
};

}  // namespace veltrix::daily_challenge
