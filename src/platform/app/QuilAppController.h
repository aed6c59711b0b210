#pragma once

#include <optional>

#include "core/container/KInitializeBase.h"
#include "core/time/KServerTime.h"
#include "platform/app/IQuilAppController.h"
#include "platform/app/InstallDateHolder.h"
#include "platform/bridge/WrapperContext.h"

namespace veltrix::platform {

/// The wrapper of the lifecycle, consent and identification modules. It is initialised by the first answer of the
/// consent module, so whatever waits for it waits for consent.
class QuilAppController : public core::KInitializeBase, public IQuilAppController {
public:
    /// Without a provider, server time comes from the native configuration module.
    explicit QuilAppController(std::shared_ptr<core::IServerTimeProvider> serverTimeProvider = nullptr);

    /// The controller, if there is one and it is a `T`.
    template <class T = IQuilAppController>
    static T* GetInstance() {
        return dynamic_cast<T*>(WrapperContext::GetInstance<IQuilAppController>());
    }

    int32_t SessionNumber() const override;
    int32_t SessionNs() const override;
    std::string Kaid() const override;
    std::string InstallationId() const override;
    std::string AdvertisingId() const override;
    DateTime InstallDate() const override { return _installDate ? _installDate->Value() : DateTime(); }

    std::string Kuid() const override;
    void SetKuid(std::string_view kuid) override;
    bool IsConsentAccepted() const override;
    void ShowPrivacyRights() override;
    void ShowPrivacyPreferences() override;
    bool IsPrivacyPreferencesAvailable() const override;
    QuilRegion GetRegion() const override;
    void ShowPrivacyPolicy() override;
    void ShowTerms() override;
    void SendEventWithConsentParams(std::string_view eventId) override;
    void AppSettingsPressed() override;
    void AppSettingsAboutPressed() override;
    QuilTrackingStatus GetTrackingStatus() const override { return QuilTrackingStatus::not_determined; }

protected:
    void OnInitialize() override;

private:
    void OnNativeMessage(const std::string& message, const std::string& data);
    void OnFocusChanged(bool hasFocus) { EngineFocusChanged.Raise(hasFocus); }
    void OnQuitting();
    void OnRemoveUserData();
    void OnListenerRemovedData();

    std::shared_ptr<core::IServerTimeProvider> _serverTimeProvider;
    /// Read at every ask: it follows the clock back past the install.
    std::optional<InstallDateHolder> _installDate;
    /// The handlers of `RemoveUserData` that have yet to answer.
    int _pendingRemovals = 0;
};

}  // namespace veltrix::platform
