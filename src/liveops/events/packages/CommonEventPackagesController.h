#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/packages/SubControllerPackages.h"

namespace veltrix::platform {
class IQuilUtils;
}

namespace veltrix::events {

/// Checks one downloaded package of an event; raises `Fail` when the content is unusable.
class ICommonEventPackageValidator {
public:
    virtual ~ICommonEventPackageValidator() = default;
    virtual bool IsPackageValidated() const = 0;
    virtual bool IsPackageValid() const = 0;
    Event<> Fail;
    virtual void Validate() = 0;
    /// Silences the validator: a later success reaches nobody.
    virtual void Terminate() {}
};

/// Checks what several packages of an event must agree on.
class ICommonEventCrossValidator {
public:
    virtual ~ICommonEventCrossValidator() = default;
    virtual bool IsValidated() const = 0;
    virtual bool IsValid() const = 0;
    Event<> Fail;
    virtual void Validate() = 0;
    virtual void ResetInvalidState() = 0;
};

using PackageValidators = std::map<EventPackageType, std::shared_ptr<ICommonEventPackageValidator>>;
/// Each with the package types that it needs.
using CrossValidators = std::map<std::shared_ptr<ICommonEventCrossValidator>, std::vector<EventPackageType>>;

/// The download state of one package type of one event: its current package and its pending update.
class CommonEventPackageFileController final : public Object {
public:
    CommonEventPackageFileController(MasterConfigEventPackage package, std::optional<MasterConfigEventPackage> update,
                                     SubControllerPackages& packages, AnalyticsEventMeta meta)
        : _package(std::move(package)),
          _packageUpdate(std::move(update)),
          _packages(packages),
          _analyticsEventMeta(std::move(meta)) {}

    void Initialize(Action onRequestFinished, Action onDownloadFinished,
                    Callback<PackageCallbackReason> onProblemReceived,
                    Callback<PackageCallbackReason> onProblemAttemptReceived);

    void StartDownload();
    void StartDownloadUpdates(const std::optional<MasterConfigEventPackage>& update);
    void ForceRunLastAttempt();
    void StopDownload();
    /// A download that ended with a problem is asked for again.
    void RestartDownload();
    void RemovePackage();
    /// Drops a package that a validator refused and fetches it again, now or at the next app session.
    void ReDownloadBrokenPackage(bool isOnNewSession);

    const MasterConfigEventPackage& MainPackage() const { return _package; }
    const std::optional<MasterConfigEventPackage>& PackageUpdate() const { return _packageUpdate; }
    bool IsDownloadRequestFinished() const { return _isDownloadRequestFinished; }
    bool IsDownloaded() const { return _isDownloaded; }

private:
    void OnDownloadCallback(PackageCallbackReason reason);
    void OnDownloadAttemptFailedCallback(PackageCallbackReason reason);
    void RequestMain(bool isOnNewSession, bool withAttempts);
    void RequestUpdate();

    MasterConfigEventPackage _package;
    std::optional<MasterConfigEventPackage> _packageUpdate;
    SubControllerPackages& _packages;
    AnalyticsEventMeta _analyticsEventMeta;
    Action _onRequestFinished;
    Action _onDownloadFinished;
    Callback<PackageCallbackReason> _onProblemReceived;
    Callback<PackageCallbackReason> _onProblemAttemptReceived;
    bool _isDownloadRequestFinished = false;
    bool _isDownloaded = false;
};

/// One event's packages: a file controller per package type, the event type's validators, and the failure flags and
/// events that the event's screens read.
class CommonEventPackagesController : public Object {
public:
    void Initialize(SubControllerPackages& packages, AnalyticsEventMeta meta,
                    const std::vector<MasterConfigEventPackage>& current,
                    const std::vector<MasterConfigEventPackage>& updates, PackageValidators validators,
                    std::optional<CrossValidators> crossValidators, platform::IQuilUtils* utils);

    void StartDownload();
    void ForceRunLastAttempt();
    void StopDownload();
    void RestartDownload();
    /// The player asked to try again: the download failures are forgotten and every download that ended with one
    /// is asked for once more. A new failure sets the flags again and waits for the next ask.
    void ResetFailsAndRestartDownload();

    bool IsAllDownloadRequestFinished() const;
    bool IsAllDownloaded() const;
    bool IsHaveSpaceToDownload() const;
    bool IsAllValid() const { return IsAllPackagesValid() && IsAllCrossValid(); }
    bool IsAllPackagesValid() const;
    bool IsAllCrossValid() const;

    CommonEventPackageFileController* GetPackageFileController(EventPackageType type) const;
    ICommonEventPackageValidator* GetPackageValidator(EventPackageType type) const;
    CrossValidators GetCrossValidators() const { return _crossValidators.value_or(CrossValidators()); }

    void SetNewUpdates(const std::vector<MasterConfigEventPackage>* updates);
    void AllowValidations();

    bool DownloadHasOfflineError() const { return _downloadHasOfflineError; }
    bool DownloadHasSpaceError() const { return _downloadHasSpaceError; }
    bool DownloadHasOtherError() const { return _downloadHasOtherError; }
    bool ValidatorsHaveInvalid() const { return _validatorsHaveInvalid; }
    bool CrossValidatorsHaveInvalid() const { return _crossValidatorsHaveInvalid; }

    Event<EventPackageType> PackageDownloaded;
    Event<PackageCallbackReason> DownloadFailReceived;
    Event<PackageCallbackReason> DownloadAttemptFailReceived;
    Event<> ValidationFailReceived;
    Event<> CrossValidationFailReceived;

protected:
    SubControllerPackages* Packages() const { return _packages; }
    const AnalyticsEventMeta& Meta() const { return _analyticsEventMeta; }

private:
    void ValidateAll();
    void CrossValidate();
    void OnPackageDownloaded(EventPackageType type);
    void OnDownloadProblemReceived(PackageCallbackReason reason);
    void OnDownloadAttemptProblemReceived(PackageCallbackReason reason) { DownloadAttemptFailReceived.Raise(reason); }
    void OnValidationProblemReceived();
    void OnCrossValidationProblemReceived();

    std::map<EventPackageType, std::unique_ptr<CommonEventPackageFileController>> _filesControllers;
    PackageValidators _validators;
    std::optional<CrossValidators> _crossValidators;
    SubControllerPackages* _packages = nullptr;
    AnalyticsEventMeta _analyticsEventMeta;
    platform::IQuilUtils* _quilUtils = nullptr;
    bool _isValidationAllowed = false;
    bool _downloadHasOfflineError = false;
    bool _downloadHasSpaceError = false;
    bool _downloadHasOtherError = false;
    bool _validatorsHaveInvalid = false;
    bool _crossValidatorsHaveInvalid = false;
};

}  // namespace veltrix::events
