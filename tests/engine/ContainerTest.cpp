/*
 * Exercises the dependency container by binding small recorder types into contexts, starting them,
 * stepping the engine or ending contexts, and comparing the journal with an exact sequence of
 * lines. The fixture binds one journal in the app context, and scene contexts find it there
 * through their parents, so events from different contexts land in one ordered list. Several tests
 * clear the journal between phases, so that a comparison covers only the calls made since. Later
 * tests turn to resolution through parents, to error texts, and to engine components whose life
 * the container does not control.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using engine::Container;
using engine::ContainerError;
using engine::Context;
using engine::Optional;
using engine::Resolver;

namespace {

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
};

// Writes its creation, destruction and callbacks to the journal under a one-letter name.
template <char Name>
class Recorder {
public:
    // Bindings made with Construct<Journal> have the container resolve the journal and pass it
    // here by reference, so the journal has to outlive every recorder: the destructor still writes
    // to it.
    explicit Recorder(Journal& journal) : journal_(journal) { Note("create"); }
    // A copy would write a "destroy" line that has no "create" line before it and upset the
    // expected sequences.
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    ~Recorder() { Note("destroy"); }

protected:
    // Adding the char appends it as a letter: Note("create") in Recorder<'A'> writes "create A".
    void Note(const char* what) { journal_.Add(std::string(what) + " " + Name); }

private:
    Journal& journal_;
};

// Implements no engine interface, so a context creates it on first demand, unless the binding says
// NonLazy.
template <char Name>
struct Plain : Recorder<Name> {
    using Recorder<Name>::Recorder;
};

// Implementing the engine's interfaces is enough to have the object created at the start of its
// context, with no NonLazy on the binding.
template <char Name>
struct Managed : Recorder<Name>, engine::IInitializable, engine::IDisposable {
    using Recorder<Name>::Recorder;
    // Note belongs to a base class that depends on the template parameter, so it is found only
    // through this->; the plain name would not compile.
    void Initialize() override { this->Note("init"); }
    void Dispose() override { this->Note("dispose"); }
};

// Uses a different word for each phase, so the journal shows which phase called the object as well
// as which object was called.
template <char Name>
struct Ticking : Recorder<Name>, engine::ITickable, engine::IFixedTickable, engine::ILateTickable {
    using Recorder<Name>::Recorder;
    void Tick() override { this->Note("tick"); }
    void FixedTick() override { this->Note("fixed"); }
    void LateTick() override { this->Note("late"); }
};

// Runs an action from its tick (to end a context from inside the frame loop).
template <char Name>
struct TickAction : Recorder<Name>, engine::ITickable, engine::IDisposable {
    // The journal is the resolved dependency and the action is an extra argument of Construct, so
    // the parameters must stay in this order.
    TickAction(Journal& journal, std::function<void()> action)
        : Recorder<Name>(journal), action_(std::move(action)) {}
    void Tick() override {
        // Noted before the action runs, so "tick E" stands ahead of the lines that the action
        // itself causes, such as "dispose E".
        this->Note("tick");
        action_();
    }
    void Dispose() override { this->Note("dispose"); }
    std::function<void()> action_;
};

class ContainerTest : public ::testing::Test {
protected:
    // FromInstance with a reference leaves ownership with the fixture. Binding in the app context
    // makes the journal reachable from each scene context a test creates.
    ContainerTest() { container.App().Bind<Journal>().FromInstance(journal); }

    const std::vector<std::string>& Written() const { return journal.lines; }

    Journal journal;  // outlives the container
    engine::Engine engine;
    // Declared last because it is built from the engine and because members are destroyed in
    // reverse order: the container goes first, while the engine and the journal still exist.
    Container container{engine};
};

using Lines = std::vector<std::string>;

// ---- lifecycle ---------------------------------------------------------------------------------

TEST_F(ContainerTest, StartCreatesEagerBindingsThenInitialisesInBindingOrderAndEndDisposesInReverse) {
    Context& level = container.CreateContext("Level");
    level.Bind<Plain<'L'>>().Construct<Journal>();
    level.Bind<Managed<'A'>>().Construct<Journal>();
    // Plain has no interface that would make it eager, so NonLazy is what puts "create E" into the
    // start. The OnCreated callback runs right after the creation and before B is created.
    level.Bind<Plain<'E'>>().Construct<Journal>().NonLazy().OnCreated(
        [&](Plain<'E'>&) { journal.Add("created E"); });
    level.Bind<Managed<'B'>>().Construct<Journal>();
    container.App().Start();
    level.Start();
    // All eager objects exist before the first Initialize runs, hence both "init" lines at the
    // end. L is absent because nothing has asked for it yet.
    EXPECT_EQ(Written(), (Lines{"create A", "create E", "created E", "create B", "init A", "init B"}));

    journal.lines.clear();
    Plain<'L'>& lazy = level.Resolve<Plain<'L'>>();
    // The second Resolve has to return the object of the first one; a new instance would also add
    // another "create L" to the journal.
    EXPECT_EQ(&level.Resolve<Plain<'L'>>(), &lazy);
    EXPECT_EQ(Written(), (Lines{"create L"}));

    journal.lines.clear();
    // L was bound first but created last, by the Resolve above, so it is the first to be
    // destroyed. L and E have no Dispose and appear only with their "destroy" lines.
    container.EndContext(level);
    // Dispose in reverse binding order; then the instances go, latest created first.
    EXPECT_EQ(Written(),
              (Lines{"dispose B", "dispose A", "destroy L", "destroy B", "destroy E", "destroy A"}));
    EXPECT_TRUE(container.SceneContexts().empty());
}

TEST_F(ContainerTest, ConstructorTakesDependenciesInOrderThenExtraArguments) {
    struct Priced {
        Priced(Plain<'A'>& da, Plain<'B'>* db, Plain<'C'>* dc, std::string cur, int amount)
            : a(da), b(db), c(dc), currency(std::move(cur)), price(amount) {}
        Plain<'A'>& a;
        Plain<'B'>* b;
        Plain<'C'>* c;
        std::string currency;
        int price;
    };
    Context& level = container.CreateContext("Level");
    level.Bind<Plain<'A'>>().Construct<Journal>();
    level.Bind<Plain<'B'>>().Construct<Journal>();
    // The template arguments name the dependencies and the call arguments follow them. A plain
    // type arrives as a reference, an Optional one as a pointer that is null when nothing binds
    // it. The constructor of Priced therefore receives A&, B*, a null C*, "gold" and 3.
    level.Bind<Priced>().Construct<Plain<'A'>, Optional<Plain<'B'>>, Optional<Plain<'C'>>>(
        std::string("gold"), 3);
    level.Start();
    EXPECT_TRUE(Written().empty());  // nothing eager

    Priced& p = level.Resolve<Priced>();
    EXPECT_EQ(Written(), (Lines{"create A", "create B"}));  // dependencies resolve left to right
    EXPECT_EQ(&p.a, &level.Resolve<Plain<'A'>>());
    EXPECT_EQ(p.b, &level.Resolve<Plain<'B'>>());
    EXPECT_EQ(p.c, nullptr);  // optional and unbound
    EXPECT_EQ(p.currency, "gold");
    EXPECT_EQ(p.price, 3);
}

TEST_F(ContainerTest, FactoryAndInstanceSources) {
    struct Owned {
        explicit Owned(bool& flag) : destroyed(flag) {}
        ~Owned() { destroyed = true; }
        bool& destroyed;
    };
    struct Kept {
        int value = 0;
    };
    struct Made {
        int value;
    };
    bool ownedDestroyed = false;
    Kept kept{7};
    Context& level = container.CreateContext("Level");
    // The unique_ptr hands the object over to the context, which then has to destroy it when it
    // ends.
    level.Bind<Owned>().FromInstance(std::make_unique<Owned>(ownedDestroyed));
    // Passed by reference, so the context refers to the test's own object: Resolve returns this
    // very address, and ending the context must not destroy it.
    level.Bind<Kept>().FromInstance(kept).OnCreated(
        [&](Kept& k) { journal.Add("announced " + std::to_string(k.value)); });
    // The factory gets a resolver and can fetch other bindings through it; here it reads 7 from
    // Kept and makes a value of 14.
    level.Bind<Made>().FromFactory(
        [](const Resolver& r) { return std::make_unique<Made>(Made{r.Resolve<Kept>().value * 2}); });
    level.Start();
    EXPECT_EQ(Written(), (Lines{"announced 7"}));  // an instance binding's callback runs at start
    EXPECT_EQ(&level.Resolve<Kept>(), &kept);
    EXPECT_EQ(level.Resolve<Made>().value, 14);

    // Ended explicitly because the destructor of Owned writes through a reference to a local flag.
    // The fixture's container outlives the test body, and by then the flag would be gone.
    container.EndContext(level);
    EXPECT_TRUE(ownedDestroyed);
    EXPECT_EQ(kept.value, 7);  // not owned: untouched
}

TEST_F(ContainerTest, FixedTickTickAndLateTickRunInTheirPhasesAppFirstThenScenesInStartOrder) {
    struct Updater : engine::Component {
        Journal* journal = nullptr;
        void FixedUpdate() override { journal->Add("component fixed"); }
        void Update() override { journal->Add("component update"); }
        void LateUpdate() override { journal->Add("component late"); }
    };
    container.App().Bind<Ticking<'P'>>().Construct<Journal>();
    Context& first = container.CreateContext("First");
    Context& second = container.CreateContext("Second");
    first.Bind<Ticking<'X'>>().Construct<Journal>();
    second.Bind<Ticking<'Y'>>().Construct<Journal>();
    second.Bind<Ticking<'Z'>>().Construct<Journal>();
    // Started in another order than created; the app context still ticks first.
    second.Start();
    first.Start();
    container.App().Start();
    // The pointer starts as null and the update methods use it unchecked, so it has to be set
    // before the first Step.
    engine.CreateObject("updater").AddComponent<Updater>().journal = &journal;
    journal.lines.clear();

    // A step of exactly one fixed interval makes each phase run once. Within a phase the
    // components come first, then the app context, then the scenes by start order: Second with Y
    // and Z ahead of First with X.
    engine.Step(engine::Time::kFixedDeltaTime);  // one fixed step
    EXPECT_EQ(Written(), (Lines{"component fixed", "fixed P", "fixed Y", "fixed Z", "fixed X",  //
                                "component update", "tick P", "tick Y", "tick Z", "tick X",     //
                                "component late", "late P", "late Y", "late Z", "late X"}));
}

// One row per choice of the context that gets ended: the one whose object is ticking at that
// moment, or one whose turn comes later in the same tick.
struct EndDuringTickCase {
    const char* name;
    bool endsItsOwnContext;
};

class ContainerEndDuringTick : public ContainerTest,
                               public ::testing::WithParamInterface<EndDuringTickCase> {};

TEST_P(ContainerEndDuringTick, EndedContextTicksNoMoreAndIsFreedAfterTheTick) {
    Context& first = container.CreateContext("First");
    Context& second = container.CreateContext("Second");
    Context* victim = GetParam().endsItsOwnContext ? &first : &second;
    // std::exchange clears victim before the context is ended, so the action ends it only once. In
    // the "Later" case E ticks again in the second step, finds null and does nothing.
    first.Bind<TickAction<'E'>>().Construct<Journal>(std::function<void()>([&] {
        if (victim)
            container.EndContext(*std::exchange(victim, nullptr));
    }));
    // Ticking has no Dispose, so F and S leave only a "destroy" line when their context ends.
    first.Bind<Ticking<'F'>>().Construct<Journal>();
    second.Bind<Ticking<'S'>>().Construct<Journal>();
    first.Start();
    second.Start();
    journal.lines.clear();

    // Too short for a fixed step, so "fixed" lines are expected only from the second call, once
    // the two times have added up.
    engine.Step(0.01);
    engine.Step(0.01);  // with a fixed step
    Lines expected;
    // E ends its context from inside its own Tick. Dispose runs at once, but the destruction waits
    // until the tick phase is over, because E is still executing: "destroy E" follows "tick S".
    if (GetParam().endsItsOwnContext) {
        // F comes after E in the same context and never ticks; the other context goes on.
        expected = {"tick E", "dispose E", "tick S", "destroy F", "destroy E",
                    "late S", "fixed S",   "tick S", "late S"};
    } else {
        // S is ended before its turn, so "tick S" never appears, and "destroy S" comes after the
        // tick phase and before the late one. The second step then runs E and F as usual.
        expected = {"tick E", "tick F", "destroy S", "late F", "fixed F", "tick E", "tick F", "late F"};
    }
    EXPECT_EQ(Written(), expected);
    const std::vector<Context*> left = container.SceneContexts();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->Name(), GetParam().endsItsOwnContext ? "Second" : "First");
}

// The row's name becomes the suffix of the test's name, so it must be unique and made of
// characters that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, ContainerEndDuringTick,
                         ::testing::Values(EndDuringTickCase{"Own", true}, EndDuringTickCase{"Later", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContainerTest, EndingAContextEndsItsChildrenFirstAndTheContainerEndsTheAppLast) {
    container.App().Bind<Managed<'P'>>().Construct<Journal>();
    Context& level = container.CreateContext("Level");
    level.Bind<Managed<'L'>>().Construct<Journal>();
    Context& arena = container.CreateContext("Arena", &level);
    arena.Bind<Managed<'A'>>().Construct<Journal>();
    Context& other = container.CreateContext("Other");
    other.Bind<Managed<'O'>>().Construct<Journal>();
    for (Context* c : {&container.App(), &level, &arena, &other})
        c->Start();
    journal.lines.clear();

    // Only the parent is named, yet the child ends first. Both contexts are disposed before
    // anything is destroyed, so an object of the parent still exists while the child is being
    // disposed.
    container.EndContext(level);
    EXPECT_EQ(Written(), (Lines{"dispose A", "dispose L", "destroy A", "destroy L"}));

    journal.lines.clear();
    {
        // A second container on the same engine, held in a block so that its destructor runs
        // before the comparison. The fixture's container stays alive meanwhile and adds no lines
        // of its own.
        auto scoped = std::make_unique<Container>(engine);
        scoped->App().Bind<Journal>().FromInstance(journal);
        scoped->App().Bind<Managed<'P'>>().Construct<Journal>();
        scoped->CreateContext("Scene").Bind<Managed<'S'>>().Construct<Journal>();
        scoped->App().Start();
        scoped->SceneContexts()[0]->Start();
        // Drops the creation and start lines; what the journal holds after the block comes from
        // the container's destructor alone.
        journal.lines.clear();
    }
    EXPECT_EQ(Written(), (Lines{"dispose S", "dispose P", "destroy S", "destroy P"}));
}

// ---- resolution --------------------------------------------------------------------------------

TEST_F(ContainerTest, SceneContextReachesItsParentsAndShadowsThem) {
    struct Shared {
        const char* owner;
    };
    struct UsesShared {
        explicit UsesShared(Shared& s) : shared(s) {}
        Shared& shared;
    };
    struct Spawner {
        explicit Spawner(Context& c) : context(c) {}
        Context& context;
    };
    container.App().Bind<Plain<'P'>>().Construct<Journal>();
    Context& level = container.CreateContext("Level");
    level.Bind<Shared>().FromInstance(std::make_unique<Shared>(Shared{"level"}));
    level.Bind<UsesShared>().Construct<Shared>();
    // Context needs no binding: a context resolves that type to itself.
    level.Bind<Spawner>().Construct<Context>();
    Context& arena = container.CreateContext("Arena", &level);
    arena.Bind<Shared>().FromInstance(std::make_unique<Shared>(Shared{"arena"}));
    arena.Bind<Plain<'A'>>().Construct<Journal>();

    // Both calls reach the one binding in the app context, so asking through a child must not
    // create a second P.
    EXPECT_EQ(&arena.Resolve<Plain<'P'>>(), &container.App().Resolve<Plain<'P'>>());
    EXPECT_STREQ(arena.Resolve<Shared>().owner, "arena");
    EXPECT_STREQ(level.Resolve<Shared>().owner, "level");
    // A parent's binding is built from the parent, whoever asks for it.
    EXPECT_STREQ(arena.Resolve<UsesShared>().shared.owner, "level");
    // Spawner is bound in Level and is therefore given Level, although Arena asks for it. Asking
    // Arena for Context directly, as the next line does, gives Arena.
    EXPECT_EQ(&arena.Resolve<Spawner>().context, &level);
    EXPECT_EQ(&arena.Resolve<Context>(), &arena);
    // Parents never see their children's bindings.
    EXPECT_EQ(level.TryResolve<Plain<'A'>>(), nullptr);
    EXPECT_EQ(container.App().TryResolve<Shared>(), nullptr);
}

// Never bound by any test. It sits at namespace scope, so its type name is the one spelled out in
// the expected messages.
struct Unbound {};

struct MissingCase {
    const char* name;
    const char* context;
    const char* expected;
};

class ContainerMissing : public ContainerTest, public ::testing::WithParamInterface<MissingCase> {};

// Asks from one context of the chain Arena, Level, Project. The message names the asking context
// first and then its parents, nearest first, so from Arena the list reads 'Level', 'Project'; the
// app context has no parents to list.
TEST_P(ContainerMissing, RequiredResolutionNamesTheTypeAndTheContexts) {
    Context& level = container.CreateContext("Level");
    Context& arena = container.CreateContext("Arena", &level);
    Context* from = std::string(GetParam().context) == "App"     ? &container.App()
                    : std::string(GetParam().context) == "Level" ? &level
                                                                 : &arena;
    // TryResolve reports a missing binding as null and does not throw. It runs before the capture
    // exists, so the single line counted below belongs to Resolve.
    EXPECT_EQ(from->TryResolve<Unbound>(), nullptr);

    testsupport::LogCapture log;
    try {
        // A failed Resolve both logs and throws, with the same text; FAIL is reached only if it
        // returns.
        from->Resolve<Unbound>();
        FAIL() << "no error";
    } catch (const ContainerError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().expected);
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Error);
    EXPECT_EQ(log.Lines()[0].condition, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContainerMissing,
    ::testing::Values(
        MissingCase{"App", "App", "No binding of '(anonymous namespace)::Unbound' in context 'Project'"},
        MissingCase{"Level", "Level",
                    "No binding of '(anonymous namespace)::Unbound' in context 'Level' or its parents "
                    "'Project'"},
        MissingCase{"Arena", "Arena",
                    "No binding of '(anonymous namespace)::Unbound' in context 'Arena' or its parents "
                    "'Level', 'Project'"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ContainerTest, MissingDependencyAtStartIsLoggedAndTheOtherServicesStillStart) {
    // IInitializable makes the binding eager, so Start itself runs into the missing Unbound and no
    // Resolve is needed to provoke the error.
    struct Needy : engine::IInitializable {
        explicit Needy(Unbound&) {}
        void Initialize() override {}
    };
    Context& level = container.CreateContext("Level");
    level.Bind<Managed<'A'>>().Construct<Journal>();
    // Placed between A and B, so "create B" proves that Start went on after the failure. The
    // failed service is left out of the initialisation that follows.
    level.Bind<Needy>().Construct<Unbound>();
    level.Bind<Managed<'B'>>().Construct<Journal>();
    testsupport::LogCapture log;
    level.Start();
    EXPECT_EQ(Written(), (Lines{"create A", "create B", "init A", "init B"}));
    EXPECT_TRUE(
        log.Contains("No binding of '(anonymous namespace)::Unbound' in context 'Level' or its parents "
                     "'Project' (while creating '" +
                     engine::TypeName<Needy>() + "')"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
}

struct IOpen {
    virtual ~IOpen() = default;
    virtual bool Open() const = 0;
};
struct ISell {
    virtual ~ISell() = default;
    virtual int Price() const = 0;
};
// Several bases, so each interface sits at its own offset inside the object.
struct Shop : IOpen, ISell, engine::IInitializable {
    explicit Shop(Journal& j) : journal(j) { journal.Add("create shop"); }
    bool Open() const override { return true; }
    int Price() const override { return 5; }
    void Initialize() override { journal.Add("init shop"); }
    Journal& journal;
};

TEST_F(ContainerTest, InterfacesResolveToTheSameInstance) {
    Context& level = container.CreateContext("Level");
    // As registers two more types for the same binding. It must not lead to a second Shop or a
    // second Initialize, which the journal confirms with one line for each.
    level.Bind<Shop>().Construct<Journal>().As<IOpen, ISell>();
    level.Start();
    Shop& shop = level.Resolve<Shop>();
    // The cast back from an interface moves the pointer by that base's offset. It yields the
    // address of the shop only if the container converted the pointer properly for each interface
    // when it handed it out.
    EXPECT_EQ(static_cast<Shop*>(&level.Resolve<IOpen>()), &shop);
    EXPECT_EQ(static_cast<Shop*>(&level.Resolve<ISell>()), &shop);
    EXPECT_EQ(level.Resolve<ISell>().Price(), 5);
    EXPECT_EQ(Written(), (Lines{"create shop", "init shop"}));

    // Lazy, and first asked for by an interface.
    struct Counter : IOpen {
        bool Open() const override { return false; }
    };
    Context& arena = container.CreateContext("Arena", &level);
    // Without Construct the type is made by its default constructor. This binding also shadows the
    // IOpen that Level offers through Shop, so Open() returns false here.
    arena.Bind<Counter>().As<IOpen>();
    IOpen& viaInterface = arena.Resolve<IOpen>();
    EXPECT_EQ(&viaInterface, static_cast<IOpen*>(&arena.Resolve<Counter>()));
    EXPECT_FALSE(viaInterface.Open());
}

TEST_F(ContainerTest, CircularConstructionIsAClearErrorAndLeavesNoStaleState) {
    // First takes a Second in its constructor and the other way round, so one of the two needs a
    // declaration in advance.
    struct Second;
    struct First {
        explicit First(Second&) {}
    };
    struct Second {
        explicit Second(First&) {}
    };
    struct Self {
        explicit Self(Self&) {}
    };
    struct Fine {
        explicit Fine(Plain<'A'>&) {}
    };
    Context& level = container.CreateContext("Level");
    level.Bind<First>().Construct<Second>();
    level.Bind<Second>().Construct<First>();
    level.Bind<Self>().Construct<Self>();
    level.Bind<Plain<'A'>>().Construct<Journal>();
    level.Bind<Fine>().Construct<Plain<'A'>>();
    const std::string first = engine::TypeName<First>();
    const std::string second = engine::TypeName<Second>();

    // The second attempt must give the same message as the first. If the failed attempt left its
    // types marked as under construction, the reported path would differ the next time.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            level.Resolve<First>();
            FAIL() << "no error";
        } catch (const ContainerError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Circular dependency in context 'Level': " + first + " -> " + second + " -> " + first);
        }
    }
    // The shortest possible circle: a type that depends on itself.
    EXPECT_THROW(level.Resolve<Self>(), ContainerError);
    // Fine and its dependency have no part in the circles and must still resolve after three
    // failed attempts in the same context.
    EXPECT_NO_THROW(level.Resolve<Fine>());
}

// ---- binding mistakes and engine objects -------------------------------------------------------

TEST_F(ContainerTest, BindingMistakesAreErrors) {
    Context& level = container.CreateContext("Level");
    level.Bind<Shop>().Construct<Journal>().As<IOpen>();
    struct OtherShop : IOpen {
        bool Open() const override { return false; }
    };
    struct NoDefault {
        explicit NoDefault(int) {}
    };
    testsupport::LogCapture log;
    EXPECT_THROW(level.Bind<Shop>(), ContainerError);
    // OtherShop itself is new in this context; the error comes from As, because IOpen already
    // belongs to Shop.
    EXPECT_THROW(level.Bind<OtherShop>().As<IOpen>(), ContainerError);
    EXPECT_THROW(level.Bind<Context>(), ContainerError);
    // Binding a type without a default constructor is accepted; the error appears only when
    // something asks for the object.
    level.Bind<NoDefault>();
    EXPECT_THROW(level.Resolve<NoDefault>(), ContainerError);
    // Start closes the context for further bindings, so the Bind after it fails although its type
    // is not bound yet.
    level.Start();
    EXPECT_THROW(level.Bind<Plain<'A'>>(), ContainerError);
    EXPECT_TRUE(log.Contains("'" + engine::TypeName<Shop>() + "' is bound twice in context 'Level'"));
    EXPECT_TRUE(log.Contains("has no way to be made"));
    EXPECT_TRUE(log.Contains("the context has already started"));
}

TEST_F(ContainerTest, BoundComponentReadsAsUnboundOnceDestroyed) {
    struct Runner : engine::Component {};
    Runner& runner = engine.CreateObject("runner").AddComponent<Runner>();
    // Bound by reference: the game object decides how long the component lives, and the container
    // has to notice when it is gone.
    container.App().Bind<Runner>().FromInstance(runner);
    container.App().Start();
    EXPECT_EQ(&container.App().Resolve<Runner>(), &runner);

    runner.GetGameObject().Destroy();
    // The step lets the requested destruction take effect before the container is asked again.
    engine.Step(0.01);
    EXPECT_EQ(container.App().TryResolve<Runner>(), nullptr);
    testsupport::LogCapture log;
    // Resolve throws as it does for a type that was never bound, but its message tells the two
    // cases apart by saying that the object was destroyed.
    EXPECT_THROW(container.App().Resolve<Runner>(), ContainerError);
    EXPECT_TRUE(log.Contains("was destroyed"));
}

}  // namespace
