#pragma once

#include <memory>

#include "liveops/postcard/PostcardSubControllers.h"
#include "liveops/postcard/widgets/PostcardWidgets.h"

namespace veltrix::postcard {

class IPostcardWindows;
class PostcardController;
class SubControllerUi;

/// The module's halves beyond its logic: banner, screens, levels, packages, texts, sounds and rewarded videos, with
/// the reminders, the deep link, the any-level keys and the win-screen widgets that the type offers the framework.
struct PostcardParts {
    /// Bound to the controller with `Attach` before the framework starts it.
    static PostcardSubControllers Make(PostcardController& controller);
    /// The screens' windows; until they are bound no event screen or get-more popup opens.
    static void SetWindows(PostcardController& controller, std::shared_ptr<IPostcardWindows> windows);
    /// The screens' content of the keys mode's progress card; until it is bound that card is not offered.
    static void SetProgressWidgetContent(PostcardController& controller, PostcardProgressContentMaker maker);
    static SubControllerUi* Ui(const PostcardController& controller);
};

}  // namespace veltrix::postcard
