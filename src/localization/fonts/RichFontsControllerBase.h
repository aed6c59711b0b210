#pragma once

#include "engine/base/Event.h"
#include "localization/fonts/RichFontFile.h"

namespace veltrix::localization {

/// Gives each text style its font in the current language.
class RichFontsControllerBase : public Object {
public:
    /// The game's controller; null until the asset service is up.
    static RichFontsControllerBase* Instance();

    /// Null when there is none. Valid until the next `FontsUpdated`.
    virtual const RichFont* GetFont(ProjectFontStyle fontStyle) const = 0;

    Event<> FontsUpdated;

protected:
    virtual void InvokeFontsUpdated() { FontsUpdated.Raise(); }
    void BecomeInstance();
};

}  // namespace veltrix::localization
