/*
 * Shows a tournament's leaderboards as swipeable pages under optional tabs, full screen or as a
 * modal card. The controller template opens the view with a tournament, asks the backend for fresh
 * data and decides which popup or return follows. In the view, taps and swipes meet in TryOpenTab,
 * which leads to OpenTab, where pages are built at their first opening and the others are hidden.
 * Updates and the tournament's end wait until the open page stops animating; Update polls for
 * that. Hiding the window drops the waiting work and the tournament, so ConfigureView has to run
 * at each showing.
 */
#include "liveops/tournaments/leaderboards/TournamentsLeaderboardsScreen.h"

#include <algorithm>

#include "core/extensions/ComponentExt.h"
#include "core/runtime/RoutineManager.h"
#include "core/screen/ScreenUtils.h"
#include "core/text/ArabicSupport.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/controls/ScrollView.h"
#include "liveops/tournaments/TournamentsAdapters.h"
#include "liveops/tournaments/TournamentsAwards.h"
#include "liveops/tournaments/TournamentsConstants.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/backend/BackendControllerBase.h"
#include "liveops/tournaments/backend/Optimize.h"
#include "liveops/tournaments/backend/TournamentsBackendController.h"
#include "liveops/tournaments/event/TournamentEvent.h"
#include "liveops/tournaments/event/TournamentsEventController.h"
#include "liveops/tournaments/leaderboards/LeaderboardEntryGift.h"
#include "liveops/tournaments/leaderboards/LeaderboardView.h"
#include "liveops/tournaments/leaderboards/ScrollSnap.h"
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"
#include "liveops/tournaments/leaderboards/TournamentsScreensHost.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "liveops/tournaments/ui/TournamentsMaintenanceViews.h"
#include "localization/Localize.h"
#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "themes/Palette.h"
#include "themes/ThemeManager.h"
#include "themes/Themed.h"
#include "ui/framework/windows/WindowSwipeTransitions.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/kit/Kit.h"
#include "ui/kit/segmented/SegmentedControlsV2.h"
#include "ui/kit/transitions/ModalWindowBehaviour.h"
#include "ui/kit/transitions/ModalWindowTransition.h"
#include "ui/kit/transitions/QuilTransition.h"

