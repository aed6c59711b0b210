/*
 * Sizes and colours parts of the tournament screens to suit the device, the canvas and the theme.
 * The two narrowing components look up the root canvas's width, ask FitTo for a size and leave the
 * node alone when it gives none. The particles holder takes one of three placements, again on each
 * change of orientation. The gradient effect rebuilds its colour stops when the theme changes, and
 * the card layout turns measured text into a width and a filler height.
 */
#include "liveops/tournaments/leaderboards/TournamentsLayoutComponents.h"

#include <algorithm>
#include <cmath>

#include "core/screen/ScreenUtils.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/layout/LayoutElement.h"
#include "liveops/tournaments/TournamentsController.h"
#include "liveops/tournaments/leaderboards/TournamentsThemedHelpers.h"
#include "liveops/tournaments/ui/TournamentsUiController.h"
#include "themes/ThemeManager.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/popups/PopupFrame.h"

namespace veltrix::tournaments {

namespace {

/// The root canvas's width, or none off any canvas.
std::optional<float> RootWidth(const Node& node) {
    // The search starts at the node itself and climbs. A canvas without a root does not end it;
    // the parents are tried next.
    for (const Node* at = &node; at; at = at->Parent()) {
        if (const Canvas* canvas = at->GetComponent<Canvas>()) {
            if (const Canvas* root = canvas->RootCanvas()) return root->GetNode()->SizeDelta().x;
        }
    }
    return std::nullopt;
}

// The two offsets are the left and right margins, despite their names: a root of 320 with 20 and
// 20 gives a width of 280. A proportional node becomes a square of that width.
std::optional<Vec2> Narrowed(float rootWidth, Vec2 size, int offsetX, int offsetY, bool proportional) {
    const float width = rootWidth - static_cast<float>(offsetX + offsetY);
    return Vec2(width, proportional ? width : size.y);
}

void Resize(Node& node, const std::optional<Vec2>& size) {
    if (size) node.SetSize(*size);
}

}  // namespace

// The margins do not count in the test. With a size of 343, a root of 360 changes nothing, while a
// root of 320 gives 280.
std::optional<Vec2> LeadebroardsDeviceSpecificComponent::FitTo(float rootWidth, Vec2 size) const {
    if (core::ScreenUtils::IsTablet() || rootWidth >= size.x) return std::nullopt;
    return Narrowed(rootWidth, size, _offsetX, _offsetY, _isProportional);
}

// The device's rectangle goes first, so narrowing starts from its full size and not from a width
// narrowed earlier.
void LeadebroardsDeviceSpecificComponent::ApplyAndFix() {
    if (_rect) _rect->Apply(*GetNode());
    FixSelf();
}

void LeadebroardsDeviceSpecificComponent::FixSelf() {
    if (const std::optional<float> root = RootWidth(*GetNode())) Resize(*GetNode(), FitTo(*root, GetNode()->Size()));
}

std::optional<Vec2> ScalerPaginationElement::FitTo(float rootWidth, Vec2 size) const {
    // Here the margins do count: with the defaults the limit is 328 + 20 + 20 = 368, so a root of
    // 360 narrows the node to 320.
    if (core::ScreenUtils::IsTablet() || rootWidth >= _preferredWidth + static_cast<float>(_offsetX + _offsetY)) {
        return std::nullopt;
    }
    return Narrowed(rootWidth, size, _offsetX, _offsetY, _isProportional);
}

void ScalerPaginationElement::Awake() {
    if (const std::optional<float> root = RootWidth(*GetNode())) Resize(*GetNode(), FitTo(*root, GetNode()->Size()));
}

// Orientation matters on tablets alone; a phone has one placement for both.
const TournamentsParticlesLayoutComponent::Placement& TournamentsParticlesLayoutComponent::Current() const {
    if (!core::ScreenUtils::IsTablet()) return phone;
    return core::ScreenUtils::IsLandscape() ? tabletLandscape : tablet;
}

void TournamentsParticlesLayoutComponent::Awake() {
    const TournamentsController* controller = TournamentsController::Instance();
    TournamentsUiController* ui = controller ? controller->UiController() : nullptr;
    // The manager is kept so that OnDestroy unsubscribes from the same one, without going through
    // the controller again.
    _manager = ui ? ui->WindowsManager() : nullptr;
    if (_manager)
        _manager->OrientationChanged().Subscribe(this, &TournamentsParticlesLayoutComponent::OnOrientationChanged);
    ApplyScale();
}

void TournamentsParticlesLayoutComponent::ApplyScale() {
    const Placement& placement = Current();
    GetNode()->SetAnchoredPosition(placement.position);
    GetNode()->SetLocalScale(placement.scale);
}

void TournamentsParticlesLayoutComponent::OnDestroy() {
    if (_manager) _manager->OrientationChanged().UnsubscribeAll(this);
}

void TournamentsQuilThemedRadialGradientMeshEffect::Awake() {
    QuilBaseRadialGradientMeshEffect::Awake();
    // With manual initialisation nothing is subscribed here, so the owner has to call UpdateData
    // itself when the theme changes.
    if (_manualInitialize) return;
    if (!_isSubscribed) {
        _isSubscribed = true;
        themes::ThemeManager::OnThemeChanged().Subscribe(this,
                                                         &TournamentsQuilThemedRadialGradientMeshEffect::UpdateData);
    }
    UpdateData();
}

void TournamentsQuilThemedRadialGradientMeshEffect::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    UpdateGradientPointsList();
}

