#pragma once

#include <optional>
#include <string>

#include "engine/ui/Ui.h"
#include "screens/game/appear/IGameWindowContentShow.h"
#include "screens/game/stats/DifficultyChip.h"
#include "screens/menu/layout/MaxWidthLayoutSync.h"

namespace veltrix::screens {

/// The level's difficulty under its title, in a block as wide as the wider of the two that keeps to the right edge.
class GameWindowDifficultyContentView final : public Component, public IGameWindowContentShow {
public:
    static ui::Element Template() {
        return ui::View<GameWindowDifficultyContentView>(&GameWindowDifficultyContentView::Compose);
    }

    void SetDifficultyKey(const std::string& key);

    void Prepare() override;
    Tween AnimateAppear() override;

private:
    ui::Element Compose();
    void OnEnable() override;
    void OnDisable() override;
    /// The block takes its width a frame later, once the texts have been laid out.
    void ScheduleWidthUpdate();
    Node* AppearTarget() const { return _animationRoot ? _animationRoot.Get() : GetNode(); }

    Ref<DifficultyChip> _difficultyLabel;
    Ref<Node> _titleRoot;
    Ref<Node> _difficultyTextRoot;
    Ref<Node> _animationRoot;
    std::optional<MaxWidthLayoutSync> _widthSync;
};

}  // namespace veltrix::screens
