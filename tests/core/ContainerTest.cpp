/*
 * Checks a container that holds services, starts them and tells waiting code when they are bound
 * or ready. Binding announces a type, starting calls a service once what it depends on is there,
 * and `SetInitialized` marks it ready for those that wait for it. `ProjectContext` looks through
 * the registered contexts in order, the earlier one first. The fixture's journal collects what
 * happens, so many tests compare the order of its entries. Services here do not mark themselves
 * ready, so a test that wants their dependants to start must do it for them.
 */
#include "core/container/KInitializeBase.h"
#include "core/container/SceneContext.h"
#include "core/container/ScriptableContext.h"
#include "core/container/waits/DependencyResolver.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "support/core/TestContext.h"
#include "support/engine/EngineTest.h"

namespace veltrix::core {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using Journal = std::vector<std::string>;

class IStore {
public:
    virtual ~IStore() = default;
};

/// Notes its start, unload and end; it is ready only when told.
class Service : public KInitializeBase, public IKUnload {
public:
    Service(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    ~Service() override { _journal.push_back("~" + _name); }

    using KInitializeBase::SetInitialized;
    bool IsUnloaded() const override { return false; }
    void Unload() override { _journal.push_back("unload " + _name); }

private:
    void OnInitialize() override { _journal.push_back(_name); }

    Journal& _journal;
    std::string _name;
};

struct Network : Service {
    explicit Network(Journal& journal) : Service(journal, "network") {}
};

struct Store : Service, IStore {
    explicit Store(Journal& journal) : Service(journal, "store") { DependsOn<Network>(); }
};

struct Settings {
    int lives = 3;
};

// Adds to the wait set up by its base, so it starts after both `Network` and `Settings`.
struct OfferStore : Store {
    explicit OfferStore(Journal& journal) : Store(journal) { DependsOn<Settings>(); }
};

// Copies `lives` when built, so a test can tell which `Settings` it was given.
struct Wallet : Object, IStore {
    Wallet(Network& network, Settings& settings) : network(&network), lives(settings.lives) {}

    Network* network;
    int lives;
};

// Turns a function into a context; the bindings are made when the context calls `InitContainer`.
template <class Context>
class Scripted final : public Context {
public:
    explicit Scripted(std::function<void(Context&)> bind) : _bind(std::move(bind)) {}

private:
    void InitContainer() override { _bind(*this); }

    std::function<void(Context&)> _bind;
};

/// A base of the fixture, so that it outlives the engine and its services.
struct Journaled {
    Journal journal;

    // Empties the journal, so each check sees just the entries since the last one.
    Journal Take() { return std::exchange(journal, {}); }
};

class ContainerTest : public Journaled, public test::EngineTest {
protected:
    static test::TestContext& Root() { return test::TestContext::Get(); }

