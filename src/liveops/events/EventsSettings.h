#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Bytes.h"
#include "liveops/events/EventsRecords.h"
#include "net/transport/BackendAddress.h"
#include "ui/framework/windows/settings/UiSceneSettingsBase.h"

namespace veltrix::events {

/// The live-ops server's endpoints and time-outs. Only the release server exists for this game.
struct EventCoreSettingsNetwork {
    std::string configUrl = net::BackendUrl("/api/v2/event_core");
    std::string cdnUrl = net::BackendUrl("/api/v2/coord");
    /// Of the master configuration and of the CDN list.
    int32_t timeoutConfig = 15;
    /// Of one package download.
    int32_t timeoutPackage = 180;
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
    bool isOverrideSorting = false;
    int32_t sortingIndex = 0;
    bool isOverrideParticlesSortingLayer = false;
    int32_t particlesSortingLayer = 0;
    /// The system part of the framework's widget ids; equal to `bannerSystemId`, since the carousel joins the two.
    uint32_t systemId = 1000;
    uint32_t bannerSystemId = 1000;
};

struct EventCoreSettingsAvatars {};

/// A packed-resource package built into the game for development, standing in for a downloaded one.
struct InternalKvrPackageDev {
    EventPackageType packageType = EventPackageType::Banner;
    uint32_t packageId = 0;
    /// The package file's bytes.
    Bytes asset;

    /// The first entry of that type and id, or null.
    static const InternalKvrPackageDev* GetPackage(const std::vector<InternalKvrPackageDev>& packages,
                                                   EventPackageType type, uint32_t id) {
        for (const InternalKvrPackageDev& package : packages) {
            if (package.packageType == type && package.packageId == id) return &package;
        }
        return nullptr;
    }
};

/// Development switches: built-in packages answer the readers in place of downloaded ones.
struct EventCoreSettingsDev {
    bool useInternalPackages = false;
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
