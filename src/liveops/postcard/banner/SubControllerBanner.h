#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/postcard/PostcardSubControllers.h"

namespace veltrix::postcard {

class PostcardController;

/// The carousel's newer question, which names its list as the older one does.
class PostcardBannersNewerForm final : public events_ui::IEventTypeProviderUiBanner {
public:
    explicit PostcardBannersNewerForm(PostcardController& controller) : _controller(controller) {}

    /// One banner for each event that may show one and has not shown its farewell.
    std::vector<banners::BannerCreationData> GetVisibleBanners() const override;

private:
    PostcardController& _controller;
};

/// The postcard events' banners in the start screen's carousel.
class SubControllerBanner final : public Object, public IPostcardBanner {
public:
    explicit SubControllerBanner(PostcardController& controller)
        : _newer(std::make_shared<PostcardBannersNewerForm>(controller)) {}

    void RequestShowBanner(uint32_t eventId, uint32_t startDate, PostcardEvent& event) override;
    void RequestHideBanner(uint32_t eventId) override;
    /// The older form: the postcard never answers in it.
    std::vector<events::BannerRequestMeta> GetVisibleBanners() const override { return {}; }

    /// Registered among the type's features, where the framework looks for it.
    const std::shared_ptr<PostcardBannersNewerForm>& NewerForm() const { return _newer; }
    static banners::BannerCreationData MakeRequest(PostcardEvent& event, uint32_t startDate);

private:
    std::shared_ptr<PostcardBannersNewerForm> _newer;
};

}  // namespace veltrix::postcard
