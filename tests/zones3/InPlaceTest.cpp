/*
 * Brings the park into a state where the visited places have something to show, then moves the
 * camera from one to the next, checks that the listed objects are active and in view, and saves a
 * screenshot in each language. OpenPark makes the state changes, runs time for their presentations
 * and installs the offscreen renderer last; Look afterwards changes only camera and language.
 * Pictures are not compared with anything: a check fails only if saving does, and a later run
 * reuses the same file names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ObjectIds.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/zones/mailbox/DeviceMailBox.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "tests/zones3/ServiceZoneFixture.h"

namespace {

using game::parkObjIdEnum;

// The mascot, the food court, the shop, the vending machines and the mailbox of an opened park, each under the
// camera in both languages: what each place shows, and a picture of it under the temporary folder.
class InPlaceTest : public zones3test::ServiceZoneTest {
protected:
    void TearDown() override {
        // The backend is installed globally, so it is taken out before the base teardown; left in,
        // it would go on drawing in later tests.
        eng::Graphics::Install(nullptr);
        ServiceZoneTest::TearDown();
    }
    void OpenPark() {
        BootPark();

        UnlockZones({parkObjIdEnum::SkiLowZone, parkObjIdEnum::FoodZone, parkObjIdEnum::ShoppingZone});
        RunFrames(45 * 10);
        for (parkObjIdEnum id : {parkObjIdEnum::VendingMachine1, parkObjIdEnum::VendingMachine2}) {
            ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(id, true).result);
            // Eight seconds after each upgrade let its presentation finish before the next one
            // starts.
            RunFrames(45 * 8);
        }
        while (game::DeviceDataHandler::Instance().GetDeviceLevel(parkObjIdEnum::ShopShelves) < 5) {
            ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(parkObjIdEnum::ShopShelves, true).result);
            RunFrames(45 * 8);
        }
        // Uses up one chance, which gives the mascot a running cooldown to show and makes its
        // counter read 9/10 rather than 10/10.
        game::DeviceMascot::instance->OnClick();
        // Hands the bubble a fill of 0.6 directly, so no praise has to be gathered before it
        // shows.
        game::DeviceMailBox::instance->UpdateCanClickTips(0.6f);
        // Drawn only from here on: the pictures are of the opened park.
        eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        auto backend = eng::SdlBackend::CreateOffscreen(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight);
        // Asserted before the move below, so a machine without an offscreen renderer fails here.
        ASSERT_NE(backend, nullptr);
        eng::Graphics::Install(std::move(backend));
    }
    // Centres the camera on (x, y) at a size and checks every listed object is shown and in view.
    void Look(const std::string& place, float x, float y, float size, const std::vector<std::string>& ids) {
        game::InputTargetCamera* camera = game::InputTargetCamera::instance;
        camera->transform().SetPosition({x, y, -10});
        camera->mainCamera->orthographicSize = size;
        // The view test depends on the camera, so the new position and size get a few frames to
        // take effect.
        RunFrames(3);
        for (const std::string& id : ids) {
            eng::GameObject* go = eng::ObjectIds::FindInScene(id);
            // A missing object ends this place at once, as the next checks dereference it; hidden
            // or out-of-view ones are only noted, so one run lists them together.
            ASSERT_NE(go, nullptr) << id;
            EXPECT_TRUE(go->activeInHierarchy()) << place << ": " << id;
            EXPECT_TRUE(camera->TickIsCamera(*go)) << place << ": " << id;
        }
        for (auto [language, name] : {std::pair{game::LanguageEnum::cn, "cn"}, std::pair{game::LanguageEnum::en, "en"}}) {
            game::LocalizationMgr::Instance().SetLanguage(language);
            // Texts get two frames to change language before the picture is taken.
            RunFrames(2);
            const auto dir = std::filesystem::temp_directory_path() / "snowfield-zones3";
            std::filesystem::create_directories(dir);
            // The place and language make the name, for example mascot_cn.png.
            EXPECT_TRUE(eng::Graphics::SaveScreenshot((dir / (place + "_" + name + ".png")).string()));
        }
    }
};

TEST_F(InPlaceTest, EachPlaceShowsItsPartsUnderTheCamera) {
    OpenPark();
    EXPECT_EQ(game::DeviceMascot::instance->guestNumText->text, "9/10");
    Look("mascot", 3.6f, -20, 3, {"device_34000", "mascot_num", "mascot_time", "mascot_icon"});
    Look("mailbox", 4.6f, -19, 3, {"device_34001", "mailbox_tips", "mailbox_fill"});
    Look("food", -14.25f, -1.6f, 9, {"device_34080", "waiter_34080", "shop_bottom_34080", "device_34020",
                                     "chair_20_3", "table_shadow_34020", "device_34026"});
    Look("shop", 1.2f, 1.6f, 7.5f, {"shelf_0", "shelf_1", "shelf_3", "shelf_5", "shelf_7", "cashier", "shop_waiter"});
    Look("vending", -1.7f, -6.4f, 2.5f, {"device_34110", "device_34111"});
}

}  // namespace
