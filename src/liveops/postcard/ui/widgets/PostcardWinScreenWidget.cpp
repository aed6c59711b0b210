/*
 * Draws an event's widget card: a themed panel with the current stage's progress bar, or a locked
 * look that can animate into that panel. Data starts with the event's provider, gains the header's
 * button and timer in the controller, and only then goes on to the base class and the content. The
 * content reads the event's state once in OnInit, picks the look from it, and refreshes the bar
 * whenever it is shown. After OnInit the event is found again by its id on every use, so work on
 * an event that can't be found stops early. During an unlock the node takes its final height at
 * once, while a shrinking extra height keeps the reported height continuous.
 */
#include "liveops/postcard/ui/widgets/PostcardWinScreenWidget.h"

#include <algorithm>

#include "core/extensions/DateTimeExt.h"
#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/events_ui/core/TimerFormatter.h"
#include "liveops/postcard/Constants.h"
#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/SubControllerLocalization.h"
#include "liveops/postcard/ui/PostcardLabelFont.h"
#include "liveops/postcard/ui/effects/PostcardScreenEffects.h"
#include "localization/components/LocalizedRichFont.h"
#include "ui/framework/effects/gradients/UIGradient.h"
#include "ui/widgets/header/QuilWidgetButton.h"
#include "ui/widgets/header/QuilWidgetTimer.h"

