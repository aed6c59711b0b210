#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "liveops/preparation/widgets/EventPreparationWidgets.h"
#include "localization/components/LocalizedRichFont.h"

namespace veltrix::preparation {

class EventPreparationRadialProgressBar;
class EventPreparationCheckmarkAnimation;

struct EventPreparationGameScreenWidgetMessageData {
    uint32_t EventTypeId = 0;
    uint32_t EventId = 0;
    int32_t ItemTarget = 0;
    std::function<std::string(uint32_t eventId, int32_t points)> GetProgressText;
    SpritePtr Icon;
    float MaxWidth = 0;
};

struct EventPreparationGameScreenWidgetContentData {
    uint32_t EventTypeId = 0;
    uint32_t EventId = 0;
    int32_t ItemTarget = 0;
    /// 0 after the last step.
    int32_t NextItemTarget = 0;
    int32_t ItemIndex = 0;
    int32_t ItemsCount = 0;
    std::function<std::string(uint32_t eventId, int32_t points, int32_t target)> GetProgressText;
    std::function<std::string(uint32_t eventId, int32_t count, int32_t target)> GetItemsText;
    SpritePtr Icon;
};

/// The card's texts and bar, which slide out and back in as the bar moves on to the next step.
class EventPreparationGameScreenWidgetProgress final : public Component {
public:
    static ui::Element Template();

    void ConfigureProgressBar(int32_t points, int32_t target);
    /// Stops the title's and the text's fonts from following the language.
    void DisableLocalizedRichFonts();
    Sequence GetShowSequence();
    Sequence GetHideSequence();

    Label* Title() const { return _title; }
    Label* Text() const { return _text; }
    EventPreparationWidgetProgressBar* Bar() const { return _bar; }

    Ref<Label> _title;
    Ref<Label> _text;
    Ref<EventPreparationWidgetProgressBar> _bar;
    Ref<localization::LocalizedRichFont> _titleFont;
    Ref<localization::LocalizedRichFont> _textFont;

protected:
    void Awake() override;

private:
    Sequence Slide(bool show);

    float _titleAlpha = 1;
    float _textAlpha = 1;
};

/// The card that slides in from the top: the step's icon, its bar full, then the next step's bar empty.
class EventPreparationGameScreenWidgetContent final : public Component {
public:
    static constexpr std::string_view _Tag = "[EventPreparationGameScreenWidgetContent]";
    static ui::Element Template();

    bool Init(const std::optional<EventPreparationGameScreenWidgetContentData>& data);
    Sequence GetShowSequence();
    Sequence GetBounceSequence();
    Sequence GeShineSequence();
    Sequence GetHideSequence();

    Node* IconRect() const { return _icon ? _icon->GetNode() : nullptr; }
    EventPreparationGameScreenWidgetProgress* Progress() const { return _progress; }

    Ref<CanvasGroup> _group;
    Ref<Image> _icon;
    Ref<Node> _shine;
    Ref<EventPreparationGameScreenWidgetProgress> _progress;

private:
    std::optional<EventPreparationGameScreenWidgetContentData> _data;
};

/// The bubble that pops up where the points came from, fills its ring, and sends its icon into the card.
class EventPreparationGameScreenWidgetMessage final : public Component {
public:
    static constexpr std::string_view _Tag = "[EventPreparationGameScreenWidgetMessage]";
    static ui::Element Template();

    bool Init(const std::optional<EventPreparationGameScreenWidgetMessageData>& data);
    Sequence GetShowSequence();
    Sequence GetMoveIconSequence(Node* cardIcon);
    Sequence GetHideSequence();

    Ref<CanvasGroup> _group;
    /// The event's name, in its own words, which the bubble is made wide enough for.
    Ref<Label> _title;
    Ref<localization::LocalizedRichFont> _titleFont;
    /// The message with the step's points.
    Ref<Label> _text;
    Ref<Image> _icon;
    Ref<Node> _ring;
    Ref<CanvasGroup> _ringGroup;
    Ref<Node> _check;
    Ref<ParticleSystem> _confetti;
    float _minWidth = 110;
    Ref<Image> _ringBack;
    Ref<Image> _ringFront;
    Ref<Image> _stroke1;
    Ref<Image> _stroke2;
    Ref<Image> _checkBacking;

private:
    EventPreparationRadialProgressBar* Radial() const;
    EventPreparationCheckmarkAnimation* Checkmark() const;

    std::optional<EventPreparationGameScreenWidgetMessageData> _data;
};

/// The game screen's celebration of each reward step that a level's points completed, one after the other.
class EventPreparationGameScreenWidgetController final : public Component {
public:
    static constexpr std::string_view _Tag = "[EventPreparationGameScreenWidgetController]";
    using EventsSource = std::function<std::vector<std::shared_ptr<IPreparationWidgetEvent>>()>;

    /// The event chosen for a show and the steps that it owes.
    struct Choice {
        std::shared_ptr<IPreparationWidgetEvent> event;
        std::vector<RewardInfo> steps;
    };

    static ui::Element Template();
    /// The first points event whose shown progress lags behind, with the steps that ended in between.
    static std::optional<Choice> GetEventForAnimation(
        const std::vector<std::shared_ptr<IPreparationWidgetEvent>>& events);

    /// `events` defaults to the module's live events.
    void Initialize(Node* messageParent, Vec2 messageStartPosition, EventsSource events = {});
    /// False when nothing is owed; `onComplete` then never runs.
    bool TryStartAnimation(Action onComplete);
    void StopAnimation();

    float _messagePadding = 24;
    std::string _messageTextTag = "<alpha=#CC>";
    std::string _messageNumberTag = "<alpha=#FF>";
    Ref<Node> _contentParent;

    EventPreparationGameScreenWidgetContent* Content() const { return _content; }
    EventPreparationGameScreenWidgetMessage* Message() const { return _message; }
    /// The bubble's text for that many points, in the event's words.
    std::string MessageText(uint32_t eventId, int32_t points) const;
    /// The same for a pattern with "{0}" where the number goes.
    std::string MessageText(const std::string& pattern, int32_t points) const;

protected:
    void OnDisable() override { StopAnimation(); }
    void OnDestroy() override { StopAnimation(); }

private:
    void OnFirstSequenceEnd();
    void OnSecondSequenceEnd();
    void DestroyViews();

    Ref<Node> _messageParent;
    Vec2 _messageStart{0, 0};
    EventsSource _events;
    Ref<EventPreparationGameScreenWidgetContent> _content;
    Ref<EventPreparationGameScreenWidgetMessage> _message;
    Sequence _sequence1;
    Sequence _sequence2;
    Action _onComplete;
};

}  // namespace veltrix::preparation