namespace veltrix::tournaments {

namespace {

using constants::kBadgeSymbol;
constexpr std::string_view kTabTitleKey = "tournaments_leaderboards_tab_{0}";

// Nothing plays on its own: OnParticlesRequired moves the holder to a row and starts the burst.
ParticleSettings ClimbBurst() {
    return {.playOnAwake = false,
            .bursts = {{36}},
            .shape = {.kind = EmitterShape::Kind::Circle, .radius = 40},
            .lifetime = {0.5f, 0.9f},
            .speed = {120, 300},
            .size = {5, 9},
            .rotation = {0, 360},
            .palette = {palette::kGold, palette::kBlue, Color::Hex(0x7B5CF0), Color::Hex(0x2FB56A)},
            .acceleration = {0, -260},
            .drag = 2.5f,
            .flutter = 2,
            .colorOverLife = FadeOverLife(0, 0.7f),
            .look = ParticleLook::Square,
            .aspect = 0.6f};
}

std::string TabTitle(int index) {
    std::string key(kTabTitleKey);
    // The placeholder has to stay in the key. Without it find would return npos, and replace would
    // throw std::out_of_range. Index 1 gives "tournaments_leaderboards_tab_1".
    key.replace(key.find("{0}"), 3, std::to_string(index));
    std::string title = localization::Localize(key);
    // The tab bar writes its titles as given, so an Arabic one is shaped here.
    if (!localization::IsArabic()) return title;
    const localization::LocalizationControllerBase* main = localization::LocalizationControllerBase::Instance();
    return core::ArabicSupport::Fix(title, false, main && main->UseHindu());
}

}  // namespace

// Tabs decide first, and with them orientation makes no difference. Without tabs a tablet has
// separate offsets for landscape and portrait, while a phone has one.
int LeaderboardsLayoutConfiguratorConfig::GetLeaderboardTopOffset(bool hasTabs) const {
    const bool tablet = core::ScreenUtils::IsTablet();
    if (hasTabs) return tablet ? leaderboardsControlsOffsetTab : leaderboardsControlsOffset;
    if (!tablet) return leaderboardsTopOffset;
    return core::ScreenUtils::IsLandscape() ? leaderboardsTopOffsetTabLandscape : leaderboardsTopOffsetTab;
}

ui::Element TournamentsLeaderboardsScreenView::Template() {
    return ui::View<TournamentsLeaderboardsScreenView>(&TournamentsLeaderboardsScreenView::Compose);
}

// Builds the tree for both windows. The full screen adds the play button and a deeper bottom
// padding. A modal window on a phone gets a strip for the area above the safe area, and a tablet's
// card has neither that strip nor a safe-area wrapper. Code that uses the nodes of one variant
// must therefore check them first.
ui::Element TournamentsLeaderboardsScreenView::ComposeContent(bool modal) {
    const ui::Element maintenance = LeaderboardsMaintenancePanel::Template()
                                        .Name("Maintenance")
                                        .Hidden()
                                        .Into(_maintenancePanel)
                                        .Into(_maintenance);
    // Inertia is off because ScrollSnap moves the content after a drag; leftover speed would work
    // against its tween.
    const ui::Element pages = ui::Scroll({.axis = Axis::Horizontal, .elastic = true, .inertia = false},
                                         ui::Row({.stretch = true}).Name("Pages").Into(_leaderboardsContainer))
                                  .Name("PagesScroll")
                                  .With<ScrollSnap>()
                                  .Into(_parentScroll)
                                  .Into(_parentScrollSnap)
                                  .Flex();
    const ui::Element column =
        ui::Column(
            {.spacing = 0, .padding = {0, 0, 0, modal ? 8.0f : 24.0f}}, Header("tournaments_leaderboards_title"),
            ui::Text("", {.size = 15, .color = ui::Themed("tn_description"), .wrap = false})
                .Name("Timer")
                .Height(22)
                .Into(_timerText),
            ui::Gap(8),
            ui::Padded({16, 0}, kit::SegmentedControlsV2::Template().Into(_segmented)).Height(40).Into(_tabsHolder),
            ui::Padded({16, 8, 16, 0}, maintenance), ui::Gap(4).Into(_topGap), pages,
            ui::When(!modal, ui::Padded({16, 12, 16, 0}, PlayButton().Height(64).MaxWidth(343))))
            // A list as wide as a tablet's screen reads badly.
            .MaxWidth(640);
    // The modal card of a tablet lies within the screen's safe area already.
    const bool card = modal && core::ScreenUtils::IsTablet();
    return ui::Box(
        ui::Fill(ui::Themed("tn_window_bg")),
        ui::When(modal && !card,
                 ui::Fill(ui::Themed("tn_window_bg")).Top(0).Height(0).Name("TopBackground").Into(_topBackground)),
        card ? column : ui::InSafeArea(column).Into(_safeAreaRt),
        ui::Element("Badge").At(Align::TopRight, {-16, -60}).Size(72, 32).Into(_badgeParent),
        TournamentsFlyGiftAnimation::Template().At(Align::Top, {0, -120}).Into(_flyGiftAnimation),
        ui::Element("ParticlesHolder")
            .Size(10, 10)
            .IgnoreInput()
            .Add(ui::Element("Burst")
                     .Size(10, 10)
                     .With<ParticleSystem>(ClimbBurst())
                     .With<TournamentsParticlesLayoutComponent>()
                     .Into(_particles)));
}

// The snap gets its scroll here, once both parts exist. Until then it has no content and a width
// of 0, and pages sized from it would get that width.
void TournamentsLeaderboardsScreenView::Init() {
    TournamentsCalibrationScreenView::Init();
    _parentScrollSnap->Initialize(*_parentScroll);
    _segmented->colorSetup = {};
    ConfigureParticles();
}

void TournamentsLeaderboardsScreenView::ConfigureParticles() {
    if (!_particles || !Controller) return;
    const TournamentsSettings& settings = Controller->Settings();
    // Over the window's canvas when that sorts at an order of its own.
    if (settings.ScreenSortingOrder >= 0) _particles->SetSortingOrder(settings.ScreenSortingOrder + 1);
    if (settings.ParticlesMaterial) _particles->SetSharedMaterial(settings.ParticlesMaterial);
}

// Prepares the kept view for a tournament and opens its first tab. A null tournament stops the old
// timer and changes nothing else but the maintenance flag.
void TournamentsLeaderboardsScreenView::ConfigureView(TournamentEvent* tournament, bool isMaintenance) {
    _isMaintenance = isMaintenance;
    StopTimer();
    if (!tournament) return;
    // The id is compared as well as the pointer, so an object that now carries another tournament
    // also makes the pages start afresh.
    if (tournament != CurrentTournament || tournament->Id != _pagesTournamentId) {
        // The view is kept between openings; pages made for another tournament hold it and its boards.
        for (const Ref<LeaderboardView>& page : _leaderboardsView) {
            if (page) page->ForgetBoard();
        }
        // Rows of pages not opened yet still point at these until those pages are made again.
        _retiredConfigs = std::exchange(_configs, {});
        _pagesTournamentId = tournament->Id;
    }
    CurrentTournament = tournament;
    // With no tab open, the badge pass in ConfigureSegmentedControlsView can mark the first tab
    // too. OpenTab then makes it current and clears its badge.
    _lastTab = -1;
    StartTimer();
    ConfigureSegmentedControlsView();
    // Passed as already opened, so the scroll is not moved: it starts on page 0, and ResetTabs
    // puts it back there on hiding.
    OpenTab(0, true, false);
}

// Needs CurrentTournament and its boards to be set. The controller makes sure of that through
// IsSettingsValid before it calls ConfigureView.
void TournamentsLeaderboardsScreenView::ConfigureSegmentedControlsView() {
    const int count = static_cast<int>(CurrentTournament->Leaderboards->size());
    _hasSegmentedControls = count > 1;
    // Runs before the early return, because a single board must hide the tab row and take the
    // offset meant for no tabs.
    UpdateContentLayout();
    if (!_hasSegmentedControls) return;
    std::vector<std::string> titles;
    for (int i = 0; i < count; ++i) titles.push_back(TabTitle(i));
    _segmented->Init({.segments = kit::SegmentedControlsSetupV2::FromTitles(titles),
                      .onClick = {this, &TournamentsLeaderboardsScreenView::OnTabClicked},
                      .selection = 0,
                      .subscribed = true});
    // Both selections, so that the marker is placed afresh.
    _segmented->SelectControl(1, false);
    _segmented->SelectControl(0, false);
    UpdateBadgesForTabs();
    if (Controller) Controller->RequestSeenLeaderboardsUpdate();
}

// A tab is marked when its progress differs or its promotion can be shown, unless it is the open
// one. With tab 0 open and news on tab 1, tab 1 has the badge; opening it sets _lastTab to 1 and
// the next pass removes it.
void TournamentsLeaderboardsScreenView::UpdateBadgesForTabs() {
    if (!_hasSegmentedControls || !CurrentTournament || !CurrentTournament->Leaderboards) return;
    const int count = static_cast<int>(CurrentTournament->Leaderboards->size());
    for (int i = 0; i < count; ++i) {
        const bool differs = CurrentTournament->LeaderboardProgressDiffers(i);
        const LeaderboardType type = (*CurrentTournament->Leaderboards)[static_cast<size_t>(i)].type;
        const bool promotion =
            ITournamentsScreensHost::Get().CanShowPromotionPopup(type) && AvatarOfBoard(*CurrentTournament, type);
        _segmented->SetControlBadge(
            i, (differs || promotion) && i != _lastTab ? std::optional<std::string>(kBadgeSymbol) : std::nullopt);
    }
}

// Shows one page and hides the rest. alreadyOpened means that the scroll is there or on its way,
// as after a swipe, so it is not moved again. The result is false when there are no boards or the
// index has no page.
bool TournamentsLeaderboardsScreenView::OpenTab(int index, bool alreadyOpened, bool animate) {
    if (!CurrentTournament || !CurrentTournament->HasLeaderboards()) return false;
    // Set before the page is shown, because the badge pass and the lookups of the current page and
    // type read it.
    _lastTab = index;
    InitLeaderboard(index);
    bool opened = false;
    for (int page = 0; page < static_cast<int>(_leaderboardsView.size()); ++page) {
        LeaderboardView& view = *_leaderboardsView[static_cast<size_t>(page)];
        if (page != _lastTab) {
            view.HideLeaderboard();
            continue;
        }
        const LeaderboardData& board = (*CurrentTournament->Leaderboards)[static_cast<size_t>(page)];
        view.ShowLeaderboard(LeaderboardsOpenData(*CurrentTournament, page), board);
        if (!alreadyOpened) _parentScrollSnap->ChangePage(index, animate);
        OnTabOpened(page);
        TabOpened.Raise(page);
        opened = true;
    }
    return opened;
}

// Makes sure that the tab has a page and that the page has a config. A page that is already
// initialised keeps its config, and a bad index does nothing.
void TournamentsLeaderboardsScreenView::InitLeaderboard(int index) {
    if (!CurrentTournament || !CurrentTournament->HasLeaderboards()) return;
    const std::vector<LeaderboardData>& boards = *CurrentTournament->Leaderboards;
    if (index < 0 || index >= static_cast<int>(boards.size())) return;
    const LeaderboardData& board = boards[static_cast<size_t>(index)];
    LeaderboardView* view = GetViewForLeaderboard(index);
    if (!view) return;
    if (!view->IsInited()) {
        // The page receives a reference to this config, so it lives on the heap: growth of
        // _configs moves the pointers and leaves the object where it is.
        auto config = std::make_unique<PlayerEntryConfig>();
        // A board whose type offers no trophy has no decorations.
        config->RanksData = CreateRanksData(TrophiesOf(*CurrentTournament, board.type), _ranksInfo);
        config->Theme = std::make_shared<LeaderboardPlayerEntryTheme>(Controller ? Controller->Maintenance() : nullptr);
        config->NicknameProvider = Controller ? Controller->NicknameProvider() : nullptr;
        config->Fonts = Controller ? Controller->FontsProvider() : nullptr;
        config->ScreenView = this;
        const int32_t screenOrder = Controller ? Controller->Settings().ScreenSortingOrder : -1;
        // The row order and the override flag go together. A screen order of 5 gives 6 with the
        // override on; the fallback of -1 gives 0 with it off, so that 0 is not applied.
        config->SortingOrder = screenOrder + 1;
        config->OverrideSorting = screenOrder >= 0;
        config->Tournament = CurrentTournament;
        config->Type = board.type;
        // The seen rank is read here, before OnTabOpened reports the visit to the tournament.
        view->Init(*config, SeenRank(*CurrentTournament, index), CurrentTournament->GetPlayerRank(index), board,
                   IsModal());
        _configs.push_back(std::move(config));
    }
    // Counts the boards and not the pages built so far. With two boards the first swipe may move
    // to page 1 while that page does not exist yet; OnPageSwiped then builds it.
    _parentScrollSnap->Configure(static_cast<int>(boards.size()));
}

LeaderboardView* TournamentsLeaderboardsScreenView::GetViewForLeaderboard(int index) {
    if (index < static_cast<int>(_leaderboardsView.size())) return _leaderboardsView[static_cast<size_t>(index)];
    // Pages are made in tab order at their first opening, and kept.
    LeaderboardView* view = ui::Build<LeaderboardView>(_leaderboardsContainer, LeaderboardView::Template());
    view->OnParticles.Subscribe(this, &TournamentsLeaderboardsScreenView::OnParticlesRequired);
    view->OnAnimatingStateChanged.Subscribe(this, &TournamentsLeaderboardsScreenView::OnAnimatingStateChanged);
    // Swiping is on unless the app info says otherwise, so a view without a controller can be
    // swiped.
    const bool swipe = !Controller || !Controller->AppInfo() || Controller->AppInfo()->UseSwipeForLeaderboards();
    _parentScroll->SetHorizontal(swipe);
    // Only with swiping is a page joined to the pages' scroll.
    if (swipe) view->InitOuterScroll();
    // Each page must be at least one viewport wide, since ScrollSnap finds page i at i widths from
    // the start.
    view->SetMinWidth(_parentScrollSnap->Width());
    view->SetFlyGiftAnimation(_flyGiftAnimation.Get());
    _leaderboardsView.emplace_back(view);
    return view;
}

// Raised just for a tap that really changed the tab, and after TabOpened. The controller's click
// sound and tab analytics hang on this event, so swipes do not set them off.
void TournamentsLeaderboardsScreenView::OnTabClicked(int index) {
    if (TryOpenTab(index, false)) TabClicked.Raise(index);
}

void TournamentsLeaderboardsScreenView::OnPageSwiped(int index) {
    // The snap has moved its index and started its tween before raising the event, hence the true.
    TryOpenTab(index, true);
}

// The common way in for taps and swipes. Asking for the open tab changes nothing and returns
// false.
bool TournamentsLeaderboardsScreenView::TryOpenTab(int index, bool alreadyOpened) {
    if (index == _lastTab) return false;
    // Only a waiting update goes: a waiting finish stays, or the end popup would never come once the page is idle.
    _pendingUpdateTab = -1;
    if (_hasSegmentedControls) _segmented->SelectControl(index, true);
    return OpenTab(index, alreadyOpened, true);
}

// The visit is recorded before the badges are drawn again and before the update of the seen boards
// is requested, so both come after the tournament knows of it.
void TournamentsLeaderboardsScreenView::OnTabOpened(int index) {
    if (!CurrentTournament) return;
    CurrentTournament->OnLeaderboardVisited(index);
    UpdateBadgesForTabs();
    if (Controller) Controller->RequestSeenLeaderboardsUpdate();
}

// Null before the first tab is opened and when the open tab has no page, so callers have to check
// it.
LeaderboardView* TournamentsLeaderboardsScreenView::TryGetLeaderboardView() const {
    if (_lastTab < 0 || _lastTab >= static_cast<int>(_leaderboardsView.size())) return nullptr;
    return _leaderboardsView[static_cast<size_t>(_lastTab)];
}

std::optional<LeaderboardType> TournamentsLeaderboardsScreenView::TryGetCurrentLeaderboardType() const {
    if (!CurrentTournament || !CurrentTournament->Leaderboards) return std::nullopt;
    if (_lastTab < 0 || _lastTab >= static_cast<int>(CurrentTournament->Leaderboards->size())) return std::nullopt;
    return (*CurrentTournament->Leaderboards)[static_cast<size_t>(_lastTab)].type;
}

// Gives the open board's type and avatar when the board has an avatar and the host allows the
// popup. A type in hand also proves that CurrentTournament is set, which the dereference below
// relies on.
std::optional<std::pair<LeaderboardType, const TournamentsAvatarInfo*>>
TournamentsLeaderboardsScreenView::CanShowPromotionPopup() const {
    const std::optional<LeaderboardType> type = TryGetCurrentLeaderboardType();
    if (!type) return std::nullopt;
    const TournamentsAvatarInfo* avatar = AvatarOfBoard(*CurrentTournament, *type);
    if (!avatar || !ITournamentsScreensHost::Get().CanShowPromotionPopup(*type)) return std::nullopt;
    return std::pair(*type, avatar);
}

bool TournamentsLeaderboardsScreenView::CanPlayFlyAnimation() const {
    const LeaderboardView* page = TryGetLeaderboardView();
    return page && page->CanPlayFlyGiftAnimation();
}

void TournamentsLeaderboardsScreenView::PlayFlyGiftAnimation() {
    LeaderboardView* page = TryGetLeaderboardView();
    if (!page || !CanPlayFlyAnimation()) return;
    const int32_t order = Controller ? Controller->Settings().PopUpSortingOrder : -1;
    page->PlayFlyGiftAnimation(order);
}

// Asks all the pages, because a page reports its own change while another may still be moving.
bool TournamentsLeaderboardsScreenView::AnyPageAnimating() const {
    return std::ranges::any_of(_leaderboardsView,
                               [](const Ref<LeaderboardView>& page) { return page && page->Animating(); });
}

void TournamentsLeaderboardsScreenView::UpdateMaintenanceState(bool isMaintenance) {
    _isMaintenance = isMaintenance;
    UpdateLeaderboardsLayout();
    // The pages take their theme again, since the row theme was made with the controller's
    // maintenance part.
    OnThemeChanged();
}

// Applies new data to the open page at once, or leaves the tab's number for Update while the page
// animates. Badges and the seen request do not wait for the animation.
void TournamentsLeaderboardsScreenView::UpdateLeaderboards() {
    if (!TryGetLeaderboardView()) return;
    _pendingUpdateTab = -1;
    UpdateBadgesForTabs();
    if (Controller) Controller->RequestSeenLeaderboardsUpdate();
    if (!TryGetLeaderboardView()->Animating()) {
        UpdateLeaderboard(_lastTab);
    } else {
        // Applied on the first frame the page is idle; a later update replaces this one.
        _pendingUpdateTab = _lastTab;
    }
}

// Works on the open page, so tab has to equal _lastTab. That holds for a delayed call too, because
// TryOpenTab cancels the waiting update when the tab changes.
void TournamentsLeaderboardsScreenView::UpdateLeaderboard(int tab) {
    LeaderboardView* view = TryGetLeaderboardView();
    if (!view || !CurrentTournament || !CurrentTournament->HasLeaderboards()) return;
    // A delayed update may find fewer boards than when it was asked for.
    if (tab >= static_cast<int>(CurrentTournament->Leaderboards->size())) return;
    view->OnLeaderboardUpdated(SeenRank(*CurrentTournament, tab), CurrentTournament->GetPlayerRank(tab),
                               (*CurrentTournament->Leaderboards)[static_cast<size_t>(tab)]);
    OnTabOpened(tab);
}

// Ends the screen for a finished tournament: the buttons are unsubscribed, a waiting update is
// dropped, and the page scrolls to the player once it is idle. The completion is kept until that
// scroll is over.
void TournamentsLeaderboardsScreenView::FinishTournament(Action onComplete) {
    if (!TryGetLeaderboardView()) return;
    Unsubscribe();
    _pendingUpdateTab = -1;
    _finishCompletion = std::move(onComplete);
    if (!TryGetLeaderboardView()->Animating()) {
        ShowFinishPopUp(_lastTab);
    } else {
        _pendingFinishTab = _lastTab;
    }
}

void TournamentsLeaderboardsScreenView::ShowFinishPopUp(int tab) {
    LeaderboardView* view = TryGetLeaderboardView();
    if (!view) return;
    // Subscribed before the scroll starts, so that a state change raised from within
    // ScrollToPlayer is heard.
    view->OnAnimatingStateChanged.Subscribe(this, &TournamentsLeaderboardsScreenView::OnFinishAnimatingStateChanged);
    const int32_t rank = CurrentTournament ? CurrentTournament->GetPlayerRank(tab) : -1;
    view->ScrollToPlayer(LeaderboardsOpenData(-1, rank), true);
}

void TournamentsLeaderboardsScreenView::OnFinishAnimatingStateChanged() {
    // The change at the start of the scroll arrives here as well; the completion has to wait for
    // the one that leaves all pages idle.
    if (AnyPageAnimating()) return;
    // Unsubscribes from all the pages, so the handler does not need to know which page was
    // scrolled.
    for (const Ref<LeaderboardView>& page : _leaderboardsView) {
        if (page)
            page->OnAnimatingStateChanged.Unsubscribe(
                this, &TournamentsLeaderboardsScreenView::OnFinishAnimatingStateChanged);
    }
    // The field is emptied before the call, so a completion that comes back into this view does
    // not find itself still stored.
    std::exchange(_finishCompletion, {})();
}

// Polls for the idle moment of the open page. The update goes first, and the finish asks
// Animating() again after it: if the update has started a new animation, the finish waits for that
// one too.
void TournamentsLeaderboardsScreenView::Update() {
    if (_pendingUpdateTab >= 0 && TryGetLeaderboardView() && !TryGetLeaderboardView()->Animating()) {
        UpdateLeaderboard(std::exchange(_pendingUpdateTab, -1));
    }
    if (_pendingFinishTab && TryGetLeaderboardView() && !TryGetLeaderboardView()->Animating()) {
        ShowFinishPopUp(*std::exchange(_pendingFinishTab, std::nullopt));
    }
}

void TournamentsLeaderboardsScreenView::StartTimer() {
    // Keeps a single routine writing to the timer label.
    StopTimer();
    if (!CurrentTournament || !Controller) return;
    _timerRoutine = engine::StartRoutine(
        core::RoutineManager::Instance(),
        TournamentsLocalizationController::TimerRoutine(CurrentTournament->FinishDate, _timerText,
                                                        Controller->TimeStamps(), "tournaments_leaderboards_timer"));
}

// Rotation is locked while any page animates and returns when the last one stops, not at the first
// page that reports the end.
void TournamentsLeaderboardsScreenView::OnAnimatingStateChanged() {
    ITournamentsScreensHost& host = ITournamentsScreensHost::Get();
    if (AnyPageAnimating()) {
        host.DisableAutorotation();
    } else {
        host.EnableAutorotation();
    }
}

// Moves the holder and not the burst itself, because TournamentsParticlesLayoutComponent owns the
// burst's anchored position and scale as an offset for the device.
void TournamentsLeaderboardsScreenView::OnParticlesRequired(Node* row) {
    if (!_particles || !row) return;
    Node* holder = _particles->GetNode()->Parent();
    // The row's middle: its pivot is its top edge.
    holder->SetPosition(row->Position() - Vec2(0, row->Height() / 2) * row->LossyScale());
    _particles->Play();
}

// The burst's world scale times its local scale, relative to a reference. World 0.7, local 1.4 and
// reference 0.5 give 1.96. The caller must have checked _particles and a reference other than
// zero.
float TournamentsLeaderboardsScreenView::ParticleScaleFor(float referenceLossyScale) const {
    const Node& node = *_particles->GetNode();
    return node.LossyScale().x * node.LocalScale().x / referenceLossyScale;
}

void TournamentsLeaderboardsScreenView::SetParticleScale(float referenceLossyScale) {
    if (!_particles || referenceLossyScale == 0) return;
    _particles->GetNode()->SetLocalScale(ParticleScaleFor(referenceLossyScale));
}

void TournamentsLeaderboardsScreenView::SetParticleGravityModifierMultiplier(float referenceLossyScale) {
    if (!_particles || referenceLossyScale == 0) return;
    _particles->Settings().gravityModifier = ParticleScaleFor(referenceLossyScale);
}

void TournamentsLeaderboardsScreenView::ShowBadge(const events::ModifierBadgeDataPair& badge) {
    // The old badge goes first, so a pair without a template leaves no badge at all.
    _badgeInstance.reset();
    if (!_badgeParent || !badge.makeTemplate) return;
    _badgeInstance = badge.makeTemplate();
    if (!_badgeInstance) return;
    _badgeInstance->Attach(*_badgeParent);
    _badgeInstance->Init(badge.data);
    _badgeInstance->Show();
}

// Sets everything that depends on tabs, maintenance and device. It is called again whenever one of
// them changes, so it sets each value outright and never adds to it.
void TournamentsLeaderboardsScreenView::UpdateContentLayout() {
    _tabsHolder->SetActive(_hasSegmentedControls);
    if (_maintenancePanel) {
        // The padded parent is switched along with the panel, since its padding would otherwise
        // leave an empty band. It is on before its width is read to configure the panel.
        _maintenancePanel->Parent()->SetActive(_isMaintenance);
        _maintenancePanel->SetActive(_isMaintenance);
        if (_isMaintenance && _maintenance) _maintenance->Configure(_maintenancePanel->Parent()->Width());
    }
    // Under the panel the pages start at once.
    const int gap = _isMaintenance ? 0 : _layout.GetLeaderboardTopOffset(_hasSegmentedControls);
    if (LayoutElement* element = _topGap->GetComponent<LayoutElement>())
        element->SetPreferredHeight(static_cast<float>(gap));
    // The button or its layout element may be absent, and its width is then left alone.
    if (_actionButtonAnimatedRect) {
        if (LayoutElement* element = _actionButtonAnimatedRect->GetComponent<LayoutElement>()) {
            element->SetPreferredWidth(
                static_cast<float>(core::ScreenUtils::IsTablet() ? _layout.buttonWidthTab : _layout.buttonWidth));
        }
    }
}

void TournamentsLeaderboardsScreenView::UpdateLeaderboardsLayout() {
    UpdateContentLayout();
    // The width is read a frame later, inside the callback, so that the layout changed above has
    // had time to settle.
    core::DelayFrames(this, {this, [this] { FitPages(_parentScrollSnap->Width()); }}, 1);
}

// Gives the pages their new width and then puts the scroll back on the current page, without
// animation. With page 1 open and a width going from 400 to 600, the content moves from -400 to
// -600; left where it was, it would rest between two pages.
void TournamentsLeaderboardsScreenView::FitPages(float width) {
    for (const Ref<LeaderboardView>& page : _leaderboardsView) {
        if (!page) continue;
        page->OnOrientationChanged();
        page->SetMinWidth(width);
    }
    _parentScrollSnap->OnOrientationChanged();
}

void TournamentsLeaderboardsScreenView::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    TournamentsCalibrationScreenView::OnOrientationChanged(orientation);
    UpdateLeaderboardsLayout();
}

