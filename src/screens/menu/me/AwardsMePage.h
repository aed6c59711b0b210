#pragma once

#include "liveops/awards/screen/AwardsWindowContent.h"
#include "screens/game/content/AbstractWindowContent.h"

namespace veltrix::screens {

/// The Me window's awards page: it hosts the awards module's page and passes the window's life on.
class AwardsMePage final : public AbstractWindowContent {
public:
    /// The phone's page, or with `inner` the tablet's, beside the window's list.
    static ui::Element Template(bool inner);

    void OnInit(const std::any& data) override;
    void OnSubscribe() override { _content->OnSubscribe(); }
    void OnUnsubscribe() override { _content->OnUnsubscribe(); }
    void ShowLogic() override;
    void HideLogic() override;
    void OnUnload() override { _content->OnUnload(); }
    void OnOrientationChanged() override { _content->OnOrientationChanged(); }

    awards::AwardsWindowContentBase& Content() const { return *_content; }

private:
    ui::Element Compose(bool inner);

    Ref<awards::AwardsWindowContentBase> _content;
};

}  // namespace veltrix::screens
