/*
 * Builds the tournament slider popups for awards, finished calibration, the next-time message and
 * the tutorial, plus the card that shows one award's picture. Each Show looks up its content first
 * and returns false without it, then fills a popup description with pages and callbacks and passes
 * it to Open, which ties the wrapper's lifetime to those callbacks. Opening, paging and closing
 * then report analytics under the tournament name taken at construction. The award card works
 * apart from the wrappers: it borrows a sprite from the awards manager when configured and gives
 * it back when hidden or destroyed.
 */
#include "liveops/tournaments/ui/TournamentsUiPopupWrappers.h"

#include "engine/ui/Ui.h"
#include "liveops/awards/AwardsManager.h"
#include "liveops/tournaments/TournamentsAnalytics.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/resources/TournamentsResourceLoader.h"
#include "liveops/tournaments/ui/TournamentsPopupsContent.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "ui/framework/windows/IWindowsManager.h"
#include "ui/kit/loading/LoadingPage.h"
#include "ui/kit/popups/slider/QuilSliderPageContentSimpleConfigurable.h"
#include "ui/kit/popups/slider/QuilSliderPopupController.h"

namespace veltrix::tournaments {

namespace {

// The calibration, next-time and tutorial pages share this layout. The picture is looked up by
// icon name while the page is being built, so before the popup opens.
kit::QuilSliderPageData PicturePage(const TournamentsController& controller, std::string key, float height, Vec2 size,
                                    const std::string& icon) {
    return {
        std::move(key), controller.Settings().SliderPageContent,
        kit::QuilSliderPageContentSimpleConfigurableData{.contentHeight = height,
                                                         .subContentSize = size,
                                                         .useArabicReverse = true,
                                                         .imageTyped = TournamentsUiAssets::Sprite(controller, icon)}};
}

}  // namespace

// ---- The common part ---------------------------------------------------------------------------------------------

TournamentsUiPopupWrapperBase::TournamentsUiPopupWrapperBase(TournamentsController& controller)
    : _controller(controller), _tournament(controller.CurrentTournament()) {
    // Kept apart from the pointer so that reports made late, such as on closing, still carry the
    // name after the controller has moved on. Without a tournament it stays empty, which silences
    // the analytics below.
    if (_tournament) _tournamentName = _tournament->Name;
}

TournamentEvent* TournamentsUiPopupWrapperBase::Tournament() const {
    // The stored pointer is only compared here, not dereferenced, so a tournament that is no
    // longer current gives null instead of a stale object.
    return _tournament && _controller.CurrentTournament() == _tournament ? _tournament : nullptr;
}

kit::QuilSliderPopupData TournamentsUiPopupWrapperBase::CreateData(const std::string& screenId, std::string titleKey,
                                                                   std::string nextKey, std::string doneKey) const {
    // A negative order means that the settings ask for no override; zero already counts as one.
    const int32_t sorting = _controller.Settings().PopUpSortingOrder;
    TournamentsController* controller = &_controller;
    return {.screenId = screenId,
            .titleKey = std::move(titleKey),
            .buttonNextKey = std::move(nextKey),
            .buttonDoneKey = std::move(doneKey),
            .overrideSorting = sorting >= 0,
            .sortingOrder = sorting,
            .soundClick = {controller, [controller] {
                               // Data is asked for at each click, since it may be null by then.
                               // The callback holds the controller and not the wrapper, so Open
                               // need not wrap it.
                               if (const TournamentsInitializationData* data = controller->Data()) {
                                   data->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
                               }
                           }}};
}

// The wrapper must already be owned by a shared_ptr, or shared_from_this throws. The callbacks
// arrive bound to a bare this; each is replaced by one that also holds self, so the wrapper
// outlives the Show call that made it.
bool TournamentsUiPopupWrapperBase::Open(ui::IWindowsManager* windows, kit::QuilSliderPopupData data) {
    if (!windows) return false;
    // Read before opening, because afterwards the new popup itself could be on top. This is the
    // placement that the screen reports name as their origin.
    if (const ui::IWindowController* top = windows->GetTop()) _placement = top->ScreenId();
    // The popup's actions keep the wrapper for as long as the popup may call them.
    const std::shared_ptr<TournamentsUiPopupWrapperBase> self = shared_from_this();
    const auto keep = [self](Action action) { return Action{self, [self, action] { action(); }}; };
    data.onClickDone = keep(data.onClickDone);
    data.onClosed = keep(data.onClosed);
    // Wrapped only when set, so that the popup still sees an unset callback as unset; the same
    // goes for the page change below.
    if (data.onPopupOpen) {
        Callback<int> open = data.onPopupOpen;
        data.onPopupOpen = {self, [self, open](int page) { open(page); }};
    }
    if (data.onPageChange) {
        kit::MoveDelegate change = data.onPageChange;
        data.onPageChange = {self, [self, change](int from, int to) { change(from, to); }};
    }
    return windows->Open<kit::QuilSliderPopupController>(std::move(data), true) != nullptr;
}

bool TournamentsUiPopupWrapperBase::IsOnMaintenance() const {
    // Without a maintenance controller the reports say that no maintenance is on.
    const TournamentsMaintenanceController* maintenance = _controller.Maintenance();
    return maintenance && maintenance->IsOnMaintenance();
}

void TournamentsUiPopupWrapperBase::Screen(PopupType screen) const {
    if (!_tournamentName.empty()) {
        TournamentsAnalytics::TournamentScreen(_tournamentName, screen, _placement, IsOnMaintenance());
    }
}

// The action comes as the number of a CloseAction and is cast back here, so callers must pass only
// values of that enum.
void TournamentsUiPopupWrapperBase::ScreenAction(PopupType screen, int32_t action) const {
    if (!_tournamentName.empty()) {
        TournamentsAnalytics::TournamentScreenAction(_tournamentName, screen, static_cast<CloseAction>(action),
                                                     IsOnMaintenance());
    }
}

void TournamentsUiPopupWrapperBase::RunOnClosed() {
    // The member is emptied before the call, so the callback runs at most once, and one that leads
    // back here finds nothing left to run.
    if (Action onClosed = std::exchange(_onClosed, {})) onClosed();
}

// ---- Awards ------------------------------------------------------------------------------------------------------

bool TournamentsUiPopupWrapperAwards::Show(ui::IWindowsManager* windows, const std::vector<uint32_t>& awardIds,
                                           Action onClosed) {
    const auto pages = TournamentsUiAssets::PopupsPages(_controller);
    if (!pages) return false;
    const ui::UiTemplate card =
        TournamentsUiAssets::Template<TournamentsAwardSliderPage>(_controller, pages->AwardPage);
    if (!card) return false;
    // Stored only after both lookups succeed. On an earlier false the caller's action is dropped
    // unrun, so the caller has to carry on by itself.
    _onClosed = std::move(onClosed);
    kit::QuilSliderPopupData data = CreateData("tournaments_finish_awards", "tournaments_finished_title",
                                               "tournaments_finished_btn_next", "tournaments_finished_btn_ok");
    for (const uint32_t id : awardIds) {
        // The card's Configure reads this value back by its exact type, so the two must change
        // together. Ids 7 and 9 give two pages in that order, and a repeated id gives a repeated
        // page.
        data.pages.push_back({"tournaments_finished_description", card, TournamentsAwardSliderPageData{id}});
    }
    data.onPopupOpen = {this, [this](int) { Screen(PopupType::tr_event_reward); }};
    // The collect action is reported when the popup closes, not when a button is clicked, and
    // before the caller's action runs.
    data.onClosed = {this, [this] {
                         ScreenAction(PopupType::tr_event_reward, static_cast<int32_t>(CloseAction::collect));
                         RunOnClosed();
                     }};
    return Open(windows, std::move(data));
}

// ---- Calibration finished ----------------------------------------------------------------------------------------

bool TournamentsUiPopupWrapperCalibrationFinished::Show(ui::IWindowsManager* windows, Action onClosed) {
    const auto pages = TournamentsUiAssets::PopupsPages(_controller);
    if (!pages) return false;
    _onClosed = std::move(onClosed);
    kit::QuilSliderPopupData data =
        CreateData("tournaments_calibration_finished_pop_up", "tournaments_calibration_finish_title", "tournaments_ok",
                   "tournaments_ok");
    const TournamentsPopupPageData& page = pages->CalibrationPage;
    data.pages.push_back(PicturePage(_controller, _controller.Settings().CalibrationFinishKey, page.ContentHeight,
                                     page.SubContentSize, page.Icon));
    data.onPopupOpen = {this, [this](int) { Screen(PopupType::tr_event_calibration); }};
    // Here the report and the caller's action both hang on the done button, unlike in the awards
    // popup, where they hang on closing.
    data.onClickDone = {this, [this] {
                            ScreenAction(PopupType::tr_event_calibration, static_cast<int32_t>(CloseAction::ok));
                            RunOnClosed();
                        }};
    return Open(windows, std::move(data));
}

// ---- Finish simple -----------------------------------------------------------------------------------------------

bool TournamentsUiPopupWrapperFinishSimple::Show(ui::IWindowsManager* windows, bool locked, Action onClosed) {
    const auto nextTime = TournamentsUiAssets::NextTime(_controller);
    if (!nextTime) return false;
    const NextTimePopupContentSettings& content = ContentFor(*nextTime, locked);
    _onClosed = std::move(onClosed);
    kit::QuilSliderPopupData data =
        CreateData("tournaments_tournament_next_time_pop_up", content.TitleKey, "tournaments_ok", "tournaments_ok");
    data.pages.push_back(PicturePage(_controller, content.DescriptionKey, content.QuilContentHeight,
                                     content.ContentSize, content.ContentSprite));
    // With _endsTournament set, the tournament ends in two steps: this one when the popup opens
    // and another when it closes. Without it the popup only informs and reports.
    data.onPopupOpen = {this, [this](int) {
                            Screen(PopupType::tr_event_next_time);
                            // Trophies are claimed once, updates stop and the finish data is cleared.
                            if (_endsTournament) _controller.EventController()->OnEventEndedPopUpShown();
                        }};
    data.onClosed = {this, [this] {
                         ScreenAction(PopupType::tr_event_next_time, static_cast<int32_t>(CloseAction::ok));
                         // Tournament() gives null if the current tournament changed while the
                         // popup was open. The event controller is told before RunOnClosed, so the
                         // caller's action sees the state after that step.
                         if (_endsTournament) _controller.EventController()->OnNextTimePopUpClosed(Tournament());
                         RunOnClosed();
                     }};
    return Open(windows, std::move(data));
}

const NextTimePopupContentSettings& TournamentsUiPopupWrapperFinishSimple::ContentFor(
    const TournamentsNextTimePopupScriptable& asset, bool locked) {
    // A locked player gets the ended text only if the asset has one; otherwise the ordinary
    // next-time content serves both cases. The result refers into the asset and must not outlive
    // it.
    return locked && asset.TournamentEnded ? *asset.TournamentEnded : asset.NextTimeSettings;
}

// ---- Tutorial ----------------------------------------------------------------------------------------------------

bool TournamentsUiPopupWrapperTutorial::Show(ui::IWindowsManager* windows, int32_t firstPage) {
    const auto tutorial = TournamentsUiAssets::TutorialPages(_controller);
    if (!tutorial) return false;
    const TournamentsSettings& settings = _controller.Settings();
    const std::vector<TournamentsTutorialPageData>& pages =
        settings.UseStars ? tutorial->TutorialPagesStars : tutorial->TutorialPagesCup;
    // Beyond refusing an empty popup, this keeps the upper bound of the clamp below at zero or
    // more; std::clamp is undefined when the upper bound is under the lower.
    if (pages.empty()) return false;
    // A member because the done callback reads it long after this method has returned.
    _pagesCount = static_cast<int32_t>(pages.size());
    kit::QuilSliderPopupData data = CreateData("tournaments_tutorial_popup", "tournaments_tutorial_title",
                                               "tournaments_tutorial_btn_next", "tournaments_ok");
    for (const TournamentsTutorialPageData& page : pages) {
        // A bundle's page may name a text that the settings lack; reading it would run past their keys.
        const bool known = page.Index >= 0 && page.Index < static_cast<int32_t>(settings.TutorialDescKey.size());
        // A page with an unknown text is still added, with an empty key, so page numbers keep
        // matching _pagesCount. With three keys, Index 2 is known and Index 3 is not.
        data.pages.push_back(PicturePage(_controller, known ? settings.TutorialDescKey[page.Index] : std::string(),
                                         tutorial->ContentHeight, page.SubContentSize, page.Icon));
    }
    // With four pages, a request for 7 opens page 3 and a request for -1 opens page 0.
    data.initialPageIndex = std::clamp(firstPage, 0, _pagesCount - 1);
    const auto step = [this](PopupType screen, int32_t page) {
        if (!_tournamentName.empty()) {
            // The popup counts pages from zero and the reports count steps from one, so page 0 is
            // step 1.
            TournamentsAnalytics::TournamentScreenWithStep(_tournamentName, screen, _placement, page + 1,
                                                           IsOnMaintenance());
        }
    };
    data.onPopupOpen = {this, [step](int page) { step(PopupType::tr_onboarding, page); }};
    data.onPageChange = {this, [this, step](int from, int to) {
                             // A move that ends on the same page is no step and reports nothing.
                             if (from == to || _tournamentName.empty()) return;
                             // The page being left is reported first, then the one reached. Going
                             // from 1 to 2 sends continue for step 2 and then the screen for step
                             // 3; going from 2 to 1 sends back for step 3 and then the screen for
                             // step 2.
                             TournamentsAnalytics::TournamentScreenActionWithStep(
                                 _tournamentName, PopupType::tr_onboarding,
                                 from < to ? CloseAction::continue_ : CloseAction::back, from + 1, IsOnMaintenance());
                             step(PopupType::tr_onboarding, to);
                         }};
    data.onClickDone = {this, [this] {
                            if (_tournamentName.empty()) return;
                            // The step is the page count, which is the last page's number when
                            // counted from one.
                            TournamentsAnalytics::TournamentScreenActionWithStep(
                                _tournamentName, PopupType::tr_onboarding, CloseAction::ok, _pagesCount,
                                IsOnMaintenance());
                        }};
    return Open(windows, std::move(data));
}

// ---- The medal card ----------------------------------------------------------------------------------------------

ui::Element TournamentsAwardSliderPage::Template(SpritePtr frame, Color color) {
    using Page = TournamentsAwardSliderPage;
    // The frame and colour are captured by value, because the builder may run after this
    // function's arguments are gone. Into fills the page's fields that SetLoaderState later
    // switches.
    return ui::View<Page>([frame, color](Page& page) {
               return ui::Box(ui::Box(ui::Picture(frame)).Size(kHeight).Into(page._starsContainer),
                              ui::Picture().Size(kHeight * 0.62f).Into(page._award),
                              ui::Box(kit::Loader(48, color)).Into(page._loader));
           })
        .Name("TournamentsAwardSliderPage");
}

void TournamentsAwardSliderPage::Configure(const std::any& data) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing.
    const auto* page = std::any_cast<TournamentsAwardSliderPageData>(&data);
    // Undoes the mark that OnDisable leaves, so a card shown again accepts its sprite.
    _isFinalized = false;
    // Must come before the request: if the sprite were delivered at once, a later call would cover
    // it with the loader again.
    SetLoaderState(true);
    const TournamentsController* controller = TournamentsController::Instance();
    if (!page || !controller || !controller->Data()) return;
    controller->Data()->AwardsManager.ProvideSprite(page->AwardId, awards::AwardResourceType::Thumbnail,
                                                    {this, &TournamentsAwardSliderPage::OnLoaded},
                                                    {this, &TournamentsAwardSliderPage::OnFailed});
}

