/*
 * Runs two windows about tournament avatars: a paged finish window where the player applies won
 * avatars or leaves them for later, and a promotion popup that shows one prize avatar, who gets it
 * and the time left. Both show a loader and ask TournamentsAvatarController for the picture, which
 * can arrive during the request or later, so the loader state is set before asking. A finish page
 * is itself the picture's subscriber and hands the picture back when the page is hidden or
 * destroyed. The promotion popup's Open stores the settings that ShowLogic and OnCloseClicked work
 * from, so it has to run first.
 */
#include "liveops/tournaments/avatars/TournamentsAvatarPopups.h"

#include <algorithm>

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/banner/TournamentsUiHelpers.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "localization/Localized.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/Kit.h"
#include "ui/kit/loading/LoadingPage.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::tournaments {

namespace {

// Null while the tournaments module has no instance, so callers check the result. It is looked up
// on each call rather than stored, so a picture that arrives late does not go through an old
// pointer.
TournamentsAvatarController* Avatars() {
    const TournamentsController* controller = TournamentsController::Instance();
    return controller ? controller->AvatarController() : nullptr;
}

// False when the controller or its maintenance part is missing. The tests run left to right, each
// one guarding the next dereference.
bool OnMaintenance() {
    const TournamentsController* controller = TournamentsController::Instance();
    return controller && controller->Maintenance() && controller->Maintenance()->IsOnMaintenance();
}

/// The avatar's place: a loader until the picture comes.
ui::Element AvatarFrame(float size, Ref<Image>& image, Ref<Node>& loader) {
    // The hourglass is a third of the frame, about 47 for an avatar of 140, and is a separate node
    // so that it can be switched off without touching the picture.
    return ui::Box(ui::Circle(size, ui::Themed("tn_main")), ui::Picture().Size(size).Name("Avatar").Into(image),
                   ui::Icon("hourglass_empty", size / 3, ui::Themed("tn_loader_color")).Name("Loader").Into(loader))
        .Size(size);
}

// The popup frame's card: its top and bottom padding and its spacing.
constexpr float kCardPadding = 32 + 24;
// Has to match the gap the popup frame uses: UpdateLayout counts five of them, 5 * 16 = 80, while
// Compose does not set it.
constexpr float kCardSpacing = 16;
// Compose sizes the button with this and UpdateLayout adds it to the card's height, so changing it
// here keeps both in step.
constexpr float kButtonHeight = 52;
constexpr float kAvatarSize = 140;

}  // namespace

// ---- Finish window of won avatars --------------------------------------------------------------------------------

TournamentAvatarsPopUpSettings TournamentAvatarsPopUpSettings::Create(TournamentsController& controller,
                                                                      std::vector<uint32_t> avatars,
                                                                      const ui::UiTemplate& page, Action onClose,
                                                                      Callback<uint32_t> onApply) {
    TournamentAvatarsPopUpSettings settings;
    // The count is taken before the vector is moved into the settings below; after the move its
    // size would no longer be the number of avatars.
    settings.Prepare(controller, controller.UiController()->TopScreenId(), std::move(onClose), page, avatars.size());
    settings.OnAvatarApply = std::move(onApply);
    settings.Avatars = std::move(avatars);
    return settings;
}

// Builds the page and binds the view's refs. The frame is 1.4 times the avatar, 120 * 1.4 = 168,
// so it is 48 wider than the picture inside it. _starsContainer wraps both frame and avatar, so
// switching it off hides everything but the loader.
ui::Element TournamentsAwardPageAvatarView::Template(SpritePtr frame, Color loaderColor) {
    using View = TournamentsAwardPageAvatarView;
    return ui::View<View>([frame = std::move(frame), loaderColor](View& view) {
               return ui::Column({.align = Align::Center},
                                 ui::Box(ui::Box(ui::Picture(frame)).Size(kSize * 1.4f).Name("Frame").Into(view._frame),
                                         ui::Box(ui::Circle(kSize, ui::Themed("tn_award_avatar_page_shadow")),
                                                 ui::Picture().Size(kSize).Name("Avatar").Into(view._award))
                                             .Into(view._avatarContent))
                                     .Into(view._starsContainer),
                                 ui::Box(kit::Loader(48, loaderColor)).Into(view._loader));
           })
        .Name("TournamentsAwardPageAvatarView");
}