void TournamentsLeaderboardsScreenView::OnThemeChanged() {
    for (const Ref<LeaderboardView>& page : _leaderboardsView) {
        if (page) page->UpdateTheme();
    }
}

void TournamentsLeaderboardsScreenView::OnNicknameChanged() {
    for (const Ref<LeaderboardView>& page : _leaderboardsView) {
        if (page) page->UpdateNickname();
    }
}

// The subscriptions made here are removed in HideLogic; a new one needs its pair there, because
// the view is kept between openings.
void TournamentsLeaderboardsScreenView::ShowLogic(Action onComplete) {
    // Called once by hand, because the theme may have changed while the view was hidden and not
    // subscribed.
    OnThemeChanged();
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &TournamentsLeaderboardsScreenView::OnThemeChanged);
    if (Controller && Controller->NicknameProvider()) {
        Controller->NicknameProvider()->Changed.Subscribe(this, &TournamentsLeaderboardsScreenView::OnNicknameChanged);
    }
    _parentScrollSnap->OnPageSwiped.Subscribe(this, &TournamentsLeaderboardsScreenView::OnPageSwiped);
    // A window resized without a turn changes the pages' width too.
    _parentScrollSnap->WidthChanged.Subscribe(this, &TournamentsLeaderboardsScreenView::FitPages);
    TournamentsCalibrationScreenView::ShowLogic(std::move(onComplete));
}

