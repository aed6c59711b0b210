#pragma once

namespace veltrix::game_services {

/// One source of the popups that the main menu and the win screen show.
class IPopUpProvider {
public:
    virtual ~IPopUpProvider() = default;

    /// Tells whether it showed one.
    virtual bool TryShowPopUp() = 0;
    /// Between these it may show popups of its own accord.
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Dispose() = 0;
};

}  // namespace veltrix::game_services
