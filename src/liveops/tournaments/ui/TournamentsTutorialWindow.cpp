/*
 * Runs the tournament tutorial, a popup of slides made from the current bundle, together with the
 * components that fill a slide's text and picture. `CreateSettings` turns the bundle's pages into
 * numbered slides, and `OnOpen` reports the first step and starts a delayed routine that fits the
 * card to its title. Moves between slides go through `SendStepAction`, which ignores those that
 * change nothing. Sprites are loaded on first use through `LazySpriteReference`, and the component
 * that showed one unloads it again.
 */
#include "liveops/tournaments/ui/TournamentsTutorialWindow.h"

#include "engine/assets/BundleTemplate.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "localization/Localized.h"

namespace veltrix::tournaments {

// ---- Lazy sprites ------------------------------------------------------------------------------------------------

const SpritePtr& LazySpriteReference::Get() {
    // The loaded sprite is kept, so later calls return the same one. A load that gave nothing is
    // tried again on the next call, and without a loader the result is empty.
    if (!_loaded && _load) _loaded = _load();
    return _loaded;
}

// Only stores its arguments; nothing is loaded before `Start`. With `disableScript` set, neither
// `Start` nor `OnDestroy` touches the image or the sprite.
void LazySpriteSetter::Setup(Image* image, LazySpriteReference sprite, bool disableScript) {
    _image = image;
    _sprite = std::move(sprite);
    _disableScript = disableScript;
}

void LazySpriteSetter::Start() {
    if (!_disableScript && _image) _image->SetSprite(_sprite.Get());
}

void LazySpriteSetter::OnDestroy() {
    if (_disableScript) return;
    // The image drops the sprite before the reference unloads it, so it does not go on showing a
    // picture that is being released.
    if (_image) _image->SetSprite(nullptr);
    _sprite.Unload();
}

void LazyImageSetterController::Show() {
    // By reference, since `Get` keeps the loaded sprite inside the entry. A copy would load it and
    // leave `Hide` nothing to unload.
    for (LazyImageSpriteSetter& lazy : _lazyImages) {
        if (lazy.image) lazy.image->SetSprite(lazy.sprite.Get());
    }
}

void LazyImageSetterController::Hide() {
    for (LazyImageSpriteSetter& lazy : _lazyImages) {
        if (lazy.image) lazy.image->SetSprite(nullptr);
        // Also done for an entry whose image is gone.
        lazy.sprite.Unload();
    }
}

// ---- Slide configurators -----------------------------------------------------------------------------------------

void TutorialSlideTextConfigurator::Setup(Label* text, int32_t slideIndex) {
    _text = text;
    _slideIndex = slideIndex;
}

void TutorialSlideTextConfigurator::Start() {
    if (const TournamentsController* controller = TournamentsController::Instance()) OnStart(*controller);
}

void TutorialSlideTextConfigurator::OnStart(const TournamentsController& controller) {
    if (!_text) return;
    // Applies to a slide that keeps its template's text as well. With three keys, indexes 0 to 2
    // can be replaced, while index 3 leaves the text as it is.
    _text->SetWrap(true);
    const auto& keys = controller.Settings().TutorialDescKey;
    // A slide out of the list keeps the text of its template.
    if (_slideIndex < 0 || _slideIndex >= static_cast<int32_t>(keys.size()) || keys[_slideIndex].empty()) return;
    localization::ShowLocalized(_text.Get(), keys[_slideIndex]);
}

void TutorialSlideConfigurator::SetPictures(Image* image, LazySpriteReference stars, LazySpriteReference cup) {
    _image = image;
    _spriteStars = std::move(stars);
    _spriteCup = std::move(cup);
}

// The text is set even if the slide has no image. Only one of the two pictures is loaded, the one
// for the tournament's kind of score.
void TutorialSlideConfigurator::OnStart(const TournamentsController& controller) {
    TutorialSlideTextConfigurator::OnStart(controller);
    if (!_image) return;
    // Remembers the choice, so that `OnDestroy` unloads the reference that was used even if the
    // setting has changed since. It stays null if no picture was shown.
    _loadedSprite = controller.Settings().UseStars ? &_spriteStars : &_spriteCup;
    _image->SetSprite(_loadedSprite->Get());
}

void TutorialSlideConfigurator::OnDestroy() {
    if (_loadedSprite) _loadedSprite->Unload();
}

// ---- The tutorial window -----------------------------------------------------------------------------------------

ui::Element TournamentsTutorialPopUpVc::Template() {
    return ui::View<TournamentsTutorialPopUpVc>([](TournamentsTutorialPopUpVc& popup) {
        // The title's field starts with the delayed layout, which measures it.
        ui::Element title = kit::PopupTitle()
                                .Into(popup._titleText)
                                .With<localization::LocalizedRichTextField>(localization::StringKey(kTitleKey),
                                                                            localization::ProjectFontStyle::Title2Bold)
                                .Into(popup._titleRichTextField);
        // The "Card" node is kept because `UpdateLayout` sets its minimum height.
        return popup.ComposeWith("tournaments_tutorial_btn_next", "tournaments_ok", std::move(title))
            .Finish([&popup](Node& root) { popup._content = root.Find("Card"); });
    });
}

TournamentWithStepsSettings TournamentsTutorialPopUpVc::CreateSettings(TournamentsController& controller,
                                                                       const std::string& placement) {
    TournamentWithStepsSettings settings;
    settings.Tournament = controller.CurrentTournament();
    settings.Placement = placement;
    settings.SortingOrder = controller.Settings().PopUpSortingOrder;
    // A negative order means that the window keeps its own sorting; 0 already overrides it.
    settings.OverrideSorting = settings.SortingOrder >= 0;
    const auto& bundle = controller.EventController()->ResourcesLoader().BundleDataController().CurrentBundleData();
    // Without a bundle the settings come back with the tournament and sorting but no pages.
    if (!bundle) return settings;
    // Has to precede the loop, whose slides are made from bundle templates. Repeated calls do no
    // harm.
    TournamentsUiAssets::RegisterTemplates();
    int id = 0;
    for (const auto& slide : bundle->TutorialPages) {
        // Ids start at 1, matching the first step that `OnOpen` reports.
        settings.pages.pages.push_back({++id, ui::UiTemplate::FromBundle<Node>(slide)});
    }
    return settings;
}

bool TournamentsSlidedPopUpSupport::IsOnMaintenance() const {
    const TournamentsMaintenanceController* maintenance = _controller ? _controller->Maintenance() : nullptr;
    return maintenance && maintenance->IsOnMaintenance();
}

void TournamentsSlidedPopUpSupport::PlayClick() const {
    if (_controller && _controller->Data()) {
        _controller->Data()->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
    }
}

// Reports leaving `fromPage`: going from 1 to 2 is a continue on step 1, going from 3 to 2 a back
// on step 3. Returns false when nothing was sent, either because the page is the same or because
// no tournament name has been stored yet.
bool TournamentsSlidedPopUpSupport::SendStepAction(PopupType screen, int step, int fromPage) const {
    if (step == fromPage || _name.empty()) return false;
    TournamentsAnalytics::TournamentScreenActionWithStep(
        _name, screen, step > fromPage ? CloseAction::continue_ : CloseAction::back, fromPage, IsOnMaintenance());
    return true;
}

void TournamentsTutorialPopUpVc::OnOpen() {
    if (!IsSettingsValid()) return;
    _name = Settings().Tournament->Name;
    TournamentsAnalytics::TournamentScreenWithStep(_name, PopupType::tr_onboarding, Settings().Placement, 1,
                                                   IsOnMaintenance());
    // Stops the routine of an earlier opening, so that two of them never size the card at once.
    _updateLayoutRoutine.Stop();
    _updateLayoutRoutine = StartRoutine(UpdateLayout());
}

Routine TournamentsTutorialPopUpVc::UpdateLayout() {
    for (int i = 0; i < kLayoutDelayFrames; ++i) co_await engine::NextFrame();
    // Checked after the wait, as the nodes may have gone in the meantime.
    if (!_titleText || !_content) co_return;
    // Must run before the measuring below, which needs the title's final text.
    if (_titleRichTextField) _titleRichTextField->Start();
    const float width = _titleText->GetNode()->Width();
    // A width of 0 means that the title has not been laid out yet, so it is measured without
    // wrapping.
    const float title = _titleText->PreferredSize(width > 0 ? width : ShapedText::kUnbounded).y;
    _content->GetOrAddComponent<LayoutElement>()->SetMinHeight(title + contentHeightExceptHeader);
}

void TournamentsTutorialPopUpVc::OnDestroy() {
    TournamentsSlidedPopUpVcBase::OnDestroy();
    // Keeps the delayed routine from resuming on a destroyed window.
    _updateLayoutRoutine.Stop();
}

// One move gives two events: the action on the page left, then the screen event of the page
// entered. The second is skipped when the first was not sent.
void TournamentsTutorialPopUpVc::SendOnBoardingStep(int step, int fromPage) {
    if (!SendStepAction(PopupType::tr_onboarding, step, fromPage)) return;
    TournamentsAnalytics::TournamentScreenWithStep(_name, PopupType::tr_onboarding,
                                                   IsSettingsValid() ? Settings().Placement : std::string(), step,
                                                   IsOnMaintenance());
}

void TournamentsTutorialPopUpVc::ClosePopUp() {
    if (IsSettingsValid()) {
        // The step is the number of pages, which equals the last slide's id: 4 for four slides.
        TournamentsAnalytics::TournamentScreenActionWithStep(_name, PopupType::tr_onboarding, CloseAction::ok,
                                                             static_cast<int32_t>(Settings().pages.pages.size()),
                                                             IsOnMaintenance());
    }
    SlidedPopUpVc::ClosePopUp();
    // A popup closed within the delay no longer needs its layout.
    _updateLayoutRoutine.Stop();
}

}  // namespace veltrix::tournaments
