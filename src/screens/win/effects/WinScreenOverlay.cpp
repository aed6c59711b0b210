/*
 * Lays the bar, the wallet and two shades over the scrolling content, and fades them by the scroll
 * position. OnScrollValueChanged is the step that ties them together: the top shade comes in as
 * the bar goes out, while the bottom shade follows how much content is left. The wallet is not
 * faded with the bar. Both shades start transparent, so they stay unseen until a scroll position
 * is passed in or their groups are set directly.
 */
#include "screens/win/effects/WinScreenOverlay.h"

#include "engine/ui/Ui.h"

namespace veltrix::screens {

namespace {

constexpr float kFullFadeScrollOffset = 50;
constexpr float kBarHeight = 52;
constexpr float kShadeEdge = 36;
/// More than any notch or system bar takes.
constexpr float kBeyondSafeArea = 120;
constexpr Color kClearWhite = Color::White().WithAlpha(0);

}  // namespace

ui::Element WinScreenOverlay::Template(Content content) {
    return ui::View<WinScreenOverlay>([content](WinScreenOverlay& overlay) { return overlay.Compose(content); });
}

ui::Element WinScreenOverlay::Compose(Content content) {
    // Solid part and soft edge are separate graphics in one list, so SetColors tints them alike.
    // The box is 70 high: the edge takes the lower 36, and the solid part the rest and 120 beyond
    // the top.
    ui::Element topShade = ui::Box(ui::Fill({}).Inset({0, -kBeyondSafeArea, 0, kShadeEdge}).Into(_topOverlay),
                                   ui::Panel({.gradient = {Color::White(), kClearWhite}})
                                       .Bottom()
                                       .Left()
                                       .Right()
                                       .Height(kShadeEdge)
                                       .Into(_topOverlay));
    ui::Element bottomShade = ui::Box(ui::Fill({}).Inset({0, kShadeEdge, 0, -kBeyondSafeArea}).Into(_bottomOverlay),
                                      ui::Panel({.gradient = {kClearWhite, Color::White()}}).Into(_bottomOverlay));

    topShade.Name("TopShade").Top().Left().Right().Height(kBarHeight + kShadeEdge / 2).IgnoreInput();
    bottomShade.Name("BottomShade").Bottom().Left().Right().Height(kShadeEdge).IgnoreInput();
    return ui::Box(topShade.Alpha(0).Into(_topCanvasGroup),
                   ui::Box(content.navBar).Top().Left().Right().Height(kBarHeight).Into(_navBarCanvasGroup),
                   content.wallet.At(Align::TopRight, {-20, -8}), bottomShade.Alpha(0).Into(_bottomCanvasGroup))
        .Into(_headCanvasGroup);
}

void WinScreenOverlay::SetColors(Color top, Color bottom) {
    for (const auto& graphic : _topOverlay) graphic->SetColor(top);
    for (const auto& graphic : _bottomOverlay) graphic->SetColor(bottom);
}

void WinScreenOverlay::OnScrollValueChanged(const ScrollView& scroll) {
    // Scrolled by 20, the top shade is at 0.4 and the bar at 0.6.
    const float alpha = CalculateOverlayAlpha(scroll);
    _topCanvasGroup->SetAlpha(alpha);
    _navBarCanvasGroup->SetAlpha(1 - alpha);
    _bottomCanvasGroup->SetAlpha(CalculateBottomAlpha(scroll));
}

float WinScreenOverlay::CalculateOverlayAlpha(const ScrollView& scroll) {
    return std::clamp(scroll.Content()->AnchoredPosition().y / kFullFadeScrollOffset, 0.0f, 1.0f);
}

float WinScreenOverlay::CalculateBottomAlpha(const ScrollView& scroll) {
    // Content of 1000 in a view of 800, scrolled by 170, leaves 30 below and gives 0.6. Content
    // shorter than the view gives a negative number, which is clamped to 0.
    const float below =
        scroll.Content()->Height() - scroll.Viewport()->Height() - scroll.Content()->AnchoredPosition().y;
    return std::clamp(below / kFullFadeScrollOffset, 0.0f, 1.0f);
}

}  // namespace veltrix::screens
