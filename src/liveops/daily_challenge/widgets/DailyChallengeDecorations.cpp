/*
 * Runs two tweened motions, colours two effects from pairs of theme colours, and converts
 * rectangles to viewport fractions and back. Each motion component keeps its tween in a field and
 * links it to its node. The themed classes find their effect first, then write the two colours
 * together or leave the effect as it was. For a flying object, a caller takes corners from one of
 * the corner getters and hands them to `SetRectByCorners` with the size of the target canvas.
 */
#include "liveops/daily_challenge/widgets/DailyChallengeDecorations.h"

#include <cmath>

#include "engine/scene/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/ScreenSpace.h"
#include "liveops/daily_challenge/calendar/DailyChallengeCalendarComponents.h"
#include "liveops/daily_challenge/calendar/DailyThemeColorKey.h"
#include "themes/ThemeManager.h"
#include "ui/widgets/framework/UiUtils.h"

namespace veltrix::daily_challenge {

namespace {

/// Both keys name a colour of the theme, or nothing is coloured.
bool TryColors(const std::string& first, const std::string& second, Color& color1, Color& color2) {
    // Both lookups finish before either output is written, so a false result leaves the caller's
    // colours untouched.
    const auto one = themes::ThemeManager::GetColorStatic(first, true);
    const auto two = themes::ThemeManager::GetColorStatic(second, true);
    if (!one || !two) return false;
    color1 = *one;
    color2 = *two;
    return true;
}

}  // namespace

void DailyChallengeMovingObject::Start() {
    Node* node = GetNode();
    // The resting height is read before the shift, because the tween has to end there. With a rest
    // of 100 and an `_offset` of 300, the node waits at 400 through `_delay` and then moves to
    // 100.
    const float rest = node->AnchoredPosition().y;
    node->SetAnchoredPosition(node->AnchoredPosition() + Vec2(0, _offset));
    _sequence = Sequence::Create(this)
                    .Append(tween::AnchorPosY(node, rest, _time).SetDelay(_delay).SetEase(_curve))
                    .SetId(this)
                    .SetEase(Easing(Ease::Linear))
                    .SetRealTime()
                    .SetLink(node);
}

void DailyChallengeRotatingScript::OnEnable() {
    // A paused turn still counts as active and is resumed. Building another here would put a
    // second endless rotation on the same node.
    if (_sequence.IsActive()) {
        _sequence.Play();
        return;
    }
    Node* node = GetNode();
    // Relative and incremental, so each second adds its turn to wherever the last one ended.
    _sequence = tween::Rotate(node, _degreePerSecond, 1)
                    .SetRelative()
                    .SetEase(Easing(Ease::Linear))
                    .SetLoops(-1, LoopType::Incremental)
                    .SetId(this)
                    .SetLink(node);
}

void DailyChallengeRotatingScript::OnDisable() {
    _sequence.Pause();
}

std::vector<std::string> DailyThemedGradient::GetOptions() {
    std::vector<std::string> names;
    for (const themes::CommonThemeColor key : EnumValues<themes::CommonThemeColor>()) names.push_back(EnumName(key));
    for (const DailyThemeColorKey key : EnumValues<DailyThemeColorKey>()) names.push_back(EnumName(key));
    return names;
}

void DailyThemedGradient::Init() {
    if (_isInited) return;
    // Set before `Apply`, which calls `Init` again; the flag ends that recursion and keeps the
    // theme subscription single.
    _isInited = true;
    SelectItem();
    themes::ThemeManager::OnThemeChanged().Subscribe(this, &DailyThemedGradient::Apply);
    Apply();
}

void DailyThemedGradient::SelectItem() {
    // A gradient assigned beforehand wins; otherwise the node itself is searched before its
    // children.
    if (_uiGradient) return;
    _uiGradient = GetNode()->GetComponent<ui::UIGradient>();
    if (!_uiGradient) _uiGradient = GetNode()->GetComponentInChildren<ui::UIGradient>(true);
}

void DailyThemedGradient::Apply() {
    Init();
    if (!_uiGradient) return;
    Color color1, color2;
    if (!TryColors(_key1, _key2, color1, color2)) return;
    _uiGradient->color1 = color1;
    _uiGradient->color2 = color2;
    _uiGradient->ManualUpdate();
}

void DailyThemedGradient::OnDestroy() {
    themes::ThemeManager::OnThemeChanged().UnsubscribeAll(this);
}

void DailyThemedMeshEffectColor::OnInitialize() {
    SelectItem();
}

void DailyThemedMeshEffectColor::SelectItem() {
    if (!MeshEffect) MeshEffect = GetNode()->GetComponent<DailyChallengeCircleMeshEffect>();
}

void DailyThemedMeshEffectColor::OnApply() {
    if (!MeshEffect) return;
    Color top, bottom;
    if (!TryColors(ColorKeyTop, ColorKeyBottom, top, bottom)) return;
    MeshEffect->TopColor = top;
    MeshEffect->BottomColor = bottom;
    // The colours are fields of the effect, so its vertices have to be rebuilt before a change
    // shows.
    MeshEffect->SetVerticesDirty();
}

std::array<Vec2, 2> DailyChallengeUiUtils::GetRectCorners(const Node& rect, const Camera* camera, bool isArabic) {
    if (!camera) {
        // Without a camera both corners are the origin, and Arabic mirrors that too.
        const float x = isArabic ? 1.0f : 0.0f;
        return {Vec2(x, 0), Vec2(x, 0)};
    }
    return widgets::UiUtils::GetRectCorners(rect, camera, isArabic);
}

std::array<Vec2, 2> DailyChallengeUiUtils::GetScreenCorners(const Node& rect) {
    const Vec2 size = Screen::Size();
    // Guards the divisions below against a zero screen size.
    if (size.x <= 0 || size.y <= 0) return {Vec2(0, 0), Vec2(0, 0)};
    const Rect screen = ScreenRectOf(rect);
    // On a 1000 by 2000 screen, a 300 by 400 rectangle at (100, 200) gives (0.1, 0.1) and (0.4,
    // 0.3).
    return {Vec2(screen.x, screen.y) / size, Vec2(screen.x + screen.width, screen.y + screen.height) / size};
}

void DailyChallengeUiUtils::SetRectByCorners(Vec2 corner0, Vec2 corner1, Vec2& position, Vec2& size, Vec2 canvasSize) {
    // The midpoint of the corners, measured from the canvas's centre. Corners (0.1, 0.1) and (0.4,
    // 0.3) on a 1000 by 2000 canvas give position (-250, -600) and size (300, 400). Mirrored
    // corners run right to left, hence the absolute value for the size.
    position = canvasSize * (corner0 + corner1) / 2.0f - canvasSize / 2.0f;
    size = glm::abs(canvasSize * (corner1 - corner0));
}

}  // namespace veltrix::daily_challenge
