/*
 * Builds the emoji card, fills it from one `QuilEmojiData` and plays its showing as a single
 * sequence: pop in, face, hide. `Initialize` stores the data and settings and then updates the
 * view, which measures the captions and sizes the card from them. `PlayAnimation` comes after
 * that, on a card that is otherwise inactive. The card's node is the id of the running sequence,
 * so a new showing first ends the one before it.
 */
#include "ui/kit/emoji/QuilEmojiElementBase.h"

#include <stdexcept>

#include "engine/tween/Tweens.h"
#include "localization/Localized.h"
#include "localization/components/LocalizedRichFont.h"
#include "localization/rtl/ArabicFixer.h"
#include "localization/rtl/RichTextExt.h"
#include "themes/Palette.h"
#include "themes/Themed.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/kit/emoji/Faces.h"
#include "ui/kit/settings/Constants.h"
#include "ui/kit/settings/ThemeKeys.h"
#include "ui/kit/settings/UiElementsController.h"

namespace veltrix::kit {

namespace {

/// The face stands this far above the card's top, which keeps its disc off the caption's letters.
constexpr float kFaceRise = 10;

// It does not play on awake, since the component is added first and started by `PlayParticles`
// once it has been set up.
ParticleSettings Confetti() {
    return {.playOnAwake = false,
            .bursts = {{28}},
            .shape = {.kind = EmitterShape::Kind::Circle, .radius = 24},
            .lifetime = {0.6f, 1},
            .speed = {160, 340},
            .size = {6, 10},
            .rotation = {0, 360},
            .palette = {palette::kGold, palette::kBlue, palette::kPink, palette::kGreen},
            .acceleration = {0, -200},
            .drag = 3,
            .flutter = 2,
            .colorOverLife = FadeOverLife(0, 0.7f),
            .look = ParticleLook::Square,
            .aspect = 0.6f};
}

}  // namespace

// The children are listed from back to front: the disc's shadow lies under the captions, and the
// disc and the face lie over them. Both captions start at the same height, and `UpdateSubText`
// later moves the lower one down.
ui::Element QuilEmojiElementBase::Compose() {
    using enum UiElementsThemeColorKey;
    using ui::ProjectFontStyle;
    const ui::PanelOptions surface{.color = ui::Themed(emoji_base_component_background), .radius = 27};
    const ui::PanelOptions shadow{
        .color = ui::Themed(emoji_base_component_shadow), .radius = ui::kRound, .softness = 9};
    const auto box = [&](Caption& caption, ProjectFontStyle style, const ui::Element& shade) {
        ui::TextOptions options = ui::Styled(style, ui::Themed(emoji_base_component_text));
        options.shrink = 1;
        // The label is inset by the same paddings that `ShowCaption` adds around the measured
        // text, so the two have to change together.
        const ui::Element label = ui::Text("", options)
                                      .Inset({caption.paddings.x, caption.paddings.y})
                                      .With<localization::LocalizedRichFont>(style)
                                      .Into(caption.label);
        return ui::Element("Caption")
            .Top(_textTopOffset)
            .Size(caption.minSize.x, caption.minSize.y)
            .Add(shade, ui::Panel(surface), label)
            .Into(caption.box);
    };
    // The disc shares the face's centre. With a face of 64 raised by 10, the centre is 22 below
    // the card's top and the disc of 76 reaches down to 60. That is 6 into a caption that starts
    // at 54, but short of its letters, which start at 64 after a padding of 10.
    const auto disc = [](ui::Element element, float drop) {
        return element.Size(kFaceSize + 12)
            .Anchor({0.5f, 1})
            .Pivot({0.5f, 0.5f})
            .Offset(0, kFaceRise - kFaceSize / 2 - drop);
    };
    // Opposite insets move the shadow by 3 without changing its size.
    const ui::Element shade = ui::Panel(shadow).Name("Shadow").Inset({0, 3, 0, -3});

    const ui::Element root = ui::Element("Root")
                                 .Into(_root)
                                 .Into(_canvasGroup)
                                 .Add(disc(ui::Panel(shadow), 2).Name("Shadow").Into(_emojiShadow),
                                      box(_subText, ProjectFontStyle::SubheadlineBold, shade).Name("SubCaption"),
                                      box(_text, ProjectFontStyle::Title3Bold, ui::Element(shade).Into(_textShadow)),
                                      disc(ui::Pill(surface.color), 0).Name("Background").Into(_emojiBackground),
                                      ui::Element("Face").Top(-kFaceRise).Size(kFaceSize).Into(_emojiParent));
    // Hidden until `PopIn` activates it.
    return ui::Element("Emoji").Size(0, kFaceSize).Add(root).IgnoreInput().Hidden();
}

void QuilEmojiElementBase::Initialize(QuilEmojiData data, UiElementsEmojisScriptableSettings settings) {
    SetData(std::move(data));
    SetEmojisData(std::move(settings));
    // Set before the update, which does nothing on a card that is not initialized.
    SetIsInitialized(true);
    UpdateView();
}

void QuilEmojiElementBase::Initialize(QuilEmojiData data) {
    SetData(std::move(data));
    const UiElementsController* kit = UiElementsController::Find();
    // Leaves the flag and the view as they were, so a card that was never initialized stays that
    // way.
    if (!kit) return;
    const auto& emojis = kit->Settings()->emojis;
    SetEmojisData(emojis ? std::optional(*emojis) : std::nullopt);
    SetIsInitialized(true);
    UpdateView();
}

// The order matters: the sub-text is placed below the measured text box, and the card's height is
// summed from both boxes.
void QuilEmojiElementBase::UpdateView() {
    if (!IsInitialized() || !Data()) return;
    UpdateEmojiInstance();
    UpdateText();
    UpdateSubText();
    UpdateInstanceScale();
    if (_emojiBackground) _emojiBackground->SetActive(Data()->ShowBackground());
    if (_emojiShadow) _emojiShadow->SetActive(Data()->ShowBackground());
}

void QuilEmojiElementBase::UpdateEmojiInstance() {
    const std::optional<QuilEmojiData>& data = Data();
    if (!data || !EmojisData()) return;
    // The same face is kept, along with the pose saved when it was made.
    if (EmojiInstance() && EmojiInstance()->EmojiId() == data->EmojiId()) return;
    if (EmojiInstance()) DestroyImmediate(EmojiInstance()->GetNode());
    // Cleared before the search, so that an id without a template leaves no pointer to the
    // destroyed face.
    SetEmojiInstance(nullptr);

    const std::vector<EmojiTemplate>& templates = EmojisData()->emojisTemplates;
    const auto found = std::ranges::find(templates, data->EmojiId(), &EmojiTemplate::emojiId);
    if (found == templates.end()) return;
    auto* face = found->face.Instantiate<QuilEmojiAnimationBase>(_emojiParent);
    SetEmojiInstance(face);
    if (!face) return;
    face->GetNode()->SetAnchoredPosition({0, 0});
    // Must happen before anything animates the face, because this pose is what `BeginShowing` goes
    // back to.
    face->SaveInitialState();
}

void QuilEmojiElementBase::UpdateText() {
    _text.box->SetActive(!Data()->Text().empty());
    if (!Data()->Text().empty()) ShowCaption(_text, Data()->Text());
}

void QuilEmojiElementBase::UpdateSubText() {
    // A sub-text without a text stays hidden.
    const bool isShown = !Data()->Text().empty() && !Data()->SubText().empty();
    _subText.box->SetActive(isShown);
    if (!isShown) return;
    ShowCaption(_subText, Data()->SubText());
    // With a text box of 54, the sub-text's top is at 54 + 54 + 8 = 116 below the card's top.
    _subText.box->SetAnchoredPosition({0, -(_textTopOffset + _text.box->Height() + _offsetBetweenTexts)});
}

// Sizes the box in two steps: first from the preferred size at the widest wrap, then down to the
// width of the lines as laid out. For the main caption in an area 300 wide, 300 - 2 * 24 = 252 is
// left for the box and 212 for the letters. A text that wants 150 by 30 asks for 190 by 50 with
// its margins, and the minimum height makes that 190 by 54.
void QuilEmojiElementBase::ShowCaption(const Caption& caption, const std::string& text) const {
    Label& label = *caption.label;
    label.SetText(Data()->IsArabic() && Data()->NeedArabicFix() ? localization::ArabicFixer::Fix(text) : text);

    const Vec2 margins = 2.0f * caption.paddings;
    // An area narrower than its two paddings counts as 0 rather than as a negative width.
    const float areaWidth = std::max(Data()->EmojiAreaSize().x - 2 * _paddings, 0.0f);
    // Wrapped at the widest that the box can be, which is never below its minimum: a narrow area would otherwise
    // break the text into a column far taller than the box shows.
    const Vec2 wanted = label.PreferredSize(std::max(areaWidth, caption.minSize.x) - margins.x) + margins;
    caption.box->SetSize(glm::max(caption.minSize, Vec2(std::min(areaWidth, wanted.x), wanted.y)));

    const float renderedWidth = label.LaidOut().bounds.width + _textSizeAdditionalWidth + margins.x;
    // Only ever narrows. If the widest line of a wrapped text is 180, a box of 252 becomes 180 + 2
    // + 40 = 222, and the extra 2 gives the line slightly more room than it measured.
    if (caption.box->Width() > renderedWidth) caption.box->SetWidth(renderedWidth);
    // Comes after the last change of width, since the line breaks depend on it.
    if (Data()->IsArabic()) localization::RichTextExt::FixArabicLines(&label);
}

void QuilEmojiElementBase::UpdateInstanceScale() {
    float height = _textTopOffset;
    if (!Data()->Text().empty()) height += _text.box->Height();
    if (!Data()->SubText().empty()) height += _subText.box->Height() + _offsetBetweenTexts;
    // Without captions the sum is only 54, so the face's own 64 counts. This also keeps the
    // division below away from zero.
    height = std::max(height, _emojiParent->Height());

    GetNode()->SetHeight(height);
    // Only shrinks the card. A text box of 54 and a sub-text box of 34 give 54 + 54 + 8 + 34 =
    // 150, which an area 120 high scales to 0.8, while a higher area than 150 leaves it at 1.
    GetNode()->SetLocalScale(Data()->FitEmojiHeightInAreaSize() ? std::min(1.0f, Data()->EmojiAreaSize().y / height)
                                                                : 1);
}

// The face's append type decides when it starts, and the hide follows whatever ends last. With a
// show of 0.3 and a face of 1 second, `Append` runs the face from 0.3 to 1.3, `Join` from 0.15 to
// 1.15 and `InsertToStart` from 0 to 1; the hide then takes another 0.3. `onComplete` runs after
// the hide.
Sequence QuilEmojiElementBase::PlayAnimation(Action onComplete) {
    const Sequence showing = BeginShowing();
    if (EmojiInstance()) {
        switch (EmojiInstance()->AppendType()) {
            case AnimationAppendType::Append: showing.Append(PlayFace()); break;
            case AnimationAppendType::Join: showing.Insert(_delayBeforeParticles, PlayFace()); break;
            case AnimationAppendType::InsertToStart: showing.Insert(0, PlayFace()); break;
            default: throw std::out_of_range("AppendType");
        }
    }
    return showing.Append(HideAnimation()).AppendCallback(std::move(onComplete));
}

Sequence QuilEmojiElementBase::BeginShowing() {
    // Has to come before `ShowAnimation`, which writes the starting scale and alpha at once: the
    // kill actions of the old showing set the same values and would overwrite them.
    tween::Kill(GetNode());
    if (EmojiInstance()) {
        // Stopped before restoring, because the jump to the end moves the parts.
        EmojiInstance()->StopAllAnimations();
        EmojiInstance()->RestoreInitialState();
    }
    // The show is a child like the hide, so that their end actions run in that order and the card ends hidden.
    const Sequence showing = Sequence::Create(this).Append(ShowAnimation());
    // The id by which the next showing finds and ends this one.
    showing.SetId(GetNode());
    return showing;
}

Sequence QuilEmojiElementBase::PlayFace() {
    if (!EmojiInstance()) return {};
    // Builds the face's tweens from its present pose, so `BeginShowing` must have restored it
    // already.
    return EmojiInstance()->PlayAnimation({this, &QuilEmojiElementBase::OnEmojiAnimationCompleted});
}

Sequence QuilEmojiElementBase::ShowAnimation() {
    return PopIn(_duration, _animationCurveShow);
}

// The starting look is set right here and not by the sequence, and before the node is activated,
// so the card does not appear at full size for a moment.
Sequence QuilEmojiElementBase::PopIn(float duration, const Easing& ease) {
    _root->SetLocalScale(_minScale);
    _canvasGroup->SetAlpha(0);
    GetNode()->SetActive(true);

    const Sequence show =
        Sequence::Create(this)
            .Join(tween::Scale(_root, 1, duration).SetEase(ease))
            .Join(tween::Fade(_canvasGroup, 1, duration).SetEase(ease))
            .InsertCallback(_delayBeforeParticles, {this, &QuilEmojiElementBase::CreateAndPlayParticleSystem});
    // Leaves the card fully shown even if the show is ended halfway.
    show.OnKill({this, [this] {
                     _root->SetLocalScale(1);
                     _canvasGroup->SetAlpha(1);
                 }});
    return show;
}

// Unlike `PopIn`, it changes nothing while being built, since it is made together with the show
// and plays much later.
Sequence QuilEmojiElementBase::HideAnimation() {
    const Sequence hide = Sequence::Create(this)
                              .Join(tween::Scale(_root, _minScale, _duration).SetEase(Constants::kQuilBoth))
                              .Join(tween::Fade(_canvasGroup, 0, _duration).SetEase(Constants::kQuilBoth));
    // However the hide ends, the card is left small, transparent and inactive.
    hide.OnKill({this, [this] {
                     _root->SetLocalScale(_minScale);
                     _canvasGroup->SetAlpha(0);
                     GetNode()->SetActive(false);
                 }});
    return hide;
}

void QuilEmojiElementBase::CreateAndPlayParticleSystem() {
    if (!Data() || !Data()->ShowParticles()) return;
    // Made at the first showing that wants particles and used again by later ones.
    if (!_particleSystem) {
        // Under the card, since only a canvas draws particles among graphics; beside the root, which fades and scales.
        Node* burst = Node::Create("Burst", GetNode());
        burst->SetAsFirstSibling();
        using Setter = ui::ParticleSystemScaleSetter;
        const Setter::ParticleSystemLifetimeLerpParams system{burst->AddComponent<ParticleSystem>(Confetti())};
        _particleSystem = burst->AddComponent<Setter>(burst, Setter::LerpParams(), std::vector{system});
    }
    // Set up on each play, because every showing brings its own camera size.
    _particleSystem->Setup(Data()->CameraOrthographicSize());
    _particleSystem->PlayParticles(true);
}

// Fits the captions again when the card is activated, the text first because the sub-text is
// placed by its height.
void QuilEmojiElementBase::OnEnable() {
    if (!IsInitialized() || !Data()) return;
    UpdateText();
    UpdateSubText();
}

void QuilEmojiElementBase::OnDisable() {
    // The hide deactivates the card, so particles still in flight are stopped with it.
    if (_particleSystem) _particleSystem->StopParticles();
}

}  // namespace veltrix::kit