void TournamentsQuilThemedRadialGradientMeshEffect::UpdateData() {
    Initialize();
    const int theme = themes::ThemeManager::ThemeStatic();
    // Initialize builds the stops but leaves _theme at its starting -1, so the first call normally
    // goes on and marks the vertices dirty.
    if (_theme == theme) return;
    UpdateGradientPointsList();
    SetVerticesDirty();
    _theme = theme;
}

const ui::GradientPoints& TournamentsQuilThemedRadialGradientMeshEffect::GetGradientData() {
    // Covers a mesh that asks for its stops before Awake or the owner has built them.
    if (_points.empty()) Initialize();
    return _points;
}

void TournamentsQuilThemedRadialGradientMeshEffect::UpdateGradientPointsList() {
    // An empty source keeps whatever stops there are.
    if (_scriptable.points.empty()) return;
    _points.clear();
    _points.reserve(_scriptable.points.size());
    for (const ui::QuilThemedGradientPoint& point : _scriptable.points) {
        _points.push_back({point.position, TournamentsColor(point.colorKey.text)});
    }
}

void TournamentsQuilThemedRadialGradientMeshEffect::OnDestroy() {
    if (_isSubscribed) themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
    QuilBaseRadialGradientMeshEffect::OnDestroy();
}

// ---- TournamentsPopupCardLayout ----------------------------------------------------------------------------------

float TournamentsPopupCardLayout::ContentWidth(float rootWidth) const {
    const float available = rootWidth - 2 * paddingLeftRight;
    // With the limits 327 and 288 and a padding of 16, a root of 360 gives 327, a root of 340
    // gives 308, and a root of 310 gives 288, which eats into the padding.
    return preferredWidth <= available ? preferredWidth : std::max(available, minWidth);
}

// With a base of 275, 28 for a title line and 13 for a description line, two title lines and three
// description lines give 275 + 28 + 26 = 329, of which the shift is 26.
std::pair<float, float> TournamentsPopupCardLayout::Heights(int titleLines, int descriptionLines) const {
    float height = baseHeight;
    if (titleLines > 1) height += titleLineHeight * static_cast<float>(titleLines - 1);
    const float shift = descriptionLines >= 2 ? descriptionLineHeight * static_cast<float>(descriptionLines - 1) : 0;
    return {height + shift, shift};
}

void TournamentsPopupCardLayout::Apply(Node& window, Node& slack, const Label& title, const Label& description,
                                       float held, float titleInset) const {
    Node* card = window.Find("Card");
    if (!card) return;
    const float width = ContentWidth(window.Width());
    if (auto* element = card->GetComponent<LayoutElement>()) element->SetPreferredWidth(width);
    const float textWidth = width - 2 * kit::kPopupSideInset;
    // The texts are measured at the width they will have in the card, since that decides where
    // they wrap.
    const float titleHeight = title.PreferredSize(textWidth - 2 * titleInset).y;
    const float descriptionHeight = description.PreferredSize(textWidth).y;
    const auto lines = [](const Label& label, float height) {
        // The height of one "A" stands for a line: a text 41 high with lines of 20 rounds to 2. A
        // line height of zero counts as one line, which avoids the division.
        const float line = label.PreferredSize("A").y;
        return line > 0 ? std::max(1, static_cast<int>(std::lround(height / line))) : 1;
    };
    const float ruled = Heights(lines(title, titleHeight), lines(description, descriptionHeight)).first;
    // For a ruled height of 275 with 208 held, a title of 28 and a description of 20, the slack is
    // 19. Texts that need more than the rule gives leave it at zero, and the card grows with its
    // content.
    const float room = std::max(0.f, ruled - held - titleHeight - descriptionHeight);
    auto* element = slack.GetOrAddComponent<LayoutElement>();
    element->SetMinHeight(room);
    element->SetPreferredHeight(room);
}

}  // namespace veltrix::tournaments
