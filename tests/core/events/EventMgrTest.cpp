/*
 * Checks how the channels of the shared EventMgr behave when handlers subscribe, unsubscribe,
 * raise another channel or throw while a raise is running, and when subscribers are destroyed or
 * the registry is reset. Each test works on channels that no other test here touches, so a
 * subscription it leaves behind cannot add calls elsewhere. Handlers note their calls in vectors,
 * counters or flags, which the expectations read after each Invoke.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/events/EventMgr.h"

using game::EventMgr;

namespace {

struct Subscriber {
    std::vector<int> got;
    void OnInt(int v) { got.push_back(v); }
};

class Listening : public eng::Component {
public:
    void OnCoin() { ++calls; }
    int calls = 0;
};

using IntListener = game::IntEvent::Listener;

TEST(EventMgr, RaiseRunsOverASnapshotOfSubscribers) {
    auto& channel = EventMgr::Instance().guestUnlock;
    auto a = std::make_shared<Subscriber>();
    auto late = std::make_shared<Subscriber>();
    std::vector<std::string> order;
    // The handler captures self by reference because it needs the finished listener to remove
    // itself; by the time it runs, self has been fully built. A copy taken here would be of an
    // object still under construction.
    IntListener self = IntListener::Lambda(a, "once", [&](int) {
        order.push_back("once");
        channel.RemoveListener(self);
        channel.AddListener(IntListener::Method(late, &Subscriber::OnInt));
    });
    channel.AddListener(self);
    channel.AddListener(IntListener::Lambda(a, "second", [&](int) { order.push_back("second"); }));
    // Raise 1 calls "once", which removes itself and adds late, and then still reaches "second".
    // Raise 2 finds "second" and late, so late receives only the 2.
    channel.Invoke(1);
    EXPECT_EQ(order, (std::vector<std::string>{"once", "second"}));
    EXPECT_TRUE(late->got.empty()) << "added during the raise: from the next one";
    channel.Invoke(2);
    EXPECT_EQ(order, (std::vector<std::string>{"once", "second", "second"}));
    EXPECT_EQ(late->got, (std::vector<int>{2}));
}

TEST(EventMgr, DoubleSubscriptionIsCalledTwiceAndOneRemoveTakesBoth) {
    auto& channel = EventMgr::Instance().getFunctionCard;
    auto s = std::make_shared<Subscriber>();
    channel.AddListener(IntListener::Method(s, &Subscriber::OnInt));
    channel.AddListener(IntListener::Method(s, &Subscriber::OnInt));
    channel.Invoke(7);
    EXPECT_EQ(s->got, (std::vector<int>{7, 7}));
    // This listener is built afresh, so removal must match on the object and method it names, not
    // on the identity of an earlier listener.
    channel.RemoveListener(IntListener::Method(s, &Subscriber::OnInt));
    channel.Invoke(8);
    EXPECT_EQ(s->got.size(), 2u);
    channel.RemoveListener(IntListener::Method(s, &Subscriber::OnInt));
}

TEST(EventMgr, DestroyedSubscribersAreSkipped) {
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
    auto* gone = eng::GameObject::Create("gone")->AddComponent<Listening>();
    auto* kept = eng::GameObject::Create("kept")->AddComponent<Listening>();
    auto& channel = EventMgr::Instance().coinChange;
    channel.AddListener(game::PlainEvent::Listener::Method(gone, &Listening::OnCoin));
    channel.AddListener(game::PlainEvent::Listener::Method(kept, &Listening::OnCoin));
    // One raise follows Destroy directly and another comes after a frame has run, and both must
    // still reach the kept component. Only kept is read from here on, since gone must not be
    // followed once its object is destroyed.
    eng::Object::Destroy(&gone->gameObject());
    channel.Invoke();
    EXPECT_EQ(kept->calls, 1);
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    channel.Invoke();
    EXPECT_EQ(kept->calls, 2);
    eng::Engine::Shutdown();
}

TEST(EventMgr, NestedRaisesRunAtOnceAndExceptionsReachTheRaiser) {
    auto& outer = EventMgr::Instance().deviceUnlock;
    auto& inner = EventMgr::Instance().deviceUpgradeEvent;
    // The number is never read; the pointer only serves as the owner of both listeners.
    auto owner = std::make_shared<int>(0);
    std::vector<std::string> order;
    outer.AddListener(game::ParkObjIdEvent::Listener::Lambda(owner, "outer", [&](game::parkObjIdEnum id) {
        order.push_back("unlock");
        inner.Invoke(id);
        order.push_back("after upgrade");
    }));
    inner.AddListener(game::DeviceUpgradeEvent::Listener::Lambda(owner, "inner", [&](game::parkObjIdEnum id) {
        order.push_back("upgrade " + std::to_string(static_cast<int>(id)));
    }));
    outer.Invoke(game::parkObjIdEnum::DeviceBelt1);
    EXPECT_EQ(order, (std::vector<std::string>{"unlock", "upgrade 34120", "after upgrade"}));

    auto& failing = EventMgr::Instance().hotSellStateChange;
    bool laterCalled = false;
    failing.AddListener(game::BoolEvent::Listener::Static("throws", [](bool) { throw std::runtime_error("x"); }));
    failing.AddListener(game::BoolEvent::Listener::Static("later", [&](bool) { laterCalled = true; }));
    // The exception leaves Invoke unchanged and ends the raise, so listeners added after the
    // throwing one are not called.
    EXPECT_THROW(failing.Invoke(true), std::runtime_error);
    EXPECT_FALSE(laterCalled);
}

TEST(EventMgr, RegistryResetEmptiesEveryChannel) {
    auto s = std::make_shared<Subscriber>();
    EventMgr::Instance().guestUpgradeLevel.AddListener(IntListener::Method(s, &Subscriber::OnInt));
    eng::Registry::ResetAll();
    // The instance is fetched again after the reset, so no reference from before it is used.
    EventMgr::Instance().guestUpgradeLevel.Invoke(1);
    EXPECT_TRUE(s->got.empty());
}

}  // namespace
