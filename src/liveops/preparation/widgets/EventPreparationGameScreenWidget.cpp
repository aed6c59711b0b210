/*
 * Announces finished steps of score-points events during play: a bubble fills its ring and sends
 * its icon to a card, which then moves on to the next step and leaves. The controller picks one
 * finished step, records it as shown, builds both views and chains two sequences, the second built
 * when the first ends. When that one ends too, the views are destroyed and the search starts
 * again, so several steps finished at once play one after another before the caller's callback
 * runs. The views must pass Init before their sequences are requested, because those sequences
 * read the stored data, positions and widths. Progress and shown flags live in the event itself,
 * not in the views.
 */
#include "liveops/preparation/widgets/EventPreparationGameScreenWidget.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/layout/Layout.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "liveops/events_ui/common/CommonEventsThemed.h"
#include "liveops/preparation/EventPreparationController.h"
#include "liveops/preparation/screen/Constants.h"
#include "liveops/preparation/screen/steps/EventPreparationStepItem.h"
#include "localization/Localize.h"
#include "themes/Palette.h"
#include "ui/kit/Kit.h"

namespace veltrix::preparation {
namespace {

using A = Constants::Animation;

constexpr Color kInk = Color::Hex(0x2B3452);
constexpr Color kRingBack = Color::Hex(0xE3E8F4);
constexpr Color kRingFront = Color::Hex(0xFF8A34);
constexpr Color kDone = Color::Hex(0x41C47B);
// Also sets the height of the controller's "Cards" holder and, times 1.6, the length of the shine
// strip, so a change here carries through to both.
constexpr float kCardHeight = 84;
constexpr float kCardIcon = 56;
constexpr float kBubbleIcon = 40;
// The round parts of the bubble derive from this: at 64 the ring is 64 - 12 = 52 across and the
// tick's disc 64 - 16 = 48, so the disc fits inside the ring.
constexpr float kBubbleHeight = 64;
constexpr float kBubbleMargin = 12;

/// The event's text with its two numbers; empty when the event and the game both lack it.
std::string Text(const char* key, uint32_t eventId, int32_t a, int32_t b) {
    // An empty format is returned before Format sees it. The digits are converted after
    // formatting, so that the inserted numbers are covered as well as the text around them.
    const std::string format = PreparationEventText(key, eventId);
    return format.empty() ? format : PreparationDigits(Format(format, a, b));
}

ParticleSettings Confetti() {
    // With playOnAwake off nothing is emitted when the bubble is built; the burst comes from the
    // Emit call in the bubble's show sequence.
    return {.playOnAwake = false,
            .shape = {.kind = EmitterShape::Kind::Cone, .angle = 50},
            .lifetime = {0.8f, 1.4f},
            .speed = {220, 420},
            .size = {6, 10},
            .rotation = {0, 360},
            .palette = {Color::Hex(0xFFC83D), Color::Hex(0xFF8A34), Color::Hex(0x4F8DF0), Color::Hex(0x41C47B)},
            .acceleration = {0, -500},
            .drag = 2,
            .look = ParticleLook::Square,
            .aspect = 0.5f};
}

/// Gives a view the event's colours for its graphics; a colour no theme names keeps the template's.
template <class Data>
void BindTheme(Component& view, const Data& data, std::vector<themes::ThemedColorData> colors) {
    // Callers pass a null target when a graphic is missing, for example a card without a progress
    // bar. Such entries are dropped here, so the callers need no branch of their own.
    std::erase_if(colors, [](const themes::ThemedColorData& color) { return !color.target; });
    // A new list component is added on each call, so this belongs in an Init that runs once per
    // built view. The list gets its event ids before it is enabled.
    auto* list = view.GetNode()->AddComponent<events_ui::CommonEventsThemedColorList>(std::move(colors));
    list->Initialize(data.EventTypeId, data.EventId);
    list->SetEnabled(true);
}

/// The steps' sizes of a live points event, for the card's lines.
int32_t SizeOfStepFor(const std::vector<RewardInfo>& steps, int32_t progress) {
    // Gives 0 when no step matches the progress. The card reads a next target of 0 as "no further
    // step" and closes on the completed text.
    const RewardInfo* step = EventPreparationWidgetProgress::StepFor(steps, progress);
    return step ? EventPreparationWidgetProgress::Size(*step) : 0;
}

}  // namespace

// The progress block.

ui::Element EventPreparationGameScreenWidgetProgress::Template() {
    // Built in two places: inside the card, and again as the short-lived copy in the card's
    // GetHideSequence. A change to the layout here therefore shows in both, and the two must look
    // alike for the swap between them to go unnoticed.
    return ui::View<EventPreparationGameScreenWidgetProgress>([](EventPreparationGameScreenWidgetProgress& block) {
        const ui::TextOptions title{
            .size = 16, .weight = FontWeight::Bold, .color = kInk, .align = TextAlignment::Left, .wrap = false};
        const ui::TextOptions text{.size = 13,
                                   .weight = FontWeight::SemiBold,
                                   .color = palette::kSecondaryText,
                                   .align = TextAlignment::Left,
                                   .wrap = false};
        return ui::Column({.spacing = 6},
                          ui::Text("", title)
                              .With<localization::LocalizedRichFont>(localization::ProjectFontStyle::BodyBold)
                              .Into(block._title),
                          EventPreparationWidgetProgressBar::Template(10).Into(block._bar),
                          ui::Text("", text).With<localization::LocalizedRichFont>().Into(block._text));
    });
}

void EventPreparationGameScreenWidgetProgress::Awake() {
    // Slide drives the labels' alpha to 0, so the template's own values are kept here first. The
    // show fades back to these rather than to 1, which would make a translucent text colour come
    // back too strong.
    if (_title) _titleAlpha = _title->GetColor().a;
    if (_text) _textAlpha = _text->GetColor().a;
    // The labels keep their own sizes; only the font follows the language.
    for (auto [label, font] : {std::pair{_title.Get(), &_titleFont}, std::pair{_text.Get(), &_textFont}}) {
        *font = label ? label->GetNode()->GetComponent<localization::LocalizedRichFont>() : nullptr;
        // Left on, this flag would let the font component bring in size settings of its own over
        // those given in the template.
        if (*font) (*font)->needUpdateFontStyleSettings = false;
    }
}

void EventPreparationGameScreenWidgetProgress::DisableLocalizedRichFonts() {
    // Either reference is null when its label was missing in Awake, hence the check inside the
    // loop.
    for (const Ref<localization::LocalizedRichFont>& font : {_titleFont, _textFont}) {
        if (font) font->SetEnabled(false);
    }
}

void EventPreparationGameScreenWidgetProgress::ConfigureProgressBar(int32_t points, int32_t target) {
    if (_bar) _bar->Configure(points, target);
}

// Shared by show and hide: title, bar and text move the same way with staggered starts, the title
// first at 0. Rows enter from the left and leave to the right. The positions are read when this is
// called, so call it while the rows are at rest; in the middle of a slide a shifted place would be
// taken for the resting one.
Sequence EventPreparationGameScreenWidgetProgress::Slide(bool show) {
    const float distance = A::GameScreenWidgetHideProgressDistance;
    Sequence sequence = Sequence::Create(this);
    const auto slide = [&](Node* node, float at, const Tween& fade) {
        if (!node) return;
        const Vec2 start = node->AnchoredPosition();
        // Happens at once, not when the sequence plays. With a distance of 30, a row resting at x
        // = 100 jumps to 70 and slides back to 100 on show; on hide it stays at 100 and slides out
        // to 130.
        if (show) node->SetAnchoredPosition(start - Vec2{distance, 0});
        const float end = show ? start.x : start.x + distance;
        sequence.Insert(
            at, tween::AnchorPosX(node, end, A::GameScreenWidgetHideProgressDuration).SetEase(A::DefaultCurve()));
        sequence.Insert(at, fade);
    };
    const float duration = A::GameScreenWidgetHideProgressDuration;
    CanvasGroup* bar = _bar ? _bar->Group() : nullptr;
    // The bar and the text start later than the title. Without clearing their alpha now they would
    // stand visible, already shifted, until their own fades begin.
    if (show) {
        if (_title) _title->SetAlpha(0);
        if (_text) _text->SetAlpha(0);
        if (bar) bar->SetAlpha(0);
    }
    if (_title)
        slide(_title->GetNode(), 0,
              tween::Fade(_title.Get(), show ? _titleAlpha : 0, duration).SetEase(A::DefaultCurve()));
    // The bar has several parts, so it is faded through its canvas group, with 1 as its full
    // value; the labels use the alphas stored in Awake.
    if (bar)
        slide(bar->GetNode(), A::GameScreenWidgetHideProgressBarDelay,
              tween::Fade(bar, show ? 1.f : 0.f, duration).SetEase(A::DefaultCurve()));
    if (_text)
        slide(_text->GetNode(), A::GameScreenWidgetHideTextDelay,
              tween::Fade(_text.Get(), show ? _textAlpha : 0, duration).SetEase(A::DefaultCurve()));
    return sequence;
}

Sequence EventPreparationGameScreenWidgetProgress::GetShowSequence() {
    return Slide(true);
}

Sequence EventPreparationGameScreenWidgetProgress::GetHideSequence() {
    return Slide(false);
}

// The card.

ui::Element EventPreparationGameScreenWidgetContent::Template() {
    return ui::View<EventPreparationGameScreenWidgetContent>([](EventPreparationGameScreenWidgetContent& card) {
               // The shine strip waits 60 left of the card's edge, where the clip hides it, until
               // GeShineSequence drives it across. It is 84 * 1.6 = 134.4 long because it is
               // tilted by 20 degrees: a strip as tall as the card would leave its corners
               // uncovered.
               return ui::Panel({.color = Color::White(), .radius = 20, .shadow = ui::kSoftShadow})
                   .Height(kCardHeight)
                   .Clip()
                   .Add(ui::Row({.spacing = 14, .padding = {16, 0}},
                                ui::Picture(kit::art::kGift).Size(kCardIcon).NeverMirrored().Into(card._icon),
                                EventPreparationGameScreenWidgetProgress::Template().Flex().Into(card._progress)),
                        ui::Fill(Color::White().WithAlpha(0.55f))
                            .Size(36, kCardHeight * 1.6f)
                            .Rotation(-20)
                            .At(Align::Left, {-60, 0})
                            .IgnoreInput()
                            .Into(card._shine))
                   .Into(card._group);
           })
        .Height(kCardHeight);
}

bool EventPreparationGameScreenWidgetContent::Init(
    const std::optional<EventPreparationGameScreenWidgetContentData>& data) {
    // No data means no show: the controller takes false as a reason to drop the card, and with it
    // the whole announcement.
    if (!data) return false;
    // Kept for GetHideSequence, which needs the event id, the targets and the text functions long
    // after Init has returned.
    _data = data;
    Layout::RebuildNow(GetNode());
    if (_icon && data->Icon) _icon->SetSprite(data->Icon);
    EventPreparationWidgetProgressBar* bar = _progress ? _progress->Bar() : nullptr;
    // The fill is looked up through two links that may each be missing; a null graphic is passed
    // on and BindTheme leaves it out.
    BindTheme(*this, *data,
              {{bar && bar->_fill ? bar->_fill->GetComponent<Graphic>() : nullptr,
                std::string(Constants::Themes::Widget::ProgressFill)}});
    if (_progress) {
        // Both arguments are the target on purpose: the card announces a finished step, so for a
        // step of 50 it arrives with a full bar and the title text for 50 out of 50.
        _progress->ConfigureProgressBar(data->ItemTarget, data->ItemTarget);
        if (data->GetProgressText)
            localization::ShowText(_progress->Title(),
                                   data->GetProgressText(data->EventId, data->ItemTarget, data->ItemTarget));
        // ItemIndex counts from 0, so the card first shows the number of steps before this one.
        // For the second of three steps that is 1 of 3; GetHideSequence raises it to 2 of 3 when
        // the block changes over.
        if (data->GetItemsText)
            localization::ShowText(_progress->Text(),
                                   data->GetItemsText(data->EventId, data->ItemIndex, data->ItemsCount));
    }
    return true;
}

Sequence EventPreparationGameScreenWidgetContent::GetShowSequence() {
    Node* node = GetNode();
    // The resting place is taken now, before the callback below shifts the card, and serves as the
    // end of the move.
    const Vec2 place = node->AnchoredPosition();
    Sequence sequence = Sequence::Create(this);
    // The controller leaves the card inactive while the bubble plays, so it is turned on here,
    // when its turn comes. It is made transparent and shifted in the same callback, so it does not
    // flash at its resting place.
    sequence.AppendCallback({this, [this, node, place] {
                                 node->SetActive(true);
                                 if (_group) _group->SetAlpha(0);
                                 node->SetAnchoredPosition(place + Vec2{0, A::GameScreenWidgetShowContentDistance});
                             }});
    // The move and the fade share one duration and curve and run together, so the card becomes
    // opaque as it arrives.
    sequence.Append(tween::AnchorPosY(node, place.y, A::GameScreenWidgetShowContentDuration).SetEase(A::JumpCurve2()));
    if (_group)
        sequence.Join(tween::Fade(_group.Get(), 1, A::GameScreenWidgetShowContentDuration).SetEase(A::JumpCurve2()));
    return sequence;
}

Sequence EventPreparationGameScreenWidgetContent::GetBounceSequence() {
    Node* node = GetNode();
    // The two scalings run back to back, and the card keeps the second scale afterwards, as
    // nothing later in this class resets it.
    return Sequence::Create(this)
        .Append(tween::Scale(node, A::GameScreenWidgetContentScale1, A::GameScreenWidgetScaleContentDuration1)
                    .SetEase(Ease::InSine, 0))
        .Append(tween::Scale(node, A::GameScreenWidgetContentScale2, A::GameScreenWidgetScaleContentDuration2)
                    .SetEase(Ease::OutSine, 0));
}

Sequence EventPreparationGameScreenWidgetContent::GeShineSequence() {
    Sequence sequence = Sequence::Create(this);
    // An empty sequence is still returned, so the controller can append the result without a
    // check.
    if (!_shine) return sequence;
    // The shine is tilted, so its slanted ends reach 60 past its width: by card and shine width alone it would stop
    // standing inside the card.
    const float distance = GetNode()->Width() + _shine->Width() + 60;
    // For a card 300 wide the strip travels 300 + 36 + 60 = 396, from 60 before the left edge to
    // well past the right one, where the clip hides it again.
    sequence.Append(
        tween::AnchorPosX(_shine.Get(), _shine->AnchoredPosition().x + distance, A::GameScreenWidgetShineDuration)
            .SetEase(A::DefaultCurve()));
    return sequence;
}

// Has two parts: the finished step slides out while the next slides in, then the whole card
// leaves. The copy is built and placed when this is called, not when it plays, so the card must
// already be laid out and at rest. Without data or a progress block the sequence is empty and the
// card simply stays until it is destroyed.
Sequence EventPreparationGameScreenWidgetContent::GetHideSequence() {
    Sequence sequence = Sequence::Create(this);
    if (!_data || !_progress) return sequence;
    // Copied by value so that the callback below carries its own ids, targets and text functions.
    const EventPreparationGameScreenWidgetContentData data = *_data;
    _progress->DisableLocalizedRichFonts();
    // A copy keeps the full step on screen while the block itself moves on to the next one.
    Node* copy = EventPreparationGameScreenWidgetProgress::Template().Build(_progress->GetNode()->Parent());
    auto* twin = copy->GetComponent<EventPreparationGameScreenWidgetProgress>();
    copy->SetAnchors(_progress->GetNode()->AnchorMin(), _progress->GetNode()->AnchorMax());
    copy->SetAnchoredPosition(_progress->GetNode()->AnchoredPosition());
    copy->SetSizeDelta(_progress->GetNode()->SizeDelta());
    // The copy shares the row with the real block. Were it counted in the layout, the row would
    // make room for it and push the icon and the block aside.
    copy->GetOrAddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Hidden until the swap; otherwise two blocks would lie on top of each other while the shine
    // is still crossing the card.
    copy->SetActive(false);
    EventPreparationGameScreenWidgetProgress* block = _progress;
    sequence.AppendCallback(
        {this, [this, copy, twin, block, data] {
             // The copy comes from the bare template with empty labels, so it gets the same full
             // bar and texts that Init gave the block. It is filled before it is shown and before
             // the block is hidden, all in one callback, so no frame lacks a progress line.
             twin->ConfigureProgressBar(data.ItemTarget, data.ItemTarget);
             if (data.GetProgressText)
                 localization::ShowText(twin->Title(),
                                        data.GetProgressText(data.EventId, data.ItemTarget, data.ItemTarget));
             if (data.GetItemsText)
                 localization::ShowText(twin->Text(), data.GetItemsText(data.EventId, data.ItemIndex, data.ItemsCount));
             copy->SetActive(true);
             block->GetNode()->SetActive(false);
             // The block is already hidden here, so its change to the next step is not seen. With
             // index 1 of 3 the line now says 2 of 3.
             if (data.GetItemsText)
                 localization::ShowText(block->Text(),
                                        data.GetItemsText(data.EventId, data.ItemIndex + 1, data.ItemsCount));
             // A next target above 0 means that another step follows: after a step of 50 and with
             // a next one of 80, the block returns with 0 of 80 and an empty bar.
             if (data.NextItemTarget > 0) {
                 if (data.GetProgressText)
                     localization::ShowText(block->Title(), data.GetProgressText(data.EventId, 0, data.NextItemTarget));
                 block->ConfigureProgressBar(0, data.NextItemTarget);
             } else {
                 // After the last step the progress line would count towards a step that does not exist ("0/0"):
                 // the card closes on the scene done instead.
                 localization::ShowText(block->Title(),
                                        PreparationEventText("um_holiday_widget_completed", data.EventId));
                 // The bar stays full beside the completed text, in keeping with an event that has
                 // no steps left.
                 block->ConfigureProgressBar(data.ItemTarget, data.ItemTarget);
             }
             // Starts on its own and is not part of the sequence being built, which therefore does
             // not wait for it. The copy is destroyed when its slide ends.
             twin->GetHideSequence().OnComplete({this, [copy] { Destroy(copy); }});
         }});
    // The time counts from the start of this sequence. GetShowSequence is called inside the
    // callback because it shifts and clears the rows immediately; called while building, it would
    // blank the block during the shine.
    sequence.InsertCallback(A::GameScreenWidgetShowProgressDelay, {this, [block] {
                                                                       block->GetNode()->SetActive(true);
                                                                       block->GetShowSequence();
                                                                   }});
    // The block's show runs outside this sequence, so its length is added up by hand: the delay
    // before it, the text row's own delay, the slide, then a rest. With delays of 0.3 and 0.2 and
    // a slide of 0.4, the text settles at 0.9; a shorter wait would carry the card off while its
    // rows are still moving. If one of those timings gains a new part, add it here too.
    sequence.AppendInterval(A::GameScreenWidgetShowProgressDelay + A::GameScreenWidgetHideProgressDuration +
                            A::GameScreenWidgetHideTextDelay + A::GameScreenWidgetHideContentDelay);
    Node* node = GetNode();
    // The end is worked out from the place the card has now, and lies at the same offset from
    // which GetShowSequence brought it in.
    sequence.Append(tween::AnchorPosY(node, node->AnchoredPosition().y + A::GameScreenWidgetShowContentDistance,
                                      A::GameScreenWidgetShowContentDuration)
                        .SetEase(A::CustomCurve1()));
    if (_group)
        sequence.Append(
            tween::Fade(_group.Get(), 0, A::GameScreenWidgetShowContentDuration).SetEase(Ease::InOutSine, 0));
    return sequence;
}

// The bubble.

ui::Element EventPreparationGameScreenWidgetMessage::Template() {
    return ui::View<EventPreparationGameScreenWidgetMessage>([](EventPreparationGameScreenWidgetMessage& bubble) {
        const auto stroke = [](float length, float angle, Vec2 at) {
            return ui::Fill(Color::White()).Size(4, length).Pivot({0.5f, 0}).Offset(at.x, at.y).Rotation(angle);
        };
        const ui::TextOptions title{
            .size = 16, .weight = FontWeight::Bold, .color = kInk, .align = TextAlignment::Left, .wrap = false};
        // The message shrinks and then ends short rather than run out of a bubble sized for the title.
        const ui::TextOptions text{.size = 14,
                                   .weight = FontWeight::SemiBold,
                                   .color = kInk,
                                   .align = TextAlignment::Left,
                                   .wrap = false,
                                   .shrink = 0,
                                   .overflow = TextOverflow::Ellipsis};
        const float ring = kBubbleHeight - 12;
        // Left edge of both text lines: 12 + 52 + 12 = 76, that is the margin, the ring and the
        // margin again. Init's width calculation picks this up through the title's width offset.
        const float words = kBubbleMargin + ring + kBubbleMargin;
        return ui::Pill(Color::White())
            .Height(kBubbleHeight)
            .Add(ui::Box(ui::Box(ui::Circle(ring, kRingBack).Into(bubble._ringBack),
                                 ui::Panel({.color = kRingFront, .radius = ui::kRound, .stroke = 5})
                                     .Set<Image>([](Image& image) {
                                         // The ring is an outline drawn as a radial image. It
                                         // starts at amount 0 from the top, so nothing of the
                                         // front colour shows before progress is set.
                                         image.SetFill(
                                             {.method = FillMethod::Radial, .amount = 0, .origin = FillOrigin::Top});
                                     })
                                     .Into(bubble._ringFront))
                             .Size(ring)
                             .Into(bubble._ringGroup)
                             .Into(bubble._ring),
                         ui::Picture(kit::art::kGift).Size(kBubbleIcon).NeverMirrored().Into(bubble._icon),
                         ui::Box(ui::Circle(kBubbleHeight - 16, kDone).Into(bubble._checkBacking),
                                 stroke(12, 45, {-8, -3}).Into(bubble._stroke1),
                                 stroke(22, -38, {-5, -8}).Into(bubble._stroke2))
                             .Size(kBubbleHeight - 16)
                             .Hidden()
                             .Into(bubble._check))
                     .Size(ring)
                     .At(Align::Left, {kBubbleMargin, 0}),
                 // Both lines stretch with the bubble, so the title's width offset is the room the ring takes.
                 ui::Text("", title)
                     .With<events_ui::CommonEventsLocalizedRichText>(
                         std::string(Constants::Localization::UmHolidayTitle))
                     .With<localization::LocalizedRichFont>(localization::ProjectFontStyle::BodyBold)
                     .Left(words)
                     .Right(kBubbleMargin + 6)
                     .Top(11)
                     .Height(22)
                     .Into(bubble._title),
                 ui::Text("", text).Left(words).Right(kBubbleMargin + 6).Bottom(11).Height(20).Into(bubble._text),
                 ui::Element("Confetti").Size(1).At(Align::Top).IgnoreInput().Finish([&bubble](Node& node) {
                     bubble._confetti = node.AddComponent<ParticleSystem>(Confetti());
                 }))
            .Into(bubble._group)
            .Finish([&bubble](Node&) {
                // Added at the end because both components take the rings and strokes as
                // arguments, and those references are filled while the children are being built.
                bubble._ring->AddComponent<EventPreparationRadialProgressBar>(
                    bubble._ringBack.Get(), bubble._ringFront.Get(), nullptr, nullptr, false);
                bubble._check->AddComponent<EventPreparationCheckmarkAnimation>(
                    bubble._stroke1.Get(), bubble._stroke2.Get(), bubble._checkBacking.Get());
            });
    });
}

EventPreparationRadialProgressBar* EventPreparationGameScreenWidgetMessage::Radial() const {
    // Looked up on each call rather than stored; null when the ring or its component is absent,
    // which the callers check.
    return _ring ? _ring->GetComponent<EventPreparationRadialProgressBar>() : nullptr;
}

EventPreparationCheckmarkAnimation* EventPreparationGameScreenWidgetMessage::Checkmark() const {
    return _check ? _check->GetComponent<EventPreparationCheckmarkAnimation>() : nullptr;
}

// The order matters: texts and font go in first, then the title is measured, the width is set, and
// the layout is rebuilt for that width. Measuring earlier would size the bubble for an empty title
// or for the wrong font.
bool EventPreparationGameScreenWidgetMessage::Init(
    const std::optional<EventPreparationGameScreenWidgetMessageData>& data) {
    if (!data) return false;
    _data = data;
    // Measured at its widest; a parent not laid out yet has no width to offer.
    if (data->MaxWidth > 0) GetNode()->SetWidth(data->MaxWidth);
    // The title must not shrink while it is being measured, or its preferred width would not be
    // that of full-size text. The limit is lowered further down when the title turns out too long.
    if (_title) _title->SetShrinkLimit(1);
    for (events_ui::CommonEventsLocalizedRichText* label :
         GetNode()->GetComponentsInChildren<events_ui::CommonEventsLocalizedRichText>(true)) {
        // Gives the title its text for this event. Labels that are already initialized are left
        // alone.
        if (!label->IsInitialized()) label->Initialize(data->EventTypeId, data->EventId);
    }
    // The language's font goes in first, so that the title is measured in it; a label lays itself out again when it
    // is measured, so no mesh needs refreshing by hand.
    if (_title && !_titleFont) {
        _titleFont = _title->GetNode()->GetComponent<localization::LocalizedRichFont>();
        if (_titleFont) _titleFont->needUpdateFontStyleSettings = false;
    }
    if (_titleFont) _titleFont->Start();
    // Wide enough for the title, and no wider than its parent allows: a longer title shrinks to fit. The title
    // stretches across the bubble, so its negative width offset is what the bubble adds around it.
    const float wanted =
        std::max(_minWidth, _title ? _title->PreferredWidth() - _title->GetNode()->SizeDelta().x : 0.f);
    // A parent not laid out yet has no width; its negative limit would fold the bubble to nothing.
    const float limit = data->MaxWidth > 0 ? data->MaxWidth : wanted;
    // With 274 wanted and a limit of 240, the bubble becomes 240 wide and the title shrinks into
    // the 146 left for it. With a MaxWidth of 0 or less the limit equals the wanted width, so this
    // branch is not taken.
    if (wanted > limit && _title) _title->SetShrinkLimit(0);
    GetNode()->SetWidth(std::min(wanted, limit));
    Layout::RebuildNow(GetNode());
    if (_icon && data->Icon) _icon->SetSprite(data->Icon);
    if (EventPreparationRadialProgressBar* radial = Radial()) {
        // The ring is set up and emptied here; GetShowSequence later fills it from 0 to 1.
        radial->Setup();
        radial->SetProgress(0);
    }
    if (_text && data->GetProgressText)
        localization::ShowText(_text, data->GetProgressText(data->EventId, data->ItemTarget));
    // The opposite of the state in which GetMoveIconSequence leaves the bubble, with its icon off
    // and its tick on.
    if (_icon) _icon->GetNode()->SetActive(true);
    if (_check) _check->SetActive(false);
    BindTheme(*this, *data, {{_ringFront.Get(), std::string(Constants::Themes::StepItemEnabledColor)}});
    return true;
}

Sequence EventPreparationGameScreenWidgetMessage::GetShowSequence() {
    Node* node = GetNode();
    Sequence sequence = Sequence::Create(this);
    // The controller turns the bubble off after Init. It comes back transparent and at its first
    // scale, so the fade and the growth below start together from there.
    sequence.AppendCallback({this, [this, node] {
                                 node->SetActive(true);
                                 if (_group) _group->SetAlpha(0);
                                 node->SetLocalScale(
                                     {A::GameScreenWidgetMessageScale1, A::GameScreenWidgetMessageScale1});
                             }});
    if (_group)
        sequence.Append(
            tween::Fade(_group.Get(), 1, A::GameScreenWidgetMessageShowDuration).SetEase(A::CustomCurve2()));
    sequence.Join(tween::Scale(node, A::GameScreenWidgetMessageScale2, A::GameScreenWidgetMessageShowDuration)
                      .SetEase(A::CustomCurve2()));
    // Timed from the start of the sequence, not from the end of the fade, so the confetti can
    // burst while the bubble is still growing.
    sequence.InsertCallback(A::GameScreenWidgetParticlesDelay, {this, [this] {
                                                                    if (_confetti) _confetti->Emit(50);
                                                                }});
    sequence.AppendInterval(A::GameScreenWidgetMessageProgressDelay);
    // Runs to a full ring whatever the step's size, since the bubble appears for a step that is
    // already finished. The ring component is fetched again on each tick and skipped if it is
    // gone.
    sequence.Append(tween::Float(this, 0, 1, A::GameScreenWidgetMessageProgressDuration, [this](float value) {
                        if (EventPreparationRadialProgressBar* radial = Radial()) radial->SetProgress(value);
                    }).SetEase(Ease::Linear));
    return sequence;
}

// Flies the bubble's icon onto the card's icon while a tick takes the place of the ring. The
// target is read now, so the card must already stand at its resting place. With either icon
// missing the sequence is empty and the bubble keeps its ring.
Sequence EventPreparationGameScreenWidgetMessage::GetMoveIconSequence(Node* cardIcon) {
    Sequence sequence = Sequence::Create(this);
    if (!_icon || !cardIcon) return sequence;
    Node* icon = _icon->GetNode();
    const Vec2 target = cardIcon->Position();
    // Makes the icon land at the size of the card's: with the templates' 56 and 40 the scale is
    // 1.4. A width of 0 would divide by zero, so the scale stays 1 then.
    const float scale = icon->Width() > 0 ? cardIcon->Width() / icon->Width() : 1;
    const float duration = A::GameScreenWidgetMessageIconMoveDuration;
    // The two axes have different curves over the same time, which bends the path instead of
    // drawing a straight line.
    sequence.Append(tween::MoveX(icon, target.x, duration).SetEase(A::CustomCurve4()));
    sequence.Join(tween::MoveY(icon, target.y, duration).SetEase(A::CustomCurve5()));
    sequence.Join(tween::Scale(icon, scale, duration));
    sequence.InsertCallback(A::GameScreenWidgetMessageCheckmarkDelay,
                            {this, [this] {
                                 if (_check) _check->SetActive(true);
                                 if (EventPreparationRadialProgressBar* radial = Radial()) radial->SetActiveDots(false);
                                 if (EventPreparationCheckmarkAnimation* check = Checkmark()) check->ShowAnimation();
                             }});
    // Starts at the same moment as the tick, so the ring fades away while the tick is drawn over
    // it.
    if (_ringGroup)
        sequence.Insert(A::GameScreenWidgetMessageCheckmarkDelay,
                        tween::Fade(_ringGroup.Get(), 0, A::GameScreenWidgetMessageProgressHideDuration));
    // Appended last, so it runs after the flight. The card shows the same sprite at that spot, and
    // the flown copy would otherwise stay behind when the card moves.
    sequence.AppendCallback({this, [icon] { icon->SetActive(false); }});
    return sequence;
}

Sequence EventPreparationGameScreenWidgetMessage::GetHideSequence() {
    Node* node = GetNode();
    Sequence sequence = Sequence::Create(this);
    // Puts the bubble at full opacity and scale 1 first, so the exit starts from the same state
    // wherever the entrance ended. It is not deactivated afterwards; DestroyViews removes it.
    sequence.AppendCallback({this, [this, node] {
                                 if (_group) _group->SetAlpha(1);
                                 node->SetLocalScale({1, 1});
                             }});
    if (_group)
        sequence.Append(
            tween::Fade(_group.Get(), 0, A::GameScreenWidgetMessageHideDuration).SetEase(A::CustomCurve3()));
    sequence.Join(tween::Scale(node, A::GameScreenWidgetMessageScale1, A::GameScreenWidgetMessageHideDuration)
                      .SetEase(A::CustomCurve3()));
    return sequence;
}

// The controller.

ui::Element EventPreparationGameScreenWidgetController::Template() {
    return ui::View<EventPreparationGameScreenWidgetController>([](EventPreparationGameScreenWidgetController& widget) {
        // Holds just the place for cards. The bubble is built under the parent given to
        // Initialize, or under this node if there is none.
        return ui::Box(ui::Element("Cards").Top(8).Left(16).Right(16).Height(kCardHeight).Into(widget._contentParent));
    });
}

// Finds the first event, in the order given, that has finished steps not yet shown, and returns
// those steps with it; later events wait for another call. A step's eventProgressTo is its last
// point, so it is finished once progress has passed it. With 4 shown last and progress 10, a step
// ending at 9 qualifies and one ending at 14 does not.
std::optional<EventPreparationGameScreenWidgetController::Choice>
EventPreparationGameScreenWidgetController::GetEventForAnimation(
    const std::vector<std::shared_ptr<IPreparationWidgetEvent>>& events) {
    for (const std::shared_ptr<IPreparationWidgetEvent>& event : events) {
        if (!event || event->GetLevelsMode() != LevelsMode::ScorePoints) continue;
        const int32_t last = event->LastAwardedOnWidget();
        const int32_t progress = event->EventProgress();
        if (last == progress) continue;
        // A won event counts its last step's end too.
        const int32_t upper = event->IsWin() ? progress + 1 : progress;
        std::vector<RewardInfo> steps;
        for (const RewardInfo& step : event->Steps()) {
            // The lower bound leaves out the step shown last, as its end equals the stored value.
            if (step.eventProgressTo >= last + 1 && step.eventProgressTo < upper) steps.push_back(step);
        }
        if (!steps.empty()) return Choice{event, std::move(steps)};
    }
    return std::nullopt;
}

void EventPreparationGameScreenWidgetController::Initialize(Node* messageParent, Vec2 messageStartPosition,
                                                            EventsSource events) {
    // A null parent is allowed and replaced by this widget's own node when a show starts. The
    // start position is applied to the bubble with SetPosition at that time.
    _messageParent = messageParent;
    _messageStart = messageStartPosition;
    // Without a source of its own the widget asks the controller for its live events. That happens
    // on each call, so the list follows events that start or end; with no controller it is empty
    // and no show begins.
    _events = events ? std::move(events) : EventsSource([] {
        std::vector<std::shared_ptr<IPreparationWidgetEvent>> live;
        if (EventPreparationController* controller = EventPreparationController::Instance()) {
            for (PreparationEvent* event : controller->LiveEvents()) {
                if (event) live.push_back(std::make_shared<PreparationWidgetEvent>(*event));
            }
        }
        return live;
    });
}

std::string EventPreparationGameScreenWidgetController::MessageText(uint32_t eventId, int32_t points) const {
    return MessageText(PreparationEventText("um_holiday_widget_message_text", eventId), points);
}

std::string EventPreparationGameScreenWidgetController::MessageText(const std::string& pattern, int32_t points) const {
    // The label joins right-to-left text in reading order itself, so the tags stay around the number in every
    // language.
    const std::string number = _messageNumberTag + std::to_string(points) + _messageTextTag;
    std::string text = pattern;
    // Replaces the first {0} and no later one. A pattern without it is kept as it is, with just
    // the leading tag added.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, number);
    return _messageTextTag + text;
}

void EventPreparationGameScreenWidgetController::DestroyViews() {
    if (_content) Destroy(_content->GetNode());
    if (_message) Destroy(_message->GetNode());
    // Cleared along with the views, because OnFirstSequenceEnd and the next DestroyViews decide by
    // these references whether there is something to work on.
    _content = nullptr;
    _message = nullptr;
}

void EventPreparationGameScreenWidgetController::StopAnimation() {
    // The sequences go before the views, since their callbacks hold pointers to nodes inside them.
    // The stored completion callback is not called from here.
    _sequence1.Kill();
    _sequence2.Kill();
    DestroyViews();
}

// Returns true when a show has begun and will report through onComplete. On false the callback is
// neither kept nor called, so the caller must go on by itself, as OnSecondSequenceEnd does.
bool EventPreparationGameScreenWidgetController::TryStartAnimation(Action onComplete) {
    if (!GetNode()->IsActiveInHierarchy() || !_events) return false;
    std::optional<Choice> choice = GetEventForAnimation(_events());
    // If the chosen event cannot add its settings the attempt ends here, before anything is marked
    // as shown, and no other event is tried.
    if (!choice || !choice->event->TryAddSettings()) return false;
    DestroyViews();

    IPreparationWidgetEvent& event = *choice->event;
    // One step per show. The others in the choice are found again by the next search, which starts
    // from the value stored below.
    const RewardInfo step = choice->steps.front();
    const std::vector<RewardInfo> all = event.Steps();
    const int32_t size = EventPreparationWidgetProgress::Size(step);
    const auto count = static_cast<int32_t>(all.size());

    // The step counts as shown from here on, whatever happens to the show.
    event.SetLastAwardedOnWidget(step.eventProgressTo);
    event.SetFlag(EventFlags::IsWidgetShown);
    // Clears the request when progress stands exactly one past this step, for example 10 after a
    // step ending at 9: the player is at the very start of the next step.
    if (event.EventProgress() == step.eventProgressTo + 1) event.SetNeedWidgetAnimation(false);
    int32_t next = 0;
    // The index counts from 0, so index 2 of 3 steps is the last. The next target then stays 0,
    // which tells the card to finish with the completed text.
    if (step.index + 1 == count) {
        event.SetFlag(EventFlags::IsWidgetCompleted);
    } else {
        // The next step is looked up by its first point: after a step ending at 9, by progress 10.
        next = SizeOfStepFor(all, step.eventProgressTo + 1);
    }
    event.Save();

    const SpritePtr icon = event.WidgetIcon();
    Node* cards = _contentParent ? _contentParent.Get() : GetNode();
    Node* bubbles = _messageParent ? _messageParent.Get() : GetNode();
    _content =
        ui::Build<EventPreparationGameScreenWidgetContent>(cards, EventPreparationGameScreenWidgetContent::Template());
    _message = ui::Build<EventPreparationGameScreenWidgetMessage>(bubbles,
                                                                  EventPreparationGameScreenWidgetMessage::Template());
    _message->GetNode()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    _message->GetNode()->SetPosition(_messageStart);

    // Both functions cap the value at the target, so a text cannot read 60 of 50. The card calls
    // them again when it changes to the next step.
    const auto points = [](uint32_t eventId, int32_t value, int32_t target) {
        return Text("um_holiday_widget_subtitle_score_points", eventId, std::min(value, target), target);
    };
    const auto items = [](uint32_t eventId, int32_t value, int32_t target) {
        return Text("um_holiday_widget_description_score_points", eventId, std::min(value, target), target);
    };
    // Filled by position, with size, next target, index and count side by side. Swapping two of
    // these numbers would still compile, so keep the order in line with the struct.
    const EventPreparationGameScreenWidgetContentData cardData{kEventTypeId, event.EventId(), size,  next, step.index,
                                                               count,        points,          items, icon};
    // The last value is the width allowed to the bubble: its parent's width less the padding on
    // both sides. For a parent of 0 width it is not positive, and Init then leaves the bubble
    // unlimited.
    const EventPreparationGameScreenWidgetMessageData bubbleData{
        kEventTypeId, event.EventId(),
        size,         [this](uint32_t eventId, int32_t value) { return MessageText(eventId, value); },
        icon,         bubbles->Width() - 2 * _messagePadding};
    // Without its card the bubble's icon has nowhere to fly, so a card that fails ends the show as a bubble would.
    if (!_content->Init(cardData)) {
        Destroy(_content->GetNode());
        _content = nullptr;
    }
    // The bubble's Init is skipped when the card has already failed. Either failure removes both
    // views, so no half of the pair stays on screen.
    if (!_content || !_message->Init(bubbleData)) {
        DestroyViews();
        return false;
    }
    // Hidden after Init has filled and measured them. The opening callback of each show sequence
    // turns its view on, which keeps the card out of sight until the bubble has played.
    _content->GetNode()->SetActive(false);
    _message->GetNode()->SetActive(false);
    // Sent once both views are ready, so a show that fails in Init is not reported as shown.
    event.SendDynamicProgressShown();

    _sequence1.Kill();
    _sequence2.Kill();
    _onComplete = std::move(onComplete);
    _sequence1 = Sequence::Create(this)
                     .Append(_message->GetShowSequence())
                     .AppendInterval(A::GameScreenWidgetShowContentDelay)
                     .Append(_content->GetShowSequence());
    _sequence1.OnComplete({this, &EventPreparationGameScreenWidgetController::OnFirstSequenceEnd});
    return true;
}

void EventPreparationGameScreenWidgetController::OnFirstSequenceEnd() {
    // Both views are needed for the second half; if either is gone it is not built.
    if (!_content || !_message) return;
    // Built now rather than together with the first sequence, because its parts read the icon's
    // target, the card's width and the card's position while being built, and both views are now
    // at rest.
    _sequence2 = Sequence::Create(this)
                     .Append(_message->GetMoveIconSequence(_content->IconRect()))
                     .Append(_content->GetBounceSequence())
                     .AppendInterval(A::GameScreenWidgetShineDelay);
    // Read before the shine is appended, so this is the moment the shine starts. With 1.5 here and
    // a hide delay of 0.2 the bubble leaves at 1.7, alongside the shine rather than after it. The
    // card's own exit is appended behind both.
    const float shine = _sequence2.Duration();
    _sequence2.Append(_content->GeShineSequence())
        .Insert(shine + A::GameScreenWidgetMessageHideDelay, _message->GetHideSequence())
        .Append(_content->GetHideSequence());
    _sequence2.OnComplete({this, &EventPreparationGameScreenWidgetController::OnSecondSequenceEnd});
}

void EventPreparationGameScreenWidgetController::OnSecondSequenceEnd() {
    DestroyViews();
    // Copied because a new start overwrites _onComplete, and this call still needs it if nothing
    // starts. Each start raises the last shown progress, so the rounds come to an end: with steps
    // ending at 9 and 14 both finished, two shows play and the callback runs once.
    const Action done = _onComplete;
    // The next step that the same points completed, if any, before the caller goes on.
    if (!TryStartAnimation(done)) done();
}

}  // namespace veltrix::preparation
