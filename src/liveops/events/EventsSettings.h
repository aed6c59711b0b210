#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"
#include "liveops/events/EventsRecords.h"
#include "net/transport/BackendAddress.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::events {

enum class EventsCoreTarget : int32_t { Release = 0, Develop = 1, Stage = 2 };

/// The live-ops server's endpoints and time-outs, for each of its three servers.
struct EventCoreSettingsNetwork {
    /// Placeholders: only the release server exists for this game.
    static constexpr std::string_view kDevelopHost = "develop.veltrix.localhost";
    static constexpr std::string_view kStageHost = "stage.veltrix.localhost";
    static constexpr std::string_view kConfigPath = "/api/v2/event_core";
    static constexpr std::string_view kCdnPath = "/api/v2/coord";

    virtual ~EventCoreSettingsNetwork() = default;

    /// Always the release server: `target` is kept but not read, so that no build ships pointed at another.
    virtual EventsCoreTarget Target() const { return EventsCoreTarget::Release; }
    virtual int32_t TimeoutConfig() const { return timeoutConfig; }
    virtual int32_t TimeoutPackage() const { return timeoutPackage; }
    virtual std::string ConfigUrl() const;
    virtual std::string CdnUrl() const;

    EventsCoreTarget target = EventsCoreTarget::Release;
    /// Of the master configuration and of the CDN list.
    int32_t timeoutConfig = 15;
    /// Of one package download.
    int32_t timeoutPackage = 180;
    std::string configUrlRelease = net::BackendUrl(kConfigPath);
    std::string cdnUrlRelease = net::BackendUrl(kCdnPath);
    std::string configUrlDevelop = "http://" + std::string(kDevelopHost) + std::string(kConfigPath);
    std::string cdnUrlDevelop = "http://" + std::string(kDevelopHost) + std::string(kCdnPath);
    std::string configUrlStage = "http://" + std::string(kStageHost) + std::string(kConfigPath);
    std::string cdnUrlStage = "http://" + std::string(kStageHost) + std::string(kCdnPath);
};

/// The events UI's lookup of window templates, current event first, which the scene settings answer through.
class IEventCoreSceneProcessor {
public:
    virtual ~IEventCoreSceneProcessor() = default;
    virtual ui::UiTemplate GetViewController(TypeKey type, bool isTablet) const = 0;
    virtual ui::UiTemplate GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) const = 0;
    virtual ui::UiTemplate GetTemplate(TypeKey type, bool isTablet) const = 0;
};

/// The framework's scene settings, which the game's scenes add to their windows managers: the common windows'
/// templates for phones and tablets. It answers through the processor bound to it, none while none is, and replaces
/// nothing.
class EventCoreSettingsScene final : public ui::UiSceneSettingsBase {
public:
    explicit EventCoreSettingsScene(std::vector<ui::UiTemplate> vcsPhone = {},
                                    std::vector<ui::UiTemplate> vcsTablet = {})
        : _vcsPhone(std::move(vcsPhone)), _vcsTablet(std::move(vcsTablet)) {}

    const std::vector<ui::UiTemplate>& VcsPhone() const { return _vcsPhone; }
    const std::vector<ui::UiTemplate>& VcsTablet() const { return _vcsTablet; }
    void SetProcessor(const IEventCoreSceneProcessor* processor) { _processor = processor; }

    ui::UiTemplate GetViewController(TypeKey type, bool isTablet) override {
        return _processor ? _processor->GetViewController(type, isTablet) : ui::UiTemplate();
    }
    ui::UiTemplate GetTemplate(TypeKey type, bool isTablet) override {
        return _processor ? _processor->GetTemplate(type, isTablet) : ui::UiTemplate();
    }
    ui::UiTemplate GetView(TypeKey type, bool isTablet, ui::QuilScreenOrientation orientation) override {
        return _processor ? _processor->GetView(type, isTablet, orientation) : ui::UiTemplate();
    }
    bool ReplaceTemplate(TypeKey, const ui::UiTemplate&, bool) override { return false; }
    bool ReplaceViewController(TypeKey, const ui::UiTemplate&, bool) override { return false; }
    bool ReplaceView(TypeKey, const ui::UiTemplate&, bool) override { return false; }
    std::vector<ui::UiTemplate> GetAllVc(bool) override { return {}; }
    std::vector<ui::UiTemplate> GetAllView(bool) override { return {}; }
    std::vector<ui::UiTemplate> GetAllTemplates(bool) override { return {}; }

private:
    std::vector<ui::UiTemplate> _vcsPhone;
    std::vector<ui::UiTemplate> _vcsTablet;
    const IEventCoreSceneProcessor* _processor = nullptr;
};

