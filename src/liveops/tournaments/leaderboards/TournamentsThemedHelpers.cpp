/*
 * Colours, localizes and measures the tournament UI. Colour keys are looked up in the tournament's
 * own themes first and in the game's themes after that; the colour list applies them on each theme
 * change, and the button applies them on a change of state, at once or as a tween. The font helper
 * mirrors its node for Arabic from values saved at start. The text helpers cut and check strings
 * by whole UTF-8 characters or placeholders, and the rest builds the animation curves.
 */
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Label.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/resources/TournamentsPresentation.h"
#include "localization/Localize.h"
#include "localization/controller/LocalizationControllerBase.h"
#include "themes/ThemeManager.h"
#include "ui/framework/tween/AnimationUtils.h"
#include "ui/widgets/framework/Constants.h"

namespace veltrix::tournaments {

namespace {

/// The byte length of the UTF-8 sequence that starts with `lead`.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // The top bits of the lead byte give the length: 0xC3 shifted right by 5 is 0x6, so two bytes.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    // A stray continuation byte or an invalid lead counts as one byte, so the loop in Characters
    // still moves forward.
    return 1;
}

std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (size_t at = 0; at < text.size();) {
        // Clamped to what is left, so a sequence cut off at the end stays in bounds: a three-byte
        // lead with two bytes left yields a piece of two.
        const size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

// With useAlpha the theme's own alpha stays; without it the state's alpha replaces it, so a theme
// alpha of 1 and a state alpha of 0.5 give 0.5.
Color WithStateAlpha(Color color, const ThemedColorData& element, float alpha) {
    if (!element.useAlpha) color.a = alpha;
    return color;
}

}  // namespace

Color TournamentsColor(const std::string& key) {
    return FindTournamentsColor(key).value_or(themes::ColorOf(key));
}

// The tournament's themes win over the game's for the same key. The result is empty when neither
// knows the key, which lets callers leave a graphic untouched.
std::optional<Color> FindTournamentsColor(const std::string& key) {
    const TournamentsController* controller = TournamentsController::Instance();
    if (controller && controller->ThemesController()) {
        Color color;
        if (controller->ThemesController()->GetColor(key, color, true)) return color;
    }
    return themes::ThemeManager::GetColorStatic(key, true);
}

void TournamentsThemedColorList::Initialize() {
    // A second call must not subscribe again, or one theme change would apply the list twice.
    if (_isInitialized) return;
    _isInitialized = true;
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &TournamentsThemedColorList::OnApply);
    OnApply();
}

void TournamentsThemedColorList::OnApply() {
    if (!_isInitialized) return;
    for (const ThemedColorData& element : elements) Apply(element);
}

void TournamentsThemedColorList::Apply(const ThemedColorData& element) {
    // A key that no theme knows leaves the graphic as it is.
    std::optional<Color> color = element.graphic ? FindTournamentsColor(element.key) : std::nullopt;
    if (!color) return;
    // Without useAlpha the graphic keeps its present alpha, so a theme change does not undo a fade
    // set elsewhere.
    if (!element.useAlpha) color->a = element.graphic->GetColor().a;
    element.graphic->SetColor(*color);
}

void TournamentsThemedColorList::OnDestroy() {
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

void TournamentsThemedStatesButton::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    SetTargetGraphic(nullptr);
    SetTransition(ControlTransition::None);
    // Stands for no state yet, so the call below gets past the repeat test in DoStateTransition
    // and the first colours are set at once.
    _state = -1;
    DoStateTransition(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, true);
}

void TournamentsThemedStatesButton::DoStateTransition(SelectionState state, bool instant) {
    if (!_isInitialized || static_cast<int>(state) == _state) return;
    _state = static_cast<int>(state);
    // A state without an entry of its own falls back to the normal look; among duplicate entries
    // the first one wins.
    const TournamentsThemedButtonStateData* data = &normalStateData;
    if (state != SelectionState::Normal) {
        for (const TournamentsThemedButtonStateData& entry : statesData) {
            if (entry.state == state) {
                data = &entry;
                break;
            }
        }
    }
    ApplyState(*data, instant || !changeStateWithAnimation);
}