void TournamentsLeaderboardsScreenView::HideLogic(Action onComplete) {
    TournamentsCalibrationScreenView::HideLogic(std::move(onComplete));
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
    if (Controller && Controller->NicknameProvider()) Controller->NicknameProvider()->Changed.UnsubscribeAll(this);
    _parentScrollSnap->OnPageSwiped.UnsubscribeAll(this);
    _parentScrollSnap->WidthChanged.UnsubscribeAll(this);
    // Waiting work must not survive the hiding: Update would apply it to the next tournament shown
    // in this view.
    _pendingUpdateTab = -1;
    _pendingFinishTab.reset();
    StopTimer();
    for (const Ref<LeaderboardView>& page : _leaderboardsView) {
        if (page) page->HideLeaderboard();
    }
    ResetTabs();
    // With this null, the next ConfigureView sees a different tournament even when the same one
    // returns, so the pages forget their boards and are set up again.
    CurrentTournament = nullptr;
}

// Returns the marker and the scroll to the first page, which ConfigureView counts on. A single
// board has no other page, so there is nothing to reset.
void TournamentsLeaderboardsScreenView::ResetTabs() {
    if (!_hasSegmentedControls) return;
    _segmented->SelectControl(0, false);
    _parentScrollSnap->ChangePage(0, false);
}

