#include "liveops/map/common/MapCommonUi.h"

#include <utility>

#include "engine/ui/graphics/Label.h"
#include "liveops/events_ui/common/CommonEventsLocalizedRichText.h"
#include "localization/components/LocalizedRichFont.h"
#include "ui/framework/windows/layout/SafeAreaContent.h"
#include "ui/widgets/framework/Constants.h"

namespace veltrix::map {

engine::Curve MapAnimationUtils::CreateCurve(float x1, float y1, float x2, float y2) {
    // Both ends at their corners is a straight line, which two flat keys would bend.
    if (x1 == 0 && y1 == 0 && x2 == 1 && y2 == 1) return engine::Curve::Linear({{0, 0}, {1, 1}});
    // Otherwise the widgets' ease: a handle on its corner is flat, one with no reach in time gets the least.
    return widgets::Constants::CreateCurve(x1, y1, x2, y2);
}

// Top cover

void MapEventScreenTopCover::Bind(Node* coverRt, ui::SafeAreaContent* safeArea, float constSize) {
    _coverRt = coverRt;
    _safeArea = safeArea;
    _constSize = constSize;
}

void MapEventScreenTopCover::ConfigureCoverSize() {
    // Shown before its bar is bound, or after the bar went with its screen.
    if (!_coverRt) return;
    const float inset = _safeArea ? _safeArea->TopSafeAreaSize() : 0;
    _coverRt->SetHeight(_constSize + inset);
}

// Banner in a host

void BindMapBannerLook(events_ui::CommonEventsThemedColorList* colors, events_ui::CommonEventsThemedSpriteList* sprites,
                       events_ui::CommonEventsThemedStateList* states,
                       const std::vector<Ref<localization::LocalizedRichFont>>& fonts,
                       const std::vector<Ref<events_ui::CommonEventsLocalizedRichText>>& texts, uint32_t typeId,
                       uint32_t eventId) {
    if (colors) colors->Initialize(typeId, eventId);
    if (sprites) sprites->Initialize(typeId, eventId);
    if (states) states->Initialize(typeId, eventId);
    // The fonts first, so that the texts are measured in the language's own font.
    for (const Ref<localization::LocalizedRichFont>& font : fonts) {
        if (font) font->Start();
    }
    for (const Ref<events_ui::CommonEventsLocalizedRichText>& text : texts) {
        if (!text) continue;
        if (auto* label = text->GetNode()->GetComponent<engine::Label>()) label->SetWrap(true);
        text->Initialize(typeId, eventId);
    }
}

void MapEventBannerBase::FindParts() {
    if (std::exchange(_isPartsFound, true)) return;
    Node& root = *GetNode();
    _themedColors = root.GetComponent<events_ui::CommonEventsThemedColorList>();
    _themedSprites = root.GetComponent<events_ui::CommonEventsThemedSpriteList>();
    _themedStates = root.GetComponent<events_ui::CommonEventsThemedStateList>();
    for (auto* font : root.GetComponentsInChildren<localization::LocalizedRichFont>(true))
        _localizedFonts.emplace_back(font);
    for (auto* text : root.GetComponentsInChildren<events_ui::CommonEventsLocalizedRichText>(true)) {
        _localizedTexts.emplace_back(text);
    }
}

void MapEventBannerBase::Configure(events_ui::IEventBannerHolder& holder, uint32_t eventId, uint32_t typeId) {
    Node* rt = GetNode();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({0, 0});
    EventBannerBase::Configure(holder, eventId);
    FindParts();
    BindMapBannerLook(_themedColors, _themedSprites, _themedStates, _localizedFonts, _localizedTexts, typeId, eventId);
}

// Multi-graphic button

MapMultiGraphicButton::Graphics MapMultiGraphicButton::FillResulting(const Graphics& existing, const Graphics& toAdd) {
    if (existing.empty()) return toAdd;
    if (toAdd.empty()) return existing;
    Graphics joined = existing;
    joined.insert(joined.end(), toAdd.begin(), toAdd.end());
    return joined;
}

}  // namespace veltrix::map
