#pragma once

#include "desktop/overlays/Overlay.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace veltrix::desktop {

/// The desktop modules' screens, over everything that the game draws. While one is open the game has no focus and
/// gets neither taps nor the back key, which closes the top screen.
class OverlayHost : public Object {
public:
    OverlayHost();

    /// Opens it on top. One that is open under the same id is replaced where it is, without counting as closed.
    void Show(Overlay overlay);
    void Close(const std::string& id);

    bool IsOpen() const { return !_stack.empty(); }
    /// Null when none is open.
    const Overlay* Top() const { return _stack.empty() ? nullptr : &_stack.back().overlay; }
    /// What has been typed into the top screen's text field.
    std::string EnteredText() const;

    /// These do what a tap on the top screen does. An unknown button throws `std::invalid_argument`.
    void Press(const std::string& buttonName);
    void PressStar(int stars);

    /// The banner is a strip beside the game: it takes no focus. The sizes are pixels. It speaks `language` (such as
    /// "de"), as an ad network speaks the device's.
    void ShowBanner(bool atTop, int inset, int height, std::string_view language);
    void HideBanner();
    bool IsBannerShown() const { return _banner != nullptr; }
    const Node* Banner() const { return _banner.Get(); }

private:
    struct Entry {
        Overlay overlay;
        Ref<Node> view;
    };

    std::vector<Entry>::iterator Find(const std::string& id);
    void OnInput();

    std::vector<Entry> _stack;
    Ref<Node> _banner;
};

}  // namespace veltrix::desktop
