/*
 * Shows the two promo popups of a tournament, a plain one with a countdown and one on a gradient,
 * and reports their opening and their button presses to analytics. `ComposeCard` builds the nodes,
 * `Open` stores the settings and fixes the width, and `ShowLogic` then fills the parts, measures
 * them and places them. The scalers are plain arithmetic: they turn measured heights into a
 * `TournamentsPromoPlacement`, which `Arrange` applies to the card. `Open` has to come before a
 * show, because `ShowParts`, `Press` and `AfterHide` read the stored settings through `Base()`.
 * Both buttons, the cross and the back key end in `Press`, which closes the window.
 */
#include "liveops/tournaments/ui/TournamentsPromoPopups.h"

#include <algorithm>

#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/banner/TournamentsTimer.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "localization/Localized.h"
#include "localization/rtl/RichTextExt.h"
#include "ui/kit/Kit.h"
#include "ui/kit/format/CountdownFormatter.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::tournaments {

namespace {

constexpr float kSideInset = 24;
// Serves both as the timer's height in the scaler's sum and as the node's real height, so the
// description starts below the timer without measuring it.
constexpr float kTimerHeight = 24;

// The indent is taken off both sides. With a `maxWidth` of 327 and an indent of 16, a parent 320
// wide gives 320 - 32 = 288, while one 400 wide gives 327, as 368 is over the limit.
float WidthFor(std::optional<float> parentWidth, float maxWidth, float minIndent) {
    return parentWidth ? std::min(maxWidth, *parentWidth - 2 * minIndent) : maxWidth;
}

/// A part across the card, `y` from its top.
void PlaceTop(Node* node, float y, std::optional<float> height = {}) {
    if (!node) return;
    // The anchors span the parent's width, so the x of the size delta is a difference from that
    // width: -48 leaves 24 free on each side. Y grows upwards, hence the negated offset below.
    // Without `height` the node keeps the one it has.
    node->SetAnchors({0, 1}, {1, 1});
    node->SetPivot({0.5f, 1});
    node->SetSizeDelta({-2 * kSideInset, height.value_or(node->SizeDelta().y)});
    node->SetAnchoredPosition({0, -y});
}

}  // namespace

// ---- Contents ----------------------------------------------------------------------------------------------------

float TournamentsPromoPopupContent::ShowAndGetHeight() {
    // Both parts are optional, and a block without them still reports its height. That height is
    // the constructor's number and not a measurement.
    if (_themedColorList) _themedColorList->Initialize();
    if (_gradient) _gradient->UpdateData();
    return _height;
}

float TournamentsPromoPopupWithGradientContent::ShowAndGetHeight() {
    if (_themedColorList) _themedColorList->Initialize();
    return _height;
}

// ---- Scalers -----------------------------------------------------------------------------------------------------

float TournamentsPromoPopupScaler::ConfigureWidth(std::optional<float> parentWidth) const {
    return WidthFor(parentWidth, maxWidth, minIndent);
}

// Runs down the card, each part starting at the previous start plus that part's height plus a gap.
// For heights of 30, 156, 24 and 40 with two buttons and no cross: title 32, content 32 + 30 + 24
// = 86, timer 86 + 156 + 16 = 258, text 258 + 24 + 16 = 298, popup 298 + 40 + 158 = 496. A change
// to one gap moves everything below it.
TournamentsPromoPlacement TournamentsPromoPopupScaler::ConfigureHeight(float title, float content, float timer,
                                                                       float text, bool twoButtons,
                                                                       bool closeButton) const {
    TournamentsPromoPlacement placement;
    placement.title = closeButton ? heightBeforeTitleWithCloseButton : heightBeforeTitle;
    placement.content = placement.title + title + heightBeforeContent;
    placement.timer = placement.content + content + heightBeforeTimer;
    placement.text = placement.timer + timer + heightBeforeText;
    placement.popupHeight = placement.text + text + (twoButtons ? heightAfterTextTwoButton : heightAfterTextOneButton);
    // Measured from the card's bottom edge, unlike the offsets above.
    placement.buttonsBottom = static_cast<float>(twoButtons ? spaceAfterButtonsTwoButton : spaceAfterButtonsOneButton);
    return placement;
}

float TournamentsPromoPopupWithGradientScaler::ConfigureWidth(std::optional<float> parentWidth) const {
    return WidthFor(parentWidth, maxWidth, minIndent);
}

