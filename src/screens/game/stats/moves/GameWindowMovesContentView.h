#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Ui.h"
#include "screens/game/appear/IGameWindowContentShow.h"
#include "screens/game/content/AbstractWindowContent.h"

namespace veltrix::screens {

/// The moves left, in a block that keeps one width for the whole level.
class GameWindowMovesContentView final : public AbstractWindowContent, public IGameWindowContentShow {
public:
    static constexpr float kWidthPadding = 20;
    static constexpr float kDigitWidth = 10;

    static ui::Element Template() { return ui::View<GameWindowMovesContentView>(&GameWindowMovesContentView::Compose); }

    /// The count that it stands for, which its label may still be catching up with.
    int Count() const { return _count; }
    /// Makes room for the digits of the larger of the two.
    void InitCount(int widthReferenceCount, int count);
    void SetCount(int count);
    void AnimateCountChange(int to);
    void AnimateMovesAdded(int from, int to);
    /// Switches to the warning colours, or back.
    void SetLastMovesState(bool isLastMoves);

    void Prepare() override;
    Tween AnimateAppear() override;

private:
    struct LastMovesHighlightTarget {
        Ref<Graphic> target;
        Color lastMovesColor;
        /// Captured on first use.
        std::optional<Color> normalColor;
    };

    ui::Element Compose();
    void Write(int count);

    Ref<Label> _label;
    Ref<Node> _counterRoot;
    std::vector<LastMovesHighlightTarget> _lastMovesTargets;
    Sequence _sequence;
    int _count = 0;
};

}  // namespace veltrix::screens
