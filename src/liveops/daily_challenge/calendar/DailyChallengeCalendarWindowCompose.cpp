/*
 * Builds the calendar window as a tree of elements: Compose stacks the background, the safe area
 * with its flares, months, arrows and play button, and then the overlays. The Into calls bind the
 * created nodes and components to the window's members, through which the rest of the class
 * resizes, fades and scrolls them. Later children lie over earlier ones, so moving a layer changes
 * what covers what. The strips for flares, arrows and play button start with height 0 and get
 * their real height when a month reports its layout to OnUpdateButtonPosition. Two separate
 * templates build the flying star and its hole.
 */
#include <cmath>
#include <limits>

#include "core/runtime/RoutineManager.h"
#include "core/screen/ScreenUtils.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Application.h"
#include "engine/tween/Tweens.h"
#include "liveops/daily_challenge/DailyChallengeContext.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarWindow.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "liveops/daily_challenge/entry/DailyChallengeUiController.h"
#include "liveops/daily_challenge/model/AnimationConstants.h"
#include "liveops/daily_challenge/model/DailyChallengeController.h"
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"
#include "localization/Localized.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/framework/effects/LoaderRotationAnimation.h"
#include "ui/framework/windows/settings/UiSceneSettings.h"
#include "ui/kit/Kit.h"
#include "ui/kit/paging/DragListener.h"
#include "ui/kit/tab_bar/TabBarController.h"
#include "ui/kit/toast/ToastController.h"

