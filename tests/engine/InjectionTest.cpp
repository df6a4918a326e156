/*
 * Tests that a Context injects services into a tree of game objects before its components awake.
 * Probe components write each inject and awake to a shared journal, and the tests compare that
 * journal line by line, so both the order and the absence of calls are checked. The cases vary
 * whether the parent or the tree itself is active, and what happens when an inject hook or the
 * builder throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/runtime/Engine.h"
#include "support/LogCapture.h"

using engine::Context;
using engine::GameObject;
using engine::Resolver;

namespace {

struct Wallet {
    int coins = 40;
};
struct Unbound {};

// Points at the journal of the running fixture, since probes are made inside builder functions
// that cannot see it. It must be set before a probe is injected or awakes, because both hooks
// write through it unchecked.
std::vector<std::string>* g_journal = nullptr;

// Records its inject hook and awake, and whether awake already had the service.
class Probe : public engine::Component {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}
    void Inject(const Resolver& resolver) override {
        // Stays null until this hook has run, which is how Awake can tell whether injection came
        // first. The probe does not own the wallet.
        wallet_ = &resolver.Resolve<Wallet>();
        g_journal->push_back("inject " + name_);
    }

protected:
    void Awake() override {
        g_journal->push_back("awake " + name_ + (wallet_ ? " with wallet" : " without wallet"));
    }

private:
    std::string name_;
    Wallet* wallet_ = nullptr;
};

// Its inject hook needs a service nobody binds.
class NeedsUnbound : public engine::Component {
public:
    // Resolve throws here, as Unbound has no binding.
    void Inject(const Resolver& resolver) override { resolver.Resolve<Unbound>(); }
};

class InjectionTest : public ::testing::Test {
protected:
    InjectionTest() {
        g_journal = &journal;
        level.Bind<Wallet>();
        level.Start();
    }
    ~InjectionTest() override { g_journal = nullptr; }

    // A root with a probe and a child with another.
    static void BuildShop(GameObject& root) {
        root.AddComponent<Probe>("root");
        GameObject& child = root.GetEngine().CreateObject("counter", &root);
        child.AddComponent<Probe>("child");
    }

    std::vector<std::string> journal;
    // The container refers to the engine and level refers into the container, so this order of
    // declaration is needed for both construction and teardown.
    engine::Engine engine;
    engine::Container container{engine};
    Context& level = container.CreateContext("Level");
};

using Lines = std::vector<std::string>;

// parentActive has no effect when hasParent is false.
struct ParentCase {
    const char* name;
    bool hasParent;
    bool parentActive;
};

class InjectionUnderParent : public InjectionTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(InjectionUnderParent, InjectHookRunsOnTheWholeTreeBeforeAwake) {
    GameObject* parent = nullptr;
    if (GetParam().hasParent) {
        parent = &engine.CreateObject("parent");
        parent->SetActive(GetParam().parentActive);
    }
    GameObject& shop = level.Instantiate("shop", &InjectionTest::BuildShop, parent);
    EXPECT_TRUE(shop.ActiveSelf());
    EXPECT_EQ(shop.Parent(), parent);

    // Awake runs during Instantiate only if nothing above the new tree is inactive. Under the
    // inactive parent the journal stops after the two inject lines.
    const bool awakeNow = !GetParam().hasParent || GetParam().parentActive;
    Lines expected = {"inject root", "inject child"};
    if (awakeNow)
        expected.insert(expected.end(), {"awake root with wallet", "awake child with wallet"});
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(shop.ActiveInHierarchy(), awakeNow);

    if (!awakeNow) {
        journal.clear();
        // Activating the parent later brings the awakes that were held back, and no second round
        // of injection.
        parent->SetActive(true);
        EXPECT_EQ(journal, (Lines{"awake root with wallet", "awake child with wallet"}));
    }
}

// The last argument names each test after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Cases, InjectionUnderParent,
                         ::testing::Values(ParentCase{"NoParent", false, false},
                                           ParentCase{"ActiveParent", true, true},
                                           ParentCase{"InactiveParent", true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(InjectionTest, InstantiateCanLeaveTheTreeInactive) {
    // With false as the last argument the tree is injected but stays inactive until the caller
    // activates it.
    GameObject& shop = level.Instantiate("shop", &InjectionTest::BuildShop, nullptr, false);
    EXPECT_FALSE(shop.ActiveSelf());
    EXPECT_EQ(journal, (Lines{"inject root", "inject child"}));
    journal.clear();
    shop.SetActive(true);
    EXPECT_EQ(journal, (Lines{"awake root with wallet", "awake child with wallet"}));
}

TEST_F(InjectionTest, InjectingATreeReachesInactiveChildren) {
    GameObject& root = engine.CreateObject("root", nullptr, false);
    GameObject& hidden = engine.CreateObject("hidden", &root, false);
    hidden.AddComponent<Probe>("hidden");
    // Active itself but below an inactive object, so injection has to walk past inactive nodes to
    // reach it. Nothing awakes, hence no awake lines.
    engine.CreateObject("deeper", &hidden).AddComponent<Probe>("deeper");
    level.Inject(root);
    EXPECT_EQ(journal, (Lines{"inject hidden", "inject deeper"}));
}

TEST_F(InjectionTest, FailingInjectHookIsLoggedAndTheRestOfTheTreeGoesOn) {
    testsupport::LogCapture log;
    GameObject& shop = level.Instantiate("shop", [](GameObject& root) {
        // Added first, so its hook fails before the probes get their turn; both must still be
        // injected, and the tree still becomes active.
        root.AddComponent<NeedsUnbound>();
        InjectionTest::BuildShop(root);
    });
    EXPECT_TRUE(shop.ActiveInHierarchy());
    EXPECT_EQ(journal,
              (Lines{"inject root", "inject child", "awake root with wallet", "awake child with wallet"}));
    EXPECT_TRUE(log.Contains("No binding of '(anonymous namespace)::Unbound' in context 'Level'"));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 1u);
}

TEST_F(InjectionTest, FailingBuilderThrowsAndItsPartialTreeIsDestroyed) {
    const size_t before = engine.ObjectCount();
    EXPECT_THROW(level.Instantiate("shop",
                                   [](GameObject& root) {
                                       InjectionTest::BuildShop(root);
                                       throw std::runtime_error("template broken");
                                   }),
                 std::runtime_error);
    EXPECT_TRUE(journal.empty());  // neither injected nor awake
    // The object count is compared only after a step, which gives the engine a frame to finish
    // destroying the partial tree.
    engine.Step(0.01);
    EXPECT_EQ(engine.ObjectCount(), before);
}

}  // namespace
