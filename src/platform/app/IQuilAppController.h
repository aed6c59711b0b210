#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Event.h"

namespace veltrix::platform {

// Enumerators in lower case are spelt as the native messages spell them.
enum class QuilAppState : int32_t { background, foreground };
enum class QuilSessionState : int32_t { started, merged, may_stop, stopped };
enum class QuilRegion : int32_t { Other, EU, US_CA, Brazil };
enum class QuilTrackingStatus : int32_t { not_determined, authorized, denied, restricted };

/// Sessions and ids. Every read but `InstallDate` asks the native side.
class IQuilAppInfo {
public:
    virtual ~IQuilAppInfo() = default;

    virtual int32_t SessionNumber() const = 0;
    /// The number of the ns-session, which outlasts short breaks.
    virtual int32_t SessionNs() const = 0;
    /// The application's id.
    virtual std::string Kaid() const = 0;
    virtual std::string InstallationId() const = 0;
    virtual std::string AdvertisingId() const = 0;
    /// In UTC.
    virtual DateTime InstallDate() const = 0;

    Event<QuilSessionState> SessionStateChanged;
};

/// The user id, consent, the privacy screens and the application's state.
class IQuilAppControllerImpl {
public:
    virtual ~IQuilAppControllerImpl() = default;

    /// The user's id.
    virtual std::string Kuid() const = 0;
    virtual void SetKuid(std::string_view kuid) = 0;

    virtual bool IsConsentAccepted() const = 0;
    virtual void ShowPrivacyRights() = 0;
    virtual void ShowPrivacyPreferences() = 0;
    virtual bool IsPrivacyPreferencesAvailable() const = 0;
    virtual QuilRegion GetRegion() const = 0;
    virtual void ShowPrivacyPolicy() = 0;
    virtual void ShowTerms() = 0;
    virtual void SendEventWithConsentParams(std::string_view eventId) = 0;
    virtual void AppSettingsPressed() = 0;
    virtual void AppSettingsAboutPressed() = 0;
    virtual QuilTrackingStatus GetTrackingStatus() const = 0;

    Event<bool> ConsentAccepted;
    Event<> ConsentShown;
    Event<QuilAppState> AppStateChanged;
    /// No native module of this platform raises it.
    Event<const std::string&> KuidUpdated;
    Event<> ContactSupport;
    /// Each handler deletes its data, then calls the action once.
    Event<Action> RemoveUserData;
};

/// The native server clock.
class IServerTimeSource {
public:
    virtual ~IServerTimeSource() = default;

    /// Unix seconds, and whether the module trusts them; false, with 0 and false, when it has no time.
    virtual bool TryGetServerTime(int64_t& seconds, bool& isReliable) = 0;

    /// Unix seconds.
    Event<int64_t> ServerTimeUpdateReceived;
};

/// The application as the native modules see it. All its events are raised on the main thread.
class IQuilAppController : public IQuilAppControllerImpl, public IQuilAppInfo {
public:
    /// True when the game's window gained the focus.
    Event<bool> EngineFocusChanged;
};

}  // namespace veltrix::platform
