/*
 * Checks how delegates are compared, when they stop being called and how long they hold what they
 * captured. Two delegates count as equal when they name the same owner and method, or the same
 * token, so a freshly built one can remove one added earlier. A delegate tied to an owner is
 * skipped once that owner is destroyed or released. Copies share one callable, which goes with the
 * last of them.
 */
#include <array>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "engine/core/Event.h"

namespace enginetest {
namespace {

using eng::Delegate;
using eng::Event;
using eng::GameObject;

class Listener : public eng::Component {
public:
    void OnScore(int points) { total += points; }
    // Same signature as OnScore, so a comparison can differ in the method alone.
    void OnOther(int) {}
    int total = 0;
};

struct PlainListener {
    void OnScore(int points) { total += points; }
    int total = 0;
};

TEST_F(EngineTest, DelegateAddedTwiceIsCalledTwiceAndOneRemoveTakesBoth) {
    auto* listener = GameObject::Create("listener")->AddComponent<Listener>();
    auto plain = std::make_shared<PlainListener>();
    Event<int> scored;
    auto method = Delegate<int>::Method(listener, &Listener::OnScore);
    scored.Add(method);
    // Built separately but equal to `method`. The event keeps duplicates, so one Invoke(5) adds 5
    // twice.
    scored.Add(Delegate<int>::Method(listener, &Listener::OnScore));
    scored.Add(Delegate<int>::Method(plain, &PlainListener::OnScore));
    EXPECT_FALSE(method == Delegate<int>::Method(listener, &Listener::OnOther));

    scored.Invoke(5);
    EXPECT_EQ(listener->total, 10);
    EXPECT_EQ(plain->total, 5);

    scored.Remove(Delegate<int>::Method(listener, &Listener::OnScore));
    EXPECT_FALSE(scored.Contains(method));
    scored.Invoke(1);
    EXPECT_EQ(listener->total, 10);
    EXPECT_EQ(plain->total, 6);
}

TEST_F(EngineTest, DelegateIsSkippedOnceItsOwnerIsGone) {
    GameObject* go = GameObject::Create("listener");
    auto* listener = go->AddComponent<Listener>();
    auto plain = std::make_shared<PlainListener>();
    int calls = 0;
    Event<int> scored;
    scored.Add(Delegate<int>::Method(listener, &Listener::OnScore));
    scored.Add(Delegate<int>::Lambda(plain, "count", [&](int) { ++calls; }));
    auto tokened = Delegate<int>::Lambda(listener, "count", [&](int) { ++calls; });
    scored.Add(tokened);

    GameObject::Destroy(go);  // skipped at once, before the object is really gone
    // Drops the last shared owner. The delegate made from it does not keep it alive.
    plain.reset();
    // Invoke returns false when the call was skipped.
    EXPECT_FALSE(tokened.Invoke(1));
    scored.Invoke(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(scored.empty());
}

TEST_F(EngineTest, ATokenedDelegateHoldsItsCallableUntilItsLastCopyGoesAndOneMadeAfterIsItsOwn) {
    constexpr const char* kLongToken = "a token too long for a short string";
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    std::string calls;
    {
        // Captures bigger than the callable's own room, so they live in a block of their own.
        std::array<char, 96> big{};
        big[0] = 'f';
        auto first = Delegate<int>::Static(kLongToken, [held, big, &calls](int n) {
            calls += std::string(1, big[0]) + std::to_string(n);
        });
        // From here the int is kept alive by the delegate's capture alone, so `watch` tells
        // whether the callable still exists.
        held.reset();
        const Delegate<int> copy = first;
        // Emptying one copy must not free the callable that the other still uses.
        first = {};
        EXPECT_FALSE(watch.expired());
        EXPECT_TRUE(copy.Invoke(1));
    }
    EXPECT_TRUE(watch.expired());

    // Made where the dropped ones were: its own target and token, no trace of theirs.
    auto second = Delegate<int>::Static("second", [&calls](int n) { calls += " s" + std::to_string(n); });
    // The token decides equality, not the callable: these two lambdas are different.
    EXPECT_TRUE(second == Delegate<int>::Static("second", [](int) {}));
    EXPECT_FALSE(second == Delegate<int>::Static(kLongToken, [](int) {}));
    EXPECT_TRUE(second.Invoke(2));
    EXPECT_EQ(calls, "f1 s2");
}

}  // namespace
}  // namespace enginetest