const AvatarSprite& TournamentsAwardPageAvatarView::ImageSprite() const {
    // The method returns a reference, so the answer for a missing image has to outlive the call.
    static const AvatarSprite kNone;
    return _award ? _award->GetSprite() : kNone;
}

void TournamentsAwardPageAvatarView::SetImageSprite(AvatarSprite sprite) {
    if (!_award) return;
    _award->SetSprite(std::move(sprite));
    // HasSprite() reads the image, so the sprite must be set first. Passing null therefore hides
    // the frame as well.
    if (_frame) _frame->SetActive(HasSprite());
}

// Only switches nodes and leaves the sprite alone, so hiding the picture does not give it back;
// AfterPageHide does that.
void TournamentsAwardPageAvatarView::SetLoaderState(bool enabled) {
    if (_loader) _loader->SetActive(enabled);
    if (_starsContainer) _starsContainer->SetActive(!enabled);
    if (_avatarContent) _avatarContent->SetActive(!enabled);
}

void TournamentsAwardPageAvatarView::OnDestroy() {
    // A page destroyed with the window while shown still holds its picture.
    if (TournamentsAvatarController* avatars = Avatars(); avatars && HasSprite())
        avatars->UnloadAvatarSprite(AwardId, this, ImageSprite());
    // From here WasDestroyed() answers true, and the avatar controller drops the answer of a load
    // still under way instead of calling into this page.
    _destroyed = true;
}

ui::Element TournamentsFinishedWithAvatars::Template() {
    return ui::View<TournamentsFinishedWithAvatars>([](TournamentsFinishedWithAvatars& popup) {
        // Built before the parts because it is moved into them. Into binds _additionalButton,
        // which OnInit and the subscriptions dereference without a check.
        ui::Element later = kit::Button("tournaments_finished_avatar_btn_later", kit::Plain)
                                .Name("Later")
                                .Into(popup._additionalButton)
                                .Hidden();
        return popup.ComposeWith("tournaments_finished_avatar_btn_apply", "tournaments_finished_avatar_btn_apply",
                                 popup.Parts("tournaments_finished_avatar_title",
                                             "tournaments_finished_avatar_description", std::move(later)));
    });
}

void TournamentsFinishedWithAvatars::OnInit() {
    TournamentsFinishedWithAwards::OnInit();
    // The button belongs to this class and the base set-up does not know it, so its node is handed
    // to the layout here.
    _layout.SetAdditionalButton(_additionalButton->GetNode());
}

// Starts the load for one page. The index is used unchecked, so it must be at least 0 and below
// the number of avatars.
void TournamentsFinishedWithAvatars::FillPage(TournamentsAwardPageAvatarView& view, int index) {
    const uint32_t id = Settings().Avatars[static_cast<size_t>(index)];
    view.AwardId = id;
    // Both the id and the loader are set before LoadAvatar, which answers within the call when the
    // picture is already loaded. Set afterwards, the loader would cover a picture that is already
    // there.
    view.SetLoaderState(true);
    TournamentsAvatarController* avatars = Avatars();
    // Without a controller the page stays on its loader.
    if (!avatars) return;
    const Ref<TournamentsAwardPageAvatarView> page = &view;
    avatars->LoadAvatar(id,
                        {this,
                         [this, page, id](AvatarSprite sprite) {
                             // The ref turns empty once the page is gone, so this test comes
                             // before any use of it.
                             if (!page) return;
                             // A picture that comes after the hide, or for a page that now shows another avatar, is
                             // given back at once.
                             if (!IsShown() || page->AwardId != id) {
                                 // Uses the id captured with the request, not the page's present
                                 // one. If a page asked for 5 and was refilled with 8 before the
                                 // answer, picture 5 goes back and the loader stays on for 8.
                                 if (TournamentsAvatarController* owner = Avatars())
                                     owner->UnloadAvatarSprite(id, page.Get(), sprite);
                                 return;
                             }
                             // The picture goes in before the loader goes off, so an empty image
                             // is not uncovered.
                             page->SetImageSprite(std::move(sprite));
                             page->SetLoaderState(false);
                         }},
                        &view, {});
}

