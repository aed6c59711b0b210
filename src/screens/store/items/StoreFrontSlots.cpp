/*
 * Fills the labels of a store item: its texts, its badges and its currency amounts. Each takes a
 * format from the translations by key, puts the value in place of "{0}" and hands the result to
 * ShowText. They part ways when a key has no translation: a text slot, and so a currency amount,
 * uses the key itself as the format, while a badge falls back to the bare value.
 */
#include "screens/store/items/StoreFrontSlots.h"

#include "core/container/ProjectContext.h"
#include "engine/base/Strings.h"
#include "localization/Localized.h"
#include "localization/controller/LocalizationControllerBase.h"

namespace veltrix::screens {

namespace {

// Gives nothing for an empty key, a missing controller, an empty translation or one that only
// repeats its key, so that callers have a single case to fall back from.
std::optional<std::string> FindFormat(const std::string& key) {
    const auto* strings = core::ProjectContext::GetInstance<localization::LocalizationControllerBase>();
    const std::optional<std::string> format = strings && !key.empty() ? strings->TryGetValue(key) : std::nullopt;
    return format && !format->empty() && *format != key ? format : std::nullopt;
}

// The server chooses the keys, so a format may want arguments that are not there. Replacing cannot fail.
std::string Fill(const std::string& format, const std::string& value) {
    return ReplaceAll(format, "{0}", value);
}

}  // namespace

void StoreFrontTextSlot::Write(const std::string& text) const {
    if (text.empty()) return;
    // With "500" as the text, an untranslated key "x{0}" shows "x500", and no key shows "500".
    localization::ShowText(
        element, localizationKey.empty() ? text : Fill(FindFormat(localizationKey).value_or(localizationKey), text));
}

ui::Element StoreFrontBadgeController::Template(ui::Element look, std::string searchText, std::string replacementText) {
    return ui::View<StoreFrontBadgeController>([=](StoreFrontBadgeController& badge) {
        badge._searchText = searchText;
        badge._replacementText = replacementText;
        return ui::Element(look).Into(badge._text);
    });
}

void StoreFrontBadgeController::SetData(const std::string& localizationKey, int32_t value) {
    std::string format = FindFormat(localizationKey).value_or("");
    // Comes before the value is filled in, so that the search text is replaced in the format only,
    // not in the value's digits.
    if (!_searchText.empty()) format = ReplaceAll(format, _searchText, _replacementText);
    localization::ShowText(_text, Fill(format.empty() ? "{0}" : format, std::to_string(value)));
}

ui::Element StoreFrontItemCurrency::Template(game_data::StoreFrontCurrencies type, ui::Element look,
                                             std::string formatKey) {
    return ui::View<StoreFrontItemCurrency>([=](StoreFrontItemCurrency& block) {
        block._type = type;
        block._amount = {TextLabelType::Value, formatKey};
        return ui::Element(look).Into(block._amount.element);
    });
}

void StoreFrontItemCurrency::Init(const StoreFrontItemCurrencySettings& settings) {
    // An item without a text of this type hides the label; a later call that has one shows it
    // again.
    const auto text = settings.textElements.find(_amount.type);
    _amount.element->GetNode()->SetActive(text != settings.textElements.end());
    if (text != settings.textElements.end()) _amount.Write(text->second);
}

}  // namespace veltrix::screens
