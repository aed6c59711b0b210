#pragma once

#include "core/container/KInitializeBase.h"
#include "platform/ab/IQuilAbController.h"
#include "platform/bridge/DataUpdater.h"

namespace veltrix::platform {

/// The wrapper of the native A/B module. The first assignment initialises it, even one that does not parse.
class QuilAbController : public core::KInitializeBase, public IQuilAbController {
public:
    QuilAbController();

    std::vector<std::string> ActualGroups() const override;
    const OrderedMap<std::string, std::string>& TestsAndGroups() const override { return _actualGroups; }

    using IQuilAbController::GetGroup;
    std::optional<std::string> GetGroup(const std::string& test) const override;

protected:
    void OnInitialize() override;

private:
    void OnAbTestsUpdated(const std::string& json);

    OrderedMap<std::string, std::string> _actualGroups;
    NativeDataUpdater _dataUpdater{AndroidModule::Ab, "AbTestInit", "KABTestUpdated", "[ab]"};
};

}  // namespace veltrix::platform