void TournamentsAwardSliderPage::OnLoaded(const SpritePtr& sprite) {
    const TournamentsController* controller = TournamentsController::Instance();
    if (!controller || !controller->Data()) return;
    awards::AwardsManager& awards = controller->Data()->AwardsManager;
    // A card that was hidden meanwhile gives the sprite back at once.
    if (_isFinalized || !_award) return awards.ReleaseSprite(sprite);
    // A card configured again without being hidden still holds its earlier sprite, which goes back
    // before the new one takes its place.
    if (_sprite) awards.ReleaseSprite(_sprite);
    _sprite = sprite;
    _award->SetSprite(sprite);
    SetLoaderState(false);
}

void TournamentsAwardSliderPage::OnFailed() {
    // Without the catalog's picture the card still shows a trophy rather than a loader for ever.
    const TournamentsController* controller = TournamentsController::Instance();
    if (_isFinalized || !_award || !controller) return;
    // The cup comes from the resource loader, so it is not put into _sprite; otherwise OnDisable
    // would hand it to the awards manager, which did not provide it.
    _award->SetSprite(controller->EventController()->ResourcesLoader().GetSpecialSpriteCup());
    SetLoaderState(false);
}

// The loader and the medal with its frame are shown in turn, never together.
void TournamentsAwardSliderPage::SetLoaderState(bool loading) {
    if (_loader) _loader->SetActive(loading);
    if (_starsContainer) _starsContainer->SetActive(!loading);
    if (_award) _award->GetNode()->SetActive(!loading);
}

void TournamentsAwardSliderPage::OnDisable() {
    // Set first, so that a sprite arriving from now on is returned by OnLoaded and a late failure
    // is ignored.
    _isFinalized = true;
    // The picture lets go of the sprite before it is released below.
    if (_award) _award->SetSprite(nullptr);
    const TournamentsController* controller = TournamentsController::Instance();
    // The exchange empties the field, so a second run releases nothing. If the controller or its
    // data has gone, the handle is merely dropped.
    if (SpritePtr sprite = std::exchange(_sprite, nullptr); sprite && controller && controller->Data()) {
        controller->Data()->AwardsManager.ReleaseSprite(sprite);
    }
}

void TournamentsAwardSliderPage::OnDestroy() {
    // Covers a card destroyed without being disabled; after an earlier OnDisable there is no
    // sprite left to give back.
    OnDisable();
}

}  // namespace veltrix::tournaments