// Clears the whole lists of listeners, not just the controller's. Any other listener has to
// subscribe again at the next showing.
void TournamentsLeaderboardsScreenView::OnUnsubscribe() {
    TournamentsCalibrationScreenView::OnUnsubscribe();
    TabClicked.Clear();
    TabOpened.Clear();
}

ui::Element TournamentsLeaderboardsModalScreenView::Template() {
    return ui::View<TournamentsLeaderboardsModalScreenView>(&TournamentsLeaderboardsModalScreenView::Compose);
}

ui::Element TournamentsLeaderboardsModalScreenView::Compose() {
    return kit::ModalWindowBehaviour::Around(ComposeContent(true), {560, 760});
}

void TournamentsLeaderboardsModalScreenView::Init() {
    TournamentsLeaderboardsScreenView::Init();
    // A tap beside the card closes the window, as the back button does.
    if (Node* backdrop = GetNode()->Find("Backdrop")) {
        _modalBackgroundBackButton = backdrop->GetOrAddComponent<engine::Button>();
        backdrop->GetOrAddComponent<TournamentsLeaderboardsModalWindowCloseButtonTag>();
    }
}

void TournamentsLeaderboardsModalScreenView::ShowLogic(Action onComplete) {
    TournamentsLeaderboardsScreenView::ShowLogic(std::move(onComplete));
    AlignTopBackground();
}

