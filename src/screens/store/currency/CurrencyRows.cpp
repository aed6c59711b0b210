/*
 * Packs store currencies into rows by two rules: a currency row counts its items up to a fixed
 * limit, while a counter row measures widths. A successful add moves the element under the row's
 * node and records it. A refused one changes nothing, so the caller can still place the element
 * elsewhere. Clearing either row resets only this record; the nodes keep their parent.
 */
#include "screens/store/currency/CurrencyRows.h"

#include "ui/widgets/CoinWallet.h"

namespace veltrix::screens {

namespace {

constexpr float kCounterSpacing = 16;

}  // namespace

ui::Element CurrencyRow::Template() {
    return ui::View<CurrencyRow>([](CurrencyRow& row) {
        return ui::Row({.spacing = kSpacing}).Height(CurrencyItem::kHeight).Hidden().Into(row._layoutGroup);
    });
}

bool CurrencyRow::TryAddCurrencyItem(CurrencyItem& item) {
    if (_itemsCount >= kMaxItemsInRow) return false;
    item.GetNode()->SetParent(GetNode());
    ++_itemsCount;
    return true;
}

float CurrencyRow::SwollenWidth() const {
    if (_itemsCount == 0) return 0;
    // Neighbours' left edges lie kWidth + kSpacing apart, so three items take two such steps plus
    // one swollen width, which covers the overhang at both outer ends.
    return static_cast<float>(_itemsCount - 1) * (CurrencyItem::kWidth + kSpacing) + CurrencyItem::kSwollenWidth;
}

ui::Element CounterRow::Template() {
    return ui::View<CounterRow>(
        [](CounterRow&) { return ui::Row({.spacing = kCounterSpacing}).Height(widgets::kCoinWalletHeight); });
}

bool CounterRow::TryAddCounter(CurrencyAnimatedCounter& counter) {
    float free = GetNode()->Width();
    for (const auto& placed : _counters) free -= placed->Width();
    if (!_counters.empty()) free -= kCounterSpacing * (_counters.size() - 1);
    if (free < counter.Width()) return false;
    AddCounter(counter);
    return true;
}

void CounterRow::AddCounter(CurrencyAnimatedCounter& counter) {
    counter.GetNode()->SetParent(GetNode());
    _counters.emplace_back(&counter);
}

}  // namespace veltrix::screens
