/*
 * Shows a cheer card over the board as arrows leave it. Each correct move is turned into either
 * the final cheer or a percentage, which has to hit a milestone and respect a delay. Both kinds
 * end in ShowEmoji, which clears the last card, reuses a single card node for the new one and dims
 * the registered groups during progress cheers. Rotation positions live in shared engine state and
 * so outlast the view, while OnLevelStarted clears the milestone and the delay.
 */
#include "screens/game/emoji/EmojiView.h"

#include <utility>

#include "core/container/ProjectContext.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "game_services/analytics/GameAnalyticsController.h"
#include "game_services/feedback/SoundManager.h"
#include "localization/Localized.h"
#include "localization/rtl/ArabicFixer.h"
#include "ui/kit/emoji/EmojiSettings.h"
#include "ui/kit/emoji/QuilEmojiElementVeltrix.h"
#include "ui/kit/settings/UiElementsController.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {
namespace {

/// A milestone still counts this many percent after it.
constexpr int kPercentThreshold = 2;
constexpr float kGroupsFadeDuration = 0.1f;
constexpr float kAreaHeight = 120;
constexpr float kAreaMargin = 40;

/// What carries over from level to level.
struct EmojiHistory {
    std::optional<int> progressIndex;
    std::optional<int> finishIndex;
    std::optional<double> lastShowTime;
};

EmojiHistory& History() {
    return Engine::State<EmojiHistory>();
}

template <class T>
int RandomIndexOf(const std::vector<T>& list) {
    return Random::Shared().Range(0, static_cast<int>(list.size()));
}

// Starts at a random place and then goes through the ids in order. With 8 ids and a start at 6,
// the places are 6, 7, 0, 1: the position keeps counting and the remainder wraps it. `ids` must
// not be empty, which both callers check first.
int NextInRotation(const std::vector<int>& ids, std::optional<int>& position) {
    if (!position) position = RandomIndexOf(ids);
    return ids[(*position)++ % ids.size()];
}

/// Shaped here rather than by the card, which would write the percentage in Hindu digits.
std::string Caption(std::string text) {
    return localization::IsArabic() ? localization::ArabicFixer::Fix(text, false, false) : text;
}

/// The card that the kit's emoji settings name, or the game's own where the kit has none.
kit::QuilEmojiElementBase* CreateCard(Node& parent) {
    // A missing controller, missing emoji settings or a template that yields no card all lead to
    // the built-in card below.
    const kit::UiElementsController* controller = kit::UiElementsController::Find();
    const auto emojis = controller ? controller->Settings()->emojis : nullptr;
    if (auto* card = emojis ? emojis->baseEmojiTemplate.Instantiate<kit::QuilEmojiElementBase>(&parent) : nullptr) {
        return card;
    }
    return ui::Build<kit::QuilEmojiElementBase>(&parent, kit::QuilEmojiElementVeltrix::Template());
}

}  // namespace

// The two id lists share no id, so a final cheer never repeats the id of a progress cheer.
// Settings not named here keep their defaults.
GameScreenEmojiSettings GameScreenEmojiSettings::BuiltIn() {
    return {.textKeyForPercents = "game_emoji_percent",
            .idsForProgress = {1, 3, 5, 7, 9, 11, 13, 16},
            .idsForFinish = {2, 4, 6, 8, 10, 12, 14, 15},
            .textsForFinish = {"game_emoji_great", "game_emoji_awesome", "game_emoji_brilliant", "game_emoji_well_done",
                               "game_emoji_amazing"}};
}

ui::Element EmojiView::Template(GameScreenEmojiSettings settings) {
    return ui::View<EmojiView>(&EmojiView::Compose, std::move(settings));
}

ui::Element EmojiView::Compose() {
    const auto area = [](const char* name) {
        return ui::Element(name).Left(kAreaMargin).Right(kAreaMargin).Height(kAreaHeight);
    };
    return ui::Box(area("Progress").Top().Into(_content), area("Final").Into(_finalContent)).IgnoreInput();
}

void EmojiView::Initialize(Node* fieldRect) {
    // Both positions are read when the frame is over, not now. The field is held by a Ref because
    // it can go in the meantime.
    const auto align = [this, field = Ref<Node>(fieldRect)] {
        if (field) _finalContent->SetPosition({_finalContent->Position().x, field->Position().y});
    };
    kit::RoutineUtils::DoAfterFrame(this, {this, align});
}

void EmojiView::OnLevelStarted() {
    _lastShownPercent.reset();
    // Without this, a cheer at the end of one level could hold back the first milestone of the
    // next.
    History().lastShowTime.reset();
    DismissEmoji();
}

void EmojiView::DismissEmoji() {
    std::exchange(_currentSequence, {}).Kill();
    if (_currentEmoji) _currentEmoji->GetNode()->SetActive(false);
    // A sequence killed halfway leaves the groups partly or fully faded, so their alpha is put
    // back by hand.
    for (const Ref<CanvasGroup>& group : _groupsToHide) {
        tween::Kill(group);
        group->SetAlpha(1);
    }
}

void EmojiView::OnArrowMoveCorrect(const levels::ArrowMoveCorrectEventArgs& args) {
    _currentLevelId = args.levelId;
    if (args.levelId == _emojiSettings.tutorialLevelId) return;
    if (args.remaining == 0) {
        ShowFinalEmoji();
    } else {
        TryShowProgress(args.remaining, args.total);
    }
}