void TournamentsLeaderboardsModalScreenView::OnOrientationChanged(ui::QuilScreenOrientation orientation) {
    TournamentsLeaderboardsScreenView::OnOrientationChanged(orientation);
    AlignTopBackground();
    // The safe area fits itself again a frame later.
    core::DelayFrames(this, {this, &TournamentsLeaderboardsModalScreenView::AlignTopBackground}, 1);
}

void TournamentsLeaderboardsModalScreenView::AlignTopBackground() {
    // A tablet's card is built without the safe-area wrapper, so there is nothing to align there.
    if (!_topBackground || !_safeAreaRt) return;
    const auto* safeArea = _safeAreaRt->GetComponent<ui::SafeAreaContent>();
    if (!safeArea) return;
    // Over what lies above the safe area, such as a status bar.
    _topBackground->SetHeight(safeArea->TopSafeAreaSize());
}

void TournamentsLeaderboardsModalScreenView::Subscribe(Action back, Action info, Callback<Node*> play) {
    // back is copied to the backdrop before the next line moves it away; the other way round the
    // backdrop would get an emptied action.
    if (_modalBackgroundBackButton) _modalBackgroundBackButton->Clicked.Subscribe(back);
    TournamentsLeaderboardsScreenView::Subscribe(std::move(back), std::move(info), std::move(play));
}

void TournamentsLeaderboardsModalScreenView::OnUnsubscribe() {
    TournamentsLeaderboardsScreenView::OnUnsubscribe();
    if (_modalBackgroundBackButton) _modalBackgroundBackButton->Clicked.Clear();
}

// The common gate for showing and for analytics. After OnShow has dropped bad settings it stays
// false, which silences the later reports.
template <class TView>
bool TournamentsLeaderboardsScreenControllerBase<TView>::IsSettingsValid() const {
    return _settings && _settings->Tournament && _settings->Tournament->HasLeaderboards();
}

template <class TView>
bool TournamentsLeaderboardsScreenControllerBase<TView>::OnMaintenance() const {
    return _controller && _controller->Maintenance() && _controller->Maintenance()->IsOnMaintenance();
}

// Opens the screen for the tournament in the settings. The view is configured first, then the
// opening is reported, the request sent and the updates subscribed.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnShow(bool playAnimation, Action onComplete) {
    _controller = TournamentsController::Instance();
    // Without usable settings or a controller the window is still shown, so that onComplete
    // reaches the base class, but it is not configured. Dropping the settings tells the later
    // calls that there is no tournament.
    if (!IsSettingsValid() || !_controller || !_controller->Data()) {
        _settings.reset();
        ui::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
        return;
    }
    TournamentEvent& tournament = *_settings->Tournament;
    _controller->Data()->UiAdapter.OnLeaderboardsOpened();
    tournament.Data->SetVisitedTournamentScreen(true);
    ui::AbstractWindowController<TView>::OnShow(playAnimation, std::move(onComplete));
    tournament.Data->SetVisitedLeaderboards(true);
    // Remembered for OnRequestDone, which changes the view's maintenance state when the answer
    // shows another one.
    _initialMaintenance = OnMaintenance();
    this->_view->ConfigureView(&tournament, _initialMaintenance);
    _leaderboardsType = tournament.Leaderboards->size() == 1 ? PopupType::tr_screen : PopupType::tr_screen_sum_tab;
    OpenAnalytics();
    if (_settings->SendRequest && _controller->BackendController()) {
        _controller->BackendController()->RequestTournamentInfo(
            RequestReason::click, {this, &TournamentsLeaderboardsScreenControllerBase::OnRequestDone});
    } else {
        // Without a request no answer will come to reset the deltas, so it is done at once.
        // Otherwise they stay until OnRequestDone.
        tournament.ResetRanksDelta();
    }
    _controller->TournamentUpdated.Subscribe(this, &TournamentsLeaderboardsScreenControllerBase::OnTournamentUpdated);
}

