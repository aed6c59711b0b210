#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "levels/model/ArrowMoveEvents.h"

namespace veltrix::kit {
class QuilEmojiElementBase;
}

namespace veltrix::screens {

/// Which faces and captions cheer the player on, and how often.
struct GameScreenEmojiSettings {
    static constexpr int kDefaultDelaySeconds = 60;

    /// Its text takes the percentage.
    std::string textKeyForPercents;
    /// These two go round in turn.
    std::vector<int> idsForProgress;
    std::vector<int> idsForFinish;
    /// Keys, picked at random.
    std::vector<std::string> textsForFinish;
    /// A level with fewer arrows is small.
    int smallLevelThreshold = 30;
    /// A level with more arrows is large.
    int mediumLevelThreshold = 80;
    int delayBetweenShows = kDefaultDelaySeconds;
    int tutorialLevelId = 1;

    static GameScreenEmojiSettings BuiltIn();
};

/// Reacts with an emoji to the milestones of a long level, and to the last arrow of any.
class EmojiView final : public Component {
public:
    /// Progress emojis show at the top of the room that it fills.
    static ui::Element Template(GameScreenEmojiSettings settings = GameScreenEmojiSettings::BuiltIn());

    explicit EmojiView(GameScreenEmojiSettings settings) : _emojiSettings(std::move(settings)) {}

    /// What a progress emoji would cover.
    void SetGroupsToHide(std::vector<Ref<CanvasGroup>> groups) { _groupsToHide = std::move(groups); }
    /// The final emoji shows at the height of this node.
    void Initialize(Node* fieldRect);
    void OnLevelStarted();
    void OnArrowMoveCorrect(const levels::ArrowMoveCorrectEventArgs& args);
    void DismissEmoji();

private:
    ui::Element Compose();
    std::vector<int> MilestonesFor(int totalArrows) const;
    void TryShowProgress(int remaining, int total);
    void ShowProgressEmoji(int percent);
    void ShowFinalEmoji();
    void ShowEmoji(int emojiId, std::string text, bool isFinal);
    void PlaceElement(Node& parent);

    GameScreenEmojiSettings _emojiSettings;
    Ref<Node> _content;
    Ref<Node> _finalContent;
    std::vector<Ref<CanvasGroup>> _groupsToHide;
    std::optional<int> _lastShownPercent;
    int _currentLevelId = 0;
    Ref<kit::QuilEmojiElementBase> _currentEmoji;
    Sequence _currentSequence;
    Vec2 _emojiDefaultAnchoredPosition{0, 0};
    Vec2 _emojiDefaultScale{1, 1};
};

}  // namespace veltrix::screens
