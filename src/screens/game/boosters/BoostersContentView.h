#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game_data/inventory/BoosterType.h"
#include "screens/game/boosters/BoosterControlViews.h"
#include "screens/game/boosters/EraserToast.h"

namespace veltrix::board {
class BoostersController;
class GameController;
}  // namespace veltrix::board

namespace veltrix::game_data {
class BoostersTutorialDataProvider;
}

namespace veltrix::screens {

/// The booster bar under the board. It makes the controls, spaces them, blocks its input while an erase or the
/// automatic camera runs, and greys every control out while another booster works.
class BoostersContentView final : public Component {
public:
    static constexpr float kHeight = 84;
    static constexpr float kTabletSpacing = 40;
    static constexpr float kMinBoosterButtonsSpacing = 12;
    /// Of a gap: the margin at each end of a full phone bar.
    static constexpr float kBoostersPaddingMultiplier = 1.3f;

    static ui::Element Template() { return ui::View<BoostersContentView>(&BoostersContentView::Compose); }

    /// The spacing of a phone bar of these widths; `std::nullopt` leaves it as it is.
    static std::optional<float> PhoneSpacing(float barWidth, const std::vector<float>& buttonWidths);

    void Initialize();
    void SetButtons(const std::vector<game_data::BoosterType>& boosters);
    void UpdateLayout();
    void PrepareWinAnimation();
    void SubscribeBoostersForTutorial(const Action& action);
    void UnsubscribeBoostersForTutorial(const Action& action);

    BoosterButtonContentView* GetButtonView(game_data::BoosterType type) const;
    BoosterToggleContentView* GetToggleView(game_data::BoosterType type) const;
    HorizontalLayoutGroup* ButtonsLayoutGroup() const { return _horizontalLayoutGroup; }
    /// The control whose tutorial is due in this level.
    IBoosterTutorialButton* CurrentTutorialButton() const { return _currentTutorialButton; }
    EraserToast* GetEraserToast() const { return _eraserToast; }
    bool IsInputBlocked() const { return _inputBlocker->IsActiveSelf(); }

private:
    ui::Element Compose();
    void OnEnable() override;
    void OnDisable() override;

    void OnBoosterActivated(game_data::BoosterType type);
    void OnBoosterComplete(game_data::BoosterType type);
    void OnAutoplayCameraInputLocked(bool isLocked);
    void UpdateInputBlocker() { _inputBlocker->SetActive(_isAutoplayInputLocked || _isEraserAnimating); }
    void ApplyToAll(bool isInteractable) const;

    Ref<HorizontalLayoutGroup> _horizontalLayoutGroup;
    Ref<Node> _boostersParent;
    Ref<Node> _eraserToastParent;
    Ref<Node> _inputBlocker;

    std::vector<Ref<Node>> _buttons;
    std::map<game_data::BoosterType, Ref<BoosterButtonContentView>> _buttonViews;
    std::map<game_data::BoosterType, Ref<BoosterToggleContentView>> _toggleViews;
    Ref<game_data::BoostersTutorialDataProvider> _boostersTutorialDataProvider;
    Ref<board::BoostersController> _boostersController;
    Ref<board::GameController> _gameController;
    Ref<IBoosterTutorialButton> _currentTutorialButton;
    Ref<EraserToast> _eraserToast;
    bool _isAutoplayInputLocked = false;
    bool _isEraserAnimating = false;
};

}  // namespace veltrix::screens
