/*
 * Declares the row of hearts and a two-tone variant of it. The base class owns the slots and all
 * the animation, and the variant changes just the drawing of a heart, through the virtual Heart
 * that Compose calls for each slot.
 */
#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "screens/game/stats/lives/GameStatsBarLivesView.h"

namespace veltrix::screens {

/// The lives as a row of hearts.
class GameWindowLivesContentView : public GameStatsBarLivesView {
public:
    static ui::Element Template() { return ui::View<GameWindowLivesContentView>(&GameWindowLivesContentView::Compose); }

    void Prepare() override;
    Tween GetAppearTween() override;
    void SetLivesCount(int count) override;
    void AnimateAddingHeart() override;
    void AnimateLosingHeart() override;

protected:
    ui::Element Compose();
    virtual ui::Element Heart(bool isFull) const;

private:
    // Taken from the hearts that were built, so it is 0 until Compose has filled the lists.
    int SlotCount() const { return static_cast<int>(_active.size()); }
    Tween AnimateHeartAppear(int slot);

    /// Each slot, its full heart and its empty one.
    std::vector<Ref<Node>> _slots;
    std::vector<Ref<Node>> _active;
    std::vector<Ref<Node>> _inactive;
};

/// Hearts in two tones.
class GameWindowColoredLivesContentView final : public GameWindowLivesContentView {
public:
    // Needs a Template of its own so that the view created is the derived type; the inherited
    // Compose then reaches the Heart below.
    static ui::Element Template() {
        return ui::View<GameWindowColoredLivesContentView>(&GameWindowColoredLivesContentView::Compose);
    }

private:
    ui::Element Heart(bool isFull) const override;
};

}  // namespace veltrix::screens
