#pragma once

#include <optional>

#include "core/container/KInitializeBase.h"
#include "core/time/KServerTime.h"
#include "platform/app/IQuilAppController.h"
#include "platform/app/QuilAppControllerAndroid.h"
#include "platform/bridge/WrapperContext.h"

namespace veltrix::platform {

/// The wrapper of the lifecycle, consent and identification modules, in front of its native side. It is initialised
/// by the first answer of the consent module, so whatever waits for it waits for consent.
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
    DateTime InstallDate() const override { return _implementation ? _implementation->InstallDate() : DateTime(); }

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
    QuilTrackingStatus GetTrackingStatus() const override { return Implementation().GetTrackingStatus(); }

protected:
    void OnInitialize() override;
    virtual std::unique_ptr<QuilAppControllerAndroid> GetImplementation();

private:
    /// Throws `KNotInitializedException` before `Initialize`.
    QuilAppControllerAndroid& Implementation() const;
    void OnImplementationInitialized(core::IKInitialize&);
    void OnFocusChanged(bool hasFocus) { EngineFocusChanged.Raise(hasFocus); }
    void OnQuitting();
    void OnRemoveUserData(Action completion);
    void OnListenerRemovedData();

    std::unique_ptr<QuilAppControllerAndroid> _implementation;
    /// The native side's, kept until the last handler of `RemoveUserData` answers.
    Action _removalCompletion;
    /// The handlers of `RemoveUserData` that have yet to answer.
    int32_t _pendingRemovals = 0;
    std::shared_ptr<core::IServerTimeProvider> _serverTimeProvider;
};

}  // namespace veltrix::platform