    // The bindings of an accepted context have run by the time this returns, and tests read the
    // journal straight after.
    template <class Context>
    static Context* Spawn(std::function<void(Context&)> bind) {
        return Node::Create("Context")->AddComponent<Scripted<Context>>(std::move(bind));
    }
};

TEST_F(ContainerTest, ServicesStartInBindingOrderThenModulesAndAreDestroyedInReverse) {
    Spawn<ProjectContext>([&](ProjectContext& context) {
        // The module is added first and still starts last, after the services bound directly.
        context.AddScriptableContext(std::make_shared<Scripted<ScriptableContext>>(
            [&](ScriptableContext& module) { module.BindNew<Service>(journal, "module"); }));
        context.BindNew<Network>(journal);
        context.Bind(std::make_unique<Service>(journal, "second"));
        EXPECT_THAT(journal, IsEmpty());
        // Nothing has started while bindings are being made, and a look-up throws instead of
        // handing out such a service.
        EXPECT_THROW(context.GetInstanceOfType(TypeKey::Of<Network>()), KNotInitializedException);
    });
    EXPECT_THAT(Take(), ElementsAre("network", "second", "module"));

    RestartEngine();
    EXPECT_THAT(Take(), ElementsAre("~module", "~second", "~network"));
    EXPECT_FALSE(ProjectContext::IsProjectContext());
    EXPECT_EQ(ProjectContext::GetInstance<Network>(), nullptr);
}

TEST_F(ContainerTest, AServiceWaitsForItsOwnAndItsBasesDependenciesAndStartsOnce) {
    OfferStore* store = Root().BindWithImplementation<IStore>(std::make_shared<OfferStore>(journal));
    EXPECT_EQ(ProjectContext::GetInstance<IStore>(), store);
    EXPECT_EQ(ProjectContext::GetInstance<OfferStore>(), store);
    // An instance is found by the type it was bound for and by its own, not by a base in between.
    EXPECT_EQ(ProjectContext::GetInstance<Store>(), nullptr);

    Network* network = Root().BindNew<Network>(journal);
    // `Settings` has no start of its own, so being bound is enough; `Network` still has to be
    // marked ready.
    Root().BindNew<Settings>();
    EXPECT_THAT(Take(), ElementsAre("network"));
    network->SetInitialized();
    EXPECT_THAT(Take(), ElementsAre("store"));
}

TEST_F(ContainerTest, CallbacksWaitForReadinessUnlessOnlyBindAndEndWithStopOrTheirOwner) {
    // Takes any number of instances by reference, so that one helper serves callbacks for one type
    // and for two.
    const auto note = [&](const char* text) { return [this, text](auto&...) { journal.push_back(text); }; };
    auto owner = std::make_unique<Object>();
    ProjectContext::AddCallback<Network>({this, note("ready")});
    ProjectContext::AddCallback<Network>({this, note("bound")}, true);
    ProjectContext::AddCallback<Network, Settings>({this, note("both")});
    ProjectContext::AddCallback<Network>({this, note("stopped")})->Stop();
    ProjectContext::AddCallback<Network>({owner.get(), note("orphaned")});

    Network* network = Root().BindNew<Network>(journal);
    // The bind-only handler runs before the service is started.
    EXPECT_THAT(Take(), ElementsAre("bound", "network"));
    // Ends the owner before the service is ready, so its handler must not run.
    owner.reset();
    network->SetInitialized();
    EXPECT_THAT(Take(), ElementsAre("ready"));
    Root().BindNew<Settings>();
    // What it waits for is ready already, so the handler runs while it is being added.
    ProjectContext::AddCallback<Network>({this, note("late")});
    EXPECT_THAT(Take(), ElementsAre("both", "late"));
}

TEST_F(ContainerTest, AWaitStoppedByAnEarlierHandlerOfTheSameEventNeverFires) {
    Network* network = Root().BindNew<Network>(journal);
    StoppablePtr second;
    // Captures `second` by reference because it is assigned after this handler is added. The stop
    // then comes while the event is already being delivered.
    ProjectContext::AddCallback<Network>({this, [&](Network&) { second->Stop(); }});
    second = ProjectContext::AddCallback<Network>({this, [](Network&) { ADD_FAILURE(); }});
    network->SetInitialized();
}

TEST_F(ContainerTest, AConstructorBindingIsBuiltWithItsLastArgumentAndBindsAliasesFirst) {
    Root().Bind<Wallet, Network, Settings>().As<IStore>();
    Network* network = Root().BindNew<Network>(journal);
    EXPECT_EQ(ProjectContext::GetInstance<Wallet>(), nullptr);

    Journal bound;
    Root().InternalContext().TypeBound().Subscribe(this, [&](TypeKey type) { bound.push_back(type.Name()); });
    // The last argument arrives, so the wallet is built and bound inside this call, alias first,
    // before this subscriber hears of `Settings`. `Network` needs only to be bound, as it is not
    // marked ready in this test.
    Root().BindNew<Settings>(5);
    EXPECT_THAT(bound, ElementsAre("IStore", "Wallet", "Settings"));
    Wallet& wallet = ProjectContext::Require<Wallet>();
    EXPECT_EQ(wallet.network, network);
    EXPECT_EQ(wallet.lives, 5);
    EXPECT_EQ(ProjectContext::GetInstance<IStore>(), &wallet);
}

TEST_F(ContainerTest, ALazyBindingIsAnnouncedAtOnceAndMadeAtTheFirstLookUp) {
    ContextBase context;
    int announced = 0;
    int made = 0;
    context.TypeBound().Subscribe(this, [&](TypeKey) { ++announced; });
    context.BindLazy<Settings>([&] { return std::make_shared<Settings>(++made); });
    EXPECT_EQ(made, 0);
    // The first look-up makes the instance and the second shares it; making it is not announced
    // again.
    EXPECT_EQ(context.GetInstance<Settings>(), context.GetInstance<Settings>());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(context.GetBoundTypes().size(), 2u);
    EXPECT_THROW(context.BindLazy<Settings>(), KMultipleInstanceException);

    // A factory that gives nothing leaves a waiting handler waiting for a real instance.
    ContextBase empty;
    empty.BindLazy<Network>([] { return std::shared_ptr<Network>(); });
    ProjectContext::AddCallback<Network>({this, [this](Network&) { journal.push_back("seen"); }}, true);
    ProjectContext::RegisterContext(empty);
    EXPECT_THAT(Take(), IsEmpty());
    Root().BindNew<Network>(journal);
    EXPECT_THAT(Take(), ElementsAre("seen", "network"));
    ProjectContext::UnregisterContext(empty);
}

TEST_F(ContainerTest, AnInstanceOutranksALazyBindingAndAnUnloadedContextTakesAndAnswersNothing) {
    ContextBase context;
    Settings instance;
    context.BindLazy<Settings>([]() -> std::shared_ptr<Settings> {
        ADD_FAILURE();
        return nullptr;
    });
    // The factory fails the test if it runs, so the instance must win although it is bound second.
    context.Bind(&instance);
    EXPECT_EQ(context.GetInstance<Settings>(), &instance);

    context.BindNew<Service>(journal, "service");
    // Unloading before `Initialize` has no effect, so the service is neither started nor unloaded.
    context.Unload();
    EXPECT_FALSE(context.IsUnloaded());
    EXPECT_THAT(Take(), IsEmpty());

    context.Initialize();
    context.Unload();
    EXPECT_THAT(Take(), ElementsAre("service", "unload service"));
    EXPECT_TRUE(context.IsUnloaded());
    EXPECT_EQ(context.GetInstance<Settings>(), nullptr);
    // Ignored before the test for a second binding, and never started.
    Service late(journal, "late");
    context.Bind(&late);
    Settings other;
    context.Bind(&other);
    EXPECT_EQ(context.GetInstance<Service>(), nullptr);
    // The unloaded context still lists the types bound earlier, though it no longer answers for
    // them.
    EXPECT_THAT(context.GetBoundTypes(), testing::Contains(TypeKey::Of<Service>()));
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(ContainerTest, ModulesUnloadInReverseAndOneStillWaitingKeepsWaiting) {
    struct Module final : ScriptableContext {
        Module(Journal& journal, std::string name, bool waits) : journal(journal), name(std::move(name)) {
            if (waits) DependsOn<Network>();
        }
        // Binds a service under the module's name, so a journal entry shows that the module has
        // started.
        void InitContainer() override { BindNew<Service>(journal, name); }

        Journal& journal;
        std::string name;
    };
    // Held by the test too, so this module outlives the root's list and its wait goes on.
    const auto waiting = std::make_shared<Module>(journal, "waiting", true);
    Spawn<ProjectContext>([&](ProjectContext& context) {
        context.AddScriptableContext(std::make_shared<Module>(journal, "first", false));
        context.AddScriptableContext(std::make_shared<Module>(journal, "second", false));
        context.AddScriptableContext(waiting);
    })->Unload();
    // The list lets go of its modules, so the two that it alone held end there.
    EXPECT_THAT(Take(), ElementsAre("first", "second", "unload second", "unload first", "~first", "~second"));

    // The module has been asked to start already, and a start that is still waiting counts.
    EXPECT_THROW(waiting->Initialize(), KMultipleInitializationException);
    ContextBase late;
    // `late` is not initialised, so the network notes no start; marking it ready by hand is enough
    // for the module.
    late.BindNew<Network>(journal)->SetInitialized();
    ProjectContext::RegisterContext(late);
    EXPECT_THAT(Take(), ElementsAre("waiting"));
    EXPECT_TRUE(waiting->IsInitialized());
    ProjectContext::UnregisterContext(late);
}

TEST_F(ContainerTest, TheEarlierContextAnswersAndRegisteringAnnouncesWhatIsBound) {
    Settings first;
    Settings second;
    Root().Bind(&first);
    ProjectContext::AddCallback<Network>({this, [&](Network&) { journal.push_back("seen"); }}, true);

    ContextBase later;
    later.Bind(&second);
    later.BindNew<Network>(journal);
    // Registering announces the `Network` bound beforehand, although `later` has not started it.
    // The context registered first keeps answering for `Settings`.
    ProjectContext::RegisterContext(later);
    EXPECT_EQ(ProjectContext::GetInstance<Settings>(), &first);
    EXPECT_THAT(Take(), ElementsAre("seen"));
    EXPECT_THAT([&] { ProjectContext::RegisterContext(later); },
                ThrowsMessage<KMultipleContextException>(StrEq("ContextBase")));
}

TEST_F(ContainerTest, ASceneEndsItsServicesAndWaitsBeforeTheNextSceneIsBuilt) {
    Root();
    Scenes::Register("Game", {this, [&] {
                                  Spawn<SceneContext>([&](SceneContext& context) {
                                      // Neither the store nor the wallet can proceed, as no
                                      // `Network` is bound in this scene.
                                      context.BindNew<Store>(journal);
                                      context.Bind<Wallet, Network, Settings>();
                                      context.BindNew<Settings>();
                                  });
                              }});
    Scenes::Register("Menu", {this, [&] { Root().BindNew<Network>(journal)->SetInitialized(); }});
    Scenes::Load("Game");
    RunFrames();
    EXPECT_NE(ProjectContext::GetInstance<Store>(), nullptr);

    Scenes::Load("Menu");
    RunFrames();
    // The menu's ready network would start the old store if its wait had survived; no "store"
    // entry shows that it has not.
    EXPECT_THAT(Take(), ElementsAre("unload store", "~store", "network"));
    EXPECT_EQ(ProjectContext::GetInstance<Store>(), nullptr);
    EXPECT_EQ(ProjectContext::GetGlobalContext().ContextCount(), 1);
}

TEST_F(ContainerTest, OnlyGetInstanceBuildsTheTemplateAndASecondRootRemovesItself) {
    ProjectContext::SetTemplate([] { Spawn<ProjectContext>([](ProjectContext& root) { root.BindNew<Settings>(); }); });
    // `TryGetInstance` leaves the template alone, whereas `GetInstance` builds the root from it.
    EXPECT_EQ(ProjectContext::TryGetInstance<Settings>(), nullptr);
    EXPECT_NE(ProjectContext::GetInstance<Settings>(), nullptr);

    const Ref second = Spawn<ProjectContext>([](ProjectContext&) { ADD_FAILURE(); });
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_NE(ProjectContext::GetInstance<Settings>(), nullptr);
}

TEST_F(ContainerTest, ABorrowedObjectThatIsDestroyedIsNoLongerFound) {
    auto network = std::make_unique<Network>(journal);
    // Bound by plain pointer, so the test keeps ownership and can destroy the service while it is
    // still bound.
    Root().Bind(network.get());
    network.reset();
    EXPECT_EQ(ProjectContext::GetInstance<Network>(), nullptr);
}

TEST_F(ContainerTest, ProgrammingErrorsThrowWithTheTypesName) {
    Network* network = Root().BindNew<Network>(journal);
    EXPECT_THAT([&] { Root().Bind(network); }, ThrowsMessage<KMultipleInstanceException>(EndsWith("::Network")));
    EXPECT_THROW(network->Initialize(), KMultipleInitializationException);
    network->SetInitialized();
    EXPECT_THAT([&] { network->SetInitialized(); }, ThrowsMessage<KMultipleInitializationException>(
                                                        EndsWith("Network SetInitialized called multiple times")));
    EXPECT_THAT([&] { Root().Bind(TypeKey::Of<IStore>(), network); },
                ThrowsMessage<std::invalid_argument>(testing::StartsWith("obj is not instance of type: ")));
    EXPECT_THROW(Root().Bind(std::shared_ptr<Settings>()), std::invalid_argument);
    EXPECT_THROW(ProjectContext::Require<Wallet>(), KDependencyException);

    ContextBase other;
    // The first alias is bound before the second is refused, and it stays.
    EXPECT_THROW(ContextBinding(other, network).As<Service>().As<IStore>(), std::invalid_argument);
    EXPECT_EQ(other.GetInstance<Service>(), network);
}

TEST_F(ContainerTest, AResolverReportsEachDependencyAndMayBeDroppedByItsCompletion) {
    Network network(journal);
    Root().BindNew<Settings>();
    std::unique_ptr<DependencyResolver> resolver;
    // The completion destroys the resolver from inside its own call, so the resolver must not
    // touch its members after making that call.
    resolver = std::make_unique<DependencyResolver>(
        Action(this, [&] { resolver.reset(); }),
        DependencyResolved(this, [&](const ServiceInstance& object) { journal.push_back(object.Type().Name()); }));
    resolver->AddDependency(std::make_shared<KInitializeDependency>(&network))
        .AddDependency(std::make_shared<ContextDependency>(TypeKey::Of<Settings>(), false))
        .Start();
    // `Settings` was bound already and is reported during `Start`, ahead of the dependency that
    // was added first.
    ASSERT_TRUE(resolver);
    network.SetInitialized();
    EXPECT_FALSE(resolver);
    EXPECT_THAT(Take(), ElementsAre("Settings", "Network"));
}

TEST_F(ContainerTest, AResolverOfAServiceWaitsInTheGivenContextOrElseTheGlobalOne) {
    OfferStore store(journal);
    ContextBase local;
    const auto done = [this](const char* text) { return Action(this, [this, text] { journal.push_back(text); }); };
    // `local` is not registered, so what is bound there cannot satisfy the global resolver.
    const auto inLocal = DependencyResolver::OfType(store, &local, done("local"));
    const auto inGlobal = DependencyResolver::OfType(store, nullptr, done("global"));
    inLocal->Start();
    inGlobal->Start();

    local.BindNew<Settings>();
    local.BindNew<Network>(journal)->SetInitialized();
    EXPECT_THAT(Take(), ElementsAre("local"));
    Root().BindNew<Settings>();
    Root().BindNew<Network>(journal)->SetInitialized();
    EXPECT_THAT(Take(), ElementsAre("network", "global"));

    // Has a handler for each dependency and none for completion.
    DependencyResolver eachOnly(
        DependencyResolved(this, [this](const ServiceInstance& object) { journal.push_back(object.Type().Name()); }));
    eachOnly.AddDependency(std::make_shared<ContextDependency>(TypeKey::Of<Settings>(), true)).Start();
    EXPECT_THAT(Take(), ElementsAre("Settings"));
    EXPECT_THROW(Dependency{TypeKey{}}, std::invalid_argument);
}

// Brings the `Settings` that others wait for, but waits for `Network` itself, so one unready
// service holds up the whole chain.
struct StoreModule final : ScriptableContext {
    StoreModule() { DependsOn<Network>(); }
    void InitContainer() override { BindNew<Settings>(); }
};

TEST_F(ContainerTest, AStalledStartUpIsLoggedWithWhoWaitsForWhat) {
    Journal lines;
    Log::Received().Subscribe(this, [&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    ProjectContext* root = Spawn<ProjectContext>([&](ProjectContext& context) {
        context.AddScriptableContext(std::make_shared<StoreModule>());
        context.BindNew<Network>(journal);
        context.BindNew<OfferStore>(journal);
        context.Bind<Wallet, Network, Settings>();
    });
    RunFor(ProjectContext::kStallSeconds + 1);
    // The wallet does not wait for `Network`, because a constructor argument only has to be bound;
    // the store and the module need it ready.
    EXPECT_THAT(lines, ElementsAre(EndsWith("Wallet waits for Settings (not bound)"),
                                   EndsWith("Network has started and not finished"),
                                   EndsWith("OfferStore waits for Network (not initialised), Settings (not bound)"),
                                   EndsWith("StoreModule waits for Network (not initialised)")));

    // Readiness starts the module, which binds `Settings`; that builds the wallet and starts the
    // store. The store is not marked ready, so one line remains.
    ProjectContext::Require<Network>().SetInitialized();
    EXPECT_THAT(root->DescribeWaits(), ElementsAre("OfferStore has started and not finished"));
}

}  // namespace
}  // namespace veltrix::core
