#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Object.h"
#include "liveops/postcard/PostcardSubControllers.h"

namespace veltrix::postcard {

class PostcardController;

/// The postcard events' banners in the start screen's carousel.
class SubControllerBanner final : public Object, public IPostcardBanner {
public:
    explicit SubControllerBanner(PostcardController& controller) : _controller(controller) {}

    void RequestShowBanner(uint32_t eventId, uint32_t startDate, PostcardEvent& event) override;
    void RequestHideBanner(uint32_t eventId) override;

    /// The older form: the postcard never answers in it.
    std::vector<events::BannerRequestMeta> GetVisibleBannersOlder() const override { return {}; }
    /// One banner for each event that may show one and has not shown its farewell.
    std::vector<banners::BannerCreationData> GetVisibleBannersNewer() const override;

    static banners::BannerCreationData MakeRequest(PostcardEvent& event, uint32_t startDate);

private:
    PostcardController& _controller;
};

}  // namespace veltrix::postcard
