#pragma once

#include "core/container/ScriptableContext.h"
#include "sound/SoundEngineSettings.h"

namespace veltrix::net {
class ResourcesProvider;
}

// Each module's services, bound as soon as what its constructor lists is ready.
namespace veltrix::app {

class LiveOpsContext final : public core::ScriptableContext {
private:
    void InitContainer() override;
};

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

/// Strings at once, and fonts once the asset service is up.
class LocalizationContext final : public core::ScriptableContext {
public:
    LocalizationContext();

private:
    void InitContainer() override;
    void BindFonts(net::ResourcesProvider& resources);
};

class RateUsContext final : public core::ScriptableContext {
public:
    RateUsContext();

private:
    void InitContainer() override;
};

/// The game's sounds, then further sources that may add or override sounds by their priority.
class SoundEngineContext final : public core::ScriptableContext {
public:
    explicit SoundEngineContext(std::vector<sound::SoundEngineSettingsPtr> additionalSoundSettings = {})
        : _additionalSoundSettings(std::move(additionalSoundSettings)) {}

private:
    void InitContainer() override;

    /// Empty entries are skipped.
    std::vector<sound::SoundEngineSettingsPtr> _additionalSoundSettings;
};

/// The themes, the controls' settings, the input locker and the global fade.
class UiKitContext final : public core::ScriptableContext {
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
