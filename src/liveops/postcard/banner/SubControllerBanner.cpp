/*
 * Makes the carousel's banner requests, both pushed and pulled. An event that wants its banner
 * shown raises a request through the newer form, and the carousel can also ask that form for the
 * whole visible list. Both routes use MakeRequest, so a banner has the same id and view source
 * either way. Hiding is raised on the older interface and needs only the type and event ids.
 */
#include "liveops/postcard/banner/SubControllerBanner.h"

#include "liveops/postcard/PostcardController.h"
#include "liveops/postcard/PostcardEvent.h"

namespace veltrix::postcard {

banners::BannerCreationData SubControllerBanner::MakeRequest(PostcardEvent& event, uint32_t startDate) {
    const core::QuilId id =
        events_ui::BannerMetaUtils::CreateQuilBannerId(Constants::Common::EventTypeId, event.EventId()).ToQuilId();
    banners::BannerCreationData request;
    request.bannerData =
        std::make_shared<banners::BannerData>(event.MetaData().HasFlag(PostcardEventFlags::BannerShown), id, startDate);
    // Built on demand, and nothing once the event is gone.
    request.viewTemplateGetter = [event = Ref<PostcardEvent>(&event)]() -> ui::Element {
        PostcardEvent* live = event.Get();
        if (!live) return {};
        // The event can be alive without a banner template, and an empty element is returned then.
        // The getter is fetched at each call, so a template set after the request was made is
        // still used.
        const PostcardBannerTemplate getter = live->BannerGetter();
        return getter ? getter() : ui::Element();
    };
    return request;
}

void SubControllerBanner::RequestShowBanner(uint32_t, uint32_t startDate, PostcardEvent& event) {
    _newer->NewBannerRequestShow.Raise(MakeRequest(event, startDate));
}

void SubControllerBanner::RequestHideBanner(uint32_t eventId) {
    BannerRequestHide.Raise(Constants::Common::EventTypeId, eventId);
}

std::vector<banners::BannerCreationData> PostcardBannersNewerForm::GetVisibleBanners() const {
    std::vector<banners::BannerCreationData> banners;
    for (const std::shared_ptr<PostcardEvent>& event : _controller.LiveEvents()) {
        if (!event->IsCanShowBanner() || event->MetaData().HasFlag(PostcardEventFlags::BannerDisappearShown)) continue;
        banners.push_back(SubControllerBanner::MakeRequest(*event, event->StartDate()));
    }
    return banners;
}

}  // namespace veltrix::postcard
