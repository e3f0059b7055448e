#include <memory>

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
    plain.reset();
    EXPECT_FALSE(tokened.Invoke(1));
    scored.Invoke(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(scored.empty());
}

}  // namespace
}  // namespace enginetest
