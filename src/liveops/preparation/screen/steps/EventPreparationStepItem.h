/*
 * Declares one round step of a steps panel and the pieces it is drawn from: a progress ring, a
 * two-stroke checkmark and the sequences played when its state changes. The panel drives an item
 * from outside: it builds and initializes it, subscribes to its clicks, and on a refresh sets the
 * position, hands over the step's data and asks for a redraw. Items are reused for other steps as
 * the panel scrolls, so position and data belong to the current use, not to the item.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/preparation/screen/EventPreparationScreenHelper.h"

namespace veltrix::preparation {

struct EventPreparationWalletAnimationSettings;
class EventPreparationGiftBoxAnimation;

/// The progress ring of a step: a radial fill with a dot that runs at its end.
class EventPreparationRadialProgressBar final : public Component {
public:
    // Both bounds lie 0.001 inside the full range of 0 to 1; on a full turn that is 0.36 degrees.
    static constexpr float kVisualProgressMin = 0.001f;
    static constexpr float kVisualProgressMax = 0.999f;

    // The component does not create its parts: they come in as pointers and are held as Ref
    // members. The flag is fixed here, since the class has no setter for it.
    EventPreparationRadialProgressBar(Image* background, Image* loadingBar, Node* staticDot, Node* dynamicDot,
                                      bool showDotWithoutProgress = true)
        : _background(background),
          _loadingBar(loadingBar),
          _staticDot(staticDot),
          _dynamicDot(dynamicDot),
          _showDotWithoutProgress(showDotWithoutProgress) {}

    void Setup();
    /// Closes only at exactly complete.
    void SetProgress(float value);
    float Progress() const;
    float GetAngle(float amount) const;
    void SetColor(Color color, bool isFront);
    void SetActive(bool active);
    // Kept apart from SetActive so that the dots can be switched without touching the ring.
    void SetActiveDots(bool active);

private:
    Ref<Image> _background;
    Ref<Image> _loadingBar;
    Ref<Node> _staticDot;
    Ref<Node> _dynamicDot;
    bool _showDotWithoutProgress;
    bool _isClockwise = true;
    int _origin = 0;
    float _startAngle = 0;
};

/// The checkmark of a passed step: two strokes that grow one after the other, over a backing that shows with them.
class EventPreparationCheckmarkAnimation final : public Component {
public:
    // The backing is optional; without it only the two strokes are given.
    EventPreparationCheckmarkAnimation(Image* stroke1, Image* stroke2, Image* backing = nullptr)
        : _stroke1(stroke1), _stroke2(stroke2), _backing(backing) {}

    void ShowAnimation();
    // Hands the sequence to the caller, who can place it inside a longer one; ShowAnimation
    // returns nothing to wait on.
    Sequence GetShowSequence();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Ref<Image> _stroke1;
    Ref<Image> _stroke2;
    Ref<Image> _backing;
    float _partHeight1 = 0;
    float _partHeight2 = 0;
    Sequence _sequence;
};

/// The two animated changes of a step's state: unlocking, and the pop-in of the current step.
class EventPreparationStepItemTransition final : public Component {
public:
    static constexpr float kDurationDefault = 0.4f;
    // The number in each of these three names divided by 60 gives its value: 12 / 60 = 0.2, 6 / 60
    // = 0.1 and 5 / 60 = 0.0833.
    static constexpr float kDuration12 = 0.2f;
    static constexpr float kDuration6 = 0.1f;
    static constexpr float kDuration5 = 0.08333334f;

    // Pointers gathered for the constructor. Each one defaults to null, so a caller can name just
    // the parts it has.
    struct Parts {
        Node* bigBackground = nullptr;
        Node* smallBackground = nullptr;
        Node* giftBox = nullptr;
        Node* text = nullptr;
        Image* lockedGiftBox = nullptr;
        CanvasGroup* progress = nullptr;
    };
    // By default the larger scale is 5 percent above the normal size and the smaller one 12
    // percent below it, equally on both axes.
    explicit EventPreparationStepItemTransition(Parts parts, Vec2 scaleUp = {1.05f, 1.05f},
                                                Vec2 scaleDown = {0.88f, 0.88f});

    /// None for a change without an animation of its own.
    Sequence GetSequence(EventPreparationStepState lastState, EventPreparationStepState state, Action updateView,
                         Action onComplete);

private:
    Ref<Node> _bigBackground;
    Ref<Node> _smallBackground;
    Ref<Node> _giftBox;
    Ref<Node> _text;
    Ref<Image> _lockedGiftBox;
    Ref<CanvasGroup> _progress;
    Vec2 _scaleUp;
    Vec2 _scaleDown;
};

/// One graphic that a state shows, and with which alpha.
struct EventPreparationStepItemGraphicData {
    Ref<Graphic> Graphic;
    float Alpha = 1;
};

// An item keeps a list of these, so the same graphic can appear under several states with a
// different alpha in each.
struct EventPreparationStepItemStateData {
    EventPreparationStepState State = EventPreparationStepState::Locked;
    std::vector<EventPreparationStepItemGraphicData> GraphicsData;
};

/// One round step of the steps panel.
class EventPreparationStepItem final : public Component {
public:
    static ui::Element Template();
    /// The width of a slot of the panel.
    static constexpr float kWidth = 112;

    // The panel calls this once, straight after building the item; an item taken back from the
    // pool does not get the call again.
    void Initialize();
    // The panel follows this with UpdateView for a plain refresh, or with UpdateProgress and
    // UpdateViewWithAnimation when the change is to be animated.
    void Configure(uint32_t eventId, std::optional<EventPreparationStepData> data);
    void InitializeByEventId(uint32_t eventId);
    // The callback receives the item itself, so one handler can serve the whole panel and read
    // Position() to learn which step was clicked.
    void Subscribe(Callback<EventPreparationStepItem*> onClick);
    void UpdateView();
    void UpdateViewForce();
    void UpdateViewWithAnimation();
    void UpdateProgress();
    void UpdateGiftScale(float scale);
    // The result can be empty: the panel tests it, like that of GetShowGiftSequence, before
    // appending it to its start animation.
    Tween GetChangeProgressSequence();
    Tween GetShowGiftSequence();
    void PrepareAnimation(int value, int target);
    void DoAnimationWithTextCounter(float from, float to, int target, float duration, Action onComplete = {});
    void AnimateFillIcon(const EventPreparationWalletAnimationSettings& settings);
    void SetFillIcon();
    // Has to work on an idle item too, because the panel calls it on live and pooled items alike
    // without asking whether anything runs.
    void StopAnimation();

    // Null while there is no label, so callers must check the result before using it as a
    // position.
    Node* CenterRt() const { return _text ? _text->GetNode() : nullptr; }
    Node* Rect() const { return GetNode(); }
    int Position() const { return _position; }
    // Only stores the index; the panel moves the node separately. Set it before the panel reads a
    // step's data by position.
    void SetPosition(int position) { _position = position; }
    Button* GetButton() const { return _button; }
    EventPreparationGiftBoxAnimation* GiftBoxAnimation() const { return _giftBoxAnimation; }
    EventPreparationCheckmarkAnimation* CheckmarkAnimation() const { return _checkmark; }
    const std::optional<EventPreparationStepData>& Data() const { return _data; }
    const std::optional<EventPreparationStepData>& ShownData() const { return _lastData; }
    bool IsIconFilled() const { return _isIconFilled; }
    Label* Text() const { return _text; }
    EventPreparationRadialProgressBar* ProgressBar() const { return _progressBar; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    ui::Element Compose();
    std::optional<Color> ThemeColor(std::string_view key) const;
    void ShowStateGraphics(EventPreparationStepState state);
    void SetRing(float progress);
    void Count(float value, int target);

    Ref<Label> _text;
    Ref<EventPreparationRadialProgressBar> _progressBar;
    Ref<EventPreparationGiftBoxAnimation> _giftBoxAnimation;
    Ref<EventPreparationCheckmarkAnimation> _checkmark;
    std::vector<EventPreparationStepItemStateData> _statesData;
    Ref<EventPreparationStepItemTransition> _additionalTransition;
    /// The ring and its dots in the event's progress colour.
    Ref<events_ui::CommonEventsThemedColorList> _themedColors;
    /// Translated labels of the template; the round template shows numbers only and has none.
    std::vector<Ref<events_ui::CommonEventsLocalizedRichText>> _localizedLabels;
    Ref<Image> _lockedGiftBox;
    Ref<Node> _giftBox;
    bool _isInitialized = false;
    bool _isStarted = false;
    std::optional<EventPreparationStepData> _data;
    std::optional<EventPreparationStepData> _lastData;
    Sequence _sequence;
    Ref<Button> _button;
    uint32_t _eventId = 0;
    bool _isNeedToUpdateColor = false;
    bool _isIconFilled = false;
    bool _isInitializedByEventId = false;
    // Zero is also the index of the first step, so an item whose position was not set yet cannot
    // be told from the first one.
    int _position = 0;

    // Built by the template.
    Ref<Image> _ring;
    Ref<Image> _ringBack;
    Ref<Node> _staticDot;
    Ref<Node> _dynamicDot;
    Ref<Image> _bigBackground;
    Ref<Image> _smallBackground;
    Ref<Image> _doneBackground;
    Ref<Image> _stroke1;
    Ref<Image> _stroke2;
    Ref<Image> _checkBacking;
    Ref<Image> _giftPicture;
    Ref<CanvasGroup> _progressGroup;
};

}  // namespace veltrix::preparation
