#pragma once
#include <string>
#include <type_traits>

#include "engine/input/Input.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "support/UiTap.h"
#include "tests/windows/WindowTestFixture.h"

namespace upgrade_test {

// The shipped game booted headless as a returning player on a fresh park (0 coins, 21 experience), in English,
// with the coins and experience set per case.
class UpgradeTest : public windows_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        game::LocalizationMgr::Instance().SetLanguage(game::LanguageEnum::en);
    }

    static void SetItem(int itemId, double amount) {
        auto& items = game::ItemDataHandler::Instance();
        items.GetOwnItemByItemId(itemId).num = game::BigNumber(amount);
        items.TryInvokeItemChangeEvent(itemId);
    }
    static void SetCoins(double coins) { SetItem(game::BigNumItemData::COIN, coins); }
    static void SetExp(double exp) { SetItem(game::BigNumItemData::EXP, exp); }
    static double Coins() { return game::ItemDataHandler::Instance().GetOwnCoin().GetFloatValue(); }
    static double Exp() { return game::ItemDataHandler::Instance().GetExpNum().GetFloatValue(); }

    // A player's tap at the centre of the object itself (rows are copies that share their template's name).
    bool TapObject(eng::GameObject* element) {
        if (!element) return false;
        const eng::Vector2 at = testutil::ScreenCentre(*element);
        eng::Input::PressTouch(0, at);
        RunFrames(1);
        eng::Input::ReleaseTouch(0, at);
        RunFrames(1);
        return true;
    }
    template <class T>
    bool TapRef(const eng::Ref<T>& ref) {
        T* part = ref.Get();
        if constexpr (std::is_same_v<T, eng::GameObject>)
            return part && TapObject(part);
        else
            return part && TapObject(&part->gameObject());
    }

    static std::string Text(const eng::Ref<eng::Text>& text) { return text ? text->text : "<none>"; }
    template <class T>
    static bool Shown(const eng::Ref<T>& part) {
        if constexpr (std::is_same_v<T, eng::GameObject>)
            return part && part->activeInHierarchy();
        else
            return part && part->gameObject().activeInHierarchy();
    }
    static std::string Localised(const std::string& key) { return game::LocalizationMgr::GetText(key); }
};

}  // namespace upgrade_test
