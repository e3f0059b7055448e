/*
 * Opens the card and book windows in a booted park, taps through them as a player would and
 * compares the texts, visibility and stored results. Most tests repeat their steps in both
 * languages and save screenshots named after the language. State carries over from the first pass
 * to the second, and some expectations rely on that. The windows form a chain of hub, page and
 * detail in which opening one hides the one before, so they must be closed in the reverse order.
 */
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "game/core/config/GameConfig.h"
#include "game/features/orders/collections/FunctionalCardIntroduceWindow.h"
#include "game/features/orders/collections/FunctionalCardWindow.h"
#include "game/features/orders/collections/GuestBurst.h"
#include "game/features/orders/collections/GuestIllustratedBookContentWindow.h"
#include "game/features/orders/collections/GuestIllustratedBookWindow.h"
#include "game/features/orders/collections/IllustratedBookWindow.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookContentWindow.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookWindow.h"
#include "game/features/orders/collections/TreasureChestDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "tests/orders/BootedOrdersTest.h"
#include "tests/collections/GuestBurstStandIn.h"

namespace collections_test {
namespace {

using game::BigNumber;
using game::BigNumItemData;

class CollectionsWindowsTest : public orders_test::BootedOrdersTest {
protected:
    template <class T>
    T* Find() {
        // Returns the first match, which is enough while one window of the type is open.
        auto all = eng::GameObject::FindObjectsOfType<T>();
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* WaitFor() {
        // Null when the window does not appear within the limit, so callers check it before use.
        // The extra frames let the opening settle.
        T* found = nullptr;
        RunUntil([&] { return (found = Find<T>()) != nullptr; }, 2);
        RunFrames(30);
        return found;
    }
    // An empty reference counts as not shown. The test covers the parents too, so an active label
    // inside a hidden window is also not shown.
    template <class T>
    static bool Shown(const eng::Ref<T>& ref) {
        if (!ref) return false;
        // A game object is asked directly and a component through its owner. The choice is made at
        // compile time, so a type needs just the call that fits it.
        if constexpr (std::is_same_v<T, eng::GameObject>)
            return ref->activeInHierarchy();
        else
            return ref->gameObject().activeInHierarchy();
    }
    // The suffix for screenshot names, where anything other than cn gives "en".
    const char* Lang(game::LanguageEnum l) { return l == game::LanguageEnum::cn ? "cn" : "en"; }
    // Closes a detail, its page and the hub in turn; each closing shows the window below it again.
    template <class Detail, class Page>
    void CloseBackToPark(Detail& detail, Page& page, game::IllustratedBookWindow& hub) {
        // The closing order is fixed, because the page and the hub are hidden until the window
        // above them closes. The frames after a tap let the closing finish before the next button
        // is pressed.
        Tap(*detail.closeBtn);
        RunFrames(30);
        EXPECT_TRUE(page.gameObject().activeSelf()) << "the detail shows its page again";
        Tap(*page.closeBtn);
        RunFrames(30);
        EXPECT_TRUE(hub.gameObject().activeSelf()) << "the page shows the hub again";
        Tap(*hub.closeBtn);
        RunFrames(30);
    }
    // Finds a cell by guest id, so the tests do not depend on the page's order. Empty cells and
    // cells without a guest config are passed over before the id is read, and null means the page
    // has no such guest.
    static game::GuestIllustratedBookItem* Cell(game::GuestIllustratedBookWindow& page, int guestId) {
        for (auto& cell : page.items)
            if (cell && cell->guestData.guestConfig && cell->guestData.guestConfig->id == guestId) return cell.Get();
        return nullptr;
    }
};

// The first pass closes the windows again without using anything, and the second uses one card.
// All three 52001 cards are therefore still there when the second pass checks the count.
TEST_F(CollectionsWindowsTest, TheCardWindowListsTheCardsAndACoinCardIsUsedFromItsDetail) {
    auto burst = std::make_shared<game::GuestBurstStandIn>();
    game::GuestBurst::Install(burst);
    Items().GainItem(52001, BigNumber(3));
    Items().GainItem(52003, BigNumber(1));
    Items().GainItem(52800, BigNumber(2));
    for (auto lang : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        SetLanguage(lang);
        auto* window = Open<game::FunctionalCardWindow>("FunctionalCardWindow", [](auto& w) { w.Init(); });
        ASSERT_NE(window, nullptr);
        // The 3 + 1 + 2 cards are of three kinds. They give three cells, one per kind with its
        // number, and those fit in one row.
        ASSERT_EQ(window->funcCardItemParents.size(), 1u);
        auto* row = window->funcCardItemParents[0].Get();
        EXPECT_FALSE(row->line->activeSelf()) << "three cards: no separator";
        std::vector<game::FunctionalCardItem*> cells;
        for (auto* c : row->itemParent->gameObject().GetComponentsInChildren<game::FunctionalCardItem>())
            if (c != row->item.Get()) cells.push_back(c);
        ASSERT_EQ(cells.size(), 3u);
        EXPECT_EQ(cells[0]->cardNumTxt->text, BigNumber(3).GetShowString());
        EXPECT_EQ(cells[0]->continueTimeTxt->text, "30min");
        EXPECT_FALSE(cells[1]->continueTimeObj->activeSelf()) << "a card without a duration";
        // The names carry the card's minutes or guests; the hunt card's name has no number.
        EXPECT_EQ(cells[0]->cardName->text, game::LocalizationMgr::GetText("item_name_52001", {"30"}));
        EXPECT_EQ(cells[1]->cardName->text, game::LocalizationMgr::GetText("item_name_52003", {"20"}));
        EXPECT_EQ(cells[2]->cardName->text, Text("item_name_52800"));
        // A placeholder still in the text would mean that the number was never filled in.
        for (auto* cell : cells) EXPECT_EQ(cell->cardName->text.find("{0}"), std::string::npos) << cell->cardName->text;
        Screenshot(std::string("cards_") + Lang(lang));
        Tap(*cells[0]->cardBtn);
        auto* detail = WaitFor<game::FunctionalCardIntroduceWindow>();
        ASSERT_NE(detail, nullptr);
        EXPECT_FALSE(window->gameObject().activeSelf()) << "the card window hides behind its detail";
        EXPECT_TRUE(Shown(detail->useBtn));
        EXPECT_EQ(detail->cardNameTxt->text, cells[0]->cardName->text);
        // The detail wraps the number in a colour tag, so the expected text carries the tag as
        // well.
        EXPECT_EQ(detail->synopsisTxt->text, game::LocalizationMgr::GetText("item_desc_52001", {"<color=#ef7e57>30</color>"}));
        Screenshot(std::string("card_detail_") + Lang(lang));
        if (lang == game::LanguageEnum::cn) {
            Tap(*detail->closeBtn);
            RunFrames(30);
            EXPECT_TRUE(window->gameObject().activeSelf()) << "shown again when the detail closes";
            Tap(*window->closeBtn);
            RunFrames(30);
            // Goes on to the next language with the park clear of windows and no card spent.
            continue;
        }
        // Taken just before the use. The gain is checked as an increase, without tying the test to
        // an exact amount.
        const double coins = Items().GetOwnCoin().GetDoubleValue();
        Tap(*detail->useBtn);
        RunFrames(30);
        EXPECT_GT(Items().GetOwnCoin().GetDoubleValue(), coins);
        // One of the three cards has been spent.
        EXPECT_EQ(Items().GetItemNum(52001), BigNumber(2));
        EXPECT_TRUE(services->Has("PlayFlyCoinToCoinUIEffect"));
        EXPECT_EQ(Toasts(), std::vector<std::string>{Text("showToast_UseSuccess")});
        RunFrames(60);
        // Searched for afresh, because the old window pointers must not be used once the windows
        // have closed.
        EXPECT_EQ(Find<game::FunctionalCardWindow>(), nullptr) << "a coin card closes the card window";
        EXPECT_EQ(Find<game::FunctionalCardIntroduceWindow>(), nullptr);
    }
}

TEST_F(CollectionsWindowsTest, AGuestCardLocksTheScreenAndMovesTheCamera) {
    auto burst = std::make_shared<game::GuestBurstStandIn>();
    game::GuestBurst::Install(burst);
    Items().GainItem(52003, BigNumber(1));
    auto* window = Open<game::FunctionalCardWindow>("FunctionalCardWindow", [](auto& w) { w.Init(); });
    ASSERT_NE(window, nullptr);
    // Opens the detail by a direct call, since tapping a cell is covered by the card list test.
    window->ShowCardIntroduceWindow(window->cardsData.front());
    auto* detail = WaitFor<game::FunctionalCardIntroduceWindow>();
    ASSERT_NE(detail, nullptr);
    Tap(*detail->useBtn);
    // Long enough for the whole sequence, from locking the screen through the camera move to
    // unlocking it.
    RunFrames(60);
    // Comparing the whole list proves that there was exactly one burst, and that it asked for 20
    // guests, the number in the card's name.
    EXPECT_EQ(burst->bursts, std::vector<int>{20});
    EXPECT_TRUE(services->Has("LockFullScreen"));
    EXPECT_TRUE(services->Has("FocusByPos 10"));
    // These checks show that the calls were made, not in which order. A missing unlock would leave
    // the player with a blocked screen.
    EXPECT_TRUE(services->Has("UnlockFullScreen"));
    EXPECT_EQ(Find<game::FunctionalCardWindow>(), nullptr);
}

// Five of the ten sculptures are unlocked and one is raised to the top level. One setup thus
// covers a new entry, a finished one, a locked one and a chest with some levels within reach and
// one beyond it.
TEST_F(CollectionsWindowsTest, TheBookShowsTheProgressAndTheChestOpensFromTheSculpturePage) {
    for (int id = 53101; id <= 53105; ++id) {
        Items().GainItem(id, BigNumber(1));
        // A sculpture is unlocked by using its item, so gaining it alone would not be enough.
        ASSERT_TRUE(Items().UseItem(BigNumItemData(id, BigNumber(1))).result);
    }
    auto& park = game::GamePlayDataHandler::Instance().Storage();
    // Taken by reference, so the level is written into the live storage. This reaches level 10
    // without spending any items.
    for (auto& s : park.snowSculptures)
        if (s.id == 53101) s.level = 10;
    for (auto lang : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        SetLanguage(lang);
        auto* hub = Open<game::IllustratedBookWindow>("IllustratedBookWindow", [](auto& w) { w.Init(); });
        ASSERT_NE(hub, nullptr);
        // 5 of 10 sculptures, which is also the 50% on the next line.
        EXPECT_EQ(hub->snowSculptureGatherRatio_ratioTxt->text, "<color=#ea825e>5</color>/10");
        EXPECT_EQ(hub->snowSculptureGatherProgress_ratioTxt->text, "50%");
        Screenshot(std::string("book_hub_") + Lang(lang));
        Tap(*hub->snowSculptureBtn);
        auto* page = WaitFor<game::SnowSculptureIllustratedBookWindow>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(hub->gameObject().activeSelf()) << "the hub hides behind its page";
        ASSERT_EQ(page->items.size(), 10u);
        // The second cell's detail is opened later in this same pass, which clears its mark. The
        // mark is therefore expected in the first language and gone in the second.
        EXPECT_EQ(Shown(page->items[1]->newSnowSculptureSign), lang == game::LanguageEnum::cn)
            << "new until its first opening";
        // The tenth sculpture is outside the five unlocked above.
        EXPECT_TRUE(Shown(page->items[9]->lockObj));
        Screenshot(std::string("book_sculptures_") + Lang(lang));
        Tap(*page->items[1]->itemBtn);
        auto* content = WaitFor<game::SnowSculptureIllustratedBookContentWindow>();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->proTxt->text, "0/1");
        EXPECT_TRUE(Shown(content->nextEarningsObj));
        Screenshot(std::string("book_sculpture_detail_") + Lang(lang));
        Tap(*content->closeBtn);
        RunFrames(30);
        EXPECT_TRUE(page->gameObject().activeSelf());
        Tap(*page->items[0]->itemBtn);
        // Looked up again, because the earlier detail was closed and its pointer is out of date.
        content = WaitFor<game::SnowSculptureIllustratedBookContentWindow>();
        ASSERT_NE(content, nullptr);
        // The first cell is the sculpture set to level 10, so it shows no fraction and no next
        // earnings.
        EXPECT_EQ(content->proTxt->text, "Max");
        EXPECT_FALSE(Shown(content->nextEarningsObj));
        EXPECT_FLOAT_EQ(content->pro->fillAmount, 1);
        Screenshot(std::string("book_sculpture_max_") + Lang(lang));
        CloseBackToPark(*content, *page, *hub);
    }
    // The chest: level 1 needs one sculpture, level 3 five, level 4 seven.
    auto* hub = Open<game::IllustratedBookWindow>("IllustratedBookWindow", [](auto& w) { w.Init(); });
    Tap(*hub->snowSculptureBtn);
    auto* page = WaitFor<game::SnowSculptureIllustratedBookWindow>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->scheduleTxt->text, "5/1");
    // Five sculptures against a need of one would be 500%, but the bar stops at full.
    EXPECT_FLOAT_EQ(page->scheduleImg->fillAmount, 1);
    // Three taps take the chest from level 1 to 4. The last of them opens level 3, which the five
    // sculptures just satisfy.
    for (int i = 0; i < 3; ++i) Tap(*page->awardBtn);
    EXPECT_EQ(game::TreasureChestDataHandler::Instance()
                  .GetTreasureChestStorageModelById(game::TreasureChestIdEnum::SnowSculptureTreasure)
                  ->level,
              4);
    EXPECT_EQ(page->scheduleTxt->text, "5/7");
    // Checked before the next tap, so the bubble seen afterwards must come from that tap.
    EXPECT_FALSE(Shown(page->bubble));
    // Level 4 needs seven sculptures and there are five, so this tap opens nothing.
    Tap(*page->awardBtn);
    RunFrames(30);
    EXPECT_TRUE(Shown(page->bubble)) << "a refused opening shows the reward bubble";
    // The bubble states the waiting reward in minutes, 240 for level 4.
    EXPECT_EQ(page->bubbleTxt->text, game::LocalizationMgr::GetText("Unit_MinNoAdd", {BigNumber(240).GetShowString()}));
    Screenshot("book_chest_bubble");
    // The hub was opened once per language and once for the chest. Its return after a page closes
    // does not add to the count.
    EXPECT_EQ(game::GamePlayDataHandler::Instance().Storage().openIllustratedBookWindowTimes, 3);
}

// Two kinds are unlocked, one left at level 1 and one set to the top level, and a third stays
// locked. The three cover the different states a cell and its detail can show.
TEST_F(CollectionsWindowsTest, TheGuestPageListsTheKindsAndOpensTheDetailOfAnUnlockedOne) {
    auto& guests = game::GuestDataHandler::Instance();
    ASSERT_TRUE(guests.TryUnlockGuest(60000));
    ASSERT_TRUE(guests.TryUnlockGuest(60001));
    // The level is written directly, so no experience has to be earned first.
    guests.GetGuestStorageModelById(60001)->level = game::GameConfig::guestMaxLevel;
    // The locked cell checks below mean nothing unless this kind really is locked.
    ASSERT_FALSE(guests.IsUnlock(60004));
    for (auto lang : {game::LanguageEnum::cn, game::LanguageEnum::en}) {
        SetLanguage(lang);
        auto* hub = Open<game::IllustratedBookWindow>("IllustratedBookWindow", [](auto& w) { w.Init(); });
        ASSERT_NE(hub, nullptr);
        // 2 of 8 kinds, so 25%.
        EXPECT_EQ(hub->guestGatherRatio_ratioTxt->text, "<color=#ea825e>2</color>/8");
        EXPECT_EQ(hub->guestGatherProgress_ratioTxt->text, "25%");
        Tap(*hub->guestBtn);
        auto* page = WaitFor<game::GuestIllustratedBookWindow>();
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(hub->gameObject().activeSelf()) << "the hub hides behind its page";
        ASSERT_EQ(page->items.size(), 8u) << "the kinds of the normal class";
        // Both cells belong to the page that stays alive through this pass, so the pointers remain
        // good while the page is hidden behind a detail.
        auto* open = Cell(*page, 60000);
        auto* locked = Cell(*page, 60004);
        ASSERT_NE(open, nullptr);
        ASSERT_NE(locked, nullptr);
        EXPECT_TRUE(Shown(open->unLockObj));
        EXPECT_FALSE(Shown(open->lockObj));
        EXPECT_EQ(open->nameTxt->text, Text("guest_name_60000"));
        EXPECT_TRUE(Shown(locked->lockObj));
        EXPECT_FALSE(Shown(locked->unLockObj));
        EXPECT_FALSE(Shown(locked->nameTxt)) << "a locked kind keeps its name";
        Screenshot(std::string("book_guests_") + Lang(lang));

        // A locked kind only tells at which rating it arrives.
        Tap(*locked->itemBtn);
        RunFrames(5);
        const std::string condition =
            game::LocalizationMgr::GetText("UI_IllustratedBook_Guest_UnlockCondition", {Text("rating_name_2")});
        std::vector<std::string> toasts = Toasts();
        // Searched for in the list and not compared with all of it, so other messages do not upset
        // the check.
        EXPECT_NE(std::find(toasts.begin(), toasts.end(), condition), toasts.end()) << condition;
        // A long wait, so that a detail opening late would still be caught by the next check.
        RunFrames(120);
        EXPECT_EQ(Find<game::GuestIllustratedBookContentWindow>(), nullptr);
        EXPECT_TRUE(page->gameObject().activeSelf());

        Tap(*open->itemBtn);
        auto* detail = WaitFor<game::GuestIllustratedBookContentWindow>();
        ASSERT_NE(detail, nullptr);
        EXPECT_FALSE(page->gameObject().activeSelf()) << "the page hides behind the detail";
        EXPECT_EQ(detail->nameTxt->text, Text("guest_name_60000"));
        EXPECT_EQ(detail->statureTxt->text, "178cm");
        EXPECT_EQ(detail->ageTxt->text, "20");
        EXPECT_EQ(detail->standardTxt->text, Text("guest_trait_60000"));
        // A newly unlocked kind starts at level 1 with 0 of the 30 experience points it needs, so
        // the bar is empty. It gives no bonus yet, and the next level would give 5%.
        EXPECT_EQ(detail->levelTxt->text, "Lv.1");
        EXPECT_EQ(detail->proTxt->text, "0/30");
        EXPECT_FLOAT_EQ(detail->pro->fillAmount, 0);
        EXPECT_EQ(detail->curEarningsNumTxt->text, "0%");
        EXPECT_TRUE(Shown(detail->nextEarningsObj));
        EXPECT_EQ(detail->nextEarningsNumTxt->text, "5%");
        EXPECT_EQ(detail->featureTitleTxt->text, Text("guest_attr_label_60000"));
        Screenshot(std::string("book_guest_detail_") + Lang(lang));
        Tap(*detail->closeBtn);
        RunFrames(30);
        EXPECT_TRUE(page->gameObject().activeSelf()) << "the detail shows the page again";

        // The top level needs no more experience: "Max", a full bar and no next profit.
        Tap(*Cell(*page, 60001)->itemBtn);
        // The pointer from the first detail is replaced, since that window has been closed.
        detail = WaitFor<game::GuestIllustratedBookContentWindow>();
        ASSERT_NE(detail, nullptr);
        // The top level set at the start shows as 10.
        EXPECT_EQ(detail->levelTxt->text, "Lv.10");
        EXPECT_EQ(detail->proTxt->text, "Max");
        EXPECT_FLOAT_EQ(detail->pro->fillAmount, 1);
        EXPECT_FALSE(Shown(detail->nextEarningsObj));
        Screenshot(std::string("book_guest_max_") + Lang(lang));
        // Closes the whole chain, so the next language starts from the park and opens fresh
        // windows.
        CloseBackToPark(*detail, *page, *hub);
    }
}

// Needs no booted game, because the function is static and works on the number alone.
TEST(GuestIllustratedBookContentWindow, SharesShowAsPercentagesWithoutTrailingZeros) {
    struct Case {
        float share;
        const char* text;
    } cases[] = {{0, "0"}, {0.05f, "5"}, {0.1f, "10"}, {0.125f, "12.5"}, {0.3f, "30"}, {1.5f, "150"}, {0.0001f, "0.01"}};
    // 0.125 becomes "12.5" with its decimal kept, while 0.1 has no exact float value and must
    // still give a plain "10". A share above one is not capped, so 1.5 gives "150", and 0.0001
    // keeps two decimals as "0.01".
    for (const auto& c : cases)
        EXPECT_EQ(game::GuestIllustratedBookContentWindow::Hundredfold(c.share), c.text) << c.share;
}

}  // namespace
}  // namespace collections_test
