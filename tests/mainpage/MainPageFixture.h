#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/startup/GameScene.h"
#include "game/ui/GameUI.h"
#include "support/InstantMainPageEffects.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/core/util/LogCapture.h"
#include "tests/mainpage/SavedParkMainPageQueries.h"

namespace mainpage_test {

namespace fs = std::filesystem;

// Each axis is compared by itself and must differ by less than 0.001: 50.0005 passes for 50,
// 50.002 does not.
inline ::testing::AssertionResult Near(eng::Vector2 a, eng::Vector2 b) {
    if (std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

// Effects that hold every flying star until the test lands it, and remember the floating texts.
class HeldStars : public testutil::InstantMainPageEffects {
public:
    std::vector<Done> stars;
    std::vector<std::string> texts;
    bool canFly = true;

    // Which of the two star effects was asked for, 1 or 2, in call order. Refused flights are
    // listed too, so this can be longer than stars.
    std::vector<int> effectIds;

    bool PlayGetPraiseStarEffect1(eng::Vector3, eng::Vector3, Done landed) override { return Hold(1, landed); }
    bool PlayGetPraiseStarEffect2(eng::Vector3, eng::Vector3, Done landed) override { return Hold(2, landed); }
    void PlayShowTextEffect(eng::Vector3, const std::string& text) override { texts.push_back(text); }
    // The star leaves the list before its callback runs, since landing may send off another one.
    void LandOldest() {
        ASSERT_FALSE(stars.empty());
        Done landed = stars.front();
        stars.erase(stars.begin());
        landed();
    }

private:
    bool Hold(int effect, const Done& landed) {
        effectIds.push_back(effect);
        if (!canFly) return false;
        stars.push_back(landed);
        return true;
    }
};

// Feature answers a test sets by hand.
class SetQueries : public SavedParkMainPageQueries {
public:
    // The getters read these fields on each call, so a test can change an answer after installing
    // the object.
    GatherCount airplane{0, 5};
    GatherCount publicity{0, 5};
    bool airplaneGone = false;
    GatherCount GetAirplaneBubbles() override { return airplane; }
    GatherCount GetPublicityBubbles() override { return publicity; }
    bool IsAirplaneNull() override { return airplaneGone; }
};

// The shipped game booted headless to its park with the save of a returning player (coins 100,015,000,000,
// experience 23,456, praise 45, rating 3, orders, materials and the hunt unlocked, the first-start tutorials
// passed), optionally drawn offscreen.
class MainPageTest : public startup_test::BootTest {
protected:
    static constexpr int kEnglish = 1;
    static constexpr int kChinese = 0;

    void TearDown() override {
        // Takes the drawing backend away before the base class shuts down; tests that never drew
        // pass through here as well.
        eng::Graphics::Install(nullptr);
        BootTest::TearDown();
    }

    // `edit` may change the save's park record (JSON text) before the boot.
    void BootPark(int language = kEnglish, bool draw = false, std::function<void(std::string&)> edit = nullptr) {
        // Starts from an empty folder, so nothing an earlier boot saved there mixes with the copy.
        fs::remove_all(dataDir_);
        fs::create_directories(dataDir_);
        fs::copy(fs::path(SNOWFIELD_FIXTURES) / "mainpage" / "returning", dataDir_, fs::copy_options::recursive);
        const fs::path svr = dataDir_ / "Storage" / "svr";
        Rewrite(svr / "user_data.json", [language](std::string& s) {
            const auto at = s.find("\"curLanguage\":");
            // Replaces the key and exactly one digit, whichever it is: language 0 turns
            // "curLanguage":1 into "curLanguage":0. A save without the key makes replace throw.
            s.replace(at, std::string("\"curLanguage\":1").size(), "\"curLanguage\":" + std::to_string(language));
        });
        if (edit) Rewrite(svr / "game_play_data.json", edit);
        Boot();
        if (draw) {
            // Screen and backend share one size, so a screen point is the same pixel in a
            // screenshot.
            eng::Screen::SetSize(750, 1334);
            auto backend = eng::SdlBackend::CreateOffscreen(750, 1334);
            ASSERT_NE(backend, nullptr);
            eng::Graphics::Install(std::move(backend));
        }
        ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
        Seconds(1);
    }

    // The file is read whole and closed before it is opened for writing, because opening an
    // ofstream empties it. Binary mode keeps the line ends as they are.
    static void Rewrite(const fs::path& file, const std::function<void(std::string&)>& edit) {
        std::ifstream in(file, std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        edit(s);
        std::ofstream(file, std::ios::binary) << s;
    }

    // Counts 45 frames to the second and rounds to the nearest: 0.6 gives 27 frames, 0.5 gives 23.
    void Seconds(float s) { RunFrames(static_cast<int>(s * 45 + 0.5f)); }

    // An object under the main-page canvas by its path, e.g. "TopBar/CoinPanel/CoinValue".
    static eng::GameObject* Page(const std::string& path) {
        // Goes down one path part at a time and returns null as soon as a part has no match. The
        // child loop does not stop at a match, so the last of several equally named siblings wins.
        // Inactive objects are found too.
        eng::Transform* t = &game::GameUI::instance->transform();
        size_t from = 0;
        while (t && from <= path.size()) {
            const size_t slash = path.find('/', from);
            const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            eng::Transform* next = nullptr;
            for (size_t i = 0; i < t->childCount(); ++i)
                if (t->GetChild(i)->gameObject().name() == part) next = t->GetChild(i);
            t = next;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return t ? &t->gameObject() : nullptr;
    }
    static std::string TextOf(const std::string& path) {
        eng::GameObject* go = Page(path);
        auto* text = go ? go->GetComponent<eng::Text>() : nullptr;
        // A missing object or text yields a message with the path, so a failed comparison names
        // what was not found.
        return text ? text->text : "<no text at " + path + ">";
    }

    // A finger pressed and lifted on the object's centre, through the event system.
    void Tap(eng::GameObject& target) {
        const eng::Vector2 screen =
            eng::RectTransformUtility::WorldToScreenPoint(eng::Camera::main(), target.transform().position());
        eng::Input::PressTouch(1, screen);
        // Press and release fall in different frames, so the event system sees the finger down
        // before it lifts; two more frames let the click take effect.
        RunFrames(1);
        eng::Input::ReleaseTouch(1, screen);
        RunFrames(2);
    }

    testutil::LogCapture logs;
};

}  // namespace mainpage_test