struct EventCoreSettingsUi {
    /// The win-screen widget parts default to the kit's own templates.
    EventCoreSettingsUi();
    virtual ~EventCoreSettingsUi() = default;

    // What the events UI reads; a build may answer otherwise than the fields.
    virtual uint32_t SystemId() const { return systemId; }
    virtual bool IsOverrideSorting() const { return isOverrideSorting; }
    virtual int32_t SortingIndex() const { return sortingIndex; }
    virtual bool IsOverrideParticlesSortingLayer() const { return isOverrideParticlesSortingLayer; }
    virtual int32_t ParticlesSortingLayer() const { return particlesSortingLayer; }

    bool isOverrideSorting = false;
    int32_t sortingIndex = 0;
    bool isOverrideParticlesSortingLayer = false;
    int32_t particlesSortingLayer = 0;
    /// The system part of the framework's widget ids; equal to `bannerSystemId`, since the carousel joins the two.
    uint32_t systemId = 1000;
    ui::UiTemplate baseWidgetTemplate;
    ui::UiTemplate promoWidgetContentTemplate;
    ui::UiTemplate lockedWidgetContentTemplate;
    ui::UiTemplate walletChipsTemplate;
    ui::UiTemplate rewardBadgeTemplate;
    uint32_t bannerSystemId = 1000;
};

/// Avatars take no settings in this game, so there is nothing to check.
struct EventCoreSettingsAvatars {
    bool IsValid(std::string& error) const {
        error.clear();
        return true;
    }
};

/// A bundle package built into the game for development, standing in for a downloaded one.
struct InternalBundlePackageDev {
    EventPackageType packageType = EventPackageType::Banner;
    uint32_t packageId = 0;
    /// Loaded assets of any kind.
    std::vector<std::shared_ptr<const void>> elements;

    /// The first entry of that type and id, or null.
    static const InternalBundlePackageDev* GetPackage(const std::vector<InternalBundlePackageDev>& packages,
                                                      EventPackageType type, uint32_t id);
};

/// A packed-resource package built into the game for development, standing in for a downloaded one.
struct InternalKvrPackageDev {
    EventPackageType packageType = EventPackageType::Banner;
    uint32_t packageId = 0;
    /// The package file's bytes.
    Bytes asset;

    /// The first entry of that type and id, or null.
    static const InternalKvrPackageDev* GetPackage(const std::vector<InternalKvrPackageDev>& packages,
                                                   EventPackageType type, uint32_t id);
};

/// Development switches for a built-in master configuration and built-in packages. Each has one value for the
/// engine's editor and one for a running game; this game never runs inside an editor.
struct EventCoreSettingsDev {
    static constexpr bool kInsideEditor = false;

    bool UseInternalMasterConfig() const {
        return kInsideEditor ? useInternalMasterConfigEditor : useInternalMasterConfigRuntime;
    }
    bool UseInternalPackages() const { return kInsideEditor ? useInternalPackagesEditor : useInternalPackagesRuntime; }
    /// The text asset's bytes; none without an asset.
    const std::optional<Bytes>& MasterConfig() const { return masterConfig; }
    const std::vector<InternalBundlePackageDev>& InternalBundlePackages() const { return internalBundlePackages; }
    const std::vector<InternalKvrPackageDev>& InternalKvrPackages() const { return internalKvrPackages; }

    bool useInternalMasterConfigEditor = false;
    bool useInternalMasterConfigRuntime = false;
    /// A master-configuration body.
    std::optional<Bytes> masterConfig;
    bool useInternalPackagesEditor = false;
    bool useInternalPackagesRuntime = false;
    std::vector<InternalBundlePackageDev> internalBundlePackages;
    std::vector<InternalKvrPackageDev> internalKvrPackages;
};

/// The framework's settings. A part left null turns the framework off.
struct EventCoreSettings {
    std::shared_ptr<EventCoreSettingsNetwork> network = std::make_shared<EventCoreSettingsNetwork>();
    std::shared_ptr<EventCoreSettingsScene> scene = std::make_shared<EventCoreSettingsScene>();
    std::shared_ptr<EventCoreSettingsUi> ui = std::make_shared<EventCoreSettingsUi>();
    std::shared_ptr<EventCoreSettingsAvatars> avatars = std::make_shared<EventCoreSettingsAvatars>();
    /// None in a release.
    std::shared_ptr<EventCoreSettingsDev> dev;
};

}  // namespace veltrix::events
