#include "screens/game/popups/failure/FailurePopupTexts.h"

#include "core/container/ProjectContext.h"
#include "game_data/saves/GameSaveDataManager.h"
#include "game_services/Constants.h"
#include "game_services/modes/MovesSecondChance.h"
#include "localization/Localized.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"
#include "ui/kit/utils/RoutineUtils.h"

namespace veltrix::screens {
namespace {

constexpr float kNoOverride = -1;

}  // namespace

void SecondChancePopupButtonText::Apply() {
    const auto* button = GetNode()->GetComponent<kit::QuilAnimatedButton>();
    if (Label* price = button->Price()) {
        price->SetFontSize(kFontSize);
        price->GetNode()->GetOrAddComponent<LayoutElement>()->SetMinWidth(price->PreferredWidth());
    }
    button->Text()->SetFontSize(kFontSize);
    button->Text()->SetShrinkLimit(kMinFontSize / kFontSize);
    Layout::MarkDirty(GetNode());
}

void SafetyNetOfferMovesLabel::Refresh() {
    const auto* save = core::ProjectContext::GetInstance<game_data::GameSaveDataManager>();
    auto* label = GetNode()->GetComponent<Label>();
    label->SetShrinkLimit(kMinFontSize / kFontSize);
    label->SetFontSize(kFontSize);
    localization::ShowLocalized(label, game_services::constants::localization_keys::kSafetyNetOfferMovesKey,
                                game_services::MovesSecondChance::GetSafetyNetOfferMoves(save));
    GetNode()->GetOrAddComponent<LayoutElement>()->SetPreferredHeight(kNoOverride);
    kit::RoutineUtils::DoAfterFrame(this, {this, &SafetyNetOfferMovesLabel::FitLines});
}

void SafetyNetOfferMovesLabel::FitLines() {
    auto* label = GetNode()->GetComponent<Label>();
    if (label->LineCount() <= kMaxLines) return;
    const float lineHeight = label->PreferredHeight() / label->LineCount();
    GetNode()->GetComponent<LayoutElement>()->SetPreferredHeight(kMaxLines * lineHeight);
}

}  // namespace veltrix::screens
