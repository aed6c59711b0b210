/*
 * Declares the popup window for one mechanic's tutorial and the settings it is opened with. The
 * static TryOpen is the entry, and the window framework then drives the instance through the
 * overrides. Its state falls into three groups: services looked up at init, interface nodes bound
 * by Compose, and data of the current showing, which closing takes apart.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "levels/model/ArrowMechanic.h"
#include "screens/game/tutorials/MechanicTutorialContent.h"
#include "ui/framework/Windows.h"
#include "ui/kit/Kit.h"
#include "ui/kit/popups/QuilPopupAnimation.h"

namespace veltrix::board {
class GameController;
}

namespace veltrix::game_data {
class MechanicTutorialDataProvider;
}

namespace veltrix::screens {

class MechanicDemo;
class MechanicTutorialAnimationAlpha;

struct MechanicTutorialSettings {
    levels::ArrowMechanic mechanic{};
    // Runs at most once per showing, when the window hides or unloads.
    Action onClosed;
    /// Marks the tutorial as completed, and reports it.
    bool markAsShown = true;
};

/// Explains a board mechanic the first time a level has it: a title, a text and a looping demonstration. The board
/// takes no taps while it is open.
class MechanicTutorialWindowController final : public ui::AbstractWindowViewController,
                                               public ui::IOpen<MechanicTutorialSettings> {
public:
    static ui::Element Template() {
        return ui::View<MechanicTutorialWindowController>(&MechanicTutorialWindowController::Compose);
    }

    /// False, with a handled failure and nothing opened, when the mechanic has no content.
    static bool TryOpen(ui::IWindowsManager* windowsManager, levels::ArrowMechanic mechanic, Action onClosed = {},
                        bool markAsShown = true);
    /// The card's width on a screen that wide.
    static float PopupWidth(float screenWidth);

    std::string ScreenId() const override;
    void Open(MechanicTutorialSettings settings) override;

    std::string AnalyticsScreen() const;
    bool ShouldReportAnalytics() const { return _settings && _settings->markAsShown; }

private:
    ui::Element Compose();

    void OnInit() override;
    void ApplyLocalization(const std::string& languageCode) override;
    void OnOrientationChanged(ui::QuilScreenOrientation orientation) override;
    // Releases the lock on this path too, as OnDisable and OnDestroy do; it does nothing if
    // HideLogic already has.
    void AfterHide() override { UnlockBoard(); }
    void OnUnload() override;
    void OnUnsubscribe() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void OnDisable() override { UnlockBoard(); }
    void OnDestroy() override { UnlockBoard(); }

    void ApplyWidth();
    void ApplyTexts();
    void OnGotItClicked();
    void UnlockBoard();
    void ReportClose();

    void BuildAnimation();
    void HoldAnimation();
    void ClipParticles();
    void ReleaseAnimation();
    void ReleaseParticles();
    void StopAnimation();
    void DestroyAnimation();

    Ref<MechanicTutorialContent> _content;
    Ref<board::GameController> _gameController;
    Ref<game_data::MechanicTutorialDataProvider> _dataProvider;

    Ref<Node> _popupRoot;
    Ref<Label> _titleText;
    Ref<Label> _descriptionText;
    Ref<Node> _animationContainer;
    Ref<kit::QuilAnimatedButton> _gotItButton;
    Ref<kit::QuilPopupAnimation> _animation;

    // Empty before Open and again after the close is reported, which makes the analytics name
    // empty and ShouldReportAnalytics false.
    std::optional<MechanicTutorialSettings> _settings;
    // Not owned: looked up in _content by Open, and null when there is no entry.
    const game_data::MechanicTutorialContentItem<MechanicAnimationTemplate>* _item = nullptr;
    Ref<Node> _animationInstance;
    Ref<MechanicTutorialAnimationAlpha> _animationAlpha;
    // This list and _animationParticlesPlayOnAwake share one index, as the animators and their
    // speeds do, so change them in pairs.
    std::vector<Ref<ParticleSystem>> _animationParticles;
    std::vector<bool> _animationParticlesPlayOnAwake;
    std::vector<Ref<MechanicDemo>> _animationAnimators;
    std::vector<float> _animationAnimatorsSpeed;
    // Pending only when the item lets particles play during the show; killed on stop and destroy.
    Tween _particlesReleaseTween;
    // Lowered by the got-it tap and raised by Open, not by a show.
    bool _isClickable = true;
    bool _closeReported = false;
    // True while this window holds the board's input lock, so that it does not release one it did
    // not take.
    bool _boardInputLocked = false;
};

}  // namespace veltrix::screens
