#pragma once

#include "core/container/KInitializeBase.h"
#include "engine/base/Bytes.h"
#include "engine/scene/Routine.h"
#include "net/checkpoint/CheckpointDeeplink.h"

namespace veltrix::net {

class KNetwork;

/// Uploads the save folder when a support link asks for it. The player sees nothing of it.
class Checkpoint final : public core::KInitializeBase {
public:
    struct Data {
        Ref<platform::IQuilAppController> appController;
        Ref<platform::IQuilDeeplinkProvider> deeplinkProvider;
        Ref<KNetwork> network;
        CheckpointSettings settings;
    };

    explicit Checkpoint(const Data& data);

protected:
    void OnInitialize() override;

private:
    void OnDeeplinkReceived(const std::string& url);
    Routine CoArchiveAndUpload(std::string url);
    void Upload(const std::string& url, Bytes archive);

    Ref<platform::IQuilAppController> _appController;
    Ref<KNetwork> _network;
    CheckpointDeeplink _deeplink;
};

}  // namespace veltrix::net
