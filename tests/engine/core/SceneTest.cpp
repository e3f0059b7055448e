/*
 * Checks scene switching: which objects wake, start and die when a load is asked for during
 * another, held back, or refused. Builders registered by name fill a scene with Spawn, whose
 * objects record their callbacks as "name.Callback", and the tests compare those records after
 * running frames. A load takes effect as frames run, not at the call.
 */
#include "EngineFixture.h"
#include "engine/core/SceneManager.h"

namespace enginetest {
namespace {

using eng::GameObject;
using eng::SceneManager;

class LoadsOtherSceneInAwake : public eng::Component {
public:
    void Awake() override { SceneManager::LoadScene("Other"); }
};

TEST_F(EngineTest, SceneSwitchAskedForInAwakeCancelsTheOldScenesPendingStarts) {
    SceneManager::RegisterSceneBuilder("First", [](eng::Scene&) {
        // Both "first" and "kept" are waiting for Start when the switcher asks for "Other".
        // "first" is destroyed without ever starting, while "kept" moves over and starts once,
        // ahead of "other".
        Spawn("first");
        GameObject::Create("switcher")->AddComponent<LoadsOtherSceneInAwake>();
        GameObject* kept = Spawn("kept");
        kept->SetKeepAcrossLoads(true);
    });
    SceneManager::RegisterSceneBuilder("Other", [](eng::Scene&) { Spawn("other"); });
    SceneManager::LoadScene("First");
    Frame(3);
    EXPECT_EQ(CallsOf("Start"), (std::vector<std::string>{"kept.Start", "other.Start"}));
    EXPECT_EQ(CallsOf("OnDestroy"), (std::vector<std::string>{"first.OnDestroy"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Other");
    // The kept object moved across and comes first in scene order.
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "kept");
    EXPECT_EQ(roots[0]->scene(), &SceneManager::GetActiveScene());
}

TEST_F(EngineTest, HeldSceneActivationCompletesOnlyAfterItIsAllowed) {
    SceneManager::RegisterSceneBuilder("Game", [](eng::Scene&) { Spawn("game"); });
    auto operation = SceneManager::LoadSceneAsync("Game");
    ASSERT_TRUE(operation);
    operation->allowSceneActivation = false;
    int completions = 0;
    operation->completed.Add(eng::Delegate<eng::AsyncOperation&>::Static("count", [&](eng::AsyncOperation& op) {
        EXPECT_TRUE(op.isDone());
        EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
        ++completions;
    }));

    // However many frames pass, a held load stops at 0.9 and builds nothing, so not even Awake is
    // recorded.
    Frame(5);
    EXPECT_FLOAT_EQ(operation->progress(), 0.9f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Calls().empty());

    operation->allowSceneActivation = true;
    Frame();  // activates at the end of this frame
    EXPECT_TRUE(operation->isDone());
    // Being done and announcing it are separate steps: isDone is already true here, but the
    // completed callbacks wait for the next frame.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"game.Awake", "game.OnEnable"}));
    Frame();  // the completion comes with the next frame's completions
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
}

TEST_F(EngineTest, UnknownSceneIsRefusedAndChangesNothing) {
    Spawn("here");
    SceneManager::LoadScene("Missing");
    // The asynchronous form reports an unknown name with a null operation, so callers must test
    // the result before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1u);
    EXPECT_TRUE(CallsOf("OnDestroy").empty());
}

}  // namespace
}  // namespace enginetest
