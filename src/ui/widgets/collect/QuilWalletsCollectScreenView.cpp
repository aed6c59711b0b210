/*
 * Builds the node tree of the collect screen and exposes its parts as public refs for other code
 * to move. Compose fills the table of layouts and stacks a dark background, a force-quit area and
 * the safe-area content, which holds the badge column and two hidden sets of buttons. Initialize
 * then stores the callbacks for showing, hiding and size changes, so it has to run before those
 * events matter. After that the view relays them, and GetLayoutSettings picks a table entry by
 * width.
 */
#include "ui/widgets/collect/QuilWalletsCollectScreenView.h"

#include <stdexcept>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "themes/Palette.h"
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierAnimation.h"
#include "ui/widgets/collect/multiplier/QuilWalletsRewardedMultiplierSelector.h"

namespace veltrix::widgets {

namespace {

constexpr float kButtonsBottom = 24;

}  // namespace

ui::Element QuilWalletsCollectScreenView::Template() {
    return ui::View<QuilWalletsCollectScreenView>(&QuilWalletsCollectScreenView::Compose);
}

ui::Element QuilWalletsCollectScreenView::Compose() {
    _statusBarStyle = core::StatusBarStyle::Light;
    // GetLayoutSettings throws for a type without an entry, so each value GetLayoutType can return
    // needs one here. The full-screen offset is not set and stays at its default of zero.
    layoutSettingsList = {{.layoutType = QuilWalletLayoutType::Small,
                           .rows = {.space = {8, 16}},
                           .offsetMinButton = {0, 84},
                           .offsetMinTwoButtons = {0, 144}},
                          {.layoutType = QuilWalletLayoutType::Large,
                           .rows = {.space = {12, 24}},
                           .offsetMinButton = {0, 92},
                           .offsetMinTwoButtons = {0, 152}}};

    const auto atBottom = [](ui::Element buttons) { return buttons.Left().Right().Bottom(kButtonsBottom).Hidden(); };
    // It has an input switch of its own, since it must work while the window animates.
    ui::Element forceQuit =
        ui::Element("ForceQuit").With<GraphicRaycaster>().BlockInput().Tappable(ControlTransition::None);
    return ui::Box(
        ui::Fill(palette::kInk.WithAlpha(0.98f)).Name("Background").Into(background), forceQuit.Into(forceQuitButton),
        ui::InSafeArea(
            ComposeBadgeArea(),
            atBottom(QuilWalletsCollectScreenButtonsContentOneButton::Template()).Into(buttonsContentOneButton),
            atBottom(QuilWalletsCollectScreenButtonsContentTwoButtons::Template()).Into(buttonsContentTwoButtons))
            .Apply([this](Node& node) {
                contentGraphicRaycaster = node.AddComponent<GraphicRaycaster>();
                // The content ignores input until other code enables this raycaster. The
                // force-quit area has a raycaster of its own and is not affected.
                contentGraphicRaycaster->SetEnabled(false);
            })
            .Into(safeAreaContent));
}

ui::Element QuilWalletsCollectScreenView::ComposeBadgeArea() {
    QuilWalletsCollectScreenContentLayout& layout = contentLayoutElements;
    ui::Element items = ui::Element("Items").Add(ui::Element("Rows").Height(0).Into(itemsParent),
                                                 ui::Element("WidgetPlace").Size(0).Into(widgetEmptyRect));
    ui::Element selector = QuilWalletsRewardedMultiplierSelector::Template().Into(rewardedMultiplierSelector);
    ui::Element factor = QuilWalletsRewardedMultiplierAnimation::Template().Into(rewardedMultiplierAnimation);
    return ui::Column(ui::Spacer().Into(layout.spaceBeforeItemsParent), items.Height(0).Into(layout.itemsParent),
                      ui::Spacer().Into(layout.spaceAfterItemsParent),
                      selector.Height(88).Hidden().Into(layout.multiplierSelector),
                      ui::Gap(0).Into(layout.spaceAfterMultiplierSelector),
                      factor.Anchor({0.5f, 0.78f}).Pivot({0.5f, 0.5f}))
        .Name("BadgeArea")
        .Into(itemsRectTransform)
        .Into(layout.layoutGroup);
}

void QuilWalletsCollectScreenView::Initialize(const QuilWalletsWidgetData& data, AnimationCallback playShow,
                                              AnimationCallback playHide, Action onSizeChanged) {
    _playShowAnimationCallback = std::move(playShow);
    _playHideAnimationCallback = std::move(playHide);
    _rectTransformDimensionsChange = std::move(onSizeChanged);
    // The baseline for OnRectSizeChanged: only a size that differs from this one is reported.
    _rectSize = GetNode()->Size();

    Canvas& canvas = *GetNode()->GetOrAddComponent<Canvas>();
    canvas.SortAt(data.sortingIndex);
    canvas.SetOverrideSorting(data.isOverrideSorting);
}

// With a callback set, the callback takes over both actions and decides when they run. Without one
// the window's logic runs at once, followed by the completion.
void QuilWalletsCollectScreenView::PlayShow(Action showLogic, Action onComplete) {
    if (_playShowAnimationCallback) return _playShowAnimationCallback(std::move(showLogic), std::move(onComplete));
    showLogic();
    onComplete();
}

void QuilWalletsCollectScreenView::PlayHide(Action hideLogic, Action onComplete) {
    if (_playHideAnimationCallback) return _playHideAnimationCallback(std::move(hideLogic), std::move(onComplete));
    onComplete();
    hideLogic();
}

void QuilWalletsCollectScreenView::OnRectSizeChanged() {
    // A hidden screen is laid out again as it shows.
    if (!IsActiveAndEnabled()) return;
    const Vec2 change = GetNode()->Size() - _rectSize;
    // Compares squared lengths, so a change shorter than about 0.00001 units is dropped. The
    // stored size is left alone then, which lets a slow drift add up until it counts.
    if (glm::dot(change, change) < 1e-10f) return;
    // Stored before the callback runs, so a nested size event with the same size stops at the
    // check above.
    _rectSize = GetNode()->Size();
    _rectTransformDimensionsChange();
}

QuilWalletLayoutType QuilWalletsCollectScreenView::GetLayoutType(float fullScreenWidth) const {
    return fullScreenWidth >= largeItemScreenWidth ? QuilWalletLayoutType::Large : QuilWalletLayoutType::Small;
}

const QuilWalletsCollectScreenView::LayoutSettings& QuilWalletsCollectScreenView::GetLayoutSettings() const {
    // Measures the safe area, not the whole window, so side insets can turn a wide screen into a
    // Small one: 380 less 30 of insets is 350.
    const QuilWalletLayoutType type = GetLayoutType(safeAreaContent->GetNode()->Width());
    const auto found = std::ranges::find(layoutSettingsList, type, &LayoutSettings::layoutType);
    // A missing entry is a broken template; a null here would only be read through later.
    if (found == layoutSettingsList.end()) throw std::out_of_range("The collect screen has no layout for its width");
    // The reference points into `layoutSettingsList`, so it must not be kept across a change to
    // that list.
    return *found;
}

}  // namespace veltrix::widgets
