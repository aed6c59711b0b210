#pragma once

#include <string_view>

#include "core/container/ComponentContextBase.h"
#include "core/container/GlobalContext.h"

namespace veltrix::core {

/// The root context, which lives for the whole run, and the way to every service. Main thread only.
///
/// Look-ups ask the project context, then the module contexts, then the scene contexts. They give the object whether
/// or not it is initialised, as a pointer that is good until its context ends: keep it in a `Ref`.
class ProjectContext : public ComponentContextBase {
public:
    static constexpr std::string_view kTag = "[context]";
    /// Services that are not ready this long after the start are named in the log.
    static constexpr double kStallSeconds = 15;

    /// Null when `T` is not bound. Creates the project context first.
    template <class T>
    static T* GetInstance() {
        return GetInstance(TypeKey::Of<T>()).template As<T>();
    }
    static ServiceInstance GetInstance(TypeKey type);

    /// The same, but never creates the project context.
    template <class T>
    static T* TryGetInstance() {
        return TryGetInstance(TypeKey::Of<T>()).template As<T>();
    }
    static ServiceInstance TryGetInstance(TypeKey type);

    /// For a service that must be there. Throws `KDependencyException`, naming it, when it is not.
    template <class T>
    static T& Require() {
        return *Require(TypeKey::Of<T>()).template As<T>();
    }
    static ServiceInstance Require(TypeKey type);

    /// `AddCallback<Network>({this, &Class::OnNetworkReady})`, the handler taking a `Network&`; several types may be
    /// named. It runs once, when all are bound and (unless `onlyBind`) initialised: at once if they already are.
    template <class... Types>
    static StoppablePtr AddCallback(ServiceCallback<Types...> handler, bool onlyBind = false) {
        if constexpr (sizeof...(Types) == 1) InitializeStatic();
        return GetGlobalContext().AddCallback<Types...>(std::move(handler), onlyBind);
    }

    static void RegisterContext(IContext& context);
    static bool UnregisterContext(IContext& context);
    static bool IsContextRegistered(const IContext& context);
    static GlobalContext& GetGlobalContext();

    /// Whether the project context has been set up.
    static bool IsProjectContext();
    /// Sets what builds the project context's node at the first look-up that finds none.
    static void SetTemplate(Action build);
    static void InitializeStatic();

protected:
    /// The first one to wake becomes the project context; a later one destroys its node.
    void Awake() override;
    void OnDestroy() override;

private:
    void ReportStall() const;
};

}  // namespace veltrix::core
