#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "ui/kit/device/DeviceSpecificComponent.h"
#include "ui/kit/device/DeviceSpecificValue.h"
#include "ui/kit/device/LayoutSettings.h"

namespace veltrix::daily_challenge {

/// A gap that grows with the safe area on tablets, so that the result screen's content sits lower there.
class DailyChallengeWinScreenDynamicEmptySpace final : public Component {
public:
    DailyChallengeWinScreenDynamicEmptySpace(kit::DeviceSpecificFloat share, Node* safeArea,
                                             bool useDynamicForNoWidgetsLayout)
        : _share(share), _safeArea(safeArea), _useDynamicForNoWidgetsLayout(useDynamicForNoWidgetsLayout) {}

    /// A template's gap meets its screen's safe area only once both are built.
    void SetSafeArea(Node* safeArea) { _safeArea = safeArea; }
    void Init(bool hasWidgets) { _hasWidgets = hasWidgets; }
    /// Phones keep the height they have.
    void UpdateHeight();

private:
    kit::DeviceSpecificFloat _share;
    Ref<Node> _safeArea;
    bool _useDynamicForNoWidgetsLayout = false;
    bool _hasWidgets = false;
};

/// A layout element with one form while the screen has widgets and another while it has none.
class DailyChallengeWinScreenWidgetsDependentLayoutElement final : public kit::DeviceSpecificComponent {
public:
    using Settings = kit::DeviceSpecificValue<kit::LayoutElementSettings>;

    DailyChallengeWinScreenWidgetsDependentLayoutElement(Settings hasWidgets, Settings noWidgets)
        : _hasWidgetsLayout(std::move(hasWidgets)), _noWidgetsLayout(std::move(noWidgets)) {}

    void SetHasWidgets(bool hasWidgets);
    void UpdateLayout();

protected:
    void OnAwake() override { UpdateLayout(); }
    void OnOrientationChanged(ui::QuilScreenOrientation) override { UpdateLayout(); }

private:
    Settings _hasWidgetsLayout;
    Settings _noWidgetsLayout;
    bool _hasWidgets = false;
};

}  // namespace veltrix::daily_challenge
