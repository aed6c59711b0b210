#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "screens/win/mechanic/MechanicProgressWinScreenWidgetConfig.h"
#include "screens/win/widgets/ProgressWidget.h"

namespace veltrix::game_data {
class MechanicProgressDataProvider;
}

namespace veltrix::screens {

/// Shows how far it is to the next board mechanic. On arrival the padlock opens, the icon flies to the Next button,
/// and the card turns to the mechanic after it or folds away.
class MechanicProgressWidgetController final : public ProgressWidget {
public:
    static ui::Element Template();

    void Initialize(widgets::WidgetDataPtr data) override;
    void Show() override;
    void LaunchAnimation(Action onComplete) override;

private:
    ui::Element Compose();
    Sequence OpenPadlock();
    Sequence FlyIcon();
    Sequence SwitchToNext();
    Sequence SweepFlare();
    Sequence Collapse();
    void ShowNextMechanic();

    Ref<game_data::MechanicProgressDataProvider> _dataProvider;
    /// The configuration outlives every screen.
    const MechanicEntry* _appearanceData = nullptr;
    const MechanicEntry* _nextAppearanceData = nullptr;
    Ref<Image> _mechanicIcon;
    Ref<Image> _background;
    Ref<Image> _backgroundForFade;
    Ref<Node> _flare;
    Ref<CanvasGroup> _locker;
    Ref<Node> _lockerShackle;
};

}  // namespace veltrix::screens