void TournamentsFinishedWithAvatars::AfterPageHide(TournamentsAwardPageAvatarView& view) {
    // A page hidden before its picture came has nothing to give back.
    if (!view.HasSprite()) return;
    if (TournamentsAvatarController* avatars = Avatars())
        avatars->UnloadAvatarSprite(view.AwardId, &view, view.ImageSprite());
    // Cleared only after the unload, which needs the sprite. With it gone HasSprite() is false, so
    // OnDestroy does not hand the same picture back again.
    view.SetImageSprite(nullptr);
}

void TournamentsFinishedWithAvatars::OnMainButtonPressed() {
    // A page without an award neither applies nor pages.
    TournamentsAwardPageAvatarView* view = CurrentPageView();
    if (!view || !IsSettingsValid()) return;
    // Applies the avatar of the page on screen, so this has to come before NextPageOrClose moves
    // on.
    if (Settings().OnAvatarApply) Settings().OnAvatarApply(view->AwardId);
    TournamentsAnalytics::TournamentScreenAction(_name, PopupType::tr_avatar_reward, CloseAction::apply_avatar,
                                                 IsOnMaintenance());
    NextPageOrClose();
}

// Does not apply the avatar. Unlike the main button it still pages on when the settings are
// invalid, since only the analytics call depends on them.
void TournamentsFinishedWithAvatars::OnLaterPressed() {
    if (IsSettingsValid()) {
        TournamentsAnalytics::TournamentScreenAction(_name, PopupType::tr_avatar_reward, CloseAction::later_avatar,
                                                     IsOnMaintenance());
    }
    NextPageOrClose();
}

void TournamentsFinishedWithAvatars::OnSubscribe() {
    TournamentsFinishedWithAwards::OnSubscribe();
    _additionalButton->Clicked.Subscribe(this, &TournamentsFinishedWithAvatars::OnLaterPressed);
}

void TournamentsFinishedWithAvatars::OnUnsubscribe() {
    TournamentsFinishedWithAwards::OnUnsubscribe();
    // Undoes the subscription made in OnSubscribe, so that showing the window again does not leave
    // two handlers on one button.
    _additionalButton->Clicked.UnsubscribeAll(this);
}

// ---- Avatars promotion popup -------------------------------------------------------------------------------------

std::string TournamentsAvatarsPromotionPopup::DescriptionText(
    const TournamentsAvatarsPromotionPopupSettings& settings) {
    // The given localization controller is preferred; without one the shared helper translates the
    // same key.
    const auto translate = [&settings](const std::string& key) {
        return settings.TournamentsLocalizationController
                   ? settings.TournamentsLocalizationController->GetTranslation(key)
                   : ui_helpers::Translate(key);
    };
    // A custom key wins over the give type, and its text gets no place number.
    if (!settings.CustomDescriptionKey.empty()) return translate(settings.CustomDescriptionKey);
    switch (settings.AvatarInfo.GiveType) {
        // The last winning place is put into the text: with MaxPlace 3 the translation is
        // formatted with "3".
        case TournamentsAvatarGiveType::PrizePlace:
            return ui_helpers::FormatText(translate("tournaments_promo_description_prize"),
                                          std::to_string(settings.AvatarInfo.MaxPlace));
        case TournamentsAvatarGiveType::FirstPlace: return translate("tournaments_promo_description_first");
        default: return {};
    }
}

ui::Element TournamentsAvatarsPromotionPopup::Template() {
    return ui::View<TournamentsAvatarsPromotionPopup>(&TournamentsAvatarsPromotionPopup::Compose);
}

// Binds the refs that the other methods use unchecked. UpdateLayout adds up the heights of these
// parts by hand, so a part added or removed here has to be reflected there.
ui::Element TournamentsAvatarsPromotionPopup::Compose() {
    return kit::PopupFrame(
        {.title = kit::PopupTitle(ui::Localized("tournaments_avatars_promotion_title")).Into(_title)},
        ui::Column({.align = Align::Center}, AvatarFrame(kAvatarSize, _avatarImage, _loader)),
        kit::PopupText().Into(_description),
        ui::Column({.align = Align::Center},
                   ui::Text("", {.size = 15, .weight = FontWeight::Bold, .color = ui::Themed("tn_main"), .wrap = false})
                       .Name("Timer")
                       .Into(_timerText)),
        ui::Element("Slack").Into(_slack),
        kit::Button("tournaments_ok").Height(kButtonHeight).Name("Ok").Into(_okButton));
}

