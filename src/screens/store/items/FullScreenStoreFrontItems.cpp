#include "screens/store/items/FullScreenStoreFrontItems.h"

#include <algorithm>

#include "core/screen/ScreenUtils.h"
#include "game_services/Constants.h"
#include "ui/framework/windows/WindowsManager.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {

using core::ScreenUtils;
using namespace game_services::constants::full_screen_offer;

namespace {

constexpr float kShortScreenAspect = 0.56f;

}  // namespace

float FittedStoreFrontItem::BottomSpacing(Vec2 screenSize) {
    if (screenSize.x / screenSize.y >= kShortScreenAspect) return kMinBottomSpacing;
    return std::clamp(screenSize.y / kReferencePhoneHeight * kMaxBottomSpacing, kMinBottomSpacing, kMaxBottomSpacing);
}

void FittedStoreFrontItem::FitToScreen() {
    // The windows manager's rect is the screen's: windows here have no canvas of their own. The glow is laid out
    // inside the scaled root, which scales it too.
    const auto* windows = GetNode()->GetComponentInParent<ui::WindowsManager>();
    if (!windows || !fitting.flexibleSpacing) return;
    const float spacing = BottomSpacing(windows->GetNode()->Size());
    fitting.flexibleSpacing->SetPreferredHeight(spacing);

    float spaceLeft = GetNode()->Height() - spacing;
    for (const Ref<Node>& element : fitting.fixedLayoutElements) spaceLeft -= Layout::PreferredHeight(*element);
    // A footer taller than the item would give a negative scale, which turns the content upside down.
    spaceLeft = std::max(spaceLeft, 0.0f);
    fitting.scaledRoot->SetHeight(spaceLeft);
    fitting.scaledRoot->SetLocalScale(spaceLeft / kReferenceContentHeight);
}

void FittedStoreFrontItem::OnRectSizeChanged() {
    if (_settings.storeFrontController) UpdateLayouts();
}

void FullScreenOfferStoreFrontItem::UpdateLayouts() {
    StoreFrontItem::UpdateLayouts();
    FitToScreen();
    // One long word is better set smaller than broken.
    if (ScreenUtils::IsTablet() || titles.empty() || titles.front()->Text().find(' ') != std::string::npos) return;
    for (const Ref<Label>& title : titles) title->SetWrap(false);
}

void FullScreeOfferRemoveAdsStoreFrontItem::UpdateLayouts() {
    StoreFrontItem::UpdateLayouts();
    if (!ScreenUtils::IsTablet()) FitToScreen();
    kit::RoutineUtils::DoAfterFrame(this, {this, &FullScreeOfferRemoveAdsStoreFrontItem::AlignCells});
}

void FullScreeOfferRemoveAdsStoreFrontItem::AlignCells() {
    if (cells.empty()) return;
    const FullScreenOfferRemoveAdsCellData& data = FullScreenOfferRemoveAdsConfig::ForDevice();
    float fontSize = data.maxFontSize;
    // Every layout update aligns again: from the start, or the cells would move right once more each time.
    for (const auto& cell : cells) {
        cell->RestoreStartPositions();
        cell->RestoreStartFontSizeAndEnableAutosize(data.minFontSize, data.maxFontSize);
        fontSize = std::min(fontSize, cell->FontSize());
    }
    float widest = 0;
    for (const auto& cell : cells) {
        cell->SetFontSizeAndDisableAutosize(fontSize);
        widest = std::max(widest, cell->TextRectTransformWidth());
    }
    if (ScreenUtils::IsTablet() || widest == data.maxTextWidth) return;
    const float shift = std::abs(data.cellWidth - (widest + cells.front()->IconWidth() + data.spacing)) / 2;
    for (const auto& cell : cells) cell->AddPosX(shift);
}

}  // namespace veltrix::screens
