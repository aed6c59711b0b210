/*
 * Runs a two-state button whose badge rolls between a check and a minus glyph while the outline
 * fades and the colours change. A switch stores the state first, then either places everything at
 * once or plays a sequence whose kill handler does that same placing, so both ways end alike.
 * Colours are resolved from theme keys per press state and cached until the theme changes. Clicks
 * do not alter the state here.
 */
#include "ui/kit/buttons/QuilToggleButton.h"

#include "themes/ThemeManager.h"
#include "ui/kit/buttons/QuilBoosterButton.h"
#include "ui/kit/settings/Constants.h"
#include "ui/kit/utils/TweenExtensions.h"

namespace veltrix::kit {

// Reuses the booster button's keys. The braces fill the fields in order and stop before
// `disabledColor`, which keeps its default.
std::vector<QuilToggleButtonColorsDescription> QuilToggleButtonColorsDescription::Defaults() {
    std::vector<QuilToggleButtonColorsDescription> descriptions;
    for (const auto& keys : QuilBoosterButtonColorsDescription::Defaults()) {
        descriptions.push_back({keys.buttonState, keys.accentColor, keys.backgroundColor, keys.text, keys.textBadge});
    }
    return descriptions;
}

ui::Element QuilToggleButton::Compose(const std::string& icon, const Words& caption, std::vector<ui::Element> onFace,
                                      std::vector<ui::Element> onBadge) {
    // Starts at alpha 0, because the outline shows only while the toggle is on.
    const ui::PanelOptions outline{.color = ui::kDefaultAccentColor.WithAlpha(0), .radius = ui::kRound, .stroke = 2.5f};
    onFace.insert(onFace.begin(), ui::Panel(outline).Name("Outline").Into(backgroundOutline));
    onBadge.push_back(BadgeLabel(IconText("check")).Name("On").Into(badgeTextOn));
    onBadge.push_back(BadgeLabel(IconText("remove")).Name("Off").Into(badgeTextOff));
    return ComposeFace(icon, caption, onFace, onBadge);
}

void QuilToggleButton::Initialize(bool isOn) {
    // The flag is set before the work below, because UpdateLayout and UpdateStyle call
    // EnsureInitialized, which comes back here and would otherwise recurse without end.
    if (std::exchange(_isInitialized, true)) return;
    InternalSubscribe();
    UpdateLayout();
    UpdateStyle(ButtonLayout::Normal);
    badgeTextOff->SetAlpha(0);
    UpdateState(isOn, true);
}

Sequence QuilToggleButton::UpdateState(bool isOn, bool instant) {
    // Comes before the new state is stored: the kill handler of a running switch takes its colours
    // from `_state`, which must still be the old one at that point.
    KillUpdateBadgeAnimations();
    _state = isOn;
    // The wider of the two glyphs sets the width for both, so the badge keeps one size whichever
    // shows.
    const float width = std::max(badgeTextOff->PreferredWidth(), badgeTextOn->PreferredWidth());
    if (instant) {
        UpdateStateInstant(isOn, width);
        return {};
    }

    const float distance = RollDistance(*badgeTextOff);
    const float duration = animation.pressUpDuration;
    const Vec2 textSize{width, badgeTextOn->GetNode()->Height()};
    // The text about to show goes first, with the offset at which UpdateStateInstant parks it
    // while hidden: the check above at minus distance, the minus sign at plus distance.
    const Sequence roll = isOn ? PlayRoll(*badgeTextOn, *badgeTextOff, -distance, textSize)
                               : PlayRoll(*badgeTextOff, *badgeTextOn, distance, textSize);
    // The caption's and badge's colours follow the state: without this they would keep the old state's colours
    // until the next restyle, an accent badge on a toggle that is off.
    roll.Join(tween::Fade(backgroundOutline, isOn ? 1 : 0, duration).SetEase(Constants::DefaultCurve()))
        .Join(UpdateColors(Layout(), duration, false))
        .OnKill({this, [this, isOn, width] { UpdateStateInstant(isOn, width); }});
    return roll;
}

void QuilToggleButton::UpdateLayout() {
    EnsureInitialized();
    // The badge's two texts are icon glyphs, which a language's font would not draw: only the caption follows it.
    StartLocalization({});
    FitBadgeAndCaption(*badgeTextOn);
}

void QuilToggleButton::UpdateStyle(ButtonLayout layout) {
    EnsureInitialized();
    if (const ColorsPtr colors = GetButtonColors(layout)) UpdateStyle(*colors, _state);
}

void QuilToggleButton::UpdateStyle(const QuilToggleButtonColors& colors, bool isOn) {
    parts.background->SetColor(colors.backgroundColor);
    parts.icon->SetColor(colors.accentColor);
    parts.text->SetColor(isOn ? colors.accentColor : colors.text);
    parts.badgeBackground->SetColor(isOn ? colors.accentColor : colors.disableColor);
    // The alphas of these say which of them show.
    TintKeepingAlpha(badgeTextOn, colors.textBadge);
    TintKeepingAlpha(badgeTextOff, colors.textBadge);
    TintKeepingAlpha(backgroundOutline, colors.accentColor);
}

QuilToggleButton::ColorsPtr QuilToggleButton::GetButtonColors(ButtonLayout layout) {
    if (const auto cached = _colors.find(layout); cached != _colors.end()) return cached->second;
    const auto keys = std::ranges::find(colorsDescriptions, layout, &QuilToggleButtonColorsDescription::buttonLayout);
    // This all-clear set is not cached, so a description added later for the layout is found on
    // the next call.
    if (keys == colorsDescriptions.end()) return std::make_shared<QuilToggleButtonColors>();

    using themes::ColorOf;
    // Filled by position: the order must match the fields of QuilToggleButtonColors, and as all
    // five are colours a swap would still compile.
    return _colors[layout] = std::make_shared<QuilToggleButtonColors>(
               ColorOf(keys->accentColor), ColorOf(keys->backgroundColor), ColorOf(keys->text),
               ColorOf(keys->textBadge), ColorOf(keys->disabledColor));
}

Sequence QuilToggleButton::UpdateColors(ButtonLayout layout, float duration, bool instant) {
    const ColorsPtr colors = GetButtonColors(layout);
    // The base GetButtonColors never gives null; this covers an override that does.
    if (!colors) return {};
    if (instant) {
        UpdateStyle(*colors, _state);
        return {};
    }

    const Sequence sequence = SequenceOf(*this);
    const auto tint = [&](Graphic* graphic, Color color) {
        sequence.Join(tween::Tint(graphic, color, duration).SetEase(Constants::DefaultCurve()));
    };
    tint(parts.background, colors->backgroundColor);
    tint(parts.icon, colors->accentColor);
    tint(parts.badgeBackground, _state ? colors->accentColor : colors->disableColor);
    tint(parts.text, _state ? colors->accentColor : colors->text);
    // Holds the colours by shared pointer, so they outlive a clearing of the cache, but reads
    // `_state` when the handler runs.
    sequence.OnKill({this, [this, colors] { UpdateStyle(*colors, _state); }});
    return sequence;
}

// The texts sit one distance apart on a single track. With a distance of 20, on puts the check at
// 0 and the minus at 20, and off puts them at -20 and 0.
void QuilToggleButton::UpdateStateInstant(bool isOn, float textWidth) {
    const float distance = RollDistance(*badgeTextOff);
    PlaceBadgeText(*badgeTextOn, isOn ? 0 : -distance, isOn ? 1 : 0);
    PlaceBadgeText(*badgeTextOff, isOn ? distance : 0, isOn ? 0 : 1);
    badgeTextOn->GetNode()->SetWidth(textWidth);
    badgeTextOff->GetNode()->SetWidth(textWidth);
    parts.badgeRect->SetWidth(BadgeWidthFor(textWidth));
    backgroundOutline->SetAlpha(isOn ? 1 : 0);
    // Colours follow `_state` and not `isOn`, so the state has to be stored before this is called.
    UpdateColors(Layout(), 0, true);
}

void QuilToggleButton::InternalSubscribe() {
    // Unsubscribing first keeps a repeated call from raising OnClick twice for one click.
    InternalUnsubscribe();
    BadgedButton::InternalSubscribe();
    Clicked.Subscribe(this, &QuilToggleButton::OnClick);
}

void QuilToggleButton::InternalUnsubscribe() {
    BadgedButton::InternalUnsubscribe();
    Clicked.Unsubscribe(this, &QuilToggleButton::OnClick);
}

void QuilToggleButton::OnThemeChanged() {
    // Must precede the restyle, which would otherwise pick up colours cached from the previous
    // theme.
    _colors.clear();
    UpdateStyle();
}

}  // namespace veltrix::kit