void TournamentsThemedStatesButton::StopSequence() {
    // Taken out first: completing it runs its own completion, which forgets it.
    const Sequence running = std::exchange(_sequence, nullptr);
    running.Kill(true);
}

void TournamentsThemedStatesButton::ApplyState(const TournamentsThemedButtonStateData& data, bool instant) {
    // The running tween is completed, not dropped, so its elements reach their target colours even
    // if the new state does not list them.
    StopSequence();
    if (data.stateElements.empty()) return;
    if (!instant) {
        _sequence = Sequence::Create(this);
        _sequence.SetEase(Ease::Linear);
        _sequence.OnComplete({this, [this] { _sequence = nullptr; }});
    }
    for (const ThemedColorData& element : data.stateElements) {
        const std::optional<Color> themed = element.graphic ? FindTournamentsColor(element.key) : std::nullopt;
        if (!themed) continue;
        const Color color = WithStateAlpha(*themed, element, data.alpha);
        if (instant) {
            element.graphic->SetColor(color);
        } else {
            // Joined tweens run side by side, so the elements change colour together over the same
            // duration.
            _sequence.Join(tween::Tint(element.graphic.Get(), color, animationDuration).SetEase(Ease::Linear));
        }
    }
}

void TournamentsThemedStatesButton::OnDisable() {
    // Finished rather than left halfway: _state already names the target, so returning to that
    // same state later would not start the tween again.
    StopSequence();
    Button::OnDisable();
}

void TournamentsThemedStatesButton::OnDestroy() {
    StopSequence();
    Button::OnDestroy();
}

void TournamentsSimpleLocalizedRichFont::Start() {
    if (_isInitialized) return;
    _isInitialized = true;
    _textField = GetNode()->GetComponent<Label>();
    // The search in children is made only for a node that is inactive in the hierarchy and has no
    // label of its own.
    if (!_textField && !GetNode()->IsActiveInHierarchy()) _textField = GetNode()->GetComponentInChildren<Label>(true);
    const Node& node = *GetNode();
    // These saved values are the base for each language change. They must be read before
    // OnLanguageChange runs, as that may already mirror the node.
    _defaultScale = node.LocalScale();
    _anchoredPosition = node.AnchoredPosition();
    _pivot = node.Pivot();
    if (_textField) _defaultAnchor = _textField->Style().alignment;
    OnLanguageChange();
    if (auto* localization = localization::LocalizationControllerBase::Instance()) {
        localization->OnLanguageChange.Subscribe(this, &TournamentsSimpleLocalizedRichFont::OnLanguageChange);
    }
}

// Works from the saved values and not from the node's current ones, so repeated switches never add
// up and leaving Arabic restores the start layout.
void TournamentsSimpleLocalizedRichFont::OnLanguageChange() {
    if (!_needArabicScaleInverse) return;
    Node& node = *GetNode();
    if (localization::IsArabic()) {
        if (_textField) _textField->SetAlignment(MirroredAlignment(_defaultAnchor));
        // The negative x scale flips the node and the pivot moves to the other side to match: a
        // pivot x of 0.2 becomes 0.8.
        node.SetLocalScale({-_defaultScale.x, _defaultScale.y});
        node.SetPivot({1 - _pivot.x, _pivot.y});
        node.SetAnchoredPosition(
            {_needInversePosition ? -_anchoredPosition.x : _anchoredPosition.x, _anchoredPosition.y});
        return;
    }
    if (_textField) _textField->SetAlignment(_defaultAnchor);
    node.SetLocalScale(_defaultScale);
    node.SetPivot(_pivot);
    node.SetAnchoredPosition(_anchoredPosition);
}

