/*
 * Builds the three buttons once into a map keyed by type, through which they are later shown,
 * wired and painted. Compose has to have filled the map before that, since the lookups expect an
 * entry for the type. Clicks are wired on hidden buttons too, so subscribing and choosing the
 * visible ones may come in either order.
 */
#include "screens/win/layout/WinScreenLayoutElementButtonsArea.h"

#include <algorithm>
#include <cmath>

#include "core/container/ProjectContext.h"
#include "game_data/profiles/GameProfileManager.h"
#include "game_services/Constants.h"
#include "screens/win/layout/WinScreenNextButtonRightPoint.h"
#include "themes/Palette.h"
#include "ui/kit/Kit.h"

namespace veltrix::screens {

using enum WinScreenButtonType;

namespace {

constexpr float kMaxWidth = 300;
constexpr float kSpacing = 8;
constexpr float kButtonsHeight = 64;
constexpr float kMainHeight = 48;
// The least contrast that bold text of the buttons' size needs to be read.
constexpr float kLargeTextContrast = 3;

float Luminance(Color color) {
    // Undoes the sRGB curve, because luminance is a weighted sum of linear light: a channel of 0.5
    // becomes about 0.214.
    const auto channel = [](float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(color.r) + 0.7152f * channel(color.g) + 0.0722f * channel(color.b);
}

float Contrast(Color a, Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // The WCAG ratio, from 1 for equal colours to 21 for black against white. Taking the larger
    // over the smaller makes the order of the arguments irrelevant.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void AddRightPoint(kit::QuilAnimatedButton& next) {
    // On the face, so that whatever lands there is pressed with it.
    ui::Element("RightPoint")
        .With<WinScreenNextButtonRightPoint>()
        .Size(kButtonsHeight)
        .At(Align::Right)
        .Build(next.parts.animationRect);
}

}  // namespace

ui::Element WinScreenLayoutElementButtonsArea::Template() {
    return ui::View<WinScreenLayoutElementButtonsArea>(&WinScreenLayoutElementButtonsArea::Compose).Name("Buttons");
}

ui::Element WinScreenLayoutElementButtonsArea::Compose() {
    using namespace game_services::constants::localization_keys;
    // The subtitle asked for here provides the label into which SetActiveButtons writes the level.
    ui::Element next = kit::Button(kWinScreenNextLevelTitleKey, kit::White, {.subtitle = ui::Shaped("")});
    ui::Element resume = kit::Button(kWinScreenContinueTitleKey, kit::White, {.size = kit::Large});
    ui::Element main = kit::Button(kWinScreenMainTitleKey, kit::PlainWhite).Height(kMainHeight);
    return ui::Column({.spacing = kSpacing},
                      next.Name("Next").Set<kit::QuilAnimatedButton>(AddRightPoint).Into(_buttons[Next]),
                      resume.Name("Continue").Into(_buttons[Continue]), main.Name("Main").Into(_buttons[Main]))
        .MaxWidth(kMaxWidth);
}

void WinScreenLayoutElementButtonsArea::SetActiveButtons(const std::vector<WinScreenButtonType>& types) {
    // Hiding them first makes the result depend on `types` alone and not on an earlier call; an
    // empty list leaves none shown.
    for (const auto& [type, button] : _buttons) button->SetActive(false);

    const auto& profile = core::ProjectContext::Require<game_data::GameProfileManager>();
    Label* const subtext = _buttons[Next]->GetNode()->GetComponent<kit::QuilAnimatedButton>()->Subtitle();
    // Names the level to be played next: with 41 completed it says 42. It is set whether or not
    // Next is among `types`.
    localization::ShowLocalized(subtext, "game_screen_level_nr",
                                profile.GetLevelsCompleted(game_data::GameMode::Default) + 1);

    // `at` rather than `[]`, which would quietly insert an empty entry for an unknown type.
    for (const WinScreenButtonType type : types) _buttons.at(type)->SetActive(true);
}

void WinScreenLayoutElementButtonsArea::Subscribe(Callback<WinScreenButtonType> onClick) {
    for (const auto& [type, button] : _buttons) {
        button->ButtonComponent().Clicked.Subscribe(onClick.Lifetime(), [onClick, type] { onClick(type); });
    }
}

void WinScreenLayoutElementButtonsArea::Unsubscribe() {
    for (const auto& [type, button] : _buttons) button->UnsubscribeAll();
}

void WinScreenLayoutElementButtonsArea::ApplyPrimaryButtonsColor(const kit::QuilButtonColors& colors) {
    for (const WinScreenButtonType type : {Next, Continue}) {
        _buttons[type]->SetBackgroundColor(colors.background);
        _buttons[type]->SetShadowColor(colors.shadow);
        // The text is weighed against the new face, so it has to be worked out again whenever the
        // background changes.
        _buttons[type]->SetTextColor(ReadableTextColor(colors.background, colors.text));
    }
}

Color WinScreenLayoutElementButtonsArea::ReadableTextColor(Color face, Color text) {
    // White on a face of luminance 0.5 reaches 1.05 / 0.55 = 1.9 and gives way; on 0.1 it reaches
    // 7 and stays. Ink takes over the text's alpha, which plays no part in the contrast.
    return Contrast(face, text) >= kLargeTextContrast ? text : palette::kInk.WithAlpha(text.a);
}

}  // namespace veltrix::screens
