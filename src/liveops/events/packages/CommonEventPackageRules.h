#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/Bundle.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "liveops/events/EventsCoreAnalytics.h"
#include "liveops/events/packages/CommonEventPackagesController.h"

// What the event types that run on `CommonEventPackagesController` share about their packages: how a newer
// configuration's packages wait as updates, how a validator keeps its flags and asks for a refused package again,
// how a registrar counts what it has registered, and which balance a segment reads. Each type supplies its checks,
// its content and its names.
namespace veltrix::events {

/// The four package types of an event, in the order in which the types walk them.
inline constexpr EventPackageType kEventPackageTypes[] = {EventPackageType::Banner, EventPackageType::Resources,
                                                          EventPackageType::Localization, EventPackageType::Levels};

/// The package of that type in a set, or null.
const MasterConfigEventPackage* FindPackageOfType(const std::vector<MasterConfigEventPackage>& packages,
                                                  EventPackageType type);
/// The package of that type in a set, or an empty one of the type, so that its validator reports what it cannot find.
MasterConfigEventPackage PackageOfTypeOrEmpty(const std::vector<MasterConfigEventPackage>& packages,
                                              EventPackageType type);
/// The bytes of the resource with that name hash in the set's Levels package; none without one.
std::optional<Bytes> GetLevelsPackageBytes(const SubControllerPackages& packages,
                                           const std::vector<MasterConfigEventPackage>& current, uint32_t nameHash);

struct CommonEventPackagesUpdatesPreparer {
    /// Brings `update` in line with the configuration, type by type in the order given: an offered package equal
    /// to the current one drops the waiting update of its type, one equal to the waiting update keeps it, and any
    /// other replaces it. True when `update` changed, and the type then saves its data.
    static bool Prepare(const std::vector<MasterConfigEventPackage>& current,
                        std::vector<MasterConfigEventPackage>& update,
                        const std::vector<MasterConfigEventPackage>& configured,
                        std::span<const EventPackageType> types = kEventPackageTypes);
};

/// A package validator's flags and reach: the package it checks, the framework's packages and the event's analytics.
/// A success sets both flags; a failure marks the package checked, not valid, and raises `Fail`.
class CommonEventPackageValidatorBase : public Object, public ICommonEventPackageValidator {
public:
    CommonEventPackageValidatorBase(MasterConfigEventPackage package, SubControllerPackages& packages,
                                    AnalyticsEventMeta meta)
        : _package(std::move(package)), _packages(packages), _meta(std::move(meta)) {}

    bool IsPackageValidated() const override { return _isPackageValidated; }
    bool IsPackageValid() const override { return _isPackageValid; }
    void ResetFlags() {
        _isPackageValidated = false;
        _isPackageValid = false;
    }

    const MasterConfigEventPackage& Package() const { return _package; }
    SubControllerPackages& Packages() const { return _packages; }
    const AnalyticsEventMeta& Meta() const { return _meta; }

    /// The asset of the package's bundle, or null.
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) const {
        return _packages.GetBundleResource<T>(_package.packageType, _package.packageId, _meta.eventId, name);
    }
    /// The first of `paths` that the bundle lacks, as "{path} is not exist", or the text of a bundle that cannot be
    /// looked into; none when all are there. A path named twice is looked for once.
    std::optional<std::string> FindMissing(const std::vector<std::string>& paths) const;

protected:
    void SucceedLogic() {
        _isPackageValidated = true;
        _isPackageValid = true;
    }
    /// `IsPackageValid` keeps its value until the flags are reset for the next download.
    void FailLogic() {
        _isPackageValidated = true;
        Fail.Raise();
    }
    /// The package's validation-error report ("lo_validation_error"), then the failure.
    void Invalid(std::string_view message);
    /// Runs `use` on the package's bundle and unloads it after, so that nothing stays loaded that nobody uses;
    /// false when it does not open.
    bool WithBundle(const std::function<void(const Bundle&)>& use) const;

private:
    MasterConfigEventPackage _package;
    SubControllerPackages& _packages;
    AnalyticsEventMeta _meta;
    bool _isPackageValidated = false;
    bool _isPackageValid = false;
};

