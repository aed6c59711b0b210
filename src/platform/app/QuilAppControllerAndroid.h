/*
 * Declares one object that plays several roles: controller, app information and server clock.
 * `ServerTimeProvider` relies on this, as it is given the controller and finds the clock by a
 * cast. The getters ask the native side at each call, except for the install date and the tracking
 * status.
 */
#pragma once

#include <optional>

#include "core/container/KInitializeBase.h"
#include "platform/app/IQuilAppController.h"
#include "platform/app/InstallDateHolder.h"

namespace veltrix::platform {

/// The native side of the app controller: the lifecycle, consent, identification and configuration modules. It is
/// initialised by the consent module's first answer.
class QuilAppControllerAndroid final : public core::KInitializeBase,
                                       public IQuilAppControllerImpl,
                                       public IQuilAppInfo,
                                       public IServerTimeSource {
public:
    int32_t SessionNumber() const override;
    int32_t SessionNs() const override;
    std::string Kaid() const override;
    std::string InstallationId() const override;
    std::string AdvertisingId() const override;
    DateTime InstallDate() const override { return _installDate.Value(); }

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
    // A constant with no native call behind it, so it does not change with the user's choices.
    QuilTrackingStatus GetTrackingStatus() const override { return QuilTrackingStatus::not_determined; }

    // On false, `seconds` is 0 and `isReliable` is false.
    bool TryGetServerTime(int64_t& seconds, bool& isReliable) override;

protected:
    // Returns before the controller counts as initialised, since that waits for a message.
    void OnInitialize() override;

private:
    // Reached only as the listener that `OnInitialize` registers.
    void OnNativeMessage(const std::string& message, const std::string& data);

    InstallDateHolder _installDate;
    /// Asked once a run.
    std::optional<bool> _isServerTimeSupported;
};

}  // namespace veltrix::platform
