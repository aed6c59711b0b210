#pragma once

#include "core/container/ScriptableContext.h"

// Each module's services, bound as soon as what its constructor lists is ready.
namespace veltrix::app {

class KNetworkContext final : public core::ScriptableContext {
public:
    KNetworkContext();

private:
    void InitContainer() override;
};

/// The asset service.
class KgasContext final : public core::ScriptableContext {
public:
    KgasContext();

private:
    void InitContainer() override;
};

class CoreLevelsContext final : public core::ScriptableContext {
public:
    CoreLevelsContext();

private:
    void InitContainer() override;
};

}  // namespace veltrix::app
