#pragma once

#include "core/container/ScriptableContext.h"
#include "localization/BuiltInLocalization.h"
#include "net/asset_service/KGASServerLink.h"
#include "sound/SoundEngineSettings.h"
#include "ui/kit/text/RichMaterials.h"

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

    net::KGASServerLink _kgasServerLink;
    /// The desktop game has one asset service, the local back end's, so both bases name it. Only a build that
    /// talks to a test service would take the first.
    [[maybe_unused]] std::string _kgasDevUrl = net::BackendUrl(net::KGASServerLink::kBackendPath);
    std::string _kgasProdUrl = net::BackendUrl(net::KGASServerLink::kBackendPath);
};

/// Strings at once, and fonts once the asset service is up.
class LocalizationContext final : public core::ScriptableContext {
public:
    LocalizationContext();

private:
    void InitContainer() override;
    void BindFonts(net::ResourcesProvider& resources);

    // The shipped settings; the steps of the set-up read them from here only.
    std::shared_ptr<localization::LocalizationRichFiles> _localizationRichFiles = localization::BuiltInLanguageFiles();
    localization::CultureInfoConfig _cultureInfoConfig = localization::BuiltInCultures();
    localization::RichFontsControllerSettings _richFontsControllerSettings = localization::BuiltInFontSettings();
    localization::DynamicMaterials _dynamicMaterials = localization::BuiltInDynamicMaterials();
    std::shared_ptr<kit::LocalizedRichMaterialSettings> _materialSettings =
        kit::LocalizedRichMaterialSettings::BuiltIn();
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
