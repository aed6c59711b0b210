#pragma once

#include "engine/ui/Ui.h"

namespace veltrix::kit {

/// On tablets, draws the game's stats bar together around its middle, with spacers that keep the middle centred.
class GameStatsBarTabletLayout : public Component {
public:
    static constexpr float kDefaultSpaceSize = 32;

    /// Filled in by the template.
    struct Parts {
        Ref<LayoutGroup> layoutGroup;
        Ref<Image> shadowImage;
        Ref<Node> leftSideRect;
        Ref<Node> rightSideRect;
        Ref<LayoutElement> leftSpaceElement;
        Ref<LayoutElement> rightSpaceElement;
    } parts;

protected:
    void Start() override;
    virtual Routine UseTabletLogics();

private:
    void Recalculate();
};

/// Also has a backing that only tablets show.
class GameStatsBarTabletLayoutColored : public GameStatsBarTabletLayout {
public:
    Ref<Node> background;

protected:
    void Start() override;
    Routine UseTabletLogics() override;
};

}  // namespace veltrix::kit