namespace veltrix::postcard {

namespace {

using Utils = PostcardAnimationUtils;
namespace A = Constants::Animations;

constexpr Color kBar = Color::Hex(0xFFC93C);
constexpr Color kCard = Color::Hex(0x5856D6);

/// A label that takes the language's font of its style, at the template's own size.
void WithFont(Node& node, const char* path, localization::ProjectFontStyle style) {
    // A path that finds no node is skipped, so a template without that label still builds.
    if (Node* label = node.Find(path)) PostcardLabelFont(label->GetComponent<Label>(), style);
}

}  // namespace

// The header's parts stay empty here; PostcardBaseWidgetController::Initialize fills them in
// before the content reads them.
PostcardWinScreenWidgetContentData::PostcardWinScreenWidgetContentData(PostcardEvent& event)
    : QuilAbstractWidgetContentData({event.WidgetId().systemId, event.WidgetId().subsystemId, event.WidgetId().itemId}),
      Ev(&event) {}

widgets::WidgetContentDataPtr PostcardWinScreenWidgetContentData::Make(
    PostcardEvent& event, std::shared_ptr<widgets::QuilPromoWidgetContentData> promo, ui::UiTemplate lockedContent) {
    auto data = std::make_shared<PostcardWinScreenWidgetContentData>(event);
    // Promo data may be null: InitLockedState then builds no locked look, and an unlock reports
    // completion at once.
    data->PromoData = std::move(promo);
    data->LockedStateContent = std::move(lockedContent);
    return data;
}

// Progress.

ui::Element PostcardWinScreenWidgetProgress::Template() {
    const ui::TextOptions title{.size = 17, .weight = FontWeight::Heavy, .color = Color::White(), .wrap = false};
    const ui::TextOptions text{.size = 14, .weight = FontWeight::Bold, .color = Color::White(), .wrap = false};
    // The node names are lookup keys: the font step below, Awake and the themed colour paths in
    // the content's Compose all find nodes by them. Those lookups skip what they don't find, so a
    // renamed node would lose its font, text or colour without an error.
    return ui::Column({.spacing = 8, .padding = {16, 8}}, ui::Text("", title).Name("Title").Height(22),
                      ui::Box(ui::Element("Fill").Left(0).Top(0).Bottom(0).Width(0).Background(
                                  {.color = kBar, .radius = ui::kRound}),
                              ui::Text("", text).Name("Text"))
                          .Name("Bar")
                          .Height(26)
                          .Background({.color = Color::Hex(0x051242, 0.35f), .radius = ui::kRound})
                          .Clip())
        .Name("PostcardWinScreenWidgetProgress")
        .Finish([](Node& node) {
            WithFont(node, "Title", localization::ProjectFontStyle::BodyBlack);
            WithFont(node, "Bar/Text", localization::ProjectFontStyle::BodyBold);
        })
        .With<PostcardWinScreenWidgetProgress>();
}

// Looks the parts up once by name. Each may be missing, so the methods below test a part before
// they use it.
void PostcardWinScreenWidgetProgress::Awake() {
    if (Node* title = GetNode()->Find("Title")) _title = title->GetComponent<Label>();
    _progressBar = GetNode()->Find("Bar");
    if (_progressBar) {
        _progress = _progressBar->Find("Fill");
        if (Node* text = _progressBar->Find("Text")) _text = text->GetComponent<Label>();
    }
}

// Sets the bar without animation and remembers the target, which GetProgressSequence needs later.
// With 3 of 12 levels on a bar 240 wide, the fill becomes 0.25 * 240 = 60 wide.
void PostcardWinScreenWidgetProgress::Configure(uint32_t progress, uint32_t target, const std::string& text,
                                                const std::string& title) {
    _target = target;
    if (_progress && _progressBar) {
        // The fill's width is worked out from the bar's, so the layout has to be settled before
        // that width is read.
        Layout::RebuildNow(GetNode());
        // A stage of no levels has nothing to fill; dividing by its zero would make the width not a number.
        _progress->SetWidth(target ? float(progress) / float(target) * _progressBar->Width() : 0);
    }
    if (_text) _text->SetText(text);
    if (_title) _title->SetText(title);
}

// Moves the fill from its present width to the share of the target given to the last Configure.
// With no Configure before it, or a target of zero, the fill tween is left out but the text is
// still set.
Sequence PostcardWinScreenWidgetProgress::GetProgressSequence(uint32_t progress, float duration,
                                                              const std::string& text) {
    Sequence sequence = Sequence::Create(GetNode());
    sequence.SetLink(GetNode());
    if (_progress && _progressBar && _target) {
        // The end width is fixed when the sequence is built, so a bar resized while it plays would
        // end at a share of the old width.
        sequence.Append(tween::ToFloat(
                            _progress.Get(), [node = _progress.Get()] { return node->Width(); },
                            [node = _progress.Get()](float width) { node->SetWidth(width); },
                            float(progress) / float(_target) * _progressBar->Width(), duration)
                            .SetEase(Ease::InOutSine));
    }
    // Appended after the fill, so the text changes only when the bar has arrived.
    sequence.AppendCallback({this, [this, text] {
                                 if (_text) _text->SetText(text);
                             }});
    return sequence;
}

float PostcardWinScreenWidgetProgress::FillShare() const {
    // Measured from the nodes and not from the counters, so during a tween it gives the share on
    // screen: 60 of 240 is 0.25. A bar not yet laid out has no width and gives 0 instead of a
    // division by zero.
    return _progress && _progressBar && _progressBar->Width() > 0 ? _progress->Width() / _progressBar->Width() : 0;
}

const std::string& PostcardWinScreenWidgetProgress::Title() const {
    // The method returns a reference, so a missing label needs an empty string that outlives the
    // call.
    static const std::string kNone;
    return _title ? _title->Text() : kNone;
}

const std::string& PostcardWinScreenWidgetProgress::Text() const {
    static const std::string kNone;
    return _text ? _text->Text() : kNone;
}

// Content.

ui::Element PostcardWinScreenWidgetContent::Template(PostcardWinScreenWidgetSettings settings) {
    return ui::View<PostcardWinScreenWidgetContent>(&PostcardWinScreenWidgetContent::Compose, std::move(settings));
}

void PostcardWinScreenWidgetContent::RegisterBuilders() {
    // Both builders are registered together, so finding the first name is enough to know that a
    // repeated call has nothing to do.
    if (engine::BundleTemplate::HasBuilder("PostcardWinScreenWidgetContent")) return;
    engine::BundleTemplate::RegisterBuilder(
        "PostcardWinScreenWidgetContent", [](const engine::BundleTemplate& source, Node* parent) {
            PostcardWinScreenWidgetSettings settings = ReadTemplateParameters<PostcardWinScreenWidgetSettings>(source);
            // The picture is loaded from the assets of the package that holds the template. An
            // empty name loads nothing, and Compose then leaves the picture out unless the
            // settings already carried one.
            if (!settings.Picture.empty()) settings.LoadedPicture = source.Assets().LoadSprite(settings.Picture);
            return Template(std::move(settings)).Build(parent);
        });
    engine::BundleTemplate::RegisterBuilder("PostcardBaseWidget", [](const engine::BundleTemplate&, Node* parent) {
        return PostcardBaseWidgetController::Template().Build(parent);
    });
}

ui::Element PostcardWinScreenWidgetContent::Compose() {
    // The card's picture, when the package gives one, stands at the start beside the bar.
    constexpr float kPicture = 54;
    constexpr float kPictureInset = 12;
    // The picture node exists only when the package gave a sprite. Without it _picture stays
    // empty, and ConfigureProgressBar has nowhere to put a card's own picture.
    const bool hasPicture = _settings.LoadedPicture != nullptr;
    // With a picture the bar's area starts at 12 + 54 - 4 = 62, which is 4 before the picture's
    // end at 66; without one it takes the panel's full width.
    const float barStart = hasPicture ? kPictureInset + kPicture - 4 : 0;
    constexpr float kPanelRadius = 12;
    // The card's colour is its gradient's; the graphic itself stays white, so that the unlock can fade it from
    // transparent white back to the card.
    const ui::Element panel = ui::Box(ui::Panel({.color = Color::White(), .radius = kPanelRadius})
                                          .Name("Background")
                                          .Inset()
                                          .IgnoreInput()
                                          .With<ui::UIGradient>(kCard, kCard, 0),
                                      ui::When(hasPicture, ui::Picture(ui::Art(_settings.LoadedPicture))
                                                               .Name("Picture")
                                                               .Size(kPicture)
                                                               .NeverMirrored()
                                                               .At(Align::Left, {kPictureInset, 0})
                                                               .Clip()
                                                               .IgnoreInput()
                                                               .Into(_picture)),
                                      ui::Element("Active")
                                          .Inset({barStart, 0, 0, 0})
                                          .Add(PostcardWinScreenWidgetProgress::Template().Inset().Into(_progress))
                                          .Into(_activeState)
                                          .Into(_activeStateCanvasGroup))
                                  .Name("Panel")
                                  .Inset(kPanelInsets);
    return ui::Box(panel)
        .Name("PostcardWinScreenWidgetContent")
        .Height(_settings.Height + kPanelInsets.top + kPanelInsets.bottom)
        .Left(0)
        .Right(0)
        .Finish([this](Node& node) {
            // Kept for the unlock, which fades this graphic in from transparent.
            if (Node* background = node.Find("Panel/Background"))
                _defaultStatesBg = background->GetComponent<Graphic>();
            // The bar's track and fill in the event's colours.
            std::vector<themes::ThemedColorData> colors;
            // An empty colour key or a path that finds no graphic adds no entry, and that part
            // keeps the colour of its template.
            const auto add = [&](const char* path, const std::string& key) {
                Node* target = key.empty() ? nullptr : node.Find(path);
                if (Graphic* graphic = target ? target->GetComponent<Graphic>() : nullptr)
                    colors.push_back({Ref<Graphic>(graphic), key, true});
            };
            add("Panel/Active/PostcardWinScreenWidgetProgress/Bar", _settings.ColorKeyTrack);
            add("Panel/Active/PostcardWinScreenWidgetProgress/Bar/Fill", _settings.ColorKeyBar);
            // The event is not known while the tree is being built, so the themed colours, texts
            // and fonts are only collected here; BindEventLook starts them once OnInit has the id.
            _commonEventsThemedColorList = node.AddComponent<events_ui::CommonEventsThemedColorList>(std::move(colors));
            for (auto* text : node.GetComponentsInChildren<events_ui::CommonEventsLocalizedRichText>(true))
                _localizedRichTexts.emplace_back(text);
            for (auto* font : node.GetComponentsInChildren<localization::LocalizedRichFont>(true))
                _localizedRichFonts.emplace_back(font);
        });
}

void PostcardWinScreenWidgetContent::BindEventLook(uint32_t eventId) {
    const uint32_t type = Constants::Common::EventTypeId;
    if (_commonEventsThemedColorList) {
        _commonEventsThemedColorList->Initialize(type, eventId);
        _commonEventsThemedColorList->SetEnabled(true);
    }
    for (const Ref<events_ui::CommonEventsLocalizedRichText>& text : _localizedRichTexts) {
        if (!text) continue;
        text->Initialize(type, eventId);
        // Wrapping is switched on after the text is bound to the event, and only for labels that
        // carry an event text.
        if (auto* label = text->GetNode()->GetComponent<Label>()) label->SetWrap(true);
    }
    for (const Ref<localization::LocalizedRichFont>& font : _localizedRichFonts) {
        if (font) font->Start();
    }
}

// Looks the event up anew on each call, so the result may be null at any time and callers must
// test it. It depends on _eventId, which OnInit sets.
PostcardEvent* PostcardWinScreenWidgetContent::Event() const {
    PostcardController* controller = PostcardController::Instance();
    return controller ? controller->GetEvent(_eventId) : nullptr;
}

bool PostcardWinScreenWidgetContent::OnInit(widgets::WidgetContentDataPtr data) {
    // Data of another type casts to null, and the check below then refuses the initialization.
    _data = std::dynamic_pointer_cast<PostcardWinScreenWidgetContentData>(data);
    _isNeedFocusForAnimation = false;
    _animationType = widgets::WidgetAnimationType::Isolated;
    PostcardController* controller = PostcardController::Instance();
    if (!controller || !_data || !_data->Ev) return false;
    // Set before anything else uses the event: HideLogic, UpdateState and the progress bar all
    // reach it through this id.
    _eventId = _data->Ev->EventId();
    if (_data->Ev->IsTerminated()) {
        // An event that has already ended gets neither look nor timer, and the false result tells
        // the caller that the content was not set up.
        _isTerminated = true;
        HideLogic();
        return false;
    }
    Layout::RebuildNow(GetNode());
    // Measured before UpdateState, which in the locked states replaces the node's height with the
    // locked look's. StartUnlocking needs the progress look's own height to shrink back to.
    _activeHeight = GetNode()->Height();
    BindEventLook(_eventId);
    UpdateState();
    _isInitialized = true;
    return true;
}

// Applies the state read from the event: which look is active, whether the button shows, the
// timer's end, and the height. The locked look has to be built before the last step, which
// measures it.
void PostcardWinScreenWidgetContent::UpdateState() {
    PostcardEvent* event = Event();
    if (!event) return;
    _state = event->Progress().GetWidgetState();
    const bool active = _state == PostcardWinScreenWidgetState::Active;
    if (_activeStateCanvasGroup) _activeStateCanvasGroup->SetAlpha(1);
    if (_data->ButtonCanvasGroup) _data->ButtonCanvasGroup->SetAlpha(1);
    if (_activeState) _activeState->SetActive(active);
    if (!active) InitLockedState();
    if (_data->Button) {
        // The button belongs to the progress look and goes away once the event's progress is
        // complete, since then there is nothing left to play for in it.
        const bool showButton = active && !event->Progress().IsComplete();
        _data->Button->GetNode()->SetActive(showButton);
        if (showButton) _data->Button->UpdateText();
    }
    if (_data->Timer) {
        namespace K = Constants::Localization::Keys;
        auto formatter = std::make_shared<events_ui::TimerFormatter>();
        formatter->Initialize(Constants::Common::EventTypeId, event->EventId(), std::string(K::TimerD),
                              std::string(K::TimerH), std::string(K::TimerM), std::string(K::TimerS));
        _data->Timer->Initialize(std::make_shared<widgets::QuilWidgetTimerData>(
            widgets::QuilWidgetTimerData{.endDate = core::FromUnixTimestamp(event->FinishDate()),
                                         .timerFormatter = std::move(formatter),
                                         .endIsUtc = event->DatesClock().IsUtc()}));
        _data->Timer->StartTimer();
    }
    if (active) {
        _hasAnimation = false;
        ConfigureProgressBar();
    } else {
        // Locked and Unlocking both have something to play, the slider or the change of look;
        // LaunchAnimation clears the flag when it starts.
        _hasAnimation = true;
        if (_lockedContent) GetNode()->SetHeight(_lockedContent->GetContentHeight());
    }
}

void PostcardWinScreenWidgetContent::InitLockedState() {
    // Built at most once, so a repeated UpdateState reuses the locked look that is already there.
    if (_lockedContent || !_data->PromoData) return;
    // The package's own template is preferred; the built-in one stands in when none was given.
    _lockedContent = _data->LockedStateContent
                         ? _data->LockedStateContent.Instantiate<widgets::QuilPromoWidgetLockedStateContent>(GetNode())
                         : ui::Build<widgets::QuilPromoWidgetLockedStateContent>(
                               GetNode(), widgets::QuilPromoWidgetLockedStateContent::Template());
    if (!_lockedContent) return;
    // Built inside this content rather than by the widget, it would otherwise miss the widget that it dresses.
    _lockedContent->widgetController = widgetController;
    _lockedContent->OnInit(_data->PromoData);
    // Laid out at once, because UpdateState reads the height of this look right after the call.
    Layout::RebuildNow(_lockedContent->GetNode());
}

// Fills the bar from the event's counters. The stage index counts from zero and the title from
// one: index 1 of 5 stages with 3 of 12 levels done gives "2/5" and "3/12" under the fallback
// masks.
void PostcardWinScreenWidgetContent::ConfigureProgressBar() {
    PostcardEvent* event = Event();
    PostcardController* controller = PostcardController::Instance();
    if (!event || !_progress || !controller) return;
    PostcardEventProgressController& progress = event->Progress();
    const uint32_t stage = progress.CurrentStageIndex();
    const uint32_t target = progress.LevelsByStages(stage);
    const uint32_t done = progress.CurrentStageCompletedCounter();
    // The card that the bar counts the tiles of, not always the package's first.
    if (_picture) {
        // The last valid card index. Five stages give 4, so a stage index of 5 still shows card 4;
        // zero stages give 0, because the max keeps the unsigned subtraction from wrapping around.
        const uint32_t last = std::max<uint32_t>(progress.EventData().stagesCount, 1) - 1;
        // A card without a picture of its own leaves the sprite that is already shown.
        if (SpritePtr card = event->GetCustomAward(std::min(stage, last))) _picture->SetSprite(std::move(card));
    }
    SubControllerLocalization* localization = controller->Localization();
    auto [titleMask, textMask] = localization ? localization->GetWidgetProgressText(_eventId)
                                              : std::pair<std::string, std::string>{"{0}/{1}", "{0}/{1}"};
    std::string title = engine::Format(titleMask, stage + 1, progress.EventData().stagesCount);
    std::string text = engine::Format(textMask, done, target);
    // Applied to the finished strings, after the numbers have been put in, so the whole text is
    // treated together.
    if (localization) {
        title = localization->FixArabicIfNeeded(title);
        text = localization->FixArabicIfNeeded(text);
    }
    _progress->Configure(done, target, text, title);
}

// The bar is refreshed on every show, as the counters may have moved while the widget was hidden.
// The subscription is made once and held until HideLogic or OnUnload drops it.
void PostcardWinScreenWidgetContent::ShowLogic() {
    PostcardEvent* event = Event();
    if (!event) return;
    if (event->IsTerminated()) return HideLogic();
    ConfigureProgressBar();
    if (_isInternalSubscribed) return;
    _isInternalSubscribed = true;
    event->EventTerminated.Subscribe({this, &PostcardWinScreenWidgetContent::OnTerminated});
}

void PostcardWinScreenWidgetContent::HideLogic() {
    PostcardEvent* event = Event();
    if (!event) return;
    // Completed, where OnUnload kills: a running unlock is taken to its end state instead of being
    // left half faded.
    _sequence.Complete();
    _sequence = nullptr;
    if (_isInternalSubscribed) {
        _isInternalSubscribed = false;
        event->EventTerminated.UnsubscribeAll(this);
    }
}

void PostcardWinScreenWidgetContent::OnTerminated() {
    // The flag makes a second notice do nothing; HideLogic then finishes the animation and drops
    // the subscription.
    if (_isTerminated) return;
    _isTerminated = true;
    HideLogic();
}

void PostcardWinScreenWidgetContent::OnUnload() {
    // Killed and not completed, so that the unlock's closing steps are not played on content that
    // is being unloaded.
    _sequence.Kill();
    _sequence = nullptr;
    if (PostcardEvent* event = Event(); event && _isInternalSubscribed) event->EventTerminated.UnsubscribeAll(this);
    _isInternalSubscribed = false;
}

float PostcardWinScreenWidgetContent::GetContentHeight() const {
    // Outside an unlock the extra is zero. During one, with a locked look of 120 and a progress
    // look of 90, this runs from 90 + 30 = 120 down to 90, so the layout sees no jump.
    return GetNode()->Height() + _animatedAdditionalHeight;
}

void PostcardWinScreenWidgetContent::LaunchAnimation(Action onComplete) {
    // Cleared before anything plays, so the same animation is not offered again.
    _hasAnimation = false;
    if (_state == PostcardWinScreenWidgetState::Unlocking) return StartUnlocking(std::move(onComplete));
    if (_state == PostcardWinScreenWidgetState::Locked && _lockedContent && _data->PromoData) {
        // The slider takes over the callback, so the caller goes on only when the locked look
        // reports its end.
        _lockedContent->AnimateSlider(_data->PromoData->lockedStateData, std::move(onComplete));
        return;
    }
    // Nothing to play; a caller that launches anyway would otherwise wait on the column for good.
    onComplete();
}

// Crossfades from the locked look to the progress look. It first puts every incoming part into its
// hidden start state, then swaps the heights, then builds one sequence on a shared timeline.
// Without a locked look there is nothing to fade from, and the caller is released at once.
void PostcardWinScreenWidgetContent::StartUnlocking(Action onComplete) {
    if (!_lockedContent || !_data->PromoData) return onComplete();
    _lockedContent->AnimateChangeState(_data->PromoData->lockedStateData);
    _sequence.Kill();
    if (_activeState) _activeState->SetActive(true);
    if (_activeStateCanvasGroup) _activeStateCanvasGroup->SetAlpha(0);
    // The alpha is read before it is cleared, so the fade below can end at the template's own
    // value; the backing is handled the same way.
    const float bgAlpha = _defaultStatesBg ? _defaultStatesBg->GetColor().a : 1;
    if (_defaultStatesBg) _defaultStatesBg->SetColor(Color::White().WithAlpha(0));
    // The locked look hid the widget's backing, which the progress look stands on: it fades in with the card.
    Node* backingNode = widgetController ? widgetController->Backing() : nullptr;
    Graphic* backing = backingNode ? backingNode->GetComponent<Graphic>() : nullptr;
    const float backingAlpha = backing ? backing->GetColor().a : 0;
    if (backing) {
        backing->SetAlpha(0);
        backingNode->SetActive(true);
    }
    Node* button = _data->Button ? _data->Button->GetNode() : nullptr;
    if (button) {
        if (_data->ButtonCanvasGroup) _data->ButtonCanvasGroup->SetAlpha(0);
        button->SetActive(true);
        _data->Button->UpdateText();
        // The pivot moves to the button's centre so that it scales about its middle, and the
        // position is moved to match: a button 120 wide gets x = -60, its centre half a width left
        // of the anchor.
        button->SetAnchoredPosition({-0.5f * button->Width(), button->AnchoredPosition().y});
        button->SetPivot({0.5f, 0.5f});
        button->SetLocalScale(0.75f);
    }
    // The locked look is pinned to the top edge at its present height, so that it keeps its size
    // when the content's height is cut below.
    const float h = _lockedContent->GetContentHeight();
    Node* locked = _lockedContent->GetNode();
    locked->SetAnchors({0, 1}, {1, 1});
    locked->SetPivot({0.5f, 1});
    locked->SetHeight(h);
    // The content shrinks to its progress look, title and bar, which the extra height hides until it runs out. That
    // is the template's own height, the one an Active card has, not a fixed 66: a shorter card would cut off the bar.
    GetNode()->SetHeight(_activeHeight);
    // Makes up exactly what the node has just lost: 120 - 90 = 30 keeps GetContentHeight at 120
    // until the layout tween starts.
    _animatedAdditionalHeight = h - _activeHeight;
    // The progress look keeps its insets (the picture stands at its start) when it is stretched again at the end.
    const Vec2 activeMin = _activeState ? _activeState->OffsetMin() : Vec2(0);
    const Vec2 activeMax = _activeState ? _activeState->OffsetMax() : Vec2(0);
    const Curve& curve = Utils::DefaultCurve();
    Node* content = GetNode();
    auto* lockedGroup = locked->GetOrAddComponent<CanvasGroup>();
    _sequence = Sequence::Create(content);
    _sequence.SetLink(content);
    Ref<Image> mask = _lockedContent->MaskImage();
    // The locked look fades out from 0.8 to 1.1 s and the incoming parts fade in from 1.05 to 1.35
    // s, so the two overlap briefly and the card is never empty.
    _sequence.Insert(0.8f,
                     tween::Fade(lockedGroup, 0, 0.3f).SetEase(curve).OnStart({this, [mask] {
                                                                                   if (mask)
                                                                                       mask->SetColor(Color::White());
                                                                               }}));
    // Squeeze, swell and settle: each step starts where the one before ends (0.85 + 0.2 = 1.05,
    // 1.05 + 0.3 = 1.35, and so on to 1.59). A changed duration means moving the starts after it,
    // or two tweens will drive the same scale.
    _sequence.Insert(0.85f, tween::Scale(content, 0.96f, 0.2f).SetEase(Utils::EaseOutCurve()));
    _sequence.Insert(1.05f, tween::Scale(content, 1.04f, 0.3f).SetEase(curve));
    _sequence.Insert(1.35f, tween::Scale(content, 1.0f, 0.1f).SetEase(Utils::EaseInCurve()));
    _sequence.Insert(1.45f, tween::Scale(content, 0.99f, 0.07f).SetEase(Utils::EaseInCurve()));
    _sequence.Insert(1.52f, tween::Scale(content, 1.0f, 0.07f).SetEase(Utils::EaseOutCurve()));
    if (_activeStateCanvasGroup)
        _sequence.Insert(1.05f, tween::Fade(_activeStateCanvasGroup.Get(), 1, 0.3f).SetEase(curve));
    if (_data->ButtonCanvasGroup)
        _sequence.Insert(1.05f, tween::Fade(_data->ButtonCanvasGroup.Get(), 1, 0.3f).SetEase(curve));
    if (button) {
        // The button follows the content's beats from 1.05 s, when its fade begins, so it grows
        // from 0.75 straight to 1.1 and then settles with the card.
        _sequence.Insert(1.05f, tween::Scale(button, 1.1f, 0.3f).SetEase(curve));
        _sequence.Insert(1.35f, tween::Scale(button, 1.0f, 0.1f).SetEase(Utils::EaseInCurve()));
        _sequence.Insert(1.45f, tween::Scale(button, 0.97f, 0.07f).SetEase(Utils::EaseInCurve()));
        _sequence.Insert(1.52f, tween::Scale(button, 1.0f, 0.07f).SetEase(Utils::EaseOutCurve()));
    }
    if (_defaultStatesBg) _sequence.Insert(1.05f, tween::Fade(_defaultStatesBg.Get(), bgAlpha, 0.3f).SetEase(curve));
    if (backing) _sequence.Insert(1.05f, tween::Fade(backing, backingAlpha, 0.3f).SetEase(curve));
    // Runs the extra height down to zero and asks for a new layout at each step, since the node's
    // own height no longer changes and nothing else here would make the surrounding layout follow.
    _sequence.Insert(
        A::WidgetStateChangeLayoutDelay,
        tween::Float(content, h - _activeHeight, 0, A::WidgetStateChangeLayoutDuration, [this](float value) {
            _animatedAdditionalHeight = value;
            if (widgetController) widgetController->UpdateLayout();
        }).SetEase(curve));
    // Stretches the progress look over the content again with the offsets saved earlier. The extra
    // height is zeroed before the callback, so a caller that measures the content there gets its
    // final height.
    _sequence.OnComplete({this, [this, onComplete, activeMin, activeMax] {
                              if (_activeState) {
                                  _activeState->SetAnchors({0, 0}, {1, 1});
                                  _activeState->SetPivot({0.5f, 0.5f});
                                  _activeState->SetOffsets(activeMin, activeMax);
                              }
                              _animatedAdditionalHeight = 0;
                              onComplete();
                          }});
}

// Controller.

ui::Element PostcardBaseWidgetController::Template() {
    // Compose is inherited from the base controller, so this widget has the common frame and
    // differs only in how it is initialized and shown.
    return ui::View<PostcardBaseWidgetController>(&PostcardBaseWidgetController::Compose);
}

void PostcardBaseWidgetController::Initialize(widgets::WidgetDataPtr data) {
    // The content reads the header's button and timer, so they go into its data first.
    if (auto base = std::dynamic_pointer_cast<widgets::QuilBaseWidgetData>(data)) {
        // The data is shared, so the parts written here are seen by whoever holds the same object.
        // Content data of another type passes through unchanged.
        if (auto content = std::dynamic_pointer_cast<PostcardWinScreenWidgetContentData>(base->contentData.data)) {
            content->Button = Button();
            content->Timer = Timer();
            content->ButtonCanvasGroup = Button() ? Button()->Group() : nullptr;
        }
    }
    QuilBaseWidgetController::Initialize(std::move(data));
}

void PostcardBaseWidgetController::Show() {
    PostcardController* controller = PostcardController::Instance();
    const auto& data = Data();
    // The item part of the widget's id serves as the event's id. With no controller, data or
    // living event the base Show is not called, and the widget stays as it was.
    PostcardEvent* event = controller && data ? controller->GetEvent(data->id.ItemId()) : nullptr;
    if (!event || event->IsTerminated()) return;
    QuilBaseWidgetController::Show();
}

}  // namespace veltrix::postcard
