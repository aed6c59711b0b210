#pragma once

#include "screens/store/currency/CurrencyAnimatedCounter.h"
#include "screens/store/currency/CurrencyItem.h"

namespace veltrix::screens {

/// Up to three granted currencies, side by side.
class CurrencyRow : public Component {
public:
    static constexpr int kMaxItemsInRow = 3;
    /// Wide enough that swollen neighbours do not touch.
    static constexpr float kSpacing = 24;
    static_assert(CurrencyItem::kWidth + kSpacing >= CurrencyItem::kSwollenWidth);

    /// Inactive.
    static ui::Element Template();

    bool TryAddCurrencyItem(CurrencyItem& item);
    float Height() const { return GetNode()->Height(); }
    /// The room its items need at their widest.
    float SwollenWidth() const;
    /// Off, the items can move freely.
    void SetLayoutGroupEnabled(bool enabled) { _layoutGroup->SetEnabled(enabled); }
    void Clear() { _itemsCount = 0; }
    int ItemsCount() const { return _itemsCount; }

private:
    Ref<LayoutGroup> _layoutGroup;
    int _itemsCount = 0;
};

/// As many booster counters as fit side by side.
class CounterRow : public Component {
public:
    static ui::Element Template();

    bool TryAddCounter(CurrencyAnimatedCounter& counter);
    /// Whether it fits or not.
    void AddCounter(CurrencyAnimatedCounter& counter);
    void Clear() { _counters.clear(); }

private:
    std::vector<Ref<CurrencyAnimatedCounter>> _counters;
};

}  // namespace veltrix::screens