// The calendar's tree: the months' carousel, the flares behind it, the arrows and the play button over it, and the
// star and the hole that fly after a won day.
namespace veltrix::daily_challenge {
namespace {

// Shared by the button, its parent and the loader's inset, so the three stay in step when the
// height changes.
constexpr float kPlayButtonHeight = 56;
constexpr float kArrowSize = 44;
constexpr float kStarSize = 48;
constexpr float kPopoverWidth = 260;
/// A tablet's pill stands inside its card, with the margins of the card's grid: the cards are 490 and 526 wide.
constexpr float kTabletCardMargin = 28;
/// The star's hole grows from the star past the screen's corners in a fraction of a second. Painted anew at each
/// size it passed, it cost a large painting and upload every few frames; painted once, its edge only softens a little
/// at the end, when it is leaving the screen.
constexpr int kHolePaintedSide = 512;

// Input is ignored so that a decorative glow can't catch a tap or a drag meant for the calendar.
// The colour comes from a theme key, and alpha sets how strongly this one piece shows.
ui::Element Flare(Vec2 offset, float size, float alpha) {
    return ui::Picture("dc_calendar/dc_flare", ui::Themed(DailyThemeColorKey::win_screen_flares_color))
        .Size(size)
        .Offset(offset.x, offset.y)
        .Alpha(alpha)
        .IgnoreInput();
}

}  // namespace

// The sprite name is captured by value: the parameter refers to the caller's string, and a copy
// stays valid whenever the view runs the lambda. The picture is bound to ImageRef and the box
// around it to Content, so the two can be handled separately.
ui::Element DailyChallengeAnimationBehaviour::Template(const std::string& sprite) {
    return ui::View<DailyChallengeAnimationBehaviour>([sprite](DailyChallengeAnimationBehaviour& star) {
               return ui::Box(ui::Picture(sprite).Into(star.ImageRef)).Into(star.Content).IgnoreInput();
           })
        .Size(kStarSize)
        .Name("FlyingStar");
}

// The themed fill is a child of the disc that cuts the hole; keep that nesting, because the cut
// has to apply to the fill. MaskImage and MaskImageRect are bound to the same node, once as a
// picture and once as a rectangle. The canvas group sits on the outer box, so its alpha covers
// disc and fill together.
ui::Element DailyChallengeAnimationInvertedMask::Template() {
    return ui::View<DailyChallengeAnimationInvertedMask>([](DailyChallengeAnimationInvertedMask& mask) {
               return ui::Box(ui::Picture(
                                  ui::Art(Sprite::PaintedOnce(Sprites::Get("dc_calendar/dc_disc"), kHolePaintedSide)))
                                  .CutsHole()
                                  .Size(10)
                                  .Into(mask.MaskImage)
                                  .Into(mask.MaskImageRect)
                                  .Add(ui::Fill(ui::Themed(DailyThemeColorKey::foreground_win_screen_fade))
                                           .Size(10)
                                           .Into(mask.Overlay)))
                   .Into(mask.CanvasGroupRef)
                   .IgnoreInput();
           })
        .Name("StarMask");
}

// The view runs Compose on the window it creates, so the Into calls there bind straight to that
// instance's members.
ui::Element DailyChallengeCalendarWindow::Template() {
    return ui::View<DailyChallengeCalendarWindow>(&DailyChallengeCalendarWindow::Compose);
}

// Sets the tablet button widths before building the tree; OnUpdateButtonPosition reads them later.
// The toast root follows the safe area, so toasts lie over the months and the button but under the
// fade. The input blocker comes last to lie above everything else; it is fully transparent and
// starts hidden.
ui::Element DailyChallengeCalendarWindow::Compose() {
    const bool tablet = core::ScreenUtils::IsTablet();
    // The margin comes off both sides: 490 - 2 * 28 = 434 in portrait and 526 - 2 * 28 = 470 in
    // landscape.
    _widthButtonTabletPortrait = 490 - 2 * kTabletCardMargin;
    _widthButtonTabletLandscape = 526 - 2 * kTabletCardMargin;
    // The flares lie behind the months, the arrows over them.
    return ui::Box(ui::Panel({.color = Color::White(),
                              .gradient = {themes::ColorOf(DailyThemeColorKey::bg_gradient_top),
                                           themes::ColorOf(DailyThemeColorKey::bg_gradient_bottom)}})
                       .Into(_gradientRect)
                       .Name("Gradient"),
                   ui::InSafeArea(ui::Box(ComposeFlares(), ComposeCarousel(), ComposeArrows(), ComposePlayButton(),
                                          ui::Element("TabBar").Into(_tabBarRoot))),
                   ui::Element("Toasts").Into(_content),
                   // The input blocker holds input back; the fade itself never does.
                   ui::Fill(ui::Themed(DailyThemeColorKey::calendar_fade))
                       .IgnoreInput()
                       .Into(_fadeImage)
                       .Hidden()
                       .Name("Fade"),
                   ui::Element("Animations").Into(_animationObjectsParent).IgnoreInput(),
                   ui::Fill(Color(0, 0, 0, 0)).BlockInput().Into(_inputBlocker).Hidden().Name("InputBlocker"))
        .Name(tablet ? "CalendarTablet" : "Calendar");
}

// The strip hangs from the top edge and grows downwards, because its pivot is at the top. It joins
// _topRects, whose entries OnUpdateButtonPosition sets to the height of the cup area. The starting
// sizes of the two inner boxes matter even though they are replaced later: resizing takes the
// proportions from them, 300 by 210 for the first and a square for the second.
ui::Element DailyChallengeCalendarWindow::ComposeFlares() {
    return ui::Box(
               ui::Box(ui::Fill(Color::White())
                           .With<DailyChallengeCircleMeshEffect>()
                           .With<DailyThemedMeshEffectColor>()
                           .Set<DailyThemedMeshEffectColor>([](DailyThemedMeshEffectColor& glow) {
                               // The component takes its keys as text; going through EnumName ties
                               // them to the enumerators, so a renamed key can't leave a stale
                               // string here.
                               glow.ColorKeyTop = EnumName(DailyThemeColorKey::calendar_cup_back_sprite1);
                               glow.ColorKeyBottom = EnumName(DailyThemeColorKey::calendar_cup_back_sprite4);
                           })
                           .Name("CupGlow"),
                       Flare({0, 10}, 300, 0.5f).Into(_flares), Flare({-90, 30}, 140, 0.35f).Into(_flares))
                   .Size(300, 210)
                   .Into(_flares1Rect),
               ui::Box(Flare({0, -4}, 220, 0.8f).Into(_dynamicFlares), Flare({70, 40}, 90, 0.6f).Into(_dynamicFlares))
                   .Size(220)
                   .Into(_flares2Rect))
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Height(0)
        .Into(_topRects)
        .IgnoreInput()
        .Name("Flares");
}

// Joins _topRects like the flares, so both strips get the same height and the arrows stay centred
// on the cup area. Each arrow is bound twice: as a button, and as a canvas group whose alpha
// FadeArrow changes at the ends of the range.
ui::Element DailyChallengeCalendarWindow::ComposeArrows() {
    // The arrows turn with a mirrored window, so that each points away from the page, to the month it brings.
    const auto arrow = [](const std::string& icon) {
        // The flag is cleared in Finish, when the button's own graphics exist. Inactive ones are
        // included so that a part shown later turns as well.
        return kit::IconButton(icon, kit::PlainWhite, kArrowSize).Finish([](Node& node) {
            for (Graphic* graphic : node.GetComponentsInChildren<Graphic>(/*includeInactive=*/true))
                graphic->SetNeverMirrored(false);
        });
    };
    return ui::Box(arrow("chevron_left")
                       .At(Align::Left, {12, 0})
                       .Into(_prevButton)
                       .Into(_prevButtonCanvasGroup)
                       .Name("Prev"),
                   arrow("chevron_right")
                       .At(Align::Right, {-12, 0})
                       .Into(_nextButton)
                       .Into(_nextButtonCanvasGroup)
                       .Name("Next"))
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Height(0)
        .Into(_topRects)
        .Name("Top");
}

// The button is pinned to the left and right edges of PlayButtonParent, so resizing that parent is
// enough to resize the pill. The outer strip grows up from the bottom edge, while the parent hangs
// from the strip's top. With a height of 56 the loader's centre lies 28 from the right edge, and
// its ring of 22 reaches from 17 to 39.
ui::Element DailyChallengeCalendarWindow::ComposePlayButton() {
    // The loader sits in the middle of the button's round end, clear of its curve, and turns about its own centre
    // (a pivot on the edge would swing it round in a circle).
    ui::Element loader = ui::Picture("dc_calendar/dc_ring", ui::Themed(DailyThemeColorKey::button_default))
                             .Size(22)
                             .Set<Image>([](Image& ring) {
                                 // A fill of 0.7 draws 252 of the ring's 360 degrees; the gap of
                                 // 108 degrees is what makes the turning visible.
                                 ring.SetFill({.method = FillMethod::Radial, .origin = FillOrigin::Top});
                                 ring.SetFillAmount(0.7f);
                             })
                             .With<ui::LoaderRotationAnimation>(0.9f)
                             .At(Align::Right, {-kPlayButtonHeight / 2, 0})
                             .Pivot({0.5f, 0.5f})
                             .Into(_playButtonProgressBarCanvasGroup)
                             .Hidden()
                             .Name("Loader");
    // The popover stands on the button: its bottom centre is pinned to the parent's top centre.
    // The heights add up, 8 above the text, 20 for the text and 8 below making 36, and the text is
    // 260 - 32 = 228 wide, so change these numbers together.
    ui::Element popover =
        ui::Panel({.color = ui::Themed(DailyThemeColorKey::calendar_popover_background),
                   .radius = 14,
                   .shadow = ui::kSoftShadow},
                  ui::Text(ui::Localized("dc_calendar_popover"),
                           {.size = 14, .color = ui::Themed(DailyThemeColorKey::calendar_popover_text)})
                      .Into(_popoverText)
                      .Top(8)
                      .Width(kPopoverWidth - 32)
                      .Height(20))
            .With<DailyChallengePopoverLayoutController>()
            .Finish([](Node& node) {
                // The layout controller gets its node and label here, once the children exist. The
                // search includes inactive objects, since the popover starts hidden.
                auto* layout = node.GetComponent<DailyChallengePopoverLayoutController>();
                layout->Content = &node;
                layout->Text = node.GetComponentInChildren<Label>(true);
            })
            .Anchor({0.5f, 1})
            .Pivot({0.5f, 0})
            .Size(kPopoverWidth, 36)
            .Into(_popoverContentRect)
            .Into(_popoverContentGroup)
            .Hidden()
            .Name("Popover");
    // Badge root and popover follow the button and so lie over it. The badge root has size 0: it
    // is just a point near the top right corner, for a badge to hang on.
    return ui::Box(ui::Box(kit::As<DailyChallengeAnimatedButton>(
                               kit::Button("dc_calendar_play", kit::Primary, {.size = kit::Large}))
                               .Add(loader)
                               .Into(_playButton)
                               .Into(_playButtonRect)
                               .Height(kPlayButtonHeight)
                               .Left(0)
                               .Right(0)
                               .Top(0),
                           ui::Element("Badge").At(Align::TopRight, {4, 10}).Size(0).Into(_playButtonBadgeParent),
                           popover)
                       .Anchor({0.5f, 1})
                       .Pivot({0.5f, 1})
                       .Size(_widthButtonPhone, kPlayButtonHeight)
                       .Into(_playButtonParentRect)
                       .Name("PlayButtonParent"))
        .Anchors({0, 0}, {1, 0})
        .Pivot({0.5f, 0})
        .Height(0)
        .Into(_bottomRects)
        .Name("Bottom");
}

// One node carries the list, the drag listener and both scroll helpers, and each Into binds the
// part that fits its member. Inertia is off so that the list doesn't coast after release:
// OnDragEnded picks the page and a jump brings it in. Elastic scrolling still lets a finger pull
// past the ends, and the jump that follows returns the list to a page.
ui::Element DailyChallengeCalendarWindow::ComposeCarousel() {
    return kit::RecyclingList({.axis = Axis::Horizontal, .elastic = true, .inertia = false, .margin = 8})
        .With<kit::DragListener>()
        .With<DailyChallengeScrollController>()
        .With<DailyChallengeScrollHelper>()
        .Into(_dragListener)
        .Into(_scroll)
        .Into(_scrollController)
        .Into(_scrollHelper)
        .Into(_scrollCanvasGroup)
        .Name("Months");
}

}  // namespace veltrix::daily_challenge
