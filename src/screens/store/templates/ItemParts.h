#pragma once

#include "screens/store/items/StoreFrontSlots.h"
#include "ui/kit/Kit.h"

/// What several of the store's templates are made of. Each binds itself to the slots.
namespace veltrix::screens::store_templates {

/// For panels on a coloured card or page.
inline constexpr Color kGlass = Color::White().WithAlpha(0.18f);

/// Set on one line, in bold.
ui::Element Bold(const ui::Wording& text, float size, Color color);
ui::Element ItemIcon(StoreFrontItemSlots& slots);
/// Shows the price, or a loader in `ink` while there is none.
ui::Element PriceButton(StoreFrontItemSlots& slots, const kit::ButtonLook& look, kit::ButtonLayoutType size, Color ink);
ui::Element BadgeChip(StoreFrontItemSlots& slots, BadgeType type);
/// The amount of one currency, in the look's first label.
ui::Element Amount(StoreFrontItemSlots& slots, game_data::StoreFrontCurrencies currency, const ui::Element& look,
                   std::string formatKey = {});
/// A clock and the time that is left.
ui::Element Countdown(StoreFrontItemSlots& slots, float size, Color color);
/// "No ads", and for how long.
ui::Element AdFreeLine(StoreFrontItemSlots& slots, float size);

}  // namespace veltrix::screens::store_templates
