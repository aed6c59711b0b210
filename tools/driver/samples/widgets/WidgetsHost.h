#pragma once

#include "ui/framework/Windows.h"
#include "ui/widgets/framework/AbstractWidgetController.h"
#include "ui/widgets/wallet/QuilWalletsWidgetData.h"

namespace veltrix::driver {

/// A blue page that lists widgets and plays their animations in turn, as a results screen would.
class WidgetsHost : public ui::AbstractWindowViewController,
                    public ui::IOpen<std::vector<widgets::QuilWidgetDataPair>> {
public:
    WidgetsHost() { _isOneOff = true; }

    static ui::Element Template() { return ui::View<WidgetsHost>(&WidgetsHost::Compose); }
    /// Up to five wallets with rewards, without a boost.
    static std::shared_ptr<widgets::QuilWalletsWidgetData> SampleWallets(int count);

    std::string ScreenId() const override { return "widgets"; }
    void Open(std::vector<widgets::QuilWidgetDataPair> pairs) override;

private:
    ui::Element Compose();
    void AnimateFrom(size_t index);

    Ref<Node> _list;
    std::vector<Ref<widgets::AbstractWidgetController>> _widgets;
};

}  // namespace veltrix::driver
