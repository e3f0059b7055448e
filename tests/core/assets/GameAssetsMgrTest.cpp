/*
 * Runs the asset manager on a headless engine against a temporary folder. A test writes the
 * addresses it needs, asks for loads, steps the engine with Frame and then looks at what the
 * callbacks received, because a load normally finishes on a frame and not inside the call. A
 * preloaded plot and an effect with an existing pool are the exceptions and answer at once.
 * Missing assets end in a null template, a fail callback or a placeholder sprite, together with a
 * log line.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "core/util/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Shader.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/assets/TexMgr.h"

namespace {

using eng::GameObject;
using game::GameAssetsMgr;

class GameAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        // Both managers sit on one object that belongs to the engine, so the pointers kept here
        // are not to be used after Shutdown.
        GameObject* main = GameObject::Create("MainMgr");
        assets = main->AddComponent<GameAssetsMgr>();
        pools = main->AddComponent<game::ObjPoolMgr>();
        // Maps a label to the folders it covers; Init loads the Guest label and then the Config
        // label.
        folder.Write("labels.json", R"({"Guest": ["Character/Guest"], "Config": ["Config"]})");
    }
    void TearDown() override { eng::Engine::Shutdown(); }
    // Advances by a constant step, so the number of frames decides what has loaded and not the
    // time the test takes.
    static void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the root is set before
    // the engine starts and the files outlast its shutdown.
    testutil::AssetFolder folder;
    GameAssetsMgr* assets = nullptr;
    game::ObjPoolMgr* pools = nullptr;
};

TEST_F(GameAssetsTest, LabelLoadsArriveInLoaderOrderOneAfterTheOther) {
    // Skier is written first but expected second, so the list does not follow the order of
    // writing.
    folder.Write("Character/Guest/Skier.prefab", R"({"name": "Skier"})");
    folder.Write("Character/Guest/Boarder.prefab", R"({"name": "Boarder"})");
    folder.Write("Config/Shared/building_config.json", "[1]");
    folder.Write("Config/building_config.json", "[2]");
    folder.Write("Config/device_config.json", "[3]");
    int done = 0;
    size_t guestsWhenDone = 0;
    assets->Init([&] {
        ++done;
        // Taken inside the callback, to prove that the guests were already complete when Init
        // reported done.
        guestsWhenDone = assets->GetGuestPrefabList().size();
    });
    Frame();
    EXPECT_EQ(done, 0) << "the config label waits for the guest label";
    EXPECT_EQ(assets->GetGuestPrefabList().size(), 2u);
    Frame();
    ASSERT_EQ(done, 1);
    EXPECT_EQ(guestsWhenDone, 2u);
    ASSERT_EQ(assets->GetGuestPrefabList().size(), 2u);
    EXPECT_EQ(assets->GetGuestPrefabList()[0]->name, "Boarder");
    EXPECT_EQ(assets->GetGuestPrefabList()[1]->name, "Skier");
    EXPECT_EQ(assets->GetCfgTextStrByFileName("building_config"), "[1]") << "the first of two with one name";
    EXPECT_EQ(assets->GetCfgTextStrByFileName("device_config"), "[3]");
    // File names are matched by case, and an unknown name gives no value, not an empty text.
    EXPECT_EQ(assets->GetCfgTextStrByFileName("Device_config"), std::nullopt);
    // Further frames must not report done again.
    Frame(3);
    EXPECT_EQ(done, 1);
}

TEST_F(GameAssetsTest, MissingTemplatesLogAndCallBackWithNull) {
    struct Case {
        const char* what;
        // Wraps loaders with different arguments into one form, so that a single loop can check
        // them all.
        std::function<void(GameAssetsMgr::TemplateDone)> load;
        const char* log;  // the loader's own line, if it has one
    };
    const Case cases[] = {
        {"window", [&](auto done) { assets->GetWindowPrefab("UpgradeWindow", done); }, nullptr},
        {"gizmo", [&](auto done) { assets->GetGizmosPrefab("Airplane", done); }, nullptr},
        {"school bus", [&](auto done) { assets->LoadSchoolBus(done); }, "Load school bus error"},
        {"marks", [&](auto done) { assets->LoadBadExclamationMarks(done); }, "Load ExclamationMarks error"},
        {"character", [&](auto done) { assets->LoadCharacter("Postman", done); }, "Postman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Captured anew for each case, so an error logged for one loader cannot satisfy the check
        // of the next.
        testutil::LogCapture log;
        int calls = 0;
        // Starts as a real template, so the null expected below can only have come from the
        // callback.
        GameAssetsMgr::TemplatePtr got = std::make_shared<eng::Template>();
        c.load([&](GameAssetsMgr::TemplatePtr t) {
            ++calls;
            got = t;
        });
        EXPECT_EQ(calls, 0) << "never inside the call";
        Frame();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, nullptr);
        EXPECT_GE(log.Count(eng::LogLevel::Error), 1);
        if (c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
    }
}

TEST_F(GameAssetsTest, TemplatesLoadFromTheirAddressPatterns) {
    const char* addresses[] = {"WindowPrefab/UpgradeWindow.prefab", "GuestUI/SkierUI.prefab",
                               "Gizmos/Airplane.prefab",            "NotUnlockZone/Arcade.prefab",
                               "GatherMaterialFloor/Ice.prefab",    "FunctionalCardIntroduceWindow.prefab",
                               "Character/Postman.prefab",          "SchoolBus.prefab"};
    for (const char* address : addresses) folder.Write(address, R"({"name": "x"})");
    std::vector<std::string> got;
    // A failed load is recorded as "null", which keeps its place in the list and shows which
    // request went wrong.
    auto record = [&](GameAssetsMgr::TemplatePtr t) { got.push_back(t ? t->address : "null"); };
    assets->GetWindowPrefab("UpgradeWindow", record);
    assets->GetGuestSkeletonUiPrefab("Skier", record);
    assets->GetGizmosPrefab("Airplane", record);
    assets->GetNotUnlockPrefab("Arcade", record);
    assets->GetGatherMaterialPrefab("Ice", record);
    assets->FunctionalCardIntroduceWindow(record);
    assets->LoadCharacter("Postman", record);
    assets->LoadSchoolBus(record);
    // Preloading without a callback must be accepted, and it adds nothing to the recorded list.
    assets->PreLoadWindowPrefab("UpgradeWindow", nullptr);
    Frame();
    // One frame serves all the requests, and the callbacks come in the order of the calls, which
    // is also the order of the address table.
    EXPECT_EQ(got, std::vector<std::string>(std::begin(addresses), std::end(addresses)));
}

TEST_F(GameAssetsTest, PreloadedStoryComesBackWithinTheCall) {
    folder.Write("Plot.prefab", R"({"name": "Plot"})");
    int calls = 0;
    // Adds 1 only when a template arrives, so a null callback would leave the count at 0.
    assets->LoadPlot([&](GameAssetsMgr::TemplatePtr t) { calls += t != nullptr; });
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(assets->plotPrefab, nullptr) << "a plain load keeps nothing";
    assets->PreLoadPlot(nullptr);
    Frame();
    ASSERT_NE(assets->plotPrefab, nullptr);
    // No frame follows this call. The count can reach 2 only if the callback ran at once and was
    // given the stored plot itself.
    assets->LoadPlot([&](GameAssetsMgr::TemplatePtr t) { calls += t == assets->plotPrefab; });
    EXPECT_EQ(calls, 2);
}

TEST_F(GameAssetsTest, TwoPooledEffectLoadsBeforeThePoolExistsMakeOnePoolOfTwo) {
    folder.Write("Effect/Coin.prefab", R"({"name": "Coin"})");
    eng::Transform* parent = &GameObject::Create("Effects")->transform();
    std::vector<GameObject*> got;
    auto keep = [&](GameObject* obj) { got.push_back(obj); };
    auto never = [] { ADD_FAILURE() << "fail called"; };
    // Neither request finds a pool, so both wait for the template. The first to finish creates the
    // pool, and the second has to draw from it and not create another.
    assets->GetEffectGameObjByKey("Coin", parent, keep, never, true);
    assets->GetEffectGameObjByKey("Coin", parent, keep, never, true);
    EXPECT_FALSE(pools->CheckHasObjPoolCreate("Coin"));
    Frame();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0], got[1]);
    EXPECT_EQ(parent->childCount(), 2u);
    // Free objects are kept under the pool manager, so no children there means that none is left
    // over.
    EXPECT_EQ(pools->transform().childCount(), 0u) << "both objects made ahead were handed out";

    // Returns one object, so the next request must hand out that same one and not make a third.
    pools->Free(got[1]);
    assets->GetEffectGameObjByKey("Coin", parent, keep, never, true);
    ASSERT_EQ(got.size(), 3u) << "a pooled key is served within the call";
    EXPECT_EQ(got[2], got[1]);
}

TEST_F(GameAssetsTest, EffectsWithoutPoolAndMissingEffects) {
    folder.Write("Effect/Spark.prefab", R"({"name": "Spark"})");
    eng::Transform* parent = &GameObject::Create("Effects")->transform();
    testutil::LogCapture log;
    GameObject* spark = nullptr;
    int fails = 0;
    GameAssetsMgr::TemplatePtr preloaded;
    // All four requests are made before the one Frame below. Spark is asked for once without a
    // pool and once as a preload with one; Gone is asked for both ways and must fail twice.
    assets->GetEffectGameObjByKey("Spark", parent, [&](GameObject* o) { spark = o; }, [&] { ++fails; }, false);
    assets->GetEffectGameObjByKey("Gone", parent, [&](GameObject*) { ADD_FAILURE(); }, [&] { ++fails; }, true);
    assets->PreLoadGameObjByKey("Gone", true, [&](GameAssetsMgr::TemplatePtr) { ADD_FAILURE(); }, [&] { ++fails; });
    assets->PreLoadGameObjByKey("Spark", true, [&](GameAssetsMgr::TemplatePtr t) { preloaded = t; }, nullptr);
    Frame();
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform().parent(), parent);
    EXPECT_EQ(fails, 2);
    ASSERT_NE(preloaded, nullptr);
    EXPECT_TRUE(pools->CheckHasObjPoolCreate("Spark"));
    // A pool was requested for Gone as well, but without a template none may be created.
    EXPECT_FALSE(pools->CheckHasObjPoolCreate("Gone"));
}

TEST_F(GameAssetsTest, MissingSpritesArePlaceholdersWithOneLogLine) {
    std::vector<std::string> addresses;
    auto record = [&](GameAssetsMgr::SpritePtr s) {
        // Even for a missing file the callback gets a sprite, which still carries the address that
        // was asked for.
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->IsPlaceholder());
        addresses.push_back(s->address);
    };
    testutil::LogCapture log;
    // The flag picks the folder: true reads from InDoor, false from OutDoor.
    assets->GetParkObjImgInScene("Belt", true, record);
    assets->GetParkObjImgInScene("Belt", false, record);
    assets->GetTreasureHuntSprite("Star", record);
    assets->GetIllustratedBookSprite("Page", record);
    game::TexMgr::Instance().LoadGuestBubbleTexByName("Hungry", record);
    game::TexMgr::Instance().LoadLocalizationTexUIImageByName("Title_en", record);
    // Asked for by number and not by name; the expected path shows that value 6 leads to ShowOff.
    game::TexMgr::Instance().LoadEmojiImg(static_cast<game::GuestEmojiEnum>(6), record);
    Frame();
    EXPECT_EQ(addresses, (std::vector<std::string>{
                             "Texture/ParkObjTexInScene/InDoor/Belt.png", "Texture/ParkObjTexInScene/OutDoor/Belt.png",
                             "Texture/TreasureHuntAward/Star.png", "Texture/IllustratedBook/Page.png",
                             "Texture/GuestBubble/Hungry.png", "Texture/LocalizationTex/Title_en.png",
                             "Texture/Emoji/ShowOff.png"}));
    // Seven sprites and seven lines: one for each missing file, and nothing else logged.
    EXPECT_EQ(log.lines.size(), addresses.size());
}

}  // namespace

namespace {

TEST_F(GameAssetsTest, ShadersLoadByNameAndAMissingOneLogs) {
    eng::RegisterUiTypes();
    folder.Write("Shader/ImgFocusMask.shader", R"({"floats": {"_Transparency": 0.7}})");
    testutil::LogCapture logs;
    // The two start out opposite to what is expected, found empty and missing filled, so both
    // callbacks have to run for the checks to pass.
    std::shared_ptr<eng::Shader> found, missing = std::make_shared<eng::Shader>();
    assets->GetShaderByName("ImgFocusMask", [&](std::shared_ptr<eng::Shader> s) { found = s; });
    assets->GetShaderByName("NoSuchShader", [&](std::shared_ptr<eng::Shader> s) { missing = s; });
    Frame();
    ASSERT_TRUE(found);
    // The "floats" block of the shader file is read into the map of the same name.
    EXPECT_FLOAT_EQ(found->floats.at("_Transparency"), 0.7f);
    EXPECT_FALSE(missing);
    EXPECT_TRUE(logs.Contains("Load Shader error, shaderName is:NoSuchShader"));
}

}  // namespace
