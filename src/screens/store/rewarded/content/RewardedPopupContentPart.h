#pragma once

#include "engine/ui/Ui.h"
#include "screens/store/rewarded/RewardedManager.h"

namespace veltrix::screens {

/// A piece of a composite content block, and the room that it wants when it comes first or last.
class RewardedPopupContentPart : public Component {
public:
    /// Keeps the item and the manager, then fills the part.
    virtual void Setup(const RewardedItem& item, RewardedManager& manager);
    /// May run again: it replaces what the part showed.
    virtual void ConfigureUi() = 0;
    virtual float GetHeight() const = 0;
    virtual float GetOffsetTop() const { return 0; }
    virtual float GetOffsetBottom() const { return 0; }
    /// The width follows the parent's anchors.
    void SetRtHeight(float height) { Rt()->SetSizeDelta({0, height}); }
    Node* Rt() const { return GetNode(); }

protected:
    /// For a part that is an empty column until `ConfigureUi` fills it.
    template <class Part>
    static ui::Element EmptyTemplate() {
        return ui::View<Part>([](Part&) { return ui::Column(); });
    }

    const RewardedItem& Item() const { return _item; }
    bool IsBottom() const { return _item.isBottomPopup; }
    /// In place of whatever an earlier `ConfigureUi` built.
    void Fill(const ui::Element& content);

    RewardedItem _item;
    Ref<RewardedManager> _rewardedManager;
};

/// The reward's picture, with the disc and the counter that its settings ask for.
class RewardedPopupContentPartSprite final : public RewardedPopupContentPart {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedPopupContentPartSprite>(); }

    void ConfigureUi() override;
    /// The icon's own height, or the disc's where a card shows one.
    float GetHeight() const override;
    float GetOffsetTop() const override;
    float GetOffsetBottom() const override;

private:
    bool HasCountedBackground() const;

    Ref<Node> _icon;
};

/// The reward's description.
class RewardedPopupContentPartText final : public RewardedPopupContentPart {
public:
    static ui::Element Template() { return EmptyTemplate<RewardedPopupContentPartText>(); }

    void ConfigureUi() override;
    float GetHeight() const override;
    float GetOffsetTop() const override;
    float GetOffsetBottom() const override;

private:
    Ref<Label> _text;
};

/// At the sprite's own size.
ui::Element RewardIcon(const RewardedItem& item);
/// A pill as wide as its text needs.
ui::Element RewardCounter(ui::Wording text);
ui::Element RewardDescription(ui::Wording text);

}  // namespace veltrix::screens
