/*
 * Builds a horizontal row of cards, one per stage, and pages through it by shifting the content
 * node by whole cards. Show fills the row from the template in the settings given to Open, Layout
 * sizes and places the slides, and page changes from drags or calls go through
 * MoveContentToSlideIndex, which updates the selected index, active cards, fades and position
 * together. Subscribe and Unsubscribe switch the scroll view and the drag handlers; an animated
 * move keeps the scroll view off until it completes.
 */
#include "liveops/postcard/ui/screen/PostcardViewer.h"

#include <algorithm>

#include "core/screen/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "liveops/postcard/PostcardController.h"

namespace veltrix::postcard {

ui::Element PostcardViewer::Template(const PostcardViewerSettings& settings) {
    return ui::Fill(Color::White().WithAlpha(0))
        .Name("PostcardViewer")
        // Code sizes both, so each states a size that layout keeps.
        .Add(ui::Element("Viewport")
                 .Anchors({0.5f, 0}, {0.5f, 1})
                 .Width(0)
                 .Add(ui::Element("Content").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Size(0, 0)))
        .With<ScrollView>()
        .With<kit::DragListener>()
        .With<PostcardViewer>(settings);
}

// The child paths must match the names given in Template. The scroll view starts disabled and
// waits for Subscribe.
void PostcardViewer::Awake() {
    Node* node = GetNode();
    _viewport = node->Find("Viewport");
    _contentParent = node->Find("Viewport/Content");
    _scroll = node->GetComponent<ScrollView>();
    _dragListener = node->GetComponent<kit::DragListener>();
    if (_scroll) {
        _scroll->SetViewport(_viewport);
        _scroll->SetContent(_contentParent);
        _scroll->SetHorizontal(true);
        _scroll->SetVertical(false);
        // The viewer pages by itself; the drag only shows the finger.
        _scroll->SetMovement(ScrollMovement::Unrestricted);
        _scroll->SetInertia(false);
        _scroll->SetEnabled(false);
    }
}

float PostcardViewer::CardSpace() const {
    return core::ScreenUtils::IsTablet() ? _settings.CardSpaceTablet : _settings.CardSpacePhone;
}

void PostcardViewer::Open(Action soundClick, const PostcardEventScreenCreateSettings* screenSettings) {
    _soundClick = std::move(soundClick);
    _screenSettings = screenSettings;
}

PostcardLevelView* PostcardViewer::Show(int stagesCount, PostcardController& controller, PostcardEvent& event,
                                        Callback<PostcardLevelView*> onLevelClick, Action onMissClick, float cardSize) {
    if (!_contentParent) return nullptr;
    // Walks a copy, since destroying a child changes the list it belongs to.
    for (Node* child : std::vector<Node*>(_contentParent->Children())) DestroyImmediate(child);
    _slides.clear();
    _stageViews.clear();
    _count = std::max(stagesCount, 0);
    _cardSize = cardSize;
    PostcardLevelView* result = nullptr;
    for (int stage = 0; stage < _count; ++stage) {
        auto* view = _screenSettings
                         ? _screenSettings->PostcardStageViewTemplate.Instantiate<PostcardStageView>(_contentParent)
                         : nullptr;
        // A view that could not be made still takes a null entry in both lists, so that an index
        // stays equal to the stage number for Layout, paging and UpdateStageView.
        _stageViews.emplace_back(view);
        _slides.emplace_back(view ? view->GetNode() : nullptr);
        if (!view) continue;
        // The stages share one selection: the first tile returned wins, and later views learn
        // through the `result != nullptr` argument that it is taken.
        PostcardLevelView* selected =
            view->Initialize(controller, event, event.Progress().GetStageLevelProgressDatas(uint32_t(stage)),
                             uint32_t(stage), onLevelClick, onMissClick, result != nullptr, cardSize, *_screenSettings);
        if (!result) result = selected;
    }
    Layout();
    return result;
}

// With a card of 300, a space of 20 and three cards, the content is 940 wide and the slides start
// at 0, 320 and 640. The content's own offset is left alone, so a new card size needs a move
// afterwards to line the row up again.
void PostcardViewer::Layout() {
    const float space = CardSpace();
    if (_viewport) _viewport->SetSizeDelta({_cardSize, 0});
    const float width = _cardSize * float(_count) + (_count > 1 ? space * float(_count - 1) : 0);
    if (_contentParent) _contentParent->SetSizeDelta({width, 0});
    for (int i = 0; i < int(_slides.size()); ++i) {
        Node* slide = _slides[size_t(i)];
        if (!slide) continue;
        slide->SetAnchors({0, 0.5f}, {0, 0.5f});
        slide->SetPivot({0, 0.5f});
        slide->SetSizeDelta({_cardSize, _cardSize});
        slide->SetAnchoredPosition({(_cardSize + space) * float(i), 0});
        if (PostcardStageView* view = _stageViews[size_t(i)]; view && view->State() == StageState::Playing) {
            view->ConfigureLevelsLayout(_cardSize);
        }
    }
}

// Without animation `then` runs before OnMove is raised; with it, OnMove comes at the start of the
// move and `then` on completion.
void PostcardViewer::MoveContentToSlideIndex(int target, bool withAnimation, float duration, bool notify, bool clamped,
                                             Action then) {
    if (!_scroll || !_contentParent) return;
    // A running move ends first, with its own completion.
    _scrollAnimation.Complete();
    int card = 0;
    // With three cards, target 4 becomes 2 when clamped and wraps round to 1 otherwise.
    if (clamped) {
        card = std::min(target, _count - 1);
    } else {
        card = _count > 0 ? target % _count : target;
    }
    const int from = _selectedSlideIndex;
    // Stored before the tween starts, so SelectedSlideIndex names the destination while the row is
    // still moving.
    _selectedSlideIndex = card;
    if (card >= _count) return;
    // An animated move from card 0 to card 2 passes card 1, so the range spans both ends; the
    // completion narrows it to the destination and its neighbours.
    ShowCardsAround(withAnimation ? from : card, card);
    for (int i = 0; i < int(_stageViews.size()); ++i) {
        PostcardStageView* view = _stageViews[size_t(i)];
        if (!view) continue;
        if (_settings.AlphaForSlides) view->SetUpAlpha(i == card);
        if (_settings.AlphaForSlidesCounters) view->SetupAlphaToCounter(i == card, withAnimation);
    }
    // The content shifts left by one card and one space per index: a card of 300 and a space of 20
    // put card 2 at -640.
    const float x = -(_cardSize + CardSpace()) * float(card);
    if (withAnimation) {
        // Off during the tween, so that a drag does not pull the content against it.
        _scroll->SetEnabled(false);
        _scrollAnimation = tween::AnchorPosX(_contentParent, x, duration)
                               .SetEase(Ease::OutQuad)
                               .SetRealTime()
                               .SetLink(GetNode())
                               .OnComplete({this, [this, then] {
                                                _scrollAnimation = nullptr;
                                                ShowCardsAround(_selectedSlideIndex, _selectedSlideIndex);
                                                // An Unsubscribe made during the move must hold, so
                                                // the scroll view comes back only for a viewer still
                                                // subscribed.
                                                if (_scroll && _isSubscribed) _scroll->SetEnabled(true);
                                                then();
                                            }});
    } else {
        _contentParent->SetAnchoredPosition({x, 0});
        then();
    }
    if (notify) OnMove.Raise(card, withAnimation);
}

void PostcardViewer::ShowCardsAround(int from, int to) {
    // Whatever a frame draws paints its pictures, on screen or not: the cards far off the row's window stay out.
    const int first = std::min(from, to) - 1;
    const int last = std::max(from, to) + 1;
    for (int i = 0; i < int(_slides.size()); ++i) {
        if (Node* slide = _slides[size_t(i)]) slide->SetActive(i >= first && i <= last);
    }
}

void PostcardViewer::MoveToPreviousSlide() {
    // At the first card the target is the current one. The move still runs, which brings a dragged
    // row back into place, and OnMove is raised with an unchanged index.
    const int card = _selectedSlideIndex > 0 ? _selectedSlideIndex - 1 : _selectedSlideIndex;
    MoveContentToSlideIndex(card, true, kMoveDuration, true, false);
}

void PostcardViewer::MoveToNextSlide() {
    const int card = _selectedSlideIndex + 1 < _count ? _selectedSlideIndex + 1 : _selectedSlideIndex;
    MoveContentToSlideIndex(card, true, kMoveDuration, true, false);
}

void PostcardViewer::OnDragStarted() {
    // A drag begun during a move is ignored whole: _dragStarted stays false, so its end does
    // nothing either.
    if (_scrollAnimation.IsActive()) return;
    _dragStarted = true;
    _contentStartPosition = _contentParent ? _contentParent->AnchoredPosition() : Vec2(0);
}

void PostcardViewer::OnDragEnded() {
    if (!_dragStarted) return;
    _dragStarted = false;
    // Positive when the row was pulled right, towards the previous card: from -320 to -250 gives
    // 70. A distance of zero starts no move.
    const float distance = (_contentParent ? _contentParent->AnchoredPosition().x : 0) - _contentStartPosition.x;
    _contentStartPosition = Vec2(0);
    // Any distance pages; at either end the row snaps back silently.
    if (distance > 0) {
        if (_selectedSlideIndex > 0) _soundClick();
        MoveToPreviousSlide();
    } else if (distance < 0) {
        if (_selectedSlideIndex + 1 < _count) _soundClick();
        MoveToNextSlide();
    }
}

void PostcardViewer::Listen(bool on) {
    // Repeated calls with the same value return here, so the handlers are registered once at a
    // time.
    if (!_dragListener || on == _isListening) return;
    _isListening = on;
    if (on) {
        _dragListener->DragStarted.Subscribe({this, &PostcardViewer::OnDragStarted});
        _dragListener->DragEnded.Subscribe({this, &PostcardViewer::OnDragEnded});
    } else {
        _dragListener->DragStarted.UnsubscribeAll(this);
        _dragListener->DragEnded.UnsubscribeAll(this);
    }
}

void PostcardViewer::Subscribe() {
    if (_isDestroyed) return;
    _isSubscribed = true;
    // Swiping comes back on with each subscription, even after SetSwipeEnabled(false).
    _isSwipeEnabled = true;
    // During a move the scroll view is left to the completion, which sees _isSubscribed and
    // enables it.
    if (_scroll && !_scrollAnimation.IsActive()) _scroll->SetEnabled(true);
    Listen(true);
}

void PostcardViewer::Unsubscribe() {
    if (_isDestroyed) return;
    _isSubscribed = false;
    if (_scroll) _scroll->SetEnabled(false);
    Listen(false);
}

void PostcardViewer::SetSwipeEnabled(bool enabled) {
    if (enabled == _isSwipeEnabled) return;
    _isSwipeEnabled = enabled;
    // Handlers are attached only while subscribed; otherwise just the flag changes.
    Listen(enabled && _isSubscribed);
}

// Layout must come first, as the offset of the selected card depends on the new size. The move is
// immediate and does not raise OnMove.
void PostcardViewer::OnOrientationChanged(float cardSize) {
    _cardSize = cardSize;
    Layout();
    MoveContentToSlideIndex(_selectedSlideIndex, false, 0, false, false);
}

void PostcardViewer::UpdateStageView(PostcardEvent& event, uint32_t stage, PostcardLevelView*& selected,
                                     Callback<PostcardLevelView*> onLevelClick) {
    // Cleared up front, so a stage out of range or without a view leaves the caller with null, not
    // an old tile.
    selected = nullptr;
    if (stage >= _stageViews.size() || !_stageViews[stage]) return;
    const std::vector<PostcardLevelProgressData> levels = event.Progress().GetStageLevelProgressDatas(stage);
    _stageViews[stage]->UpdateStageView(selected, levels, std::move(onLevelClick), uint32_t(levels.size()), _cardSize);
}

void PostcardViewer::OnDestroy() {
    // Turns later Subscribe and Unsubscribe calls into no-ops, so they no longer touch the scroll
    // view or the listener.
    _isDestroyed = true;
    if (_scrollAnimation.IsActive()) _scrollAnimation.Kill();
}

}  // namespace veltrix::postcard
