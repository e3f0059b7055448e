#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"
#include "game/startup/GameScene.h"
#include "game/ui/GameUI.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "support/UiTap.h"
#include "tests/core/startup/BootFixture.h"

namespace uifix_test {
namespace {

namespace fs = std::filesystem;

struct Case {
    game::LanguageEnum language;
    const char* name;
};

// A park with its beginner slope and cable car open, on a phone's screen, with its coin stores filled.
class StoredCoinsReachTest : public startup_test::BootTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        BootTest::SetUp();
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        fs::copy(fs::path(SNOWFIELD_FIXTURES) / "guests3" / "park_open", dataDir_, fs::copy_options::recursive);
        Boot();
        eng::Screen::SetSize(750, 1334);
        auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        game::LocalizationMgr::Instance().SetLanguage(GetParam().language);
        RunFrames(45);
    }
    void TearDown() override {
        eng::Graphics::Install(nullptr);
        BootTest::TearDown();
    }

    // The stores of the owners this park has, each filled to its cap so that its bubble shows.
    static std::vector<game::DeviceStoreCoinPropertyHandler*> FilledStores() {
        std::vector<game::DeviceStoreCoinPropertyHandler*> stores;
        std::vector<game::DeviceStoreCoinPropertyHandler*> all;
        for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
            for (auto* store : root->GetComponentsInChildren<game::DeviceStoreCoinPropertyHandler>(true))
                all.push_back(store);
        for (auto* store : all) {
            if (store->_parkObjId == game::parkObjIdEnum::None) continue;
            for (int i = 0; i < 1000 && !store->IsFullMoney(); ++i)
                game::GamePlaySettlement::StoreCoin(static_cast<int>(store->_parkObjId), game::BigNumber(1e6));
            store->TryShowProgressBubble();
            if (store->gameObject().activeInHierarchy()) stores.push_back(store);
        }
        return stores;
    }

    // The view where the player's drags towards the store end: on the store, held back by the park's edges (a
    // picture is kept of it); then a tap on the bubble where it is drawn.
    void TapStore(game::DeviceStoreCoinPropertyHandler& store, float orthographicSize, const std::string& picture) {
        game::InputTargetCamera* camera = game::InputTargetCamera::instance;
        camera->SetOrzSize(orthographicSize);
        camera->SetPos(store.transform().position());
        RunFrames(2);
        EXPECT_TRUE(eng::Graphics::SaveScreenshot((fs::temp_directory_path() / picture).string()));
        const eng::Vector3 at = eng::Camera::main()->WorldToScreenPoint(store.transform().position());
        eng::Input::PressTouch(0, {at.x, at.y});
        RunFrames(1);
        eng::Input::ReleaseTouch(0, {at.x, at.y});
        RunFrames(3);
    }
};

// Every filled store's bubble can be tapped once the player has dragged the park towards it as far as the view
// goes: at the zoom a returning player starts with and at the nearest zoom, with the main page's right-hand
// function buttons folded and unfolded (none of them covers a bubble at the park's edges).
TEST_P(StoredCoinsReachTest, EveryStoredCoinBubbleCanBeTappedOnScreen) {
    game::InputTargetCamera* camera = game::InputTargetCamera::instance;
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(FilledStores().size(), 2u) << "the beginner-slope and cable-car houses show their bubbles";
    eng::GameObject* more = testutil::Child(game::GameUI::instance->gameObject(),
                                            "RightBottomButtons/UpperMask/UpperPartContent/MoreButtonPart/MoreButton");
    ASSERT_NE(more, nullptr);
    for (const bool unfolded : {false, true}) {
        if (unfolded) {
            ASSERT_TRUE(testutil::Tap(*more, "", [this] { RunFrames(1); }));
            RunFrames(30);
        }
        for (const float size : {camera->maxOrzSize, camera->minOrzSize}) {
            for (auto* store : FilledStores()) {
                const std::string name = store->gameObject().name();
                const std::string view = std::to_string(static_cast<int>(size)) + (unfolded ? "-unfolded" : "");
                TapStore(*store, size,
                         "snowfield-stored-coin-" + name + "-" + view + "-" + GetParam().name + ".png");
                EXPECT_FALSE(store->HasMoneyToCollect()) << name << " at orthographic size " << size
                                                         << (unfolded ? ", buttons unfolded" : "");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StoredCoinsReachTest,
                         ::testing::Values(Case{game::LanguageEnum::cn, "cn"}, Case{game::LanguageEnum::en, "en"}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace uifix_test