/// A type's validator of one package: its log tag and its success callback, which `Terminate` drops.
template <class Delegate>
class CommonEventPackageValidator : public CommonEventPackageValidatorBase {
public:
    CommonEventPackageValidator(MasterConfigEventPackage package, SubControllerPackages& packages,
                                AnalyticsEventMeta meta, std::string_view tag, Delegate onValid)
        : CommonEventPackageValidatorBase(std::move(package), packages, std::move(meta)),
          _tag(tag),
          _onValid(std::move(onValid)) {}

    void Terminate() override { _onValid = nullptr; }
    std::string_view Tag() const { return _tag; }

protected:
    /// Both flags set, then the callback, while one listens.
    template <class... Args>
    void Succeed(Args&&... args) {
        SucceedLogic();
        if (_onValid) _onValid(std::forward<Args>(args)...);
    }

    /// The balance of `segment` by `read`, else that of segment 0, handed on with whether it fell back and the
    /// segment read. When no balance reads, the package fails; `read` has already reported why.
    template <class Balance>
    void SucceedWithSegmentBalance(std::string_view defaultName, uint8_t segment,
                                   const std::function<std::shared_ptr<const Balance>(const std::string&)>& read);

private:
    std::string_view _tag;
    Delegate _onValid;
};

/// The balance in the bytes of a Levels package's resource `name`, or none with its report: `invalid` when there are
/// no bytes ("balance bytes are null. path: {name}") or `check` refuses them ("path: {name}. error: {its text}"),
/// `exception` when they do not decode ("cant deserialize. path: {name}", then " e: {the decoder's text}" where the
/// type's report carries it).
template <class Serializer, class Balance>
std::shared_ptr<const Balance> ReadCheckedBalance(const std::optional<Bytes>& bytes, const std::string& name,
                                                  const std::function<bool(const Balance&, std::string&)>& check,
                                                  const std::function<void(std::string_view)>& invalid,
                                                  const std::function<void(std::string_view)>& exception,
                                                  bool withDecoderText = true) {
    if (!bytes) {
        invalid("balance bytes are null. path: " + name);
        return nullptr;
    }
    std::string decodeError;
    std::optional<Balance> balance = Serializer::template TryDeserialize<Balance>(*bytes, &decodeError);
    if (!balance) {
        std::string message = "cant deserialize. path: " + name;
        if (withDecoderText) message += " e: " + decodeError;
        exception(message);
        return nullptr;
    }
    std::string error;
    if (!check(*balance, error)) {
        invalid(fmt::format("path: {}. error: {}", name, error));
        return nullptr;
    }
    return std::make_shared<const Balance>(std::move(*balance));
}

/// A path that a package's data must set, and the message when it does not.
using RequiredPath = std::pair<const std::string*, std::string_view>;
/// The paths in their order, or none with `error` the message of the first that is empty.
std::vector<std::string> NonEmptyPaths(std::span<const RequiredPath> required, std::string& error);

/// The same look-up for any validator of any package.
std::optional<std::string> FindMissingBundlePaths(const SubControllerPackages& packages,
                                                  const MasterConfigEventPackage& package, uint32_t eventId,
                                                  const std::vector<std::string>& paths);

/// A refused package is checked again only once it has been fetched anew: the validator's flags are reset and its
/// package is dropped and asked for at the next session. Call before the controller's `Initialize`, so that this runs
/// before the controller marks itself as holding an invalid package.
void ReDownloadOnFail(CommonEventPackagesController& controller, CommonEventPackageValidatorBase& validator);
/// A validator's success callback that hands what was loaded to `registrar`'s `registerPackage` while the registrar
/// lives.
template <class Registrar, class... Args>
std::function<void(Args...)> WhileRegistrarLives(Ref<Registrar> registrar,
                                                 void (Registrar::*registerPackage)(Args...)) {
    return [registrar, registerPackage](Args... args) {
        if (Registrar* alive = registrar.Get()) (alive->*registerPackage)(std::move(args)...);
    };
}