void TournamentsSimpleLocalizedRichFont::OnDestroy() {
    if (!_isInitialized) return;
    if (auto* localization = localization::LocalizationControllerBase::Instance()) {
        localization->OnLanguageChange.UnsubscribeAll(this);
    }
}

namespace {

/// The advances one by one, as the cut of a long nickname adds them, so that both measure alike.
float Advances(const Label* label, const std::string& text) {
    float width = 0;
    for (const std::string& character : Characters(text)) width += label->PreferredSize(character).x;
    return width;
}

}  // namespace

int TournamentsTextUtils::GetTextWidth(const Label* label, const std::string& text) {
    if (!label || text.empty()) return 0;
    // The fraction is dropped after the sum, so 40.9 gives 40.
    return static_cast<int>(Advances(label, text));
}

std::string TournamentsTextUtils::GetTrunkedUsername(const std::string& text, const std::string& postfix, int maxWidth,
                                                     const Label* label) {
    if (GetTextWidth(label, text) <= maxWidth) return text;
    // In fractions: whole units per character would lose up to one a character, and a long cut name would then run
    // past the width it was cut for.
    const float max = static_cast<float>(maxWidth);
    // The postfix is paid for first, so the kept characters and the postfix together stay under
    // the limit. With a limit of 50, a postfix of 9 and characters of 10 each, the sum goes 19,
    // 29, 39, 49, and the fifth would make 59: four are kept.
    float width = label ? Advances(label, postfix) : 0;
    std::string kept;
    for (const std::string& character : Characters(text)) {
        width += label ? Advances(label, character) : 0;
        // Reaching the limit exactly already stops the cut. If not even the first character fits,
        // the postfix is returned alone.
        if (width >= max) break;
        kept += character;
    }
    return kept + postfix;
}

// Only the first space becomes a line break, so "one two three" gives "one" above "two three". A
// text without spaces comes back unchanged.
std::string TournamentsTextUtils::GetTwoLinesUsername(const std::string& text) {
    const size_t space = text.find(' ');
    if (space == std::string::npos) return text;
    return text.substr(0, space) + "\n" + text.substr(space + 1);
}

// Looks for the placeholders {0} up to count - 1 in any order. With a count of 2, "{1} of {0}"
// passes and "{0}" fails; a count of 0 passes for any text, and extra placeholders are not
// noticed.
bool TournamentsTextUtils::CheckMaskArguments(const std::string& text, int count) {
    for (int i = 0; i < count; ++i) {
        if (text.find("{" + std::to_string(i) + "}") == std::string::npos) return false;
    }
    return true;
}

Curve TournamentAnimationUtils::CreateCurve(float x1, float y1, float x2, float y2) {
    // Both ends plain would turn the straight timing that these handles ask for into an ease in and out; the
    // line is what the handles describe.
    if (x1 == 0 && y1 == 0 && x2 == 1 && y2 == 1) return Curve::Linear({{0.0f, 0.0f}, {1.0f, 1.0f}});
    // The widgets' curve, whose plain keys at the corners give the eases their shape.
    return widgets::Constants::CreateCurve(x1, y1, x2, y2);
}

namespace animations {
Curve EaseOut() {
    return TournamentAnimationUtils::CreateCurve(0, 0, 0.58f, 1);
}
Curve EaseIn() {
    return TournamentAnimationUtils::CreateCurve(0.42f, 0, 1, 1);
}
Curve DefaultCurve() {
    return TournamentAnimationUtils::CreateCurve(0.25f, 0.1f, 0.58f, 1);
}
// This one and the gift curve below go to the UI framework's builder directly, without the
// straight-line case of TournamentAnimationUtils.
Curve DefaultAnimationCurve() {
    return ui::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 0.1f);
}
Curve FlyGiftScaleChangeCurve() {
    return ui::AnimationUtils::CreateCurve(0.25f, 1.5f, 0.65f, 1.5f);
}
}  // namespace animations

}  // namespace veltrix::tournaments