// Here the content comes before the title, and `timer` stays 0. With the cross and heights of 30
// for the title, 220 for the content and 40 for the text: content 34, title 34 + 220 + 22 = 276,
// text 276 + 30 + 16 = 322, popup 322 + 40 + 106 = 468.
TournamentsPromoPlacement TournamentsPromoPopupWithGradientScaler::ConfigureHeight(float title, float content,
                                                                                   float text, bool closeButton) const {
    TournamentsPromoPlacement placement;
    placement.content = closeButton ? heightBeforeContentWithCloseButton : heightBeforeContent;
    placement.title = placement.content + content + heightBeforeTitle;
    placement.text = placement.title + title + heightBeforeText;
    // With the cross there is one button, Play.
    placement.popupHeight =
        placement.text + text + (closeButton ? heightAfterTextOneButton : heightAfterTextTwoButtons);
    placement.buttonsBottom = static_cast<float>(closeButton ? buttonsBottomOneButton : buttonsBottomTwoButtons);
    return placement;
}

// ---- The common part ---------------------------------------------------------------------------------------------

ui::Element TournamentsPromoPopupBase::ComposeCard(ui::Element background, ui::Element timer) {
    // The bottom offset of 24 is only a start value: `Arrange` replaces it with the placement's
    // `buttonsBottom`.
    const ui::Element buttons =
        ui::Column({.spacing = 10}, kit::Button("tournaments_play_now").Name("Play").Into(_play),
                   kit::Button("tournaments_ok", kit::Secondary).Name("Ok").Into(_ok))
            .Bottom(24)
            .Left(kSideInset)
            .Right(kSideInset)
            .Into(_buttons);
    // The colour list is attached to the card still empty. Each popup's `Template` fills its
    // `elements`, since the two colour different parts. The name "Background" matters too, as the
    // plain popup looks its panel up by it.
    const ui::Element card =
        ui::Box(std::move(background).Name("Background"),
                ui::Text("", {.size = 24, .weight = FontWeight::Heavy}).Name("Title").Into(_title),
                ui::Element("Content").Into(_contentHolder), std::move(timer).Name("Timer").Into(_timerNode),
                ui::Text("", {.size = 16, .color = ui::Themed(themes::CommonThemeColor::Label2)})
                    .Name("Description")
                    .Into(_text),
                buttons, kit::CloseCross().Name("Close").Into(_close))
            .Name("Card")
            .Into(_card)
            .With<TournamentsThemedColorList>()
            .Into(_themedColorList);
    return kit::AnimatedPopup(card);
}

// Comes before the gradient popup whitens its texts and before `ShowParts` makes the block, which
// colours itself in `ShowAndGetHeight`.
void TournamentsPromoPopupBase::ShowColors() {
    _themedColorList->Initialize();
    _themedColorList->OnApply();
}

void TournamentsPromoPopupBase::OnInit() {
    _controller = TournamentsController::Instance();
}

// Takes the settings by reference, so the callers move them into their own field first and pass
// that field.
void TournamentsPromoPopupBase::OpenWith(const TournamentsPromoPopupSettingsBase& settings, float width,
                                         bool hasParent) {
    kit::SetWindowSorting(*GetNode(), settings.IsOverrideSorting, settings.SortingIndex);
    // Kept even without a parent, because `ShowParts` and `Arrange` wrap the texts to it. In that
    // case the scaler has returned its `maxWidth`, and the card itself is left alone.
    _width = width;
    if (_card && hasParent) _card->SetWidth(width);
    if (settings.CurrentTournament && _controller) {
        const TournamentsMaintenanceController* maintenance = _controller->Maintenance();
        TournamentsAnalytics::TournamentScreen(settings.CurrentTournament->Name, PopupType::tr_promo_popup,
                                               settings.Placement, maintenance && maintenance->IsOnMaintenance());
    }
}

// Fills the card and returns the heights that the scaler needs, so it has to run before `Arrange`.
TournamentsPromoPopupBase::Heights TournamentsPromoPopupBase::ShowParts() {
    const TournamentsPromoPopupSettingsBase& settings = Base();
    const float inner = _width - 2 * kSideInset;
    // Wrapping and the text have to be set before measuring, or the height would belong to other
    // lines. At a width of 327 the texts wrap at 327 - 48 = 279.
    const auto show = [inner](Label* label, const std::string& key) {
        label->SetWrap(true);
        localization::ShowLocalized(label, key);
        return label->PreferredSize(inner).y;
    };
    // The order is title, content, text. The content stays 0 if the template makes no block, and
    // the parts below then move up.
    Heights heights{show(_title, "tournaments_leaderboards_title"), 0, show(_text, settings.DescriptionKey)};
    // Removes the block of an earlier show, which would otherwise stay under the new one. Counting
    // down keeps the remaining indexes valid while children go.
    for (int i = _contentHolder->ChildCount() - 1; i >= 0; --i) DestroyImmediate(_contentHolder->Child(i));
    if (auto* content = settings.PopupContentTemplate.Instantiate<TournamentsPromoPopupContentBase>(_contentHolder)) {
        content->GetNode()->Stretch();
        heights.content = content->ShowAndGetHeight();
    }
    // Exactly one of OK and the cross is visible, and the scalers count the buttons by the same
    // flag.
    _ok->GetNode()->SetActive(!settings.NeedCloseButton);
    _close->GetNode()->SetActive(settings.NeedCloseButton);
    return heights;
}

