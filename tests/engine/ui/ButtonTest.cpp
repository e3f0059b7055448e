/*
 * Drives one button through taps and direct Invoke calls, and judges the outcome from a string log
 * that the listeners append to. The steps build on each other: the listener removed first stays
 * removed, so once the owner is destroyed only the lambda still writes.
 */
#include "engine/ui/Button.h"
#include "UiFixture.h"

namespace {

class Owner : public eng::Component {
public:
    // Points at the test's local vector. Set it before the first tap, because both methods write
    // through it.
    std::vector<std::string>* log = nullptr;
    void OnA() { log->push_back("a"); }
    void OnB() { log->push_back("b"); }
};

class ButtonTest : public uitest::UiFixture {};

TEST_F(ButtonTest, ListenersRunInInsertionOrderAndCanBeRemoved) {
    auto* button = ImageAt("Button", &canvas->transform(), {0, 0}, {100, 100})->gameObject().AddComponent<eng::Button>();
    std::vector<std::string> log;
    auto* owner = eng::GameObject::Create("Owner")->AddComponent<Owner>();
    owner->log = &log;
    auto a = eng::Delegate<>::Method(owner, &Owner::OnA);
    auto b = eng::Delegate<>::Method(owner, &Owner::OnB);
    // Adding b before a keeps insertion order distinct from alphabetical order.
    button->onClick.AddListener(b);
    button->onClick.AddListener([&] { log.push_back("lambda"); });
    button->onClick.AddListener(a);
    Tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"b", "lambda", "a"}));

    log.clear();
    button->onClick.RemoveListener(b);
    button->onClick.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"lambda", "a"}));

    // A destroyed owner's listener is skipped; not interactable, the tap does nothing; invoking still works.
    eng::Object::DestroyImmediate(&owner->gameObject());
    log.clear();
    button->interactable = false;
    Tap({0, 0});
    EXPECT_TRUE(log.empty());
    button->onClick.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"lambda"}));

    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.listenerCount(), 0u);
}

}  // namespace
