/*
 * Pins down what happens when listeners add, remove, clear or copy the event that is calling them.
 * An Invoke goes over the listeners present when it began, while size, Contains, copies and nested
 * calls see changes at once. Listeners write their names to one string, so the order of a pass can
 * be compared as text.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Event.h"

namespace enginetest {
namespace {

using eng::Delegate;
using eng::Event;

// Listeners that change the event they are called from. Each pass is one Invoke from the test; what it prints is
// the order of the calls.
class EventWalk : public ::testing::Test {
public:
    // The name is also the token, so a new Named("b") equals the one added before and can be used
    // to remove or look for it. The name is written before `also` runs, so it comes first even
    // when `also` starts a nested call.
    Delegate<> Named(const std::string& name, std::function<void()> also = {}) {
        return Delegate<>::Static(name, [this, name, also] {
            calls += name;
            if (also) also();
        });
    }
    std::string Pass() {
        calls.clear();
        event.Invoke();
        return calls;
    }

    Event<> event;
    std::string calls;
};

TEST_F(EventWalk, ChangesMadeDuringACallApplyFromTheNextCall) {
    // `first` is the pass during which the change is made, `second` the one after it.
    struct Case {
        const char* what;
        std::function<void(EventWalk&)> build;
        const char* first;
        const char* second;
    };
    const std::vector<Case> cases = {
        {"a later listener removed is still called this time",
         [](EventWalk& t) {
             t.event.Add(t.Named("a", [&t] { t.event.Remove(t.Named("b")); }));
             t.event.Add(t.Named("b"));
             t.event.Add(t.Named("c"));
         },
         "abc", "ac"},
        {"a listener removing itself",
         [](EventWalk& t) {
             t.event.Add(t.Named("a"));
             t.event.Add(t.Named("b", [&t] { t.event.Remove(t.Named("b")); }));
             t.event.Add(t.Named("c"));
         },
         "abc", "ac"},
        {"a listener added is called from the next time",
         [](EventWalk& t) {
             t.event.Add(t.Named("a", [&t] {
                 // Without this check each pass would add one more "d".
                 if (!t.event.Contains(t.Named("d"))) t.event.Add(t.Named("d"));
             }));
             t.event.Add(t.Named("b"));
         },
         "ab", "abd"},
        {"removed and added again goes to the end",
         [](EventWalk& t) {
             t.event.Add(t.Named("a", [&t] {
                 // The running pass still calls the old "b" in its old place. The new one stands
                 // behind "c", so the next pass gives "acb".
                 t.event.Remove(t.Named("b"));
                 t.event.Add(t.Named("b"));
             }));
             t.event.Add(t.Named("b"));
             t.event.Add(t.Named("c"));
         },
         "abc", "acb"},
        {"cleared by the first listener",
         [](EventWalk& t) {
             t.event.Add(t.Named("a", [&t] { t.event.Clear(); }));
             t.event.Add(t.Named("b"));
         },
         "ab", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the fixture's event, so what the last one left must go first.
        event.Clear();
        c.build(*this);
        EXPECT_EQ(Pass(), c.first);
        EXPECT_EQ(Pass(), c.second);
    }
}

// A call started from inside a listener sees the list as it is then, with what the outer call removed taken out,
// and the outer call still finishes over the list it started with.
TEST_F(EventWalk, ACallFromInsideAListenerSeesTheChangesAlreadyMade) {
    bool nested = false;
    event.Add(Named("a", [&] {
        // The inner call reaches this listener again, and without the flag it would call itself
        // forever.
        if (nested) return;
        nested = true;
        event.Remove(Named("b"));
        event.Add(Named("d"));
        calls += "(";
        event.Invoke();
        calls += ")";
    }));
    event.Add(Named("b"));
    event.Add(Named("c"));
    // The inner pass runs a, c and d, without the removed "b". The outer one then goes on with b
    // and c, and never reaches "d".
    EXPECT_EQ(Pass(), "a(acd)bc");
    EXPECT_EQ(event.size(), 3u);
    EXPECT_EQ(Pass(), "acd");
}

TEST_F(EventWalk, RemovalsDuringACallShowAtOnceInSizeAndContains) {
    // Both start at values the checks would reject, so the test also fails if the listener never
    // runs.
    size_t sizeSeen = 0;
    bool containsSeen = true;
    event.Add(Named("a", [&] {
        event.Remove(Named("b"));
        sizeSeen = event.size();
        containsSeen = event.Contains(Named("b"));
    }));
    event.Add(Named("b"));
    event.Invoke();
    EXPECT_EQ(sizeSeen, 1u);
    EXPECT_FALSE(containsSeen);
    EXPECT_EQ(event.size(), 1u);
}

// A listener that adds many listeners makes the list move while it runs; it must still read its own state.
TEST_F(EventWalk, AListenerGrowingTheListKeepsRunningOnItsOwnState) {
    auto counter = std::make_shared<int>(0);
    event.Add(Delegate<>::Static("grow", [this, counter] {
        // Adds enough entries to make the list grow while this callable is still running. The
        // counter is used again after the loop, so its capture must still be valid.
        for (int i = 0; i < 64; ++i) event.Add(Delegate<>::Static("more", [counter] { ++*counter; }));
        *counter += 1000;
    }));
    event.Invoke();
    EXPECT_EQ(*counter, 1000);
    event.Invoke();
    // The second pass adds another 1000 and calls the 64 listeners from the first one: 1000 + 1000
    // + 64. The 64 added in this pass are not called yet.
    EXPECT_EQ(*counter, 2064);
}

TEST_F(EventWalk, AThrowingListenerLeavesTheListUsable) {
    event.Add(Named("a", [&] {
        event.Remove(Named("a"));
        throw std::runtime_error("listener failed");
    }));
    event.Add(Named("b"));
    // The exception reaches the caller and ends the pass before "b". The removal made before the
    // throw must still count, and later passes must run normally.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(event.size(), 1u);
    EXPECT_EQ(Pass(), "b");
}

TEST_F(EventWalk, ACopyListsWhatTheOriginalListsAtTheTime) {
    Event<> copy;
    event.Add(Named("a", [&] {
        event.Remove(Named("b"));
        // Copied in the middle of a pass, when "b" is removed but would still be called by that
        // pass. The copy must not bring it back.
        copy = event;
    }));
    event.Add(Named("b"));
    event.Invoke();
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_TRUE(copy.Contains(Named("a")));
    EXPECT_FALSE(copy.Contains(Named("b")));
}

}  // namespace
}  // namespace enginetest