// Settles the answer to the opening request. Success lifts a maintenance state shown at the start.
// Failure leads to the maintenance popup, the update-failed popup or, under maintenance that wants
// no popup, nothing.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnRequestDone(bool success) {
    // The answer may come after the window was hidden.
    if (!this->IsShown() || !IsSettingsValid()) return;
    _settings->Tournament->ResetRanksDelta();
    if (success) {
        if (_initialMaintenance) this->_view->UpdateMaintenanceState(false);
        return;
    }
    const bool maintenance = OnMaintenance();
    if (maintenance != _initialMaintenance) this->_view->UpdateMaintenanceState(maintenance);
    const bool wantsPopup = _controller->Maintenance() && _controller->Maintenance()->ShouldShowPopupFromEventScreen();
    ITournamentsScreensHost& host = ITournamentsScreensHost::Get();
    // A subscribed window shows its popup at once. Otherwise the choice is stored in _action until
    // OnSubscribe.
    if (this->IsSubscribed()) {
        if (wantsPopup) {
            host.ShowPopUp(PopUpType::Maintenance, {});
        } else if (!maintenance) {
            // Stored before the failure popup is shown: the next OnSubscribe finds it and leaves
            // the screen.
            _action = ActionAfterRequest::Close;
            host.ShowPopUp(PopUpType::LeaderboardUpdateFail, {});
        }
        return;
    }
    if (wantsPopup) {
        _action = ActionAfterRequest::ShowMaintenancePopUp;
    } else if (!maintenance) {
        _action = ActionAfterRequest::ShowFailPopUp;
    }
}

