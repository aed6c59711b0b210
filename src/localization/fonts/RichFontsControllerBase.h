#pragma once

#include "engine/base/Event.h"
#include "localization/fonts/RichFontFile.h"

namespace veltrix::engine {
class Label;
}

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

/// Gives a label the current language's face of `fontStyle`: its font, its size (as the largest too, so that the text
/// does not grow past it) and its spacings. False, the label left as it is, while the language has none.
bool ApplyRichFont(Label& label, ProjectFontStyle fontStyle);
/// The same with a face already looked up; false for none.
bool ApplyRichFont(Label& label, const RichFont* font);

}  // namespace veltrix::localization