// Measures the texts again at the same inner width as `ShowParts`, so `_width` must not change
// between the two calls. The timer is not placed here, as only the plain popup has one.
void TournamentsPromoPopupBase::Arrange(const TournamentsPromoPlacement& placement, float contentHeight) {
    _placement = placement;
    PlaceTop(_title->GetNode(), placement.title, _title->PreferredSize(_width - 2 * kSideInset).y);
    PlaceTop(_contentHolder, placement.content, contentHeight);
    PlaceTop(_text->GetNode(), placement.text, _text->PreferredSize(_width - 2 * kSideInset).y);
    _buttons->SetAnchoredPosition({_buttons->AnchoredPosition().x, placement.buttonsBottom});
    _card->SetHeight(placement.popupHeight);
    _card->SetAnchoredPosition({0, 0});
    // Comes last, when the labels already have the width at which their lines break.
    localization::RichTextExt::FixArabicLines(_title.Get(), localization::IsArabic());
    localization::RichTextExt::FixArabicLines(_text.Get(), localization::IsArabic());
}

// `action` is a `CloseAction` passed as a number. The order is analytics, then the click sound and
// Play's action, then the close. `play` is true only for the Play button, so OK, the cross and the
// back key never run `OnPlayPressed`.
void TournamentsPromoPopupBase::Press(int32_t action, bool play) {
    const TournamentsPromoPopupSettingsBase& settings = Base();
    if (settings.CurrentTournament && _controller) {
        const TournamentsMaintenanceController* maintenance = _controller->Maintenance();
        TournamentsAnalytics::TournamentScreenAction(settings.CurrentTournament->Name, PopupType::tr_promo_popup,
                                                     static_cast<CloseAction>(action),
                                                     maintenance && maintenance->IsOnMaintenance());
    }
    // Decides on which side of the sound `OnPlayPressed` runs. The two calls below exclude each
    // other, so it runs once at most: before the sound in the gradient popup, after it in the
    // plain one.
    const bool playFirst = play && PlaysBeforeSound();
    if (playFirst && settings.OnPlayPressed) settings.OnPlayPressed();
    if (_controller && _controller->Data()) {
        _controller->Data()->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
    }
    if (play && !playFirst && settings.OnPlayPressed) settings.OnPlayPressed();
    // Play opens the tournament's screen over this one: the close is this one's.
    _manager->BackFrom(*this);
}

void TournamentsPromoPopupBase::OnSubscribe() {
    _play->Clicked.Subscribe(this, [this] { Press(static_cast<int32_t>(CloseAction::play), true); });
    _ok->Clicked.Subscribe(this, [this] { Press(static_cast<int32_t>(CloseAction::ok), false); });
    _close->Clicked.Subscribe(this, [this] { Press(static_cast<int32_t>(CloseAction::close), false); });
    // The back key never counts as OK.
    _manager->SetOnEscape({this, [this] { Press(static_cast<int32_t>(CloseAction::close), false); }});
}

void TournamentsPromoPopupBase::OnUnsubscribe() {
    for (engine::Button* button : {_play.Get(), _ok.Get(), _close.Get()}) button->Clicked.UnsubscribeAll(this);
}

void TournamentsPromoPopupBase::AfterHide() {
    AbstractWindowViewController::AfterHide();
    // Works on a copy, so the callback stays alive even if it opens this popup again and thereby
    // replaces the settings.
    if (const Action closed = Base().OnClosed) closed();
}

// ---- Plain -------------------------------------------------------------------------------------------------------

ui::Element TournamentsPromoPopup::Template() {
    return ui::View<TournamentsPromoPopup>([](TournamentsPromoPopup& popup) {
        // The colour elements are filled in `Finish`, because the references to the title, text
        // and timer are set only when the tree is built.
        return popup
            .ComposeCard(
                ui::Panel(kit::PopupCardLook()),
                TournamentsTimer::Template(
                    {.size = 15, .weight = FontWeight::Bold, .color = ui::Themed(themes::CommonThemeColor::Label2)})
                    .Height(kTimerHeight)
                    .Into(popup._timer))
            .Finish([&popup](Node&) {
                // The card, its texts and its timer in the tournament's colours where its theme has them.
                popup._themedColorList->elements = {
                    {popup._card->Find("Background")->GetComponent<Graphic>(), "tn_popup_bg", true},
                    {popup._title.Get(), "tn_title", true},
                    {popup._text.Get(), "tn_description", true},
                    {popup._timer->Text(), "tn_main", true}};
            });
    });
}

