#pragma once

#include "engine/tween/Tween.h"
#include "screens/menu/options/TableBase.h"
#include "ui/framework/windows/AbstractWindowController.h"

namespace veltrix::game_services {
class GameModeController;
}  // namespace veltrix::game_services

namespace veltrix::screens {

// The sheet's table and its comparer are the kit's `TableBase` and `TableItem`, which compares a row's integer value:
// a table of its own would add nothing.
enum class ActionSheetButtonType : int32_t { Undefined, Cancel, Continue, Restart };

/// A centred word as a row of the sheet.
class ActionSheetTableButton final : public TableCellButtonBase {
public:
    using TableCellButtonBase::TableCellButtonBase;

    static ui::Element Template(ActionSheetButtonType type);
};

/// The slide of the sheet between its two anchors: over a dimming overlay on phones, as a springy popover on tablets.
class ActionSheetAnimator final : public Component, public ui::IShowAnimation, public ui::IHideAnimation {
public:
    static constexpr float kAnimationDuration = 0.3f;

    ActionSheetAnimator();

    void PlayShow(Action showStep, Action onComplete) override;
    void PlayHide(Action hideStep, Action onComplete) override;
    void Stop(bool complete);
    Node* ShowAnchor() const { return _showAnchor.Get(); }
    Node* HideAnchor() const { return _hideAnchor.Get(); }

    // Filled in by the template.
    Ref<Node> _content;
    Ref<Node> _showAnchor;
    Ref<Node> _hideAnchor;
    Ref<CanvasGroup> _backOverlay;
    Ref<CanvasGroup> _contentCanvasGroup;

private:
    /// The anchored position at which the sheet lies on the anchor.
    Vec2 AnchoredAt(const Node& anchor) const;
    void Run(Sequence sequence, Action onEnd);

    Curve _defaultCurve;
    Curve _popoverShowCurve;
    Sequence _sequence;
};

/// The sheet and its overlay. It is its own show and hide animation, and lays itself out once a frame when dirty.
class ActionSheetWindowView final : public ui::AbstractWindowView,
                                    public ui::IShowAnimation,
                                    public ui::IHideAnimation {
public:
    static ui::Element Template();

    void Init() override;
    /// Zero is no anchor.
    void AssignAnchorPoint(Vec2 worldPosition);
    void SubscribeSheet(Callback<TableItem> onItemClick, Action onDone);
    /// Relays the sheet out at once when the button comes or goes.
    bool SetItemActive(ActionSheetButtonType type, bool isActive);
    void MarkLayoutDirty() { _layoutIsDirty = true; }
    void UpdateLayout();

    void PlayShow(Action showStep, Action onComplete) override;
    void PlayHide(Action hideStep, Action onComplete) override;

    TableBase* Table() const { return _table.Get(); }

private:
    ui::Element Compose();
    void OnUnsubscribe() override;
    void OnDestroy() override;
    void ShowLogic(Action onComplete) override;
    void HideLogic(Action onComplete) override;
    void LateUpdate() override;
    void UnsubscribeFromSafeArea();
    void OnSafeAreaApplied();

    Ref<TableBase> _table;
    Ref<Button> _overlay;
    Ref<ActionSheetAnimator> _animator;
    Ref<Node> _sheet;
    Ref<Node> _showAnchor;
    Ref<Node> _hideAnchor;
    Vec2 _tabletHideOffset{0, -10};
    Vec2 _anchorPosition{0, 0};
    /// Where the safe area lay at the last layout.
    Rect _laidOutArea;
    bool _layoutIsShown = false;
    bool _isSubscribedToSafeArea = false;
    bool _layoutIsDirty = true;
};

/// What the action sheet is opened with.
struct ActionSheetData {
    /// Where a tablet shows the sheet. Zero is the bottom edge, as on phones.
    Vec2 worldPosition{0, 0};
    Action onContinue;
    Action onRestart;

    bool operator==(const ActionSheetData&) const = default;
};

/// Asks how to start a level that has been begun. It does not close on a choice: the level start replaces the scene.
class ActionSheetWindowController final : public ui::AbstractWindowController<ActionSheetWindowView>,
                                          public ui::IOpen<ActionSheetData> {
public:
    std::string ScreenId() const override;
    void Open(ActionSheetData data) override;

private:
    void OnInit() override;
    void OnSubscribe() override;
    void OnItemClick(TableItem type);
    void OnDone();

    ActionSheetData _data;
    /// Taken as the other windows over a level take it; the choices come with the request.
    Ref<game_services::GameModeController> _gameModeController;
};

}  // namespace veltrix::screens
