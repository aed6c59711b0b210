/*
 * Builds the event screen's element tree and keeps its geometry up to date when the orientation or
 * safe area changes. Compose declares the bar, timer rows, cards, dots and button, and storing
 * each built piece in a field is what lets the later steps reach it. Its closing Finish step hands
 * those pieces to two configurators, one for the screen's roots and one for the play button's
 * width. LayOut and the orientation and safe-area handlers then work through these configurators,
 * so they do nothing to the layout until the tree has been built.
 */
#include "core/extensions/SpriteExt.h"
#include "core/runtime/RoutineManager.h"
#include "engine/assets/BundleTemplate.h"
#include "engine/ui/canvas/Canvas.h"
#include "liveops/postcard/PostcardAnalytics.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/parts/PostcardParts.h"
#include "liveops/postcard/sounds/PostcardCommonSubControllerSounds.h"
#include "liveops/postcard/ui/screen/PostcardEventScreenVc.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/builders/Buttons.h"

// The screen's template and its layout on each shape and safe area.

namespace veltrix::postcard {

namespace {

constexpr Color kWhite = Color::Hex(0xFFFFFF);
constexpr Color kInfo = Color::Hex(0x5856D6);

}  // namespace

ui::Element PostcardEventScreenVc::Template(const PostcardEventScreenViewSettings& settings) {
    return ui::View<PostcardEventScreenVc>(&PostcardEventScreenVc::Compose, settings);
}

// The stage and level builders are asked to register on each call, while the check below covers
// just this screen's own name. A repeated call therefore leaves the existing screen builder in
// place. The lambda reads the settings from the bundle template at build time, not at
// registration.
void PostcardEventScreenVc::RegisterBuilder() {
    PostcardStageView::RegisterBuilder();
    PostcardLevelView::RegisterBuilder();
    if (engine::BundleTemplate::HasBuilder("PostcardEventScreen")) return;
    engine::BundleTemplate::RegisterBuilder(
        "PostcardEventScreen", [](const engine::BundleTemplate& source, Node* parent) {
            return Template(ReadTemplateParameters<PostcardEventScreenViewSettings>(source)).Build(parent);
        });
}

ui::Element PostcardEventScreenVc::Compose() {
    const PostcardEventScreenViewSettings& v = _view;
    const ui::TextOptions title{
        .size = 24, .weight = FontWeight::Heavy, .color = kWhite, .wrap = false, .shrink = 0.5f};
    // The title is inset by 64 points to stay clear of the buttons: the info circle is 40 wide and
    // sits 12 from the edge, so it ends at 52 and leaves a gap of 12. The text starts empty
    // because the localized component gets the key. The help icon is never mirrored, as a question
    // mark would read backwards in a right-to-left layout.
    const ui::Element top = ui::Box(kit::BackButton(kit::PlainWhite).At(Align::Left, {12, 0}).Into(_backButton),
                                    ui::Text("", title)
                                        .Inset({64, 0})
                                        .With<events_ui::CommonEventsLocalizedRichText>(v.TitleKey)
                                        .Into(_titleLoc),
                                    ui::Circle(40, kInfo)
                                        .Add(ui::Icon("help_outline", 26, kWhite).NeverMirrored())
                                        .Tappable()
                                        .With<Button>()
                                        .At(Align::Right, {-12, 0})
                                        .Into(_infoButton))
                                .Name("Top")
                                .Height(48)
                                .Top(0);
    // One line under the top bar: the phone layout keeps 34 points there before the card header, where the
    // counter sits on a short phone.
    const ui::Element timer =
        ui::Row(
            {.spacing = 6},
            ui::When(
                !v.TimerKey.empty(),
                ui::Text("", {.size = 13, .weight = FontWeight::Bold, .color = kWhite.WithAlpha(0.8f), .wrap = false})
                    .With<events_ui::CommonEventsLocalizedRichText>(v.TimerKey)
                    .Into(_timerLoc)),
            PostcardEventScreenTimer::Template(true).Into(_timer))
            .Name("TimerRoot")
            .HugWidth()
            .Height(34)
            .Top(48)
            .Into(_timerRoot);
    // This row spans 52 to 88 points and the plain timer row 48 to 82, so they share one strip
    // under the top bar. Both roots go to the configurator, which is told the mode. The same node
    // is kept as both _timerRootThroughProgress and _walletRoot, so a change made through one
    // field shows in the other. Without a wallet, _wallet stays empty and purchases skip the spend
    // animation.
    const ui::Element walletBand =
        ui::Row({.spacing = 8}, ui::When(v.HasWallet, PostcardEventScreenWallet::Template(v.Wallet).Into(_wallet)),
                PostcardEventScreenTimer::Template(true).Into(_timerThroughProgress))
            .Name("TimerRootThroughProgress")
            .HugWidth()
            .Height(36)
            .Top(52)
            .Into(_timerRootThroughProgress)
            .Finish([this](Node& node) { _walletRoot = &node; });
    // The viewer component and its node are stored separately: _cardsViewer for the cards'
    // behaviour, _cardsRoot for placement. The height of 343 matches the card size that
    // PrepareWonTile falls back to when there is no configurator.
    const ui::Element cards = PostcardViewer::Template(v.Viewer)
                                  .Into(_cardsViewer)
                                  .Name("CardsRoot")
                                  .Top(200)
                                  .Left(0)
                                  .Right(0)
                                  .Height(343)
                                  .Into(_cardsRoot);
    // The dots lie on the event's coloured backdrop, where the kit's popup colours (blue on white) vanish: plain white,
    // the others see-through.
    const ui::Element paginator =
        kit::QuilPaginator::Template({.activeColorKey = {}, .inactiveColorKey = {}, .hidesForOnePage = true})
            .Into(_paginator)
            .Name("PaginatorRoot")
            .Bottom(213)
            .Height(20)
            .HugWidth()
            .Into(_paginatorRoot);
    const ui::Element button =
        ui::Box(PostcardPlayButton::Template(v.PlayButton).Into(_playButton).Width(v.PlayButton.MaxSize))
            .Name("ButtonRoot")
            .Bottom(40)
            .Height(56)
            .Left(0)
            .Right(0)
            .Into(_buttonRoot);
    // The controls go inside the safe area. The node is remembered here because the outer Finish
    // step needs it to find the SafeAreaContent component.
    const ui::Element content =
        ui::InSafeArea(top, timer, walletBand, cards, paginator, button).Finish([this](Node& node) {
            _contentRoot = &node;
        });
    // The gradient, the particle view and the fader are siblings of the safe-area content, so they
    // can reach the screen's edges while the controls keep clear of them. The particle view
    // ignores input, otherwise it could take taps meant for the cards. The cast selects the
    // CreateCurve overload that takes a Vec4.
    return ui::Box(PostcardScreenBackgroundGradient::Template(v.Background).Into(_gradient), content,
                   ui::TextureView().Name("Particles").Inset().IgnoreInput().Hidden().Into(_rawImage),
                   PostcardEventScreenFader::Template(
                       v.Fader.FadeColor,
                       {v.Fader.HideFadeDuration, v.Fader.HideFadeEase, v.Fader.ShowFadeDuration, v.Fader.ShowFadeEase,
                        static_cast<Curve (*)(const Vec4&)>(&PostcardAnimationUtils::CreateCurve)})
                       .Into(_fader))
        .Inset()
        .Finish([this](Node& node) {
            if (_contentRoot) _safeContent = _contentRoot->GetComponent<ui::SafeAreaContent>();
            // A label is listed only when it was built and a text colour key is set. With an empty
            // TimerKey, for example, the list holds just the title; with an empty ColorKeyText it
            // is added with no entries.
            std::vector<themes::ThemedColorData> colors;
            for (events_ui::CommonEventsLocalizedRichText* text : {_titleLoc.Get(), _timerLoc.Get()}) {
                Graphic* label = text ? text->GetNode()->GetComponent<Graphic>() : nullptr;
                if (label && !_view.ColorKeyText.empty()) colors.push_back({Ref<Graphic>(label), _view.ColorKeyText});
            }
            _themedColors = node.AddComponent<events_ui::CommonEventsThemedColorList>(std::move(colors));
            // Unlike the colour list, the sprite and state lists are looked up rather than added,
            // so these fields hold what the node already carries and can be null.
            _themedSprites = node.GetComponent<events_ui::CommonEventsThemedSpriteList>();
            _themedStates = node.GetComponent<events_ui::CommonEventsThemedStateList>();
            // Roots is filled by position, so the order here has to follow the order of its
            // fields. The step belongs in the outer Finish because the children must have filled
            // these references first.
            _dynamicConfigurator = node.AddComponent<PostcardScreenDynamicConfigurator>(
                PostcardScreenDynamicConfigurator::Roots{_contentRoot, _timerRoot, _timerRootThroughProgress,
                                                         _walletRoot, _cardsRoot, _paginatorRoot, _buttonRoot});
            if (_playButton) {
                _playButtonConfigurator =
                    _playButton->GetNode()->AddComponent<PostcardEventScreenElementWidthConfigurator>(
                        _buttonRoot, _view.PlayButton.MaxSize, _view.PlayButton.MinOffset,
                        _view.PlayButton.IsNeedConfigure);
            }
        });
}

// Places the roots before the play button, whose configurator works from _buttonRoot, one of those
// roots.
void PostcardEventScreenVc::LayOut() {
    if (_dynamicConfigurator) _dynamicConfigurator->Configure(IsThroughProgress());
    if (_playButtonConfigurator) _playButtonConfigurator->Configure();
}

void PostcardEventScreenVc::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    AbstractWindowViewController::OnOrientationChanged(orientation);
    LayOut();
    if (_particleMakerInstance) _particleMakerInstance->OnOrientationChanged();
}

// Configure runs before CardSize is read, so that the viewer gets the size belonging to the new
// safe area rather than the previous one.
void PostcardEventScreenVc::OnSafeAreaApplied() {
    if (_isDestroyed) return;
    if (_dynamicConfigurator) _dynamicConfigurator->Configure(IsThroughProgress());
    if (_cardsViewer && _dynamicConfigurator) _cardsViewer->OnOrientationChanged(_dynamicConfigurator->CardSize());
}

// Starts listening at the end of the frame, so safe-area changes applied before then do not reach
// OnSafeAreaApplied. The handle is cleared before the checks so that it never outlives the
// routine, even on an early exit. The _listensToSafeArea flag keeps a second run from subscribing
// again, which would make each change lay the screen out twice.
Routine PostcardEventScreenVc::ListenToSafeAreaAtFrameEnd() {
    co_await EndOfFrame();
    _safeAreaRoutine = nullptr;
    if (_isDestroyed || !_safeContent || _listensToSafeArea) co_return;
    _listensToSafeArea = true;
    _safeContent->Applied().Subscribe({this, &PostcardEventScreenVc::OnSafeAreaApplied});
}

}  // namespace veltrix::postcard