void TournamentsAvatarsPromotionPopup::Open(TournamentsAvatarsPromotionPopupSettings settings) {
    _settings = std::move(settings);
    // Clears the picture of an earlier opening and shows the loader before the request, which may
    // answer at once.
    _avatarImage->SetSprite(nullptr);
    _loader->SetActive(true);
    if (TournamentsAvatarController* avatars = _settings.AvatarController ? _settings.AvatarController : Avatars()) {
        avatars->LoadAvatar(_settings.AvatarInfo.Id,
                            {this,
                             [this](AvatarSprite sprite) {
                                 _avatarImage->SetSprite(std::move(sprite));
                                 // The loader goes off only if there really is a picture.
                                 _loader->SetActive(!_avatarImage->GetSprite());
                             }},
                            this, {});
    }
    // The analytics call needs the tournament's name, so it is skipped without a tournament.
    if (IsSettingsValid()) {
        TournamentsAnalytics::TournamentScreen(_settings.CurrentTournament->Name, PopupType::tr_avatar_prom,
                                               _settings.Placement, OnMaintenance(), -1);
    }
}

void TournamentsAvatarsPromotionPopup::ShowLogic(Action onComplete) {
    AbstractWindowViewController::ShowLogic(std::move(onComplete));
    kit::SetWindowSorting(*GetNode(), _settings.OverrideSorting, _settings.SortingOrder);
    // Stops a countdown left from an earlier show, so that two routines do not write to the same
    // label.
    _timerRoutine.Stop();
    if (IsSettingsValid()) {
        const TournamentsController* controller = TournamentsController::Instance();
        // The clock is the one given in the settings, else the module's, else null.
        const TimeStampController* clock = _settings.TimeStampController ? _settings.TimeStampController
                                           : controller                  ? controller->TimeStamps()
                                                                         : nullptr;
        _timerRoutine = engine::StartRoutine(core::RoutineManager::Instance(),
                                             TournamentsLocalizationController::TimerRoutine(
                                                 _settings.CurrentTournament->FinishDate, _timerText, clock));
    }
    // The text must be in place before UpdateLayout, which sizes the card by the description.
    localization::ShowText(_description, DescriptionText(_settings));
    UpdateLayout();
}

void TournamentsAvatarsPromotionPopup::UpdateLayout() {
    const float timer = _timerText->PreferredSize().y;
    _layout.Apply(*GetNode(), *_slack, *_title, *_description,
                  kCardPadding + 5 * kCardSpacing + kAvatarSize + timer + kButtonHeight);
}

void TournamentsAvatarsPromotionPopup::AfterHide() {
    AbstractWindowViewController::AfterHide();
    // The countdown writes to the timer label and has no use while the popup is hidden; ShowLogic
    // starts a new one.
    _timerRoutine.Stop();
}

void TournamentsAvatarsPromotionPopup::OnSubscribe() {
    _okButton->Clicked.Subscribe(this, &TournamentsAvatarsPromotionPopup::OnCloseClicked);
    // Escape takes the same path as the button, so OnCloseClicked from the settings runs either
    // way.
    _manager->SetOnEscape({this, &TournamentsAvatarsPromotionPopup::OnCloseClicked});
}

void TournamentsAvatarsPromotionPopup::OnUnsubscribe() {
    _okButton->Clicked.UnsubscribeAll(this);
}

void TournamentsAvatarsPromotionPopup::OnCloseClicked() {
    _manager->Back();
    // The handler is taken out of the settings before it runs. A second press then finds it empty,
    // and a handler that opens this popup again can replace _settings without destroying itself
    // while running.
    if (Action onClose = std::exchange(_settings.OnCloseClicked, {})) onClose();
}

void TournamentsAvatarsPromotionPopup::OnDestroy() {
    AbstractWindowViewController::OnDestroy();
    // Makes WasDestroyed() true, so a picture still loading is not delivered to this popup.
    _destroyed = true;
}

}  // namespace veltrix::tournaments