std::vector<int> EmojiView::MilestonesFor(int totalArrows) const {
    // 100 is out of reach while an arrow remains, so a small level gets the final cheer only.
    if (totalArrows < _emojiSettings.smallLevelThreshold) return {100};
    if (totalArrows > _emojiSettings.mediumLevelThreshold) return {25, 50, 75};
    return {50};
}

void EmojiView::TryShowProgress(int remaining, int total) {
    const std::optional<double> lastShowTime = History().lastShowTime;
    // Returns before the milestone is noted, so the next move can still show it if the percentage
    // is in range by then.
    if (lastShowTime && Time::RealNow() - *lastShowTime <= _emojiSettings.delayBetweenShows) return;

    // Rounds down, and the threshold catches moves that jump a milestone. With 30 arrows and a
    // milestone of 25, 7 gone gives 23 and 8 gone gives 26, which counts because it is no more
    // than 27. A further move inside the range finds the milestone already noted and shows
    // nothing.
    const int percent = total == 0 ? 0 : (total - remaining) * 100 / total;
    for (const int milestone : MilestonesFor(total)) {
        if (percent < milestone || percent > milestone + kPercentThreshold) continue;
        if (std::exchange(_lastShownPercent, milestone) != milestone) ShowProgressEmoji(milestone);
        return;
    }
}

void EmojiView::ShowProgressEmoji(int percent) {
    if (_emojiSettings.idsForProgress.empty()) return;
    ShowEmoji(NextInRotation(_emojiSettings.idsForProgress, History().progressIndex),
              Caption(localization::Localize(_emojiSettings.textKeyForPercents, percent)), false);
}

void EmojiView::ShowFinalEmoji() {
    const std::vector<std::string>& keys = _emojiSettings.textsForFinish;
    // Either list being empty would break the pick below, by a remainder of zero or an index into
    // nothing. The delay between shows is not asked here.
    if (_emojiSettings.idsForFinish.empty() || keys.empty()) return;
    const int emojiId = NextInRotation(_emojiSettings.idsForFinish, History().finishIndex);
    ShowEmoji(emojiId, Caption(localization::Localize(keys[RandomIndexOf(keys)])), true);
}

void EmojiView::PlaceElement(Node& parent) {
    if (!_currentEmoji) {
        _currentEmoji = CreateCard(parent);
        // Read once, before any animation has moved or scaled the card; ShowEmoji puts these
        // values back for each show.
        _emojiDefaultAnchoredPosition = _currentEmoji->GetNode()->AnchoredPosition();
        _emojiDefaultScale = _currentEmoji->GetNode()->LocalScale();
    }
    _currentEmoji->GetNode()->SetParent(&parent);
    _currentEmoji->GetNode()->SetActive(true);
    // Above whatever else the area holds.
    _currentEmoji->GetNode()->SetAsLastSibling();
    // The game screen's cheers are always the compact kind.
    if (auto* veltrix = dynamic_cast<kit::QuilEmojiElementVeltrix*>(_currentEmoji.Get())) veltrix->SetIsNewEmoji(false);
}

void EmojiView::ShowEmoji(int emojiId, std::string text, bool isFinal) {
    DismissEmoji();
    History().lastShowTime = Time::RealNow();

    Node& parent = isFinal ? *_finalContent : *_content;
    PlaceElement(parent);
    // No sub-text, particles or fitting, and no further Arabic fix: the text comes shaped.
    constexpr float kCameraOrthographicSize = 5;
    _currentEmoji->Initialize(kit::QuilEmojiData(emojiId, localization::IsArabic(), std::move(text), {}, false, false,
                                                 false, parent.Size(), kCameraOrthographicSize, true));
    _currentEmoji->GetNode()->SetLocalScale(_emojiDefaultScale);
    _currentEmoji->GetNode()->SetAnchoredPosition(_emojiDefaultAnchoredPosition);
    // The handle is kept so that DismissEmoji can cut the card short. A card that runs to its end
    // clears the handle and hides itself.
    _currentSequence = _currentEmoji->PlayAnimation({this, [this] {
                                                         _currentSequence = {};
                                                         _currentEmoji->GetNode()->SetActive(false);
                                                     }});

    if (const auto* analytics = core::ProjectContext::GetInstance<game_services::GameAnalyticsController>()) {
        analytics->SendEmojiShow(std::to_string(_currentLevelId), std::to_string(emojiId));
    }
    if (!isFinal) {
        // Taken before the fades go in, so that it measures the card alone. For a card of 2
        // seconds the groups fade out from 0 to 0.1 and back in from 1.9 to 2, ending together
        // with it. A final cheer leaves them visible.
        const float fadeBackTime = _currentSequence.Duration() - kGroupsFadeDuration;
        for (const Ref<CanvasGroup>& group : _groupsToHide) {
            _currentSequence.Insert(0, tween::Fade(group, 0, kGroupsFadeDuration));
            _currentSequence.Insert(fadeBackTime, tween::Fade(group, 1, kGroupsFadeDuration));
        }
    }
    if (auto* sounds = core::ProjectContext::GetInstance<game_services::SoundManager>()) sounds->PlayEmojiSound();
}

}  // namespace veltrix::screens
