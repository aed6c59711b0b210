#pragma once

#include <optional>
#include <vector>

#include "liveops/events_ui/banners/EventBanners.h"
#include "liveops/preparation/EventPreparationController.h"

namespace veltrix::preparation {

/// The preparation events' banners for the main menu's carousel: one for each event whose banner may show, made
/// from the template of its Banner package.
class PreparationUiBanners final : public Object, public events_ui::IEventTypeProviderUiBanner {
public:
    explicit PreparationUiBanners(EventPreparationController& controller);
    ~PreparationUiBanners() override;

    /// Gives the controller its carousel banners.
    static void Attach(EventPreparationController& controller);

    std::vector<banners::BannerCreationData> GetVisibleBanners() const override;
    /// The carousel's entry of an event; none without a balance or with a Banner package that lacks a part.
    std::optional<banners::BannerCreationData> TryCreate(PreparationEvent& event) const;

private:
    void OnRequestShow(uint32_t eventId, bool wasShownBefore);

    EventPreparationController& _controller;
};

}  // namespace veltrix::preparation
