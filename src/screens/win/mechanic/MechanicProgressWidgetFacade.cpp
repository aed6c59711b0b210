#include "screens/win/mechanic/MechanicProgressWidgetFacade.h"

#include "core/container/ProjectContext.h"
#include "game_data/tutorials/MechanicProgressDataProvider.h"
#include "game_services/widgets/WinScreenWidgetsProvidersRegistry.h"
#include "screens/win/mechanic/MechanicProgressWidgetController.h"
#include "screens/win/widgets/CoreLevelWidgetProvider.h"

namespace veltrix::screens {

using core::ProjectContext;
using game_data::MechanicProgressDataProvider;

namespace {

constexpr int32_t kPriority = 0;

class MechanicProgressWidgetProvider final : public CoreLevelWidgetProvider {
public:
    explicit MechanicProgressWidgetProvider(MechanicProgressDataProvider& dataProvider)
        : CoreLevelWidgetProvider(kPriority, ui::UiTemplate::Of<MechanicProgressWidgetController>()),
          _dataProvider(dataProvider) {}

private:
    bool HasSomethingToShow() override {
        _dataProvider->Refresh();
        return _dataProvider->IsAvailable();
    }

    Ref<MechanicProgressDataProvider> _dataProvider;
};

}  // namespace

void MechanicProgressWidgetFacade::OnInitialize() {
    ProjectContext::Require<game_services::WinScreenWidgetsProvidersRegistry>().Register(
        std::make_shared<MechanicProgressWidgetProvider>(ProjectContext::Require<MechanicProgressDataProvider>()));
    SetInitialized();
}

}  // namespace veltrix::screens
