#include "core/screen/ScreenUtils.h"
#include "engine/ui/Ui.h"
#include "engine/ui/layout/Fitters.h"
#include "screens/menu/nav_bar/NavBarController.h"
#include "screens/win/WinScreenAnimator.h"
#include "screens/win/WinScreenView.h"
#include "screens/win/effects/CoinsSkeletonAnimation.h"
#include "screens/win/effects/WinScreenBackgroundController.h"
#include "screens/win/effects/WinScreenOverlay.h"
#include "screens/win/effects/WinScreenParticles.h"
#include "screens/win/effects/WinScreenRays.h"
#include "screens/win/layout/LevelPreview.h"
#include "screens/win/layout/LevelPreviewScaler.h"
#include "screens/win/layout/ScrollController.h"
#include "screens/win/layout/WinScreenLayoutElementButtonsArea.h"
#include "screens/win/layout/WinScreenLayoutElementGamePreviewArea.h"
#include "screens/win/layout/WinScreenLayoutElementTitle.h"
#include "screens/win/layout/WinscreenLayoutElement.h"
#include "screens/win/wallet/InAppAbSoftController.h"
#include "screens/win/widgets/WinScreenWidgetsController.h"
#include "themes/Themed.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/device/DeviceSpecificValue.h"
#include "ui/widgets/wallet/QuilWalletsWidgetController.h"

namespace veltrix::screens {

namespace {

using Profiles = WinscreenLayoutElement::Profiles;

constexpr float kSidePadding = 16;
constexpr float kCompactAspect = 1.9f;
/// At its opening scale the largest still fits across a phone.
constexpr WinScreenLayoutElementGamePreviewArea::Settings kPreviewSizes{.minHeightPhone = 136, .maxHeightPhone = 228};
/// Short phones keep room for two widgets and the bonus button above the buttons.
constexpr WinScreenLayoutElementGamePreviewArea::Settings kCompactPreviewSizes{.minHeightPhone = 108,
                                                                               .maxHeightPhone = 192};

bool IsCompact() {
    return core::ScreenUtils::ScreenAspect() < kCompactAspect;
}

/// A gap of its own height on tall phones, short phones and tablets.
float GapFor(float tallPhone, float shortPhone, float tablet) {
    return kit::ByDevice(IsCompact() ? shortPhone : tallPhone, tablet);
}

}  // namespace

ui::Element WinScreenView::Template() {
    return ui::View<WinScreenView>(&WinScreenView::Compose);
}

ui::Element WinScreenView::Compose() {
    _statusBarStyle = core::StatusBarStyle::Light;
    _animator = GetNode()->AddComponent<WinScreenAnimator>();
    auto& soft = *GetNode()->AddComponent<InAppAbSoftController>(this);
    _uiElements.walletsWidgetTemplate = ui::UiTemplate::Of<widgets::QuilWalletsWidgetController>();

    const ui::Element coins = soft.AsCoinsPreview(CoinsSkeletonAnimation::Template().Into(_uiElements.coinsAnimation));
    ui::Element buttons = WinScreenLayoutElementButtonsArea::Template().With<kit::AnchorPoint>();
    // The buttons end the scrolling content: a card that does not fit is scrolled to above them, and none can lie
    // under them. The outer group lands with the screen, the inner one fades for the wallet's collect screen.
    ui::Element footer =
        ui::Column(ui::Column({.spacing = 12, .padding = {0, 8, 0, GapFor(16, 4, 32)}}, soft.ComposeButton(),
                              buttons.Into(_uiElements.buttonsArea).Into(_actionSheetAnchorPoint))
                       .Into(_uiElements.buttonsGroup))
            .Name("Footer")
            .Into(_uiElements.footerGroup);
    ui::Element scroll = ui::Scroll({.fill = true}, ComposeContent(coins, soft.ComposeMessage(), footer));
    ui::Element overlay = WinScreenOverlay::Template({
        .navBar = NavBarController::Template({.titleColor = Color::White(), .buttonColor = Color::White()})
                      .Into(_uiElements.navBar),
        .wallet = ui::Row().Name("Wallet").Into(_uiElements.coinsWalletParent),
    });
    ui::Element cover = ui::Fill(ui::Themed(themes::CommonThemeColor::Background)).Name("Cover").Hidden();

    return ui::Box(WinScreenBackgroundController::Template().Into(_uiElements.background),
                   WinScreenRays::Template().Into(_uiElements.rays),
                   ui::Element("Center")
                       .Size(0)
                       .With<WinScreenParticles>()
                       .Into(_uiElements.particles)
                       .Into(_uiElements.screenCenter),
                   ui::InSafeArea(scroll.With<ScrollController>().Into(_uiElements.scrollController),
                                  overlay.Into(_uiElements.overlay)),
                   cover.Into(_uiElements.fade));
}

ui::Element WinScreenView::ComposeContent(const ui::Element& previewDecoration, const ui::Element& message,
                                          const ui::Element& footer) {
    // Without widgets the title and the miniature float in the free room; with them they make way.
    const auto space = [this](float height, float flex) {
        const WinscreenLayoutProfile fixed{.flexibleHeight = 0};
        const Profiles profiles{.phone = {height, height, flex}, .phoneWidgets = fixed, .tabletWidgets = fixed};
        return ui::Element("Space").With<WinscreenLayoutElement>(profiles).Into(_uiElements.spaces);
    };
    ui::Element card = ui::Box(LevelPreview::Template(previewDecoration).Into(_uiElements.levelPreview))
                           .Name("Frame")
                           .With<LevelPreviewScaler>()
                           .With<AspectRatioFitter>(1.0f, AspectMode::FitInParent)
                           .Into(_uiElements.levelPreviewScaler);

    // With widgets the free room goes above the buttons, which keep to the foot of a screen that has room to spare.
    const WinscreenLayoutProfile rest{.flexibleHeight = 1};
    const ui::Element beforeFooter =
        ui::Element("Space")
            .With<WinscreenLayoutElement>(Profiles{.phone = {0, 0, 0}, .phoneWidgets = rest, .tabletWidgets = rest})
            .Into(_uiElements.spaces);

    const auto previewSizes = IsCompact() ? kCompactPreviewSizes : kPreviewSizes;
    return ui::Column({.padding = {kSidePadding, 0}, .align = Align::Top},
                      space(GapFor(68, 40, core::ScreenUtils::IsLandscape() ? 64 : 168), 1),
                      WinScreenLayoutElementTitle::Template().Into(_uiElements.title), space(GapFor(24, 6, 32), 0),
                      ui::Element("PreviewArea")
                          .With<WinScreenLayoutElementGamePreviewArea>(previewSizes)
                          .Into(_previewArea)
                          .Add(card),
                      message, space(GapFor(32, 12, 40), 2),
                      WinScreenWidgetsController::Template().Into(_uiElements.widgetsController), beforeFooter, footer);
}

}  // namespace veltrix::screens
