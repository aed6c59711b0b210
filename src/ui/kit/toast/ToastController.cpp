/*
 * Composes a hidden toast, fills it from its settings and slides it in and out. OnInit must come
 * before PlayShow, because it stores the texts and the rest position from which both slides are
 * measured. Showing sets up the layout, texts and colours and then moves and fades the node, while
 * the orientation and language handlers rerun just the text and layout steps. One sequence field
 * holds the current animation, which is killed before a new show or hide begins.
 */
#include "ui/kit/toast/ToastController.h"

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "localization/Localized.h"
#include "localization/rtl/RichTextExt.h"
#include "themes/Themed.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/settings/ThemeKeys.h"

namespace veltrix::kit {

namespace {

using enum UiElementsThemeColorKey;

constexpr float kTabletContentWidth = 355;
constexpr float kTabletStartHeight = 70;
constexpr float kTitleMinHeight = 22;
constexpr float kMinimalHeight = 90;
constexpr float kSpaceBeforeTexts = 12;
constexpr float kSpaceBetweenTexts = 4;
constexpr float kSpaceAfterTexts = 12;

// The resting colours are the same colour at alpha 0, so only a press shows a tint, and the zero
// fade duration makes it appear and vanish at once.
void ShowOnlyWhilePressed(engine::Button& button, Color color) {
    const Color clear = color.WithAlpha(0);
    button.SetColors({.normal = clear,
                      .highlighted = clear,
                      .pressed = color,
                      .selected = clear,
                      .disabled = clear,
                      .fadeDuration = 0});
}

}  // namespace

ToastColors ToastColors::FromTheme() {
    return {.background = themes::ColorOf(toast_background),
            .backgroundIcon = themes::ColorOf(toast_offline_icon_background),
            .iconOffline = themes::ColorOf(toast_offline_icon),
            .title = themes::ColorOf(toast_title_text),
            .description = themes::ColorOf(toast_description_text),
            .closeButtonBackground = themes::ColorOf(toast_cross_icon_background),
            .closeButtonCrossIcon = themes::ColorOf(toast_cross_icon)};
}

ui::Element ToastController::Compose() {
    const auto text = [](float size, FontWeight weight, UiElementsThemeColorKey color) {
        // The icon's circle spans 16 to 64, so the left inset of 76 leaves a gap of 12, and the
        // right inset of 48 clears the close button. Both labels start at the same top;
        // ConfigureLayoutHeight later moves the description below the title.
        return ui::Text("", {.size = size, .weight = weight, .color = ui::Themed(color), .align = TextAlignment::Left})
            .Left(76)
            .Right(48)
            .Top(kSpaceBeforeTexts)
            .Height(kTitleMinHeight);
    };
    const ui::Element icon = ui::Circle(48, ui::Themed(toast_offline_icon_background))
                                 .At(Align::Left, {16, 0})
                                 .Into(_iconOfflineBackground)
                                 .Add(ui::Icon("wifi_off", 26, ui::Themed(toast_offline_icon)).Into(_iconOffline));
    const ui::Element close =
        ui::Circle(36, ui::Themed(toast_cross_icon_background))
            .Name("Close")
            .At(Align::TopRight, {-6, -6})
            .Into(_buttonCloseBackground)
            .Add(ui::Icon("close", 20, ui::Themed(toast_cross_icon)).Into(_iconClose))
            .Tappable(ControlTransition::ColorTint)
            .Into(_closeButton)
            .Set<engine::Button>([](engine::Button& button) { ShowOnlyWhilePressed(button, Color::White()); });
    const BoxShadow shadow{.color = themes::ColorOf(toast_shadow), .blur = 16, .offset = {0, -4}};

    return ui::Panel({.color = ui::Themed(toast_background), .radius = 20, .shadow = shadow}, icon,
                     text(17, FontWeight::Bold, toast_title_text).Name("Title").Into(_title),
                     text(14, FontWeight::Regular, toast_description_text).Name("Description").Into(_description),
                     close)
        .Left(16)
        .Right(16)
        .Top(8)
        .Height(kMinimalHeight)
        .Hidden()
        .Into(_background)
        .Into(_canvasGroup);
}

void ToastController::OnInit(ToastControllerSettings settings) {
    _settings = std::move(settings);
    _startAnchoredPosition = GetNode()->AnchoredPosition();
}

void ToastController::PlayShow(Action onComplete, bool needAnimation) {
    GetNode()->SetActive(true);
    // Order matters: the width decides how the text wraps, and the height is measured from the
    // wrapped text. Arabic lines are handled last, once the label has its final size.
    ConfigureLayoutWidth();
    ConfigureText();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
    ConfigureColors();
    // A slide still running would go on writing position and alpha over the values set below.
    _sequence.Kill();

    if (needAnimation) {
        // Starts 142 units above the rest position, as y grows upwards.
        GetNode()->SetAnchoredPosition(_startAnchoredPosition + Vec2(0, kAnimationOffset));
        Slide(_startAnchoredPosition, 1, std::move(onComplete));
        return;
    }
    GetNode()->SetAnchoredPosition(_startAnchoredPosition);
    _canvasGroup->SetAlpha(1);
    onComplete();
}

void ToastController::PlayHide(Action onComplete, bool needAnimation) {
    _sequence.Kill();
    // The callback runs while the node is still active. The reference is tested only afterwards,
    // in case the callback destroys the node.
    const Action finish(this, [onComplete, node = Ref(GetNode())] {
        onComplete();
        if (node) node->SetActive(false);
    });
    if (needAnimation) return Slide(_startAnchoredPosition + Vec2(0, kAnimationOffset), 0, finish);

    // Unlike the slide, which ends above the screen position, this leaves the node at rest, hidden
    // by alpha and then deactivated. PlayShow sets the position again in both of its branches.
    GetNode()->SetAnchoredPosition(_startAnchoredPosition);
    _canvasGroup->SetAlpha(0);
    finish();
}

void ToastController::Slide(Vec2 end, float endAlpha, Action onComplete) {
    const Easing ease = ui::AnimationUtils::CreateCurve(0.64f, 0.04f, 0.35f, 1);
    // The fade has a fixed start, 0 when showing and 1 when hiding, even if an earlier slide was
    // cut short halfway. The move has none, which is why PlayShow places the node before calling
    // this.
    _sequence = Sequence::Create(this)
                    .Join(tween::AnchorPos(GetNode(), end, kDuration).SetEase(ease))
                    .Join(tween::Fade(_canvasGroup, endAlpha, kDuration).From(1 - endAlpha).SetEase(ease));
    _sequence.OnComplete(std::move(onComplete));
}

void ToastController::OnOrientationChanged() {
    // Goes back to the unshaped text from the settings, so that the Arabic step does not work on
    // lines it already reordered for the previous width.
    ConfigureText();
    ConfigureLayoutWidth();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
}

void ToastController::OnLanguageChange(std::string title, std::string description) {
    _settings.titleText = std::move(title);
    _settings.descriptionText = std::move(description);
    ConfigureText();
    ConfigureLayoutHeight();
    ConfigureTextArabic();
}

void ToastController::ConfigureColors() {
    // Without overrides, the themed colours given in Compose stay in place.
    if (!_settings.overrideColors) return;
    const ToastColors& colors = *_settings.overrideColors;
    _background->SetColor(colors.background);
    _iconOfflineBackground->SetColor(colors.backgroundIcon);
    _buttonCloseBackground->SetColor(colors.closeButtonBackground);
    _iconOffline->SetColor(colors.iconOffline);
    _iconClose->SetColor(colors.closeButtonCrossIcon);
    _title->SetColor(colors.title);
    _description->SetColor(colors.description);
    // Replaces the white press tint from Compose, so the pressed colour follows the overrides too.
    ShowOnlyWhilePressed(*_closeButton, colors.closeButtonBackground);
}

void ToastController::ConfigureText() {
    localization::ShowText(_title, _settings.titleText);
    localization::ShowText(_description, _settings.descriptionText);
}

void ToastController::ConfigureTextArabic() {
    if (!localization::IsArabic()) return;
    for (Label* label : {_title.Get(), _description.Get()}) {
        if (label && !label->Text().empty()) localization::RichTextExt::FixArabicLines(label, true);
    }
}

void ToastController::ConfigureLayoutWidth() {
    // Other devices keep the stretched layout from Compose, with 16 at each side; a tablet gets a
    // fixed width centred on its parent's top edge.
    if (!core::ScreenUtils::IsTablet()) return;
    GetNode()->SetAnchors({0.5f, 1}, {0.5f, 1});
    // This height is provisional: both callers go on to ConfigureLayoutHeight, which sets the real
    // one.
    GetNode()->SetSizeDelta({kTabletContentWidth, kTabletStartHeight});
}

void ToastController::ConfigureLayoutHeight() {
    const float titleHeight = std::max(kTitleMinHeight, _title->PreferredHeight());
    const float descriptionHeight = _description->PreferredHeight();
    const float descriptionTop = kSpaceBeforeTexts + titleHeight + kSpaceBetweenTexts;

    _title->GetNode()->SetHeight(titleHeight);
    Node& description = *_description->GetNode();
    description.SetAnchoredPosition({description.AnchoredPosition().x, -descriptionTop});
    description.SetHeight(descriptionHeight);
    // With a title of 22, the description starts at 12 + 22 + 4 = 38. A description 40 high gives
    // 38 + 40 + 12 = 90, just the minimum, while one of 60 makes the toast grow to 110.
    GetNode()->SetHeight(std::max(kMinimalHeight, descriptionTop + descriptionHeight + kSpaceAfterTexts));
}

}  // namespace veltrix::kit