void TournamentsPromoPopup::Open(TournamentsPromoPopupSettings settings) {
    _settings = std::move(settings);
    const Node* parent = GetNode()->Parent();
    // A missing parent is passed on as no width, which the scaler answers with its widest.
    OpenWith(_settings, _scaler.ConfigureWidth(parent ? std::optional(parent->Width()) : std::nullopt),
             parent != nullptr);
    _timer->Initialize();
    if (_settings.OnOpen) _settings.OnOpen();
}

// Colours first, then the contents, then the layout, which needs the measured heights. Two buttons
// and the cross are opposites here, so one flag gives both arguments.
void TournamentsPromoPopup::ShowLogic(Action onComplete) {
    TournamentsPromoPopupBase::ShowLogic(std::move(onComplete));
    ShowColors();
    const Heights heights = ShowParts();
    // On the server's clock, and at zero once the tournament is over.
    _timer->StartTimer(_settings.FinishDateTime, true);
    const auto placement = _scaler.ConfigureHeight(heights.title, heights.content, kTimerHeight, heights.text,
                                                   !_settings.NeedCloseButton, _settings.NeedCloseButton);
    Arrange(placement, heights.content);
    // Centred: the timer's width follows its text.
    Node& timer = *_timerNode;
    timer.SetAnchors({0.5f, 1}, {0.5f, 1});
    timer.SetPivot({0.5f, 1});
    timer.SetHeight(kTimerHeight);
    timer.SetAnchoredPosition({0, -placement.timer});
}

void TournamentsPromoPopup::HideLogic(Action onComplete) {
    // Still shown while the popup fades out.
    _timer->StopTimer(false);
    TournamentsPromoPopupBase::HideLogic(std::move(onComplete));
}

// The final stop, after the fade. It precedes the base call because that one runs `OnClosed`, and
// a callback that shows the popup again could otherwise have its new countdown stopped.
void TournamentsPromoPopup::AfterHide() {
    _timer->StopTimer(true);
    TournamentsPromoPopupBase::AfterHide();
}

// ---- With gradient -----------------------------------------------------------------------------------------------

ui::Element TournamentsPromoPopupWithGradient::Template() {
    return ui::View<TournamentsPromoPopupWithGradient>([](TournamentsPromoPopupWithGradient& popup) {
        // The box of zero height only fills the timer's slot in the shared card. Nothing here
        // places it later.
        return popup.ComposeCard(ui::Box().Into(popup._background), ui::Box().Height(0)).Finish([&popup](Node&) {
            // The texts stay white over the gradient; the buttons' labels take the theme's gradient colours.
            const auto label = [](engine::Button* button) {
                return button->GetNode()->GetComponentInChildren<Label>();
            };
            popup._themedColorList->elements = {{label(popup._play), "tn_gradient_popup_main_button_text", true},
                                                {label(popup._ok), "tn_gradient_popup_ok_button_text", true}};
        });
    });
}

void TournamentsPromoPopupWithGradient::Open(TournamentsPromoPopupWithGradientSettings settings) {
    _settings = std::move(settings);
    const Node* parent = GetNode()->Parent();
    OpenWith(_settings, _scaler.ConfigureWidth(parent ? std::optional(parent->Width()) : std::nullopt),
             parent != nullptr);
    if (_settings.OnOpen) _settings.OnOpen();
}

void TournamentsPromoPopupWithGradient::ShowLogic(Action onComplete) {
    TournamentsPromoPopupBase::ShowLogic(std::move(onComplete));
    ShowColors();
    // A colour that the theme lacks leaves the gradient's own.
    Color top = Color::Hex(0x9461EA);
    Color bottom = Color::Hex(0x6430BE);
    if (const TournamentsThemesController* themes = _controller ? _controller->ThemesController() : nullptr) {
        // The two keys are looked up separately, so a theme that has only the top colour gets it
        // together with the default bottom one.
        Color found;
        if (themes->GetColor(std::string(kGradientColorKeyTop), found, true)) top = found;
        if (themes->GetColor(std::string(kGradientColorKeyBottom), found, true)) bottom = found;
    }
    // The panel is built anew for each show, since its colours are fixed when it is made. Without
    // the clearing, the panels would pile up.
    for (int i = _background->ChildCount() - 1; i >= 0; --i) DestroyImmediate(_background->Child(i));
    ui::Panel({.color = Color::White(), .radius = kit::kPopupRadius, .gradient = {top, bottom}}).Build(_background);
    // Set on each show, as neither text is in this popup's colour list and the description was
    // composed in `Label2`.
    _title->SetColor(Color::White());
    _text->SetColor(Color::White().WithAlpha(0.85f));
    const Heights heights = ShowParts();
    Arrange(_scaler.ConfigureHeight(heights.title, heights.content, heights.text, _settings.NeedCloseButton),
            heights.content);
}

}  // namespace veltrix::tournaments
