#pragma once

#include <deque>

#include "engine/ui/Ui.h"
#include "screens/store/StoreFrontItemSettings.h"

namespace veltrix::screens {

/// A catalogue's badge types, spelt as it spells them.
enum class BadgeType : int32_t { most_popular, best_value, more, off };

/// A label for one of an item's texts.
struct StoreFrontTextSlot {
    TextLabelType type{};
    /// A format to put the text into; optional.
    std::string localizationKey;
    Ref<Label> element;

    /// An empty text changes nothing.
    void Write(const std::string& text) const;
};

/// A label such as "-60%".
class StoreFrontBadgeController final : public Component {
public:
    /// The look's first label shows the text, after `searchText`, if any, has been replaced in its format.
    static ui::Element Template(ui::Element look, std::string searchText = {}, std::string replacementText = {});

    /// The bare value when the key has no translation.
    void SetData(const std::string& localizationKey, int32_t value);

private:
    Ref<Label> _text;
    std::string _searchText;
    std::string _replacementText;
};

/// The block that shows how much of one currency an item holds.
class StoreFrontItemCurrency final : public Component {
public:
    /// The look's first label shows the amount, in the format of that key if one is given.
    static ui::Element Template(game_data::StoreFrontCurrencies type, ui::Element look, std::string formatKey = {});

    game_data::StoreFrontCurrencies Type() const { return _type; }
    void Init(const StoreFrontItemCurrencySettings& settings);

private:
    game_data::StoreFrontCurrencies _type{};
    StoreFrontTextSlot _amount;
};

/// The parts of an item's view, as its template binds them. Any may be left out.
struct StoreFrontItemSlots {
    std::map<StoreFrontImageType, Ref<Image>> images;
    std::map<BadgeType, Ref<StoreFrontBadgeController>> badges;
    std::deque<StoreFrontTextSlot> texts;
    std::vector<Ref<StoreFrontItemCurrency>> currencies;
    Ref<Button> button;
    Ref<Label> price;
    /// Stands in while there is no price.
    Ref<Node> priceLoader;
    Ref<Label> timer;
    /// What goes with the timer; hidden for an item without an end.
    Ref<Node> timerContainer;
    /// One of the two is shown, by whether the item gives the player ad-free time.
    Ref<Node> regularLayout;
    Ref<Node> noAdsLayout;
    std::vector<Ref<Label>> removeAdsDurations;

    /// A new text slot, for `Into`.
    Ref<Label>& Text(TextLabelType type, std::string formatKey = {}) {
        return texts.emplace_back(type, std::move(formatKey)).element;
    }
};

}  // namespace veltrix::screens
