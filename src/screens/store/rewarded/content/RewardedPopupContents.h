#pragma once

#include "screens/store/rewarded/content/RewardedPopupContentBase.h"

namespace veltrix::screens {

/// A crossed-out video. The sheet, which seldom has a title, also says it in words.
class RewardedPopupContentNoAds final : public RewardedPopupContentBase {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedPopupContentNoAds>(); }

    /// The sheet's look, chosen before `Setup`.
    void SetIsBottom(bool isBottom) { _isBottomPopup = isBottom; }

private:
    void ConfigureUi() override;

    bool _isBottomPopup = false;
};

/// The reward's picture alone.
class RewardedPopupContentSprite : public RewardedPopupContentBase {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedPopupContentSprite>(); }

protected:
    void ConfigureUi() override;
    virtual ui::Element ComposeIcon() const;
};

/// The reward's picture with its count.
class RewardedPopupContentSpriteCounted final : public RewardedPopupContentSprite {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedPopupContentSpriteCounted>(); }

private:
    ui::Element ComposeIcon() const override;
};

/// The reward's description alone.
class RewardedPopupContentText final : public RewardedPopupContentBase {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedPopupContentText>(); }

private:
    void ConfigureUi() override;
};

}  // namespace veltrix::screens
