/*
 * Declares the decline button, whose subclasses can change the caption, the tap and what follows
 * `Show`.
 */
#pragma once

#include "screens/store/rewarded/RewardedManager.h"
#include "ui/kit/buttons/QuilAnimatedButton.h"

namespace veltrix::screens {

/// Declines the popup: a text button on the card, and a cross on the bottom sheet.
class RewardedCancelButton : public Component {
public:
    static ui::Element Template();
    static ui::Element CrossTemplate();

    void Show(bool isNoAd, const RewardedItem& item, RewardedManager& manager, bool isCross);

protected:
    // Runs last in `Show`, when the fields and the caption are already set.
    virtual void OnShow() {}

public:
    virtual void Subscribe(Action onClick, Action onCrossClick);
    virtual void Unsubscribe();
    // Needs a built button, as `_button` is filled by the template.
    virtual void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

protected:
    virtual void ConfigureText();
    virtual void OnClick();

    Ref<kit::QuilAnimatedButton> _button;
    Ref<RewardedManager> _rewardedManager;
    bool _isNoAd = false;
    RewardedItem _rewardedItem;

private:
    Action _clickCallback;
    Action _clickCrossCallback;
    // Set by `Show`; a true value skips the caption and adds the cross callback to a tap.
    bool _isCross = false;
};

}  // namespace veltrix::screens
