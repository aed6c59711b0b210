/*
 * Plays what the event screen shows when it opens, with one class for each case: a completed
 * event, no new steps, and new steps, the last two also in a currency form. OnShow puts the panel
 * into its starting look and locks the controls, then OnSubscribe starts the motion, whose last
 * callback unlocks them. New steps run through a chain of start animation, counter or wallet
 * spend, gift timeline and finish popup. The awarded progress is stored early, so that a replay
 * left midway does not come back. Callbacks check the view again, since they can arrive after it
 * is gone.
 */
#include "liveops/preparation/screen/animations/EventPreparationScreenAnimations.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/EventPreparationScreenController.h"
#include "liveops/preparation/screen/PreparationEventAnimationUtils.h"
#include "liveops/preparation/screen/animations/EventPreparationGiftBoxAnimation.h"
#include "liveops/preparation/screen/field/EventPreparationItems.h"
#include "liveops/preparation/screen/field/EventPreparationParticleLooks.h"
#include "liveops/preparation/screen/steps/EventPreparationStepItem.h"

namespace veltrix::preparation {
namespace {

using A = Constants::Animation;
// Delays within one item animation, in seconds. Replacing items start 11/12 s in and follow each
// other by 1/12 s, so the third starts at 13/12 s.
constexpr float kItemStagger = 1 / 12.0f;
constexpr float kReplaceDelay = 11 / 12.0f;
constexpr float kOpeningSoundAt = 7 / 15.0f;

const EventPreparationWalletAnimationSettings& WalletSettings(const EventPreparationScreenSettings& settings) {
    // Static, because the function returns a reference that has to outlive the call.
    static const EventPreparationWalletAnimationSettings kDefaults;
    return settings.WalletAnimationSettings ? *settings.WalletAnimationSettings : kDefaults;
}

bool Contains(const std::vector<uint32_t>& ids, uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Takes out a single occurrence and leaves the list alone when the id is absent, so an id listed
// twice needs two calls to vanish.
void EraseFirst(std::vector<uint32_t>& ids, uint32_t id) {
    const auto found = std::ranges::find(ids, id);
    if (found != ids.end()) ids.erase(found);
}

}  // namespace

EventPreparationScreenAnimationBase::EventPreparationScreenAnimationBase(EventPreparationScreenController& controller,
                                                                         EventPreparationScreenView& view,
                                                                         const EventPreparationScreenSettings& settings,
                                                                         EventPreparationScreenStrategyBase& strategy,
                                                                         int levelsProgress, bool isWin)
    : _controller(&controller), _view(view), _settings(&settings), _strategy(&strategy) {
    // The subclass picks the progress that the panel starts from. Cases that animate a gain pass
    // the last awarded progress, so the panel first shows the old state; the others pass the
    // current one. `settings.Event` must be set, and the controller, settings and strategy are
    // kept as plain addresses, so they must outlive this object.
    std::tie(_levelsPanelData, _levelsPanelIndex) =
        EventPreparationScreenHelper::GetDataForLevelsPanel(*settings.Event, levelsProgress, isWin, false);
}

EventPreparationScreenAnimationBase::~EventPreparationScreenAnimationBase() = default;

void EventPreparationScreenAnimationBase::OnLevelsPanelItemClick(EventPreparationStepItem* item) {
    _controller->OnLevelsPanelItemClick(item);
}

void EventPreparationScreenAnimationBase::ConfigurePanel(bool needUpdateProgress) {
    if (EventPreparationStepsPanel* panel = View().LevelsPanel()) {
        panel->Configure(Ev().EventId(), _levelsPanelData, needUpdateProgress,
                         {this, &EventPreparationScreenAnimationBase::OnLevelsPanelItemClick}, true);
    }
}

// Callers lock only once they have a panel, because the unlocking hangs on the panel's animations.
// A lock without one would leave the buttons dead.
void EventPreparationScreenAnimationBase::LockControls() {
    if (auto* help = View().HelpButton()) help->SetInteractable(false);
    if (auto* action = View().ActionButton()) action->SetInteractable(false);
    if (auto* panel = View().LevelsPanel()) panel->ItemsInteractable(false);
}

void EventPreparationScreenAnimationBase::UnlockControls() {
    // Reached from animation callbacks, which may fire after the view was destroyed.
    if (!_view) return;
    for (ButtonWithThemedSelectionStates* button : {View().HelpButton(), View().ActionButton()}) {
        if (!button) continue;
        button->ChangeStateWithAnimation = true;
        button->SetInteractable(true);
    }
    if (auto* panel = View().LevelsPanel()) panel->ItemsInteractable(true);
}

void EventPreparationScreenAnimationBase::StoreProgress() {
    // Marks everything reached so far as shown. Whatever still needs the old value, such as the
    // step counter, has to read LastAwarded before this runs.
    Ev().SetLastAwardedEventProgress(Ev().EventProgress());
}

int EventPreparationScreenAnimationBase::LastAwarded() const {
    // The stored -1 for nothing shown yet becomes 0, so that it can be used as a progress in the
    // step arithmetic.
    return std::max(Ev().LastAwardedEventProgress(), 0);
}

std::pair<int, int> EventPreparationScreenAnimationBase::StepRange(int progress) const {
    const PreparationScreenRewardStep* step = PreparationScreenSteps::GetRewardInfo(Ev(), progress);
    if (!step) return {0, 0};
    // Both ends of a step are inclusive: a step from 10 to 14 gives {10, 5}, and progress 12 is
    // then 12 - 10 = 2 of 5. A progress that belongs to no step gives {0, 0}.
    return {step->eventProgressFrom, step->eventProgressTo - step->eventProgressFrom + 1};
}

EventPreparationScreenAnimationCompleted::EventPreparationScreenAnimationCompleted(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, EventPreparationScreenStrategyBase& strategy)
    : EventPreparationScreenAnimationBase(controller, view, settings, strategy, settings.Event->EventProgress(),
                                          settings.Event->IsWin()) {}

void EventPreparationScreenAnimationCompleted::OnShow() {
    ConfigurePanel(false);
    if (EventPreparationStepsPanel* panel = View().LevelsPanel()) {
        panel->ForceScrollToIndex(_levelsPanelIndex);
        // A completed event shows no steps.
        panel->GetNode()->SetActive(false);
    }
}

void EventPreparationScreenAnimationCompleted::OnSubscribe() {
    // The panel was hidden in OnShow, so the popup opens over a screen without steps. In currency
    // mode the wallet goes as well.
    _strategy->TryOpenFinishWinPopup();
    if (Ev().IsCurrencyMode() && View().Wallet()) View().Wallet()->SetActive(false);
}

EventPreparationScreenAnimationNoNewItems::EventPreparationScreenAnimationNoNewItems(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, EventPreparationScreenStrategyBase& strategy)
    : EventPreparationScreenAnimationBase(controller, view, settings, strategy, settings.Event->EventProgress(),
                                          settings.Event->IsWin()) {}

void EventPreparationScreenAnimationNoNewItems::OnShow() {
    ConfigurePanel(false);
    EventPreparationStepsPanel* panel = View().LevelsPanel();
    if (!panel) return;
    // Stands one step before the current one, so that the start animation in OnSubscribe has a
    // step to scroll across.
    panel->ForceScrollToIndex(_levelsPanelIndex - 1);
    panel->SetScrollEnabled(false);
    if (!_settings->ScorePointsStepsPanel) {
        // The gift is shrunk a frame later than the panel is configured, by which time the view or
        // its panel may be gone, hence the second check.
        CallNextFrame({this, [this] {
                           if (_view && View().LevelsPanel()) View().LevelsPanel()->SetGiftScale(0);
                       }});
    }
    LockControls();
}

void EventPreparationScreenAnimationNoNewItems::OnSubscribe() {
    if (EventPreparationStepsPanel* panel = View().LevelsPanel()) {
        panel->RunStartAnimation(_levelsPanelIndex,
                                 {this, &EventPreparationScreenAnimationNoNewItems::OnStartAnimationCompleted});
    }
    // Does not wait for the animation, as there is no gift to lose here.
    StoreProgress();
}

void EventPreparationScreenAnimationNoNewItems::OnStartAnimationCompleted() {
    UnlockControls();
    if (_view && View().LevelsPanel()) View().LevelsPanel()->SetScrollEnabled(true);
}

// Starts the panel from the last awarded progress, so the amount spent since then can still be
// counted up before the viewer. The typed strategy is kept beside the base pointer for
// SpendCurrency.
EventPreparationScreenAnimationNoNewItemsCurrency::EventPreparationScreenAnimationNoNewItemsCurrency(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, EventPreparationScreenStrategyCurrency& strategy)
    : EventPreparationScreenAnimationBase(controller, view, settings, strategy,
                                          std::max(settings.Event->LastAwardedEventProgress(), 0),
                                          settings.Event->NeedSkipFinishPopup()),
      _currency(&strategy) {}

void EventPreparationScreenAnimationNoNewItemsCurrency::OnShow() {
    ConfigurePanel(false);
    EventPreparationStepsPanel* panel = View().LevelsPanel();
    if (!panel) return;
    panel->SetScrollEnabled(false);
    LockControls();
    const int spend = _currency->SpendCurrency();
    // The wallet opens with the amount held before the spend: a balance of 20 after spending 5
    // shows 25, and the spend animation brings it down to 20.
    if (View().Wallet()) View().Wallet()->SetValue(spend + Ev().CurrentBalance());
    if (spend == 0) {
        panel->ForceScrollToIndex(_levelsPanelIndex - 1);
        return;
    }
    // With something to spend the panel rests on the current step, whose counter is about to move,
    // and no start animation scrolls to it.
    panel->ForceScrollToIndex(_levelsPanelIndex);
    const auto [from, count] = StepRange(Ev().EventProgress());
    if (EventPreparationStepItem* item = panel->GetItem(_levelsPanelIndex)) {
        // Rewinds the counter by the spend. At progress 14 with 3 spent in a step from 10 to 19 it
        // starts at 14 - 3 - 10 = 1 of 10, and OnSubscribe runs it up to 4.
        item->PrepareAnimation(Ev().EventProgress() - spend - from, count);
    }
}

void EventPreparationScreenAnimationNoNewItemsCurrency::OnSubscribe() {
    EventPreparationStepsPanel* panel = View().LevelsPanel();
    if (!panel) return;
    const int spend = _currency->SpendCurrency();
    if (spend == 0) {
        panel->RunStartAnimation(_levelsPanelIndex,
                                 {this, &EventPreparationScreenAnimationNoNewItemsCurrency::OnStartAnimationCompleted});
        return;
    }
    const auto [from, count] = StepRange(Ev().EventProgress());
    EventPreparationStepItem* item = panel->GetItem(_levelsPanelIndex);
    if (View().Wallet() && item) {
        const float animateFrom = static_cast<float>(Ev().EventProgress() - from - spend);
        const float animateTo = static_cast<float>(Ev().EventProgress() - from);
        const float duration = WalletSettings(*_settings).CounterAnimationDuration;
        // Held as a Ref and checked in the callback, since the step may be destroyed while the
        // currency is still flying to it.
        Ref<EventPreparationStepItem> target = item;
        const Action slider{this, [this, target, animateFrom, animateTo, count, duration] {
                                if (!target) return;
                                target->DoAnimationWithTextCounter(
                                    animateFrom, animateTo, count, duration,
                                    {this, &EventPreparationScreenAnimationNoNewItemsCurrency::OnSliderDone});
                            }};
        View().Wallet()->DoSpendAnimation(View().SortingOrder(), spend, item->CenterRt(), {}, slider, {},
                                          WalletSettings(*_settings), Ev().CurrentBalance());
    } else {
        // With no wallet or no step there is nothing to fly, but the panel still has to reach its
        // final state and the controls still have to be unlocked.
        OnSliderDone();
    }
    // Stored while the spend is still playing, so closing the screen midway does not repeat it.
    // OnSliderDone reads the current progress and does not depend on the old value.
    StoreProgress();
}

void EventPreparationScreenAnimationNoNewItemsCurrency::OnSliderDone() {
    if (!_view) return;
    EventPreparationStepsPanel* panel = View().LevelsPanel();
    if (!panel) return;
    // The panel was configured with the last awarded progress, so its data is rebuilt for the
    // current one. The index changes with it, which is why the step is looked up again below.
    std::tie(_levelsPanelData, _levelsPanelIndex) =
        EventPreparationScreenHelper::GetDataForLevelsPanel(Ev(), Ev().EventProgress(), false, false);
    panel->ForceUpdateStepsData(_levelsPanelData);
    // Running panel animations are stopped before the gift scale is set, or they could go on
    // changing it.
    panel->StopAnimations();
    panel->SetGiftScale(1);
    if (EventPreparationStepItem* item = panel->GetItem(_levelsPanelIndex)) {
        // Not every step has a gift sequence. One that does is linked to its step's node, so that
        // it does not outlive it.
        if (Tween gift = item->GetShowGiftSequence()) gift.SetLink(item->GetNode());
    }
    OnStartAnimationCompleted();
}

void EventPreparationScreenAnimationNoNewItemsCurrency::OnStartAnimationCompleted() {
    UnlockControls();
    if (_view && View().LevelsPanel()) View().LevelsPanel()->SetScrollEnabled(true);
    _strategy->ShowPlayTutorialIfNeeded();
}

// Keeps the awarded steps to replay and starts the panel at the last progress shown, before the
// first of them. The base of both new-item cases, which differ in how they lead up to PlayGifts.
EventPreparationScreenAnimationMultipleItems::EventPreparationScreenAnimationMultipleItems(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, EventPreparationScreenStrategyBase& strategy,
    std::vector<EventPreparationAwardedLevelInfo> awarded)
    : EventPreparationScreenAnimationBase(controller, view, settings, strategy,
                                          std::max(settings.Event->LastAwardedEventProgress(), 0),
                                          settings.Event->NeedSkipFinishPopup()),
      _awardedLevelsInfoList(std::move(awarded)),
      _shader(Shader::Find(Constants::Shaders::UIDefaultMultiplyThenOverlay)) {}

EventPreparationScreenAnimationMultipleItems::~EventPreparationScreenAnimationMultipleItems() {
    _animation.Kill();
    // The flying copy hangs under the view's node and not under this object, so it has to be
    // destroyed by hand.
    if (_giftBox) Destroy(_giftBox->GetNode());
    // A size that its effects never asked for, such as the larger glow on a small screen, would be kept for good.
    EventPreparationParticleLooks::LetGoOfTheGlowAhead();
}

void EventPreparationScreenAnimationMultipleItems::OnShow() {
    ConfigurePanel(true);
    EventPreparationStepsPanel* panel = View().LevelsPanel();
    if (!panel) return;
    panel->ForceScrollToIndex(_levelsPanelIndex);
    panel->SetScrollEnabled(false);
    LockControls();
}

void EventPreparationScreenAnimationMultipleItems::OnHide() {
    // An interrupted replay is not repeated at the next opening. The hide ends it, or the kept window would play it
    // on unseen, so one hidden before its gifts stores the progress that they would have stored.
    _animation.Kill();
    // A replay that never began stores nothing and stays due for a later opening. One that began
    // but had not reached PlayGifts stores here, and one past it has stored already.
    if (_isBegun && !_isStored) StoreProgress();
    _isBegun = false;
}

// Virtual in effect: OnGiftsPlayed ends here for plain events, while the currency case adds its
// own steps after this one.
void EventPreparationScreenAnimationMultipleItems::OnAnimationComplete() {
    if (!_view) return;
    if (View().LevelsPanel()) View().LevelsPanel()->SetScrollEnabled(true);
    UnlockControls();
}

bool EventPreparationScreenAnimationMultipleItems::InitGiftBox() {
    // The copy is made once and reused; Reset returns it to rest before each gift of the replay.
    if (_giftBox) return true;
    EventPreparationStepsPanel* panel = View().LevelsPanel();
    EventPreparationStepItem* item = panel ? panel->GetItem(_levelsPanelIndex) : nullptr;
    EventPreparationGiftBoxAnimation* original = item ? item->GiftBoxAnimation() : nullptr;
    // No panel, no current step or no box on it means that there is nothing to copy, and callers
    // then skip the replay.
    if (!original) return false;
    // The copy flies in the screen's own layer, so that the panel's clipping does not cut it off over the field.
    Node* copy = Node::Create("GiftBoxFlight", View().GetNode(), false);
    copy->SetSize(original->GetNode()->Size());
    std::vector<Graphic*> graphics;
    for (Image* source : original->GetNode()->GetComponentsInChildren<Image>(true)) {
        Node* picture = Node::Create("Picture", copy);
        picture->Stretch();
        Image* image = picture->AddComponent<Image>();
        image->SetSprite(source->GetSprite());
        image->SetColor(source->GetColor());
        image->SetRaycastTarget(false);
        graphics.push_back(image);
    }
    // Added after the pictures have their colours, because its Awake records their alphas as the
    // ones that Reset restores.
    _giftBox = copy->AddComponent<EventPreparationGiftBoxAnimation>(graphics);
    return true;
}

void EventPreparationScreenAnimationMultipleItems::PaintAheadOfTheGifts() {
    if (!_giftBox) return;
    // The box flies at the size of the step's own box, which its pictures fill. While a picture grows or shrinks it
    // is painted at the next doubling of the screen's scale, up to twice the size shown.
    const Node& flight = *_giftBox->GetNode();
    for (const Image* image : flight.GetComponentsInChildren<Image>(true)) {
        const SpritePtr& picture = image->GetSprite();
        const Canvas* canvas = image->GetCanvas();
        if (!picture || !canvas) continue;
        const Vec2 pixels = canvas->ToScreen(flight, flight.LocalRect()).Size();
        const Vec2 size = picture->Size();
        // The longer side of the picture times its larger stretch on the screen. A 100 × 50
        // picture drawn over 200 × 100 pixels gives 100 × 2 = 200, so sizes from 160 to 936 are
        // prepared.
        const float shown = std::max(size.x, size.y) * std::max(pixels.x / size.x, pixels.y / size.y);
        Sprite::PaintAhead(picture, shown * EventPreparationGiftBoxAnimation::kLeastScale,
                           2 * shown * EventPreparationGiftBoxAnimation::kMostScale);
    }
    EventPreparationParticleLooks::PaintGlowAhead();
    const EventPreparationItemsContainer* items = View().ItemsContainer();
    if (!items) return;
    // Covers the items of every awarded step at once, so that later gifts of the same replay find
    // their silhouettes ready too.
    for (const EventPreparationAwardedLevelInfo& info : _awardedLevelsInfoList) {
        for (const SpritePtr& picture : items->SilhouettesOf(info.ShowItemIds)) PaintSilhouetteAhead(picture);
    }
}

void EventPreparationScreenAnimationMultipleItems::AppendGiftAnimation(Sequence& sequence) {
    if (!_giftBox) return;
    // The step is looked up when the gift plays and not when the timeline is built. In a replay of
    // several steps each scroll changes `_levelsPanelIndex`, so a step taken now would be the
    // first one for every gift.
    sequence.AppendCallback({this, [this] {
                                 EventPreparationStepsPanel* panel = View().LevelsPanel();
                                 EventPreparationStepItem* item = panel ? panel->GetItem(_levelsPanelIndex) : nullptr;
                                 EventPreparationGiftBoxAnimation* own = item ? item->GiftBoxAnimation() : nullptr;
                                 if (!own || !_giftBox) return;
                                 // Takes the place of the step's own box before that box is
                                 // hidden, then goes last among its siblings to draw above them.
                                 // Exactly one of the two is visible from here on.
                                 _giftBox->Reset(own->GetNode());
                                 _giftBox->GetNode()->SetAsLastSibling();
                                 own->GetNode()->SetActive(false);
                             }});
    EventPreparationParticleSystemsContainer* particles = View().ParticleSystemsContainer();
    // Each gift asks for a particle system of its own, so that a burst still fading is not
    // restarted by the next one. Without a container the box flies and fades with no burst.
    Sequence gift =
        _giftBox->GetSequence(View().Field()->Rect(), particles ? particles->GetNewGiftBoxParticleSystem() : nullptr);
    // Times inside the gift count from its own start, so they hold wherever the gift lands in the
    // whole replay. The box opening sound is only a fallback for the first one, and with neither
    // present the gift is silent.
    gift.InsertCallback(kOpeningSoundAt, {this,
                                          [this] {
                                              IPreparationScreenServices& sounds = *_settings->Services;
                                              if (sounds.HasSound("um_ev_preparation_animation")) {
                                                  sounds.PlaySound("um_ev_preparation_animation");
                                              } else if (sounds.HasSound("um_ev_preparation_box_opening")) {
                                                  sounds.PlaySound("um_ev_preparation_box_opening");
                                              }
                                          }})
        .InsertCallback(A::ShowCheckmarkDelay, {this, [this] {
                                                    EventPreparationStepsPanel* panel = View().LevelsPanel();
                                                    EventPreparationStepItem* item =
                                                        panel ? panel->GetItem(_levelsPanelIndex) : nullptr;
                                                    if (item && item->CheckmarkAnimation()) {
                                                        item->CheckmarkAnimation()->ShowAnimation();
                                                    }
                                                }});
    sequence.Append(gift);
}

// Adds the item changes of one step to the timeline: a sound, the particle effects, then the hide,
// replace or show tweens side by side, and at the end the final hides and the lighting. The tweens
// are built at once, while everything inside callbacks waits for its turn in the replay.
void EventPreparationScreenAnimationMultipleItems::AppendItemsAnimation(const std::vector<uint32_t>& hideItemIds,
                                                                        const std::vector<uint32_t>& showItemIds,
                                                                        const std::vector<uint32_t>& finalHideItemIds,
                                                                        Sequence& sequence) {
    EventPreparationItemsContainer* container = View().ItemsContainer();
    if (!container) return;
    sequence.AppendCallback({this, [this] {
                                 if (_settings->Services->HasSound("um_ev_preparation_item_placement")) {
                                     _settings->Services->PlaySound("um_ev_preparation_item_placement");
                                 }
                             }});
    const bool needShow = !showItemIds.empty();
    const bool hasHide = !hideItemIds.empty();
    const MaterialPtr& material = View().SelectedItemMaterial();
    EventPreparationParticleSystemsContainer* particles = View().ParticleSystemsContainer();
    const auto isLighting = [](const EventPreparationItem* item) {
        return item->Settings().animationType == AnimationType::Lighting;
    };
    // Plays the effects of the items and, when the lighting changes, the lighting glow; gives the items' effects.
    const auto particleStep = [&](const std::vector<EventPreparationItem*>& items, bool lightingParticles) {
        // The effects are created only when the replay gets here, but the tweens that start them
        // are built now. Both sides share this list: the callback fills it and the tweens read it
        // later by index.
        auto groups = std::make_shared<std::vector<EventPreparationComplexParticleSystem*>>();
        Ref<EventPreparationParticleSystemsContainer> effects = particles;
        sequence.AppendCallback({this, [effects, groups, items, lightingParticles] {
                                     if (!effects) return;
                                     *groups = effects->GetNewItemsParticleSystems(items);
                                     if (lightingParticles) {
                                         if (auto* glow = effects->GetNewLightingParticleSystems()) glow->Play();
                                     }
                                 }});
        return groups;
    };
    const auto effect = [this](std::shared_ptr<std::vector<EventPreparationComplexParticleSystem*>> groups, size_t i) {
        return Action{this, [groups, i] {
                          // The list may be short or still empty, for instance when the particle
                          // container has gone, and the item then appears without an effect.
                          if (i < groups->size() && (*groups)[i]) (*groups)[i]->Play();
                      }};
    };
    Tween showLighting;
    if (hasHide) {
        std::vector<EventPreparationItem*> hiding = container->GetItems(hideItemIds);
        // When a step both hides and shows, the new items replace the old ones, and the effects go
        // to the new ones only. The hide tweens then get an empty action.
        std::vector<EventPreparationItem*> replacing =
            needShow ? container->ShowItems(showItemIds) : std::vector<EventPreparationItem*>{};
        Tween hideLighting = container->GetHideLightingTween(hideItemIds, false);
        showLighting = container->GetShowLightingTween(showItemIds, false);
        // The glow plays when a lighting tween exists or when at least one of the items is itself
        // of the lighting type.
        const bool lightingParticles = hideLighting || showLighting || std::ranges::any_of(hiding, isLighting) ||
                                       std::ranges::any_of(replacing, isLighting);
        const auto groups = particleStep(needShow ? replacing : hiding, lightingParticles);
        for (size_t i = 0; i < hiding.size(); ++i) {
            const float delay = static_cast<float>(i) * kItemStagger;
            sequence.Join(hiding[i]->Animation()->GetHideTween(delay, needShow ? Action{} : effect(groups, i)));
        }
        for (size_t i = 0; i < replacing.size(); ++i) {
            // ShowItems has already run while the timeline was being built, possibly seconds
            // before this step plays. Zero alpha keeps the item unseen until its own tween brings
            // it in.
            replacing[i]->SetAlpha(0);
            sequence.Join(replacing[i]->Animation()->GetReplaceTween(
                material, _shader, static_cast<float>(i) * kItemStagger + kReplaceDelay, effect(groups, i)));
        }
        if (hideLighting) sequence.Join(hideLighting);
    } else if (needShow) {
        std::vector<EventPreparationItem*> showing = container->ShowItems(showItemIds);
        showLighting = container->GetShowLightingTween(showItemIds, false);
        const auto groups = particleStep(showing, showLighting || std::ranges::any_of(showing, isLighting));
        for (size_t i = 0; i < showing.size(); ++i) {
            showing[i]->SetAlpha(0);
            sequence.Join(showing[i]->Animation()->GetShowTween(material, _shader, static_cast<float>(i) * kItemStagger,
                                                                effect(groups, i)));
        }
    }
    // Joined here for both branches, after the item tweens, so that the lighting changes along
    // with them.
    if (showLighting) sequence.Join(showLighting);
    if (!finalHideItemIds.empty()) {
        Ref<EventPreparationItemsContainer> items = container;
        // These ids leave only after the tweens above, so an item can take part in the step's
        // animation and be gone at its end.
        sequence.AppendCallback({this, [items, finalHideItemIds] {
                                     if (!items) return;
                                     items->HideItems(finalHideItemIds);
                                     items->HideLighting(finalHideItemIds);
                                 }});
    }
    Ref<EventPreparationItemsContainer> items = container;
    sequence.AppendCallback({this, [items] {
                                 if (items) items->ShowLighting();
                             }});
}

void EventPreparationScreenAnimationMultipleItems::AppendScrollOrHideAnimation(int levelIndex, bool isLastAward,
                                                                               Sequence& sequence) {
    // After the last step of a won event there is no next step to scroll to, so the panel leaves
    // instead.
    if (Ev().IsWin() && isLastAward) {
        sequence.AppendCallback({this, [this] {
                                     if (_view && View().LevelsPanel()) View().LevelsPanel()->RunHideAnimation();
                                 }});
        return;
    }
    AppendScrollAnimation(levelIndex, isLastAward, Ev().IsWin(), sequence);
}

void EventPreparationScreenAnimationMultipleItems::AppendScrollAnimation(int levelIndex, bool isLastAward, bool isWin,
                                                                         Sequence& sequence) {
    sequence
        .AppendCallback(
            {this,
             [this, levelIndex, isLastAward, isWin] {
                 if (!_view || !View().LevelsPanel()) return;
                 // Worked out when the scroll plays, because it moves `_levelsPanelIndex` on, and
                 // the next gift finds its step by that index. A step in the middle shows the
                 // state just after its own level, levelIndex + 1; the last one shows the real
                 // progress.
                 std::tie(_levelsPanelData, _levelsPanelIndex) =
                     isLastAward
                         ? EventPreparationScreenHelper::GetDataForLevelsPanel(Ev(), Ev().EventProgress(), isWin, false)
                         : EventPreparationScreenHelper::GetDataForLevelsPanel(Ev(), levelIndex + 1, false, true);
                 View().LevelsPanel()->RunScrollToAnimation(_levelsPanelIndex, A::ScrollingDuration2);
                 View().LevelsPanel()->UpdateStepsDataWithAnimation(_levelsPanelData);
             }})
        .AppendInterval(A::ScrollingDuration2);
}

void EventPreparationScreenAnimationMultipleItems::AppendSequenceOfGiftAnimations(Sequence& sequence) {
    for (const EventPreparationAwardedLevelInfo& info : _awardedLevelsInfoList) {
        // One round for each awarded step, in list order: a pause, the gift, its items and the
        // scroll to the next step. The order matters, since each scroll sets the index that the
        // next gift reads.
        sequence.AppendInterval(A::ItemAppearDelay);
        AppendGiftAnimation(sequence);
        AppendItemsAnimation(info.HideItemIds, info.ShowItemIds, info.FinalHideItemIds, sequence);
        AppendScrollOrHideAnimation(info.LevelIndex, info.IsLast, sequence);
    }
}

EventPreparationScreenAnimationMultipleItems::PreparedItems EventPreparationScreenAnimationMultipleItems::PrepareItems(
    const std::vector<EventPreparationAwardedLevelInfo>& awarded) {
    PreparedItems items;
    // Folds several steps into their net effect, since an item that comes and goes between them
    // should not flicker. If step one shows 5 and step two hides 5 and shows 6, the result is show
    // {6} and hide nothing.
    const auto hide = [&items](uint32_t id) {
        if (Contains(items.show, id)) {
            EraseFirst(items.show, id);
        } else {
            items.hide.push_back(id);
        }
    };
    for (const EventPreparationAwardedLevelInfo& info : awarded) {
        for (const uint32_t id : info.HideItemIds) hide(id);
        // Final hides are folded into the plain ones, so `finalHide` stays empty. They come before
        // the shows of the same step, so an id that one step both shows and finally hides cancels
        // out and lands in neither list.
        for (const uint32_t id : info.FinalHideItemIds) hide(id);
        for (const uint32_t id : info.ShowItemIds) {
            if (Contains(items.hide, id)) {
                EraseFirst(items.hide, id);
            } else {
                items.show.push_back(id);
            }
        }
    }
    return items;
}

void EventPreparationScreenAnimationMultipleItems::AppendParallelGiftAnimations(Sequence& sequence) {
    // The code below takes the last element, which an empty list does not have.
    if (_awardedLevelsInfoList.empty()) return;
    const PreparedItems prepared = PrepareItems(_awardedLevelsInfoList);
    const EventPreparationAwardedLevelInfo last = _awardedLevelsInfoList.back();
    sequence.AppendInterval(A::ItemAppearDelay);
    AppendGiftAnimation(sequence);
    // `last` is captured by value, as the callback runs long after this function has returned. The
    // panel is given the steps around the last award first, so that the scroll has items to pass
    // over.
    sequence.AppendCallback({this, [this, last] {
                                 if (!_view || !View().LevelsPanel()) return;
                                 auto [data, index] = EventPreparationScreenHelper::GetDataForLevelsPanel(
                                     Ev(), last.LevelIndex + 1, false, true);
                                 View().LevelsPanel()->CreateItemsInTheList(data, index);
                                 // A sequence of its own, so the scroll or the hiding of the panel
                                 // runs beside the item animations below and does not hold them
                                 // up.
                                 Sequence scroll = Sequence::Create(View().GetNode());
                                 AppendScrollOrHideAnimation(last.LevelIndex, last.IsLast, scroll);
                             }});
    AppendItemsAnimation(prepared.hide, prepared.show, prepared.finalHide, sequence);
}

void EventPreparationScreenAnimationMultipleItems::PlayGifts(bool parallel) {
    _animation.Kill();
    // Started before the timeline is built and played, to give the workers a head start on the
    // pictures that the first gift needs.
    PaintAheadOfTheGifts();
    _animation = Sequence::Create(View().GetNode());
    parallel ? AppendParallelGiftAnimations(_animation) : AppendSequenceOfGiftAnimations(_animation);
    // The records show every new step as awarded before the replay plays, so that leaving midway replays nothing.
    StoreProgress();
    _isStored = true;
    _animation.OnComplete({this, &EventPreparationScreenAnimationMultipleItems::OnGiftsPlayed});
    // Comes after the timeline is built, because building it has already shown the new items
    // through ShowItems.
    if (View().ItemsContainer()) View().ItemsContainer()->FixSortingOrder();
}

void EventPreparationScreenAnimationMultipleItems::OnGiftsPlayed() {
    // The strategy gets its chance to open the finish popup before the controls are unlocked.
    _strategy->TryOpenFinishWinPopup();
    OnAnimationComplete();
}

void EventPreparationScreenAnimationMultipleItems::CountCurrentStep(Action then) {
    EventPreparationStepsPanel* panel = View().LevelsPanel();
    EventPreparationStepItem* item = panel ? panel->GetItem(_levelsPanelIndex) : nullptr;
    // `then` carries the rest of the replay, so it has to run even without a step to count on.
    if (!item) {
        then();
        return;
    }
    const auto [from, count] = StepRange(LastAwarded());
    const float duration =
        _settings->WalletAnimationSettings ? _settings->WalletAnimationSettings->CounterAnimationDuration : 0.4f;
    // Fills the step up from what was last shown. With 12 last awarded in a step from 10 to 14 the
    // counter runs from 2 to 5 of 5, and the gift follows a full step.
    item->PrepareAnimation(LastAwarded() - from, count);
    item->DoAnimationWithTextCounter(static_cast<float>(LastAwarded() - from), static_cast<float>(count), count,
                                     duration, std::move(then));
}

void EventPreparationScreenAnimationNewItems::OnShow() {
    EventPreparationScreenAnimationMultipleItems::OnShow();
    // Overrides the scroll of the base: one step back, so that the start animation moves onto the
    // step that was just finished.
    if (View().LevelsPanel()) View().LevelsPanel()->ForceScrollToIndex(_levelsPanelIndex - 1);
}

void EventPreparationScreenAnimationNewItems::OnSubscribe() {
    // Without a gift box the controls unlock and nothing is stored: the replay plays at an opening that has its box.
    if (!InitGiftBox() || Ev().NeedSkipFinishPopup()) {
        OnAnimationComplete();
        return;
    }
    // Set before the start animation, so that hiding the screen during it or during the counter
    // already counts as an interrupted replay. `then` of the counter leads on to PlayGifts.
    _isBegun = true;
    View().LevelsPanel()->RunStartAnimation(
        _levelsPanelIndex,
        {this,
         [this] { CountCurrentStep({this, &EventPreparationScreenAnimationNewItems::OnStartAnimationCompleted}); }});
}

void EventPreparationScreenAnimationNewItems::OnStartAnimationCompleted() {
    if (!_view) return;
    PlayGifts(Ev().IsParallelAnimation());
}

EventPreparationScreenAnimationNewItemsCurrency::EventPreparationScreenAnimationNewItemsCurrency(
    EventPreparationScreenController& controller, EventPreparationScreenView& view,
    const EventPreparationScreenSettings& settings, EventPreparationScreenStrategyCurrency& strategy,
    std::vector<EventPreparationAwardedLevelInfo> awarded)
    : EventPreparationScreenAnimationMultipleItems(controller, view, settings, strategy, std::move(awarded)),
      _currency(&strategy) {}

void EventPreparationScreenAnimationNewItemsCurrency::OnShow() {
    EventPreparationScreenAnimationMultipleItems::OnShow();
    if (View().LevelsPanel()) View().LevelsPanel()->ForceScrollToIndex(_levelsPanelIndex - 1);
    // Shows the amount held before the spend, which the wallet animation later takes off again.
    if (View().Wallet()) View().Wallet()->SetValue(Ev().CurrentBalance() + _currency->SpendCurrency());
}

void EventPreparationScreenAnimationNewItemsCurrency::OnSubscribe() {
    if (!InitGiftBox() || Ev().NeedSkipFinishPopup()) {
        // Calls the base form by name. This class's own override would also clear the awarded
        // indexes and offer the play tutorial, which belong to a replay that has played.
        EventPreparationScreenAnimationMultipleItems::OnAnimationComplete();
        return;
    }
    _isBegun = true;
    View().LevelsPanel()->RunStartAnimation(
        _levelsPanelIndex, {this, &EventPreparationScreenAnimationNewItemsCurrency::OnStartAnimationCompleted});
}

void EventPreparationScreenAnimationNewItemsCurrency::OnStartAnimationCompleted() {
    if (!_view) return;
    EventPreparationStepsPanel* panel = View().LevelsPanel();
    EventPreparationStepItem* item = panel ? panel->GetItem(_levelsPanelIndex) : nullptr;
    PreparationEventScreenUiWallet* wallet = View().Wallet();
    const EventPreparationWalletAnimationSettings& settings = WalletSettings(*_settings);
    // Several steps in one animation make sense only when there is more than one, so a single
    // award takes the sequential path even if the balance asks for parallel.
    const bool parallel = _awardedLevelsInfoList.size() > 1 && Ev().IsParallelAnimation();
    // Without a step or a wallet the spend is skipped, but the gifts still play and the progress
    // is still stored.
    if (!item || !wallet) {
        OnSpent(parallel);
        return;
    }
    // Read before PlayGifts stores the new progress; after that LastAwarded would point past the
    // step that is being filled.
    const auto [from, count] = StepRange(LastAwarded());
    const float animateFrom = static_cast<float>(LastAwarded() - from);
    item->PrepareAnimation(LastAwarded() - from, count);
    Ref<EventPreparationStepItem> current = item;
    const float duration = settings.CounterAnimationDuration;
    const Action done{this, [this, parallel] { OnSpent(parallel); }};
    // With one award all the currency flies to the current step, whose counter fills up to its
    // full count. `done` then starts the gifts.
    if (_awardedLevelsInfoList.size() == 1) {
        const Action slider{this, [current, animateFrom, count, duration] {
                                if (current) current->DoAnimationWithTextCounter(animateFrom, count, count, duration);
                            }};
        wallet->DoSpendAnimation(View().SortingOrder(), _currency->SpendCurrency(), item->CenterRt(), {}, slider, done,
                                 settings, Ev().CurrentBalance());
        return;
    }
    std::vector<Node*> targets;
    std::vector<Ref<EventPreparationStepItem>> found;
    std::vector<int> awardedIndexes;
    // With several awards the currency is split among the steps that the panel has items for. The
    // indexes without an item go to the panel instead, so that it knows of them although nothing
    // can fly there.
    for (const EventPreparationAwardedLevelInfo& info : _awardedLevelsInfoList) {
        EventPreparationStepItem* step = panel->GetItem(info.RewardIndex);
        if (!step) {
            awardedIndexes.push_back(info.RewardIndex);
            continue;
        }
        found.emplace_back(step);
        targets.push_back(step->CenterRt());
    }
    panel->SetAwardedIndexesList(awardedIndexes);
    const Action slider{this, [this, current, found, animateFrom, count, duration] {
                            if (current) current->DoAnimationWithTextCounter(animateFrom, count, count, duration);
                            // Begins at 1, as the first step found is left to the counter of
                            // `current` just above. The others only fill their icons.
                            for (size_t i = 1; i < found.size(); ++i) {
                                if (found[i]) found[i]->AnimateFillIcon(WalletSettings(*_settings));
                            }
                        }};
    wallet->DoSpendAnimation(View().SortingOrder(), _currency->SpendCurrency(), targets, {}, slider, done, settings,
                             Ev().CurrentBalance());
}

void EventPreparationScreenAnimationNewItemsCurrency::OnSpent(bool parallel) {
    // The wallet's callback may come after the view is gone, and PlayGifts uses the view without
    // asking.
    if (!_view) return;
    PlayGifts(parallel);
}

void EventPreparationScreenAnimationNewItemsCurrency::OnAnimationComplete() {
    EventPreparationScreenAnimationMultipleItems::OnAnimationComplete();
    // Takes back the list that was set for the spend, so it does not outlast the replay. The
    // tutorial comes last, once the controls respond again.
    if (_view && View().LevelsPanel()) View().LevelsPanel()->SetAwardedIndexesList(std::nullopt);
    _strategy->ShowPlayTutorialIfNeeded();
}

}  // namespace veltrix::preparation
