#pragma once

#include <memory>

#include "liveops/postcard/PostcardSubControllers.h"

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
    static SubControllerUi* Ui(const PostcardController& controller);
};

}  // namespace veltrix::postcard
