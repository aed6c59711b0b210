#pragma once

#include "liveops/postcard/ui_controller/PostcardWindows.h"

namespace veltrix::postcard {

class PostcardController;

/// The postcard's windows on the present windows manager, for the UI sub-controller to open.
class PostcardWindows final : public IPostcardWindows {
public:
    /// Registers the templates' builders and binds a fresh instance to the controller's UI sub-controller.
    static void Bind(PostcardController& controller);

    bool OpenEventScreen(PostcardEventScreenSettings settings) override;
    bool IsEventScreenOpened() const override;
    bool CloseEventScreen() override;
    bool OpenGetMorePopup(PostcardGetMorePopupSettings settings) override;
    bool IsGetMorePopupOpened() const override;
    bool CloseGetMorePopup(bool openPrevious) override;
};

}  // namespace veltrix::postcard