/// `ReDownloadOnFail` for each of a type's validators, and the table by package type that the controller's
/// `Initialize` takes.
PackageValidators WireValidators(CommonEventPackagesController& controller,
                                 const std::vector<std::shared_ptr<CommonEventPackageValidatorBase>>& validators);
/// Silences each that is there, so that nothing reaches a registrar that has gone.
void TerminateValidators(std::initializer_list<CommonEventPackageValidatorBase*> validators);

/// Which of an event's packages a type has registered with its parts, and whether the cross checks passed. The event
/// launches once everything is registered.
class CommonEventPackagesRegistrarBase {
public:
    /// `withCrossValidation`: the type runs cross checks, whose success counts as one more registration.
    CommonEventPackagesRegistrarBase(std::vector<EventPackageType> required, bool withCrossValidation)
        : _required(std::move(required)), _withCrossValidation(withCrossValidation) {}
    virtual ~CommonEventPackagesRegistrarBase() = default;

    bool IsTypeRegistered(EventPackageType type) const {
        const auto found = _registered.find(type);
        return found != _registered.end() && found->second;
    }
    bool IsCrossValidationPassed() const { return _isCrossValidated; }
    bool IsEverythingRegistered() const;

protected:
    void MarkRegistered(EventPackageType type) { _registered[type] = true; }
    void MarkCrossValidated() { _isCrossValidated = true; }

    /// What a type's parts hold of the event, each taken back only when a package that brings it was registered.
    struct RegisteredParts {
        /// After the Banner or the Localization package.
        std::function<void()> texts;
        /// After the Banner or the Resources package.
        std::function<void()> themes;
        /// The sounds and the scene settings, after the Resources package.
        std::function<void()> resources;
    };
    /// Takes back texts, themes and resources in that order; the registration flags keep their values.
    void TakeBack(const RegisteredParts& parts) const;

private:
    std::vector<EventPackageType> _required;
    bool _withCrossValidation;
    std::map<EventPackageType, bool> _registered;
    bool _isCrossValidated = false;
};

/// The balance resource of a segment: `defaultName` for segment 0, else `defaultName` + "_" + the segment.
std::string SegmentBalanceName(std::string_view defaultName, uint8_t segment, bool& isDefaultSegment);

/// Reads the balance of `segment`, and when that fails, that of segment 0; `segment` and `isSegmentChanged` then
/// tell what was read. `read` reports its own failures.
template <class T>
std::optional<T> ReadSegmentBalance(std::string_view defaultName, uint8_t& segment, bool& isSegmentChanged,
                                    const std::function<std::optional<T>(const std::string& name)>& read) {
    isSegmentChanged = false;
    bool isDefault = false;
    const std::string name = SegmentBalanceName(defaultName, segment, isDefault);
    if (std::optional<T> balance = read(name)) return balance;
    if (isDefault) return std::nullopt;
    std::optional<T> fallback = read(std::string(defaultName));
    if (fallback) {
        segment = 0;
        isSegmentChanged = true;
    }
    return fallback;
}

template <class Delegate>
template <class Balance>
void CommonEventPackageValidator<Delegate>::SucceedWithSegmentBalance(
    std::string_view defaultName, uint8_t segment,
    const std::function<std::shared_ptr<const Balance>(const std::string&)>& read) {
    bool segmentChanged = false;
    using Read = std::shared_ptr<const Balance>;
    std::optional<Read> balance = ReadSegmentBalance<Read>(
        defaultName, segment, segmentChanged, [&](const std::string& name) -> std::optional<Read> {
            Read each = read(name);
            return each ? std::optional<Read>(std::move(each)) : std::nullopt;
        });
    if (!balance) {
        FailLogic();
        return;
    }
    Succeed(std::move(*balance), segmentChanged, segment);
}

}  // namespace veltrix::events
