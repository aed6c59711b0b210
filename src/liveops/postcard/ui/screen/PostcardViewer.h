/*
 * Declares the component that holds the row of stage cards, the index of the selected one and the
 * tween that moves between them. Its owner calls Open before Show, since Show takes the card
 * template from the settings passed there, and then Subscribe to let drags page the row. Drags and
 * direct calls end in the same move, which reports through OnMove when asked to notify.
 */
#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/ScrollView.h"
#include "liveops/postcard/ui/screen/PostcardStageView.h"
#include "ui/kit/paging/DragListener.h"

namespace veltrix::postcard {

/// The row of postcards, one in view, paged a card at a time by a drag or by the screen.
class PostcardViewer final : public Component {
public:
    // Used for the single steps to either side; direct calls to MoveContentToSlideIndex pass their
    // own duration.
    static constexpr float kMoveDuration = 0.33f;

    static ui::Element Template(const PostcardViewerSettings& settings);

    explicit PostcardViewer(PostcardViewerSettings settings) : _settings(settings) {}

    // Keeps the settings by pointer without owning them, so they must outlive the later Show
    // calls.
    void Open(Action soundClick, const PostcardEventScreenCreateSettings* screenSettings);
    // Replaces the whole row and returns the first tile that a stage selected, or null if none
    // did. It does not scroll; MoveContentToSlideIndex brings a card into view.
    PostcardLevelView* Show(int stagesCount, PostcardController& controller, PostcardEvent& event,
                            Callback<PostcardLevelView*> onLevelClick, Action onMissClick, float cardSize);
    void MoveContentToSlideIndex(int target, bool withAnimation, float duration, bool notify, bool clamped,
                                 Action then = {});
    void MoveToPreviousSlide();
    void MoveToNextSlide();
    void Subscribe();
    void Unsubscribe();
    void SetSwipeEnabled(bool enabled);
    void OnOrientationChanged(float cardSize);
    void UpdateStageView(PostcardEvent& event, uint32_t stage, PostcardLevelView*& selected,
                         Callback<PostcardLevelView*> onLevelClick);
    // The selected index already holds the destination of the move that is stopped.
    void Hide() { _scrollAnimation.Kill(); }
    // The viewer just stores this index for its readers; paging does not depend on it.
    void SetPlayableCardIndex(int index) { _playableCardIndex = index; }

    int SelectedSlideIndex() const { return _selectedSlideIndex; }
    int PlayableCardIndex() const { return _playableCardIndex; }
    const std::vector<Ref<PostcardStageView>>& StageViews() const { return _stageViews; }
    float CardSpace() const;
    bool IsMoving() const { return _scrollAnimation.IsActive(); }
    bool IsSwipeEnabled() const { return _isSwipeEnabled; }
    bool IsScrollEnabled() const { return _scroll && _scroll->IsEnabled(); }
    Node* Content() const { return _contentParent; }

    /// (card, with animation), at the start of each notifying move.
    Event<int, bool> OnMove;

    // The drag's two ends, as the listener reports them.
    void OnDragStarted();
    void OnDragEnded();

private:
    void Awake() override;
    void OnDestroy() override;
    void Layout();
    void Listen(bool on);
    /// Keeps active the cards from one to the other and one beyond each, and no others.
    void ShowCardsAround(int from, int to);

    PostcardViewerSettings _settings;
    Action _soundClick;
    const PostcardEventScreenCreateSettings* _screenSettings = nullptr;
    int _count = 0;
    float _cardSize = 0;
    // Runs parallel to _stageViews, indexed by stage; either may hold null, so check an entry
    // before use.
    std::vector<Ref<Node>> _slides;
    std::vector<Ref<PostcardStageView>> _stageViews;
    int _selectedSlideIndex = 0;
    int _playableCardIndex = 0;
    Tween _scrollAnimation;
    bool _dragStarted = false;
    Vec2 _contentStartPosition{0, 0};
    // Subscription and swiping are separate flags: the drag handlers need both, while the scroll
    // view follows the subscription and the running move.
    bool _isSubscribed = false;
    bool _isSwipeEnabled = true;
    bool _isListening = false;
    bool _isDestroyed = false;

    Ref<ScrollView> _scroll;
    Ref<Node> _viewport;
    Ref<Node> _contentParent;
    Ref<kit::DragListener> _dragListener;
};

}  // namespace veltrix::postcard
