#pragma once

#include "screens/store/items/StoreFrontSlots.h"
#include "ui/kit/buttons/QuilButton.h"

namespace veltrix::screens {

/// The view of one catalogue item. It buys nothing: a tap goes to whoever has subscribed.
class StoreFrontItem : public Component {
public:
    using ClickCallback = Callback<const StoreFrontItemSettings&>;

    /// May be called again and again. The settings must carry the store front.
    virtual void Init(const StoreFrontItemSettings& settings);
    const StoreFrontItemSettings& Settings() const { return _settings; }
    void Subscribe(ClickCallback onClick) { _clickItem = std::move(onClick); }
    void Unsubscribe() { _clickItem = {}; }
    void UpdatePrice();

    StoreFrontItemSlots slots;

protected:
    void Awake() override;
    virtual void OnClick() { _clickItem(_settings); }
    virtual void UpdateLayouts();
    /// Once a second.
    virtual void Refresh();

    static void SetActive(Node* node, bool isActive);

    StoreFrontItemSettings _settings;

private:
    void ShowImages();
    void ShowTexts();
    void ShowBadges();
    void ShowCurrencies();
    void ShowAdFreeDuration();
    void ShowCountdown();
    void OnAdsStateChanged(bool isAdsEnabled);
    Routine RefreshEverySecond();

    ClickCallback _clickItem;
    RoutineHandle _refresh;
    bool _hasInternet = true;
};

}  // namespace veltrix::screens
