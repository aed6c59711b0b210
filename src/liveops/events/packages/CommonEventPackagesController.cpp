/*
 * Takes an event's packages from download request to checked content.
 * `CommonEventPackagesController` keeps one file controller per package type; a finished main
 * download passes through `OnDownloadCallback` to `OnPackageDownloaded`, which runs the type's
 * validator and, if it passes, the cross checks. Checking waits for `AllowValidations`, which also
 * catches up on packages that arrived earlier. `Initialize` must come first, as it builds the
 * tables that the other methods walk. Updates are fetched alongside, but their outcome reaches
 * neither the flags nor the validators.
 */
#include "liveops/events/packages/CommonEventPackagesController.h"

#include "platform/utils/IQuilUtils.h"

namespace veltrix::events {

void CommonEventPackageFileController::Initialize(Action onRequestFinished, Action onDownloadFinished,
                                                  Callback<PackageCallbackReason> onProblemReceived,
                                                  Callback<PackageCallbackReason> onProblemAttemptReceived) {
    // The download callbacks call these without a check, so they have to be set before the first
    // request goes out.
    _onRequestFinished = std::move(onRequestFinished);
    _onDownloadFinished = std::move(onDownloadFinished);
    _onProblemReceived = std::move(onProblemReceived);
    _onProblemAttemptReceived = std::move(onProblemAttemptReceived);
}

void CommonEventPackageFileController::RequestMain(bool isOnNewSession, bool withAttempts) {
    EventPackageDownloadCallback onAttempt;
    // Left unset, a single failed attempt is not passed on; the final result still arrives in
    // `OnDownloadCallback`.
    if (withAttempts) onAttempt = {this, &CommonEventPackageFileController::OnDownloadAttemptFailedCallback};
    _packages.RequestDownloadPackage(&_package, {this, &CommonEventPackageFileController::OnDownloadCallback},
                                     _analyticsEventMeta, false, isOnNewSession, std::move(onAttempt));
}

void CommonEventPackageFileController::RequestUpdate() {
    if (!_packageUpdate || _packages.IsPackageUpdateDownloaded(&*_packageUpdate)) return;
    // Sent without callbacks: `_isDownloaded` and `_isDownloadRequestFinished` describe the main
    // package alone.
    _packages.RequestDownloadPackage(&*_packageUpdate, {}, _analyticsEventMeta, true, false, {});
}

void CommonEventPackageFileController::StartDownload() {
    if (!_isDownloaded) RequestMain(false, true);
    RequestUpdate();
}

void CommonEventPackageFileController::StartDownloadUpdates(const std::optional<MasterConfigEventPackage>& update) {
    // Two empty optionals are equal as well, so repeating the same update, or none, leaves a
    // running download undisturbed.
    if (update == _packageUpdate) return;
    if (_packageUpdate) {
        // The old update is aborted and removed while `_packageUpdate` still names it; the
        // assignment below overwrites that. With an empty `update` nothing more happens, as
        // `RequestUpdate` then returns at once.
        _packages.AbortDownloadPackage(&*_packageUpdate);
        _packages.RemovePackageUpdate(&*_packageUpdate);
    }
    _packageUpdate = update;
    RequestUpdate();
}

void CommonEventPackageFileController::ForceRunLastAttempt() {
    if (!_isDownloaded) _packages.RequestForceLastAttempt(&_package, _analyticsEventMeta);
}

void CommonEventPackageFileController::StopDownload() {
    _packages.AbortDownloadPackage(&_package, {this, &CommonEventPackageFileController::OnDownloadCallback});
    if (_packageUpdate) _packages.AbortDownloadPackage(&*_packageUpdate);
}

void CommonEventPackageFileController::RestartDownload() {
    // A failed request is finished but not downloaded. Its mark is cleared so that
    // `IsAllDownloadRequestFinished` waits for the new request; a downloaded package keeps its
    // mark, since `StartDownload` will not ask for it again.
    if (_isDownloadRequestFinished && !_isDownloaded) _isDownloadRequestFinished = false;
    StopDownload();
    StartDownload();
}

void CommonEventPackageFileController::RemovePackage() {
    _packages.RemovePackage(&_package);
    if (_packageUpdate) _packages.RemovePackageUpdate(&*_packageUpdate);
}

// The running request is aborted and the flags are set before the files are removed and the new
// request is made, so a result of that request is not overwritten here.
void CommonEventPackageFileController::ReDownloadBrokenPackage(bool isOnNewSession) {
    _packages.AbortDownloadPackage(&_package, {this, &CommonEventPackageFileController::OnDownloadCallback});
    _isDownloaded = false;
    // A fetch left to a new session counts as finished now, so it does not hold up
    // `IsAllDownloadRequestFinished`, while `IsAllDownloaded` turns false. With `isOnNewSession`
    // false, both wait for the new download.
    _isDownloadRequestFinished = isOnNewSession;
    _packages.RemovePackage(&_package);
    RequestMain(isOnNewSession, false);
}

void CommonEventPackageFileController::OnDownloadCallback(PackageCallbackReason reason) {
    // Set for failures too: finished means only that the request has ended.
    _isDownloadRequestFinished = true;
    _onRequestFinished();
    if (reason != PackageCallbackReason::Success) {
        _onProblemReceived(reason);
        return;
    }
    // Set before the callback, because validation may run inside it. A refused package can then
    // reach `ReDownloadBrokenPackage`, which clears the flag; setting it afterwards would undo
    // that.
    _isDownloaded = true;
    _onDownloadFinished();
}

void CommonEventPackageFileController::OnDownloadAttemptFailedCallback(PackageCallbackReason reason) {
    _onProblemAttemptReceived(reason);
}

void CommonEventPackagesController::Initialize(SubControllerPackages& packages, AnalyticsEventMeta meta,
                                               const std::vector<MasterConfigEventPackage>& current,
                                               const std::vector<MasterConfigEventPackage>& updates,
                                               PackageValidators validators,
                                               std::optional<CrossValidators> crossValidators,
                                               platform::IQuilUtils* utils) {
    _packages = &packages;
    _analyticsEventMeta = std::move(meta);
    _validators = std::move(validators);
    _crossValidators = std::move(crossValidators);
    _quilUtils = utils;

    for (const MasterConfigEventPackage& package : current) {
        std::optional<MasterConfigEventPackage> update;
        const auto sameType = [&](const MasterConfigEventPackage& each) {
            return each.packageType == package.packageType;
        };
        // The first update of the type is taken. An update whose type has no current package gets
        // no file controller and is not fetched.
        if (const auto found = std::ranges::find_if(updates, sameType); found != updates.end()) update = *found;
        // One file controller per type: a second current package of a type is beyond this table.
        if (_filesControllers.contains(package.packageType)) continue;
        auto controller =
            std::make_unique<CommonEventPackageFileController>(package, update, packages, _analyticsEventMeta);
        const EventPackageType type = package.packageType;
        // `type` is captured by value, as the callback can run after this loop step is over. The
        // first action is empty because the end of a request is read through
        // `IsDownloadRequestFinished` instead.
        controller->Initialize({this, [] {}}, {this, [this, type] { OnPackageDownloaded(type); }},
                               {this, &CommonEventPackagesController::OnDownloadProblemReceived},
                               {this, &CommonEventPackagesController::OnDownloadAttemptProblemReceived});
        _filesControllers.emplace(type, std::move(controller));
    }
    for (const auto& [type, validator] : _validators) {
        // Handlers already subscribed, such as the one from `ReDownloadOnFail`, were added before
        // this one.
        if (validator) validator->Fail.Subscribe(this, &CommonEventPackagesController::OnValidationProblemReceived);
    }
    if (!_crossValidators) return;
    for (const auto& [validator, types] : *_crossValidators) {
        if (validator) {
            validator->Fail.Subscribe(this, &CommonEventPackagesController::OnCrossValidationProblemReceived);
        }
    }
}

void CommonEventPackagesController::StartDownload() {
    for (const auto& [type, controller] : _filesControllers) controller->StartDownload();
}

void CommonEventPackagesController::ForceRunLastAttempt() {
    for (const auto& [type, controller] : _filesControllers) controller->ForceRunLastAttempt();
}

void CommonEventPackagesController::StopDownload() {
    for (const auto& [type, controller] : _filesControllers) controller->StopDownload();
}

void CommonEventPackagesController::RestartDownload() {
    for (const auto& [type, controller] : _filesControllers) controller->RestartDownload();
}

void CommonEventPackagesController::ResetFailsAndRestartDownload() {
    // Kept for the controller's life, the last failure's flags would stand beside the retry's running download, and
    // a tap on the event meanwhile would show that failure's alert in place of the loading screen.
    _downloadHasOfflineError = false;
    _downloadHasSpaceError = false;
    _downloadHasOtherError = false;
    RestartDownload();
}

bool CommonEventPackagesController::IsAllDownloadRequestFinished() const {
    // A failed request counts here, so true does not mean that the files are there;
    // `IsAllDownloaded` answers that. Both are true for an empty table.
    return std::ranges::all_of(_filesControllers,
                               [](const auto& each) { return each.second->IsDownloadRequestFinished(); });
}

bool CommonEventPackagesController::IsAllDownloaded() const {
    return std::ranges::all_of(_filesControllers, [](const auto& each) { return each.second->IsDownloaded(); });
}

bool CommonEventPackagesController::IsHaveSpaceToDownload() const {
    // Without the utilities the free space is unknown, and the download is not held back.
    if (!_quilUtils) return true;
    // Summed in 64 bits: a 32-bit sum of large packages wraps and would report room that is not there.
    int64_t required = 0;
    for (const auto& [type, controller] : _filesControllers) {
        // Only main packages still to come are counted, not updates. With 30 and 20 bytes
        // outstanding and 40 already downloaded, 50 are required, and exactly 50 free is enough.
        if (!controller->IsDownloaded()) required += controller->MainPackage().sizeBytes;
    }
    return _quilUtils->GetAvailableDiskMemoryBytes() >= required;
}

bool CommonEventPackagesController::IsAllPackagesValid() const {
    // A null validator makes this false, while an empty table makes it true.
    return std::ranges::all_of(_validators,
                               [](const auto& each) { return each.second && each.second->IsPackageValid(); });
}

bool CommonEventPackagesController::IsAllCrossValid() const {
    if (!_crossValidators) return true;
    return std::ranges::all_of(*_crossValidators, [](const auto& each) { return each.first && each.first->IsValid(); });
}

CommonEventPackageFileController* CommonEventPackagesController::GetPackageFileController(EventPackageType type) const {
    const auto found = _filesControllers.find(type);
    // The table keeps ownership; callers get a plain pointer, and null for an unknown type.
    return found == _filesControllers.end() ? nullptr : found->second.get();
}

ICommonEventPackageValidator* CommonEventPackagesController::GetPackageValidator(EventPackageType type) const {
    const auto found = _validators.find(type);
    return found == _validators.end() ? nullptr : found->second.get();
}

void CommonEventPackagesController::SetNewUpdates(const std::vector<MasterConfigEventPackage>* updates) {
    // A null `updates` acts like an empty list: each file controller gets no update and so drops
    // the one it had.
    for (const auto& [type, controller] : _filesControllers) {
        std::optional<MasterConfigEventPackage> update;
        if (updates) {
            const auto found = std::ranges::find_if(
                *updates, [type](const MasterConfigEventPackage& each) { return each.packageType == type; });
            if (found != updates->end()) update = *found;
        }
        controller->StartDownloadUpdates(update);
    }
}

void CommonEventPackagesController::AllowValidations() {
    // Set before the catch-up pass, so that packages arriving from now on are checked by
    // `OnPackageDownloaded`.
    _isValidationAllowed = true;
    ValidateAll();
}

void CommonEventPackagesController::ValidateAll() {
    bool anyValid = false;
    for (const auto& [type, validator] : _validators) {
        const CommonEventPackageFileController* controller = GetPackageFileController(type);
        // Packages not yet downloaded are left for `OnPackageDownloaded`, and those already
        // checked are not checked twice. After a failure wired by `ReDownloadOnFail`, the download
        // flag is false, which keeps the package out of here until it is fetched anew.
        if (!validator || !controller || !controller->IsDownloaded() || validator->IsPackageValidated()) continue;
        validator->Validate();
        // Counts only validators run in this pass. The cross checks follow once, after the loop,
        // when all packages at hand have been checked.
        anyValid = anyValid || validator->IsPackageValid();
    }
    if (anyValid) CrossValidate();
}

void CommonEventPackagesController::CrossValidate() {
    if (!_crossValidators) return;
    // A validator's failure handler may change the table; walk a copy.
    const CrossValidators crossValidators = *_crossValidators;
    for (const auto& [validator, types] : crossValidators) {
        if (!validator || validator->IsValidated()) continue;
        // A check that needs Banner and Levels is passed over while only Banner is valid, and runs
        // when Levels passes and this method is called again. A check with no types is ready at
        // once.
        const bool ready = std::ranges::all_of(types, [this](EventPackageType type) {
            const ICommonEventPackageValidator* needed = GetPackageValidator(type);
            return needed && needed->IsPackageValid();
        });
        if (ready) validator->Validate();
    }
}

void CommonEventPackagesController::OnPackageDownloaded(EventPackageType type) {
    // Listeners hear of each finished main download, even while validation is not yet allowed.
    PackageDownloaded.Raise(type);
    if (!_isValidationAllowed) return;
    ICommonEventPackageValidator* validator = GetPackageValidator(type);
    if (!validator || validator->IsPackageValidated()) return;
    validator->Validate();
    // Only a newly valid package can make a waiting cross check ready, so a refused one does not
    // start them.
    if (validator->IsPackageValid()) CrossValidate();
}

void CommonEventPackagesController::OnDownloadProblemReceived(PackageCallbackReason reason) {
    switch (reason) {
        // These flags add up over several packages and stay set until
        // `ResetFailsAndRestartDownload`; a plain `RestartDownload` keeps them. Success does not
        // come here, as `OnDownloadCallback` handles it apart.
        case PackageCallbackReason::NoSpace: _downloadHasSpaceError = true; break;
        case PackageCallbackReason::NoInternet: _downloadHasOfflineError = true; break;
        default: _downloadHasOtherError = true; break;
    }
    DownloadFailReceived.Raise(reason);
}

void CommonEventPackagesController::OnValidationProblemReceived() {
    // Set before the event, so that listeners already see it. `ResetFailsAndRestartDownload`
    // clears only the download flags, not this one.
    _validatorsHaveInvalid = true;
    ValidationFailReceived.Raise();
}

void CommonEventPackagesController::OnCrossValidationProblemReceived() {
    _crossValidatorsHaveInvalid = true;
    CrossValidationFailReceived.Raise();
}

}  // namespace veltrix::events