// Connects the buttons and carries out what a failed request left behind. _action holds the step
// for this or a later subscription, while _scheduled holds the step to run in a frame.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnSubscribe() {
    this->_view->Subscribe({this, &TournamentsLeaderboardsScreenControllerBase::OnBackButton},
                           {this, &TournamentsLeaderboardsScreenControllerBase::OnInfoButton},
                           {this, &TournamentsLeaderboardsScreenControllerBase::OnPlay});
    this->_view->TabClicked.Subscribe(this, &TournamentsLeaderboardsScreenControllerBase::OnTabButton);
    this->_view->TabOpened.Subscribe(this, &TournamentsLeaderboardsScreenControllerBase::OnTabOpened);
    this->_manager->SetOnEscape({this, &TournamentsLeaderboardsScreenControllerBase::OnBackButton});
    switch (_action) {
        case ActionAfterRequest::Close:
            _action = ActionAfterRequest::None;
            _scheduled = ActionAfterRequest::Close;
            break;
        // A failure that came while unsubscribed takes two subscriptions. The first schedules the
        // popup and stores Close; the second turns Close into the scheduled step and returns to
        // the previous screen.
        case ActionAfterRequest::ShowFailPopUp:
            _action = ActionAfterRequest::Close;
            _scheduled = ActionAfterRequest::ShowFailPopUp;
            break;
        case ActionAfterRequest::ShowMaintenancePopUp:
            _action = ActionAfterRequest::None;
            _scheduled = ActionAfterRequest::ShowMaintenancePopUp;
            break;
        case ActionAfterRequest::None: _scheduled = ActionAfterRequest::None; break;
    }
    if (_scheduled != ActionAfterRequest::None) {
        // Put off by a frame, so that neither a popup nor a return starts in the middle of
        // subscribing.
        core::DelayFrames(this->_view.Get(), {this, &TournamentsLeaderboardsScreenControllerBase::RunPendingAction}, 1);
    }
    TryShowTutorialOrPromotion();
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::RunPendingAction() {
    ITournamentsScreensHost& host = ITournamentsScreensHost::Get();
    // The step is taken out before it runs, so it runs once. OnHide sets it to None, and a call
    // that arrives later then does nothing.
    switch (std::exchange(_scheduled, ActionAfterRequest::None)) {
        case ActionAfterRequest::Close: return ReturnToPrevious(nullptr);
        case ActionAfterRequest::ShowFailPopUp: return host.ShowPopUp(PopUpType::LeaderboardUpdateFail, {});
        case ActionAfterRequest::ShowMaintenancePopUp: return host.ShowPopUp(PopUpType::Maintenance, {});
        case ActionAfterRequest::None: return;
    }
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnHide(bool playAnimation, Action onComplete) {
    if (_controller) _controller->TournamentUpdated.UnsubscribeAll(this);
    _action = ActionAfterRequest::None;
    _scheduled = ActionAfterRequest::None;
    // The pointer is captured by value, so the completion does not depend on what _controller
    // holds by the time hiding ends.
    TournamentsController* controller = _controller;
    ui::AbstractWindowController<TView>::OnHide(playAnimation,
                                                {this, [onComplete, controller] {
                                                     // The caller's completion runs first and the adapter
                                                     // hears of the closing after it, when the hide is
                                                     // over.
                                                     onComplete();
                                                     if (controller && controller->Data()) {
                                                         controller->Data()->UiAdapter.OnLeaderboardsClosed();
                                                     }
                                                 }});
}

// Refreshes the open page while the event and its tournament exist. Once either is gone there is
// nothing left to show, so the screen reports a close and returns.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnTournamentUpdated() {
    if (_controller && _controller->EventController() && _controller->CurrentTournament()) {
        this->_view->UpdateLeaderboards();
        return;
    }
    ClickAnalytics(CloseAction::close);
    ReturnToPrevious(nullptr);
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnInfoButton() {
    ClickAnalytics(CloseAction::info);
    SoundClick();
    ITournamentsScreensHost::Get().ShowTutorialPopUp();
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnBackButton() {
    SoundClick();
    OnBackButtonLogic();
}

// The type is changed before the report, because OpenAnalytics sends it. Index 0 is reported as
// the sum tab and any other index as the best tab.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnTabButton(int index) {
    _leaderboardsType = index == 0 ? PopupType::tr_screen_sum_tab : PopupType::tr_screen_best_tab;
    OpenAnalytics();
    SoundClick();
}

// Comes from taps and from swipes, so the tutorial and the promotion are offered for both.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OnTabOpened(int) {
    TryShowTutorialOrPromotion();
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::SoundClick() {
    if (_controller && _controller->Data())
        _controller->Data()->SoundsAdapter.SoundRequested(TournamnetsSoundPlacement::click);
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::ClickAnalytics(CloseAction action) {
    if (!IsSettingsValid()) return;
    TournamentsAnalytics::TournamentScreenAction(_settings->Tournament->Name, _leaderboardsType, action,
                                                 OnMaintenance());
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::OpenAnalytics() {
    if (!IsSettingsValid()) return;
    TournamentsAnalytics::TournamentScreen(_settings->Tournament->Name, _leaderboardsType, _settings->Placement,
                                           OnMaintenance(), -1);
}

// Drops the step left by a failed request, which would otherwise close the screen or show its
// popup during the finish.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::ProceedTournamentFinished(Action onComplete) {
    _action = ActionAfterRequest::None;
    this->_view->FinishTournament(std::move(onComplete));
}

// One offer at a time: when a tutorial has been scheduled, the promotion waits for the next
// subscription or opened tab.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::TryShowTutorialOrPromotion() {
    if (!TryShowTutorial()) TryShowPromotionPopup();
}

// Asks at once, to avoid a needless delay, and again a frame later before showing. The popup gets
// the view's PlayFlyGiftAnimation as its callback, and that method checks for itself whether the
// open page can play it.
template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::TryShowPromotionPopup() {
    if (!this->_view->CanShowPromotionPopup()) return;
    core::DelayFrames(this->_view.Get(),
                      {this,
                       [this] {
                           // Asked again: the tab or the tournament may have changed within the frame.
                           const auto offer = this->_view->CanShowPromotionPopup();
                           if (!offer) return;
                           TView* view = this->_view.Get();
                           ITournamentsScreensHost::Get().ShowPromotionPopup(offer->first, *offer->second,
                                                                             {view, &TView::PlayFlyGiftAnimation});
                       }},
                      1);
}

// True means that the tutorial was scheduled, not that it is already on the screen.
template <class TView>
bool TournamentsLeaderboardsScreenControllerBase<TView>::TryShowTutorial() {
    if (ITournamentsScreensHost::Get().IsTutorialPopUpShown()) return false;
    core::DelayFrames(this->_view.Get(), {this, &TournamentsLeaderboardsScreenControllerBase::ShowTutorialLater}, 1);
    return true;
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::ShowTutorialLater() {
    ITournamentsScreensHost& host = ITournamentsScreensHost::Get();
    // Checked again because subscribing and opening a tab within one frame can each schedule a
    // call; the second must not show the tutorial twice.
    if (!host.IsTutorialPopUpShown()) host.ShowTutorialPopUp();
}

template <class TView>
void TournamentsLeaderboardsScreenControllerBase<TView>::ReturnToPrevious(ui::TransitionPtr transition) {
    // Settings dropped by OnShow count as not returning to the win screen.
    ITournamentsScreensHost::Get().ReturnToPreviousScreen(_settings && _settings->ReturnToWinScreen,
                                                          std::move(transition));
}

// The template's bodies are in this source file, so each view type it serves needs its own
// instantiation here; a controller for another view would fail to link without one.
template class TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView>;
template class TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView>;

TournamentsLeaderboardsScreenController* TournamentsLeaderboardsScreenController::OpenScreen(
    ui::IWindowsManager& windows, TournamentsLeaderboardScreenSettings settings) {
    return windows.Open<TournamentsLeaderboardsScreenController>(std::move(settings));
}

void TournamentsLeaderboardsScreenController::OnShow(bool playAnimation, Action onComplete) {
    TournamentsLeaderboardsScreenControllerBase::OnShow(playAnimation, std::move(onComplete));
    // Comes after the base call, which drops unusable settings. The badge code then needs to check
    // just that settings exist before it uses their tournament.
    CreateModifierBadge();
}

void TournamentsLeaderboardsScreenController::CreateModifierBadge() {
    const auto& settings = Settings();
    if (!settings || settings->Tournament->IsFinished || !Root() || !Root()->Data()) return;
    events::IModifierUiProvider* modifiers = Root()->Data()->ModifierController;
    if (!modifiers || !_view) return;
    const std::vector<events::ModifierBadgeDataPair> badges = modifiers->GetAllModifierBadges();
    // The screen has room for one badge, so the first in the provider's list is shown and the
    // others are ignored.
    if (!badges.empty()) _view->ShowBadge(badges.front());
}

void TournamentsLeaderboardsScreenController::OnBackButtonLogic() {
    ClickAnalytics(CloseAction::close);
    ReturnToPrevious(nullptr);
}

void TournamentsLeaderboardsScreenController::OnPlayButton(Node* rect) {
    ClickAnalytics(CloseAction::play);
    SoundClick();
    if (Root() && Root()->Data()) Root()->Data()->AppStateSender.PlayLevelRequested(rect);
}

// A tablet opens the window with the modal card's transition, a phone with a full slide from the
// bottom up. GetCloseTransition makes the same distinction, so a change to one side needs its
// match there.
TournamentsLeaderboardsModalScreenController* TournamentsLeaderboardsModalScreenController::OpenScreen(
    ui::IWindowsManager& windows, TournamentsLeaderboardScreenSettings settings) {
    const bool tablet = core::ScreenUtils::IsTablet();
    ui::TransitionPtr transition = tablet
                                       ? ui::TransitionPtr(std::make_shared<kit::ModalWindowTransition>(
                                             kit::QuilTransitionType::Forward, kit::ModalOpenType::New))
                                       : ui::TransitionPtr(std::make_shared<kit::QuilTransition>(
                                             kit::QuilTransitionType::Forward, kit::QuilTransitionDirection::DownToUp));
    return windows.Open<TournamentsLeaderboardsModalScreenController>(std::move(settings), transition, tablet);
}

ui::TransitionPtr TournamentsLeaderboardsModalScreenController::GetCloseTransition() {
    // The device class is asked anew at closing; it is not remembered from OpenScreen.
    if (core::ScreenUtils::IsTablet()) {
        return std::make_shared<kit::ModalWindowTransition>(kit::QuilTransitionType::Back, kit::ModalOpenType::New);
    }
    return std::make_shared<ui::WindowSwipeTransitionBack>(ui::KSwipeAnimationType::DownUp, 0.4f);
}

// Reports "done" where the full screen reports "close", and passes a closing transition where the
// full screen passes none.
void TournamentsLeaderboardsModalScreenController::OnBackButtonLogic() {
    ClickAnalytics(CloseAction::done);
    ReturnToPrevious(GetCloseTransition());
}

}  // namespace veltrix::tournaments
