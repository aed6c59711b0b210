/*
 * Builds the element tree that the win and the lose screen share. A screen's own Compose passes in
 * its title and buttons, and what comes back is the whole screen, from the background to the fade.
 * While the tree is declared, its elements are bound into the parts of the strip, the scenery and
 * the screen itself, which later move, fade and fill them through those references. The scenery's
 * behaviour rests on the nesting chosen here: it reads where the preview's frame and the star are
 * and shapes the rest from that.
 */
#include "core/screen/ScreenUtils.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/daily_challenge/result/DailyChallengeGameResultScreen.h"
#include "liveops/daily_challenge/result/DailyChallengeResultArt.h"
#include "liveops/daily_challenge/result/DailyChallengeResultLayout.h"
#include "themes/Themed.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/Kit.h"

namespace veltrix::daily_challenge {

namespace {

// Compared with the height in pixels divided by the screen's scale: 2001 pixels at scale 3 give
// 667, a short screen, while 2532 at scale 3 give 844. Exactly 700 is not short.
constexpr float kShortScreenHeight = 700;
/// Tablets keep the column of a large phone.
constexpr float kMaxContentWidth = 520;
/// On tablets the content starts lower, by this share of the safe area's height; without widgets it stays put.
constexpr float kTabletTopSpaceShare = 0.06f;

}  // namespace

// The strip and the scenery must be added before any element is declared, because the Into calls
// below write straight into the parts those components own. Title and buttons are only placed
// here; their texts and handlers stay with the caller.
ui::Element DailyChallengeGameResultScreen::ComposeCommon(ui::Element title, ui::Element buttons) {
    _statusBarStyle = core::StatusBarStyle::Light;
    _strip = GetNode()->AddComponent<DailyChallengeResultStrip>();
    _scenery = GetNode()->AddComponent<DailyChallengeResultScenery>();
    DailyChallengeResultStrip::Parts& strip = _strip->GetParts();
    DailyChallengeResultScenery::Parts& scenery = _scenery->GetParts();
    // Short phones keep room for the strip and two buttons under the preview.
    const bool isShort = Screen::Size().y / Screen::Scale() < kShortScreenHeight;
    // Being short changes the first value only, so the second is 280 whatever the height.
    const float previewSide = kit::ByDevice(isShort ? 140.0f : 220.0f, 280.0f);

    // The fan turns itself inside a box that the scenery moves and fades, so the turning and the
    // placing act on different nodes.
    ui::Element rays = DailyChallengeRays::Template().Into(scenery.rays);
    ui::Element raysParent =
        ui::Box(rays).Name("Rays").Size(kit::ByDevice(900.0f, 1500.0f)).At(Align::Center).IgnoreInput();
    // The inset leaves 16 on each side: a card of 220 holds a picture of 188, one of 140 a picture
    // of 108. The scenery scales this card but measures the frame around it, which keeps its full
    // height, so the shrinking never feeds back into the measure or shifts the header.
    ui::Element preview =
        // A picture of the board, which is the same in every language.
        ui::Box(ui::Picture().Inset({16, 16, 16, 16}).NeverMirrored().Into(scenery.levelPreviewImage))
            .Name("Preview")
            .Background({.color = ui::Themed("dc_result_preview_bg"), .radius = 24, .shadow = ui::kSoftShadow})
            .Size(previewSide)
            .Into(scenery.levelPreview);
    // The star fills a square of its own size at the end of the track. That square is what
    // progressBarRect refers to, not the bar: the rays follow its centre and the calendar receives
    // its corners. The three values of 52 belong together.
    ui::Element star = DailyChallengeStar::Template(52).Name("Star").At(Align::Center);
    // The track is declared full; ShowProgress sets the player's share later.
    ui::Element progress = ui::Row({.spacing = 0, .padding = {32, 0, 32, 0}},
                                   ui::ProgressTrack({.value = 1,
                                                      .color = ui::Themed("dc_result_progress_fill"),
                                                      .track = ui::Themed("dc_result_progress_track")})
                                       .Height(12)
                                       .Flex(1)
                                       .Into(scenery.progressBar),
                                   ui::Box(star).Name("StarArea").Size(52).Into(scenery.progressBarRect))
                               .Name("Progress")
                               .Height(52);
    // The title, the miniature and the star scroll with the cards: held still above them, they left the cards a
    // window too short to show one whole on a small phone. The miniature still shrinks as the content goes up.
    ui::Element header =
        ui::Column(
            {.spacing = 16, .padding = {0, 0, 0, DailyChallengeResultStrip::kSpaceBetweenWidgets}, .align = Align::Top},
            title, ui::Box(preview).Name("PreviewFrame").Height(previewSide).Into(scenery.levelPreviewFrame), progress)
            .Name("Header");
    // The header is the column's one child at this point, and the strip gets both the column and
    // the scroll. Since the header scrolls, the preview's frame and the star move with it, and the
    // scenery derives the preview's scale and the rays' height from that movement.
    ui::Element widgets =
        ui::Scroll(
            {.elastic = true},
            ui::Column({.spacing = 0, .padding = {16, 0, 16, 16}, .align = Align::Top}, header).Into(strip.content))
            .Name("Widgets")
            .Flex(1)
            .Into(strip.scroll);
    // Called once for each edge of the strip. These bands lie over the scroll, so without
    // IgnoreInput they would take the touches on its first and last 24 units.
    const auto gradient = [](std::string_view name, Align place) {
        return ui::Element(std::string(name))
            .Background({.color = ui::Themed("dc_result_background"), .radius = 0})
            .Height(24)
            .Left(0)
            .Right(0)
            .At(place)
            .IgnoreInput()
            .With<Canvas>();
    };
    // From top to bottom: the tablet gap, the dynamic space, the strip and the buttons. The tablet
    // gap gets a null safe area because the area that wraps this column is made only in the return
    // below; until SetSafeArea is called its height stays 0. The dynamic space takes its form with
    // widgets first (at least 8, not growing) and its form without them second (at least 24,
    // growing alongside the strip).
    ui::Element content =
        ui::Column(
            {.spacing = 16, .padding = {24, 16, 24, 16}, .align = Align::Top},
            // A phone never moves the gap, and a gap there would still cost the column's spacing.
            ui::When(core::ScreenUtils::IsTablet(),
                     ui::Element("TopSpace")
                         .Height(0)
                         .With<DailyChallengeWinScreenDynamicEmptySpace>(
                             kit::DeviceSpecificFloat(0.0f, kTabletTopSpaceShare), nullptr, false)
                         .Into(strip.dynamicEmptySpaces)),
            ui::Element("DynamicSpace")
                .Height(0)
                .With<DailyChallengeWinScreenWidgetsDependentLayoutElement>(
                    DailyChallengeWinScreenWidgetsDependentLayoutElement::Settings(
                        kit::LayoutElementSettings{.minHeight = 8, .flexibleHeight = 0}),
                    DailyChallengeWinScreenWidgetsDependentLayoutElement::Settings(
                        kit::LayoutElementSettings{.minHeight = 24, .flexibleHeight = 1}))
                .Into(strip.widgetsDependentElements),
            ui::Box(
                widgets, gradient("TopGradient", Align::Top).Into(strip.topGradient).Into(_parts.canvasGradientTop),
                gradient("BottomGradient", Align::Bottom).Into(strip.bottomGradient).Into(_parts.canvasGradientBottom))
                .Name("Strip")
                .Flex(1),
            ui::Box(buttons)
                .Name("Buttons")
                .HugHeight()
                .With<Canvas>()
                .Into(_parts.buttonsGroup)
                .Into(_parts.canvasButtons))
            .Inset()
            .MaxWidth(kMaxContentWidth);

    // The order of the children is the order of the layers: rays behind the content, confetti over
    // it, the fade over everything. The fade spans the screen and must ignore input, or no button
    // under it could be tapped. A double Into binds one element under two types, such as the rays'
    // node and its canvas group.
    return ui::Box(ui::Panel({.gradient = kit::kBlueGradient}).Name("Background"),
                   raysParent.Into(scenery.raysParent).Into(scenery.raysGroup),
                   ui::InSafeArea(content.Into(scenery.content)).Into(_parts.rect),
                   DailyChallengeBurst::Template().Into(_parts.burst),
                   ui::Fill(ui::Themed("dc_result_background"))
                       .Name("Fade")
                       .IgnoreInput()
                       .With<Canvas>()
                       .Into(_parts.foregroundFade)
                       .Into(_parts.canvasFade));
}

}  // namespace veltrix::daily_challenge
