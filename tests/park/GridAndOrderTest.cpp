/*
 * Checks how skeletons are filed into the culling grid and how sprites get their draw order from
 * their height. An item enters a cell through OnMove, while OnCameraMove decides which cells are
 * watched and so whether the skeletons filed there run in performance mode; the tests therefore
 * look at both the item and its cell. The order tests build a small container by hand and compare
 * the manager's result with that of the one-off helper.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/util/V3Util.h"
#include "game/park/scene/SkeGridOptimizeItem.h"
#include "game/park/scene/SortingOrderFixer.h"
#include "game/park/scene/SortingOrderMgr.h"
#include "game/park/scene/SortingOrderSetHelper.h"
#include "tests/park/ParkCameraFixture.h"

namespace {

class GridTest : public parktest::ParkCameraFixture {
protected:
    void SetUp() override {
        Start();
        // Start runs GuestGridOptimize::Init, so the instance has to be read after it.
        grid = game::GuestGridOptimize::instance;
    }
    // A moving thing with one skeleton at (x, y).
    std::shared_ptr<game::SkeGridOptimizeItem> Item(float x, float y) {
        auto* go = eng::GameObject::Create("guest");
        go->transform().SetPosition({x, y, 0});
        auto* ske = go->AddComponent<eng::SkeletonAnimation>();
        // With false as the last argument the item stays unfiled until a test calls OnMove.
        return game::SkeGridOptimizeItem::Create(*go, {ske}, false);
    }
    static eng::SkeletonAnimation& Ske(const game::SkeGridOptimizeItem& item) { return *item.skeAnims[0]; }
    game::GuestGridOptimize* grid = nullptr;
};

TEST_F(GridTest, PositionsFileIntoCellsByWholeNumbersAndOutsideOnesAreRefused) {
    EXPECT_EQ(grid->GetHalfWidth(), 23);
    EXPECT_EQ(grid->GetHalfHeight(), 34);
    struct Case {
        float x, y;
        int column, row;
    };
    // The half size is added first and the sum is cut toward zero: -22.5 + 23 = 0.5 gives column
    // 0, and so does -23.5 + 23 = -0.5, where rounding down would give -1.
    for (const Case& c : {Case{-22.5f, -33.5f, 0, 0}, Case{-23.5f, 0, 0, 34}, Case{22.999f, 34.999f, 45, 68}}) {
        auto item = Item(c.x, c.y);
        item->OnMove();
        EXPECT_EQ(item->lastXIndex, c.column) << c.x;
        EXPECT_EQ(item->lastYIndex, c.row) << c.y;
    }
    auto item = Item(0, 0);
    item->OnMove();
    // These come to column -1, row 69 and column 46, each one step past the grid. A refused move
    // leaves the item filed in its last cell.
    for (eng::Vector3 outside : {eng::Vector3{-24, 0, 0}, eng::Vector3{0, 35, 0}, eng::Vector3{23, 0, 0}}) {
        item->body->transform().SetPosition(outside);
        item->OnMove();
        EXPECT_EQ(item->lastXIndex, 23);
        EXPECT_EQ(item->lastYIndex, 34);
    }
    EXPECT_TRUE(logs.Contains("Get GridItem By Pos error xIndex: -1 yIndex: 34"));
    EXPECT_EQ(grid->GetGridsItemByIndex(23, 34)->list.size(), 1u);
}

TEST_F(GridTest, OnlyCellsWhoseStateFlipsSwitchTheirItems) {
    game::GuestGridOptimize::OnCameraMove(0, 0, 5.625f, 11.25f);
    // A cell counts when its whole-number test point is inside the view: x from -5 to 5 and y from
    // -11 to 11 make 11 * 23 = 253.
    EXPECT_EQ(grid->WatchingCount(), 253);
    auto inView = Item(0.5f, 0.5f), outOfView = Item(10.5f, 0.5f);
    inView->OnMove();
    outOfView->OnMove();
    EXPECT_FALSE(Ske(*inView).isPerformanceMode());
    EXPECT_TRUE(Ske(*outOfView).isPerformanceMode());
    // The cell of (0.5, 0.5) has its test point (1, 1): a view whose edge is x = 1 leaves it off screen.
    game::GuestGridOptimize::OnCameraMove(-4.625f, 0, 5.625f, 11.25f);
    EXPECT_TRUE(Ske(*inView).isPerformanceMode());
    // Set by hand against the cell's state. The next move puts the view's edge at 0.625, so the
    // cell stays off screen, nothing flips and the hand-set value survives.
    Ske(*inView).SetPerformanceMode(false);
    game::GuestGridOptimize::OnCameraMove(-5, 0, 5.625f, 11.25f);
    EXPECT_FALSE(Ske(*inView).isPerformanceMode());
    // A walk across a border re-files the item in its new cell, in that cell's mode.
    outOfView->body->transform().SetPosition({-0.5f, 0.5f, 0});
    // -0.5 + 23 = 22.5 gives column 22, whose test point x = 0 is inside the view from -10.625 to
    // 0.625.
    outOfView->OnMove();
    EXPECT_FALSE(Ske(*outOfView).isPerformanceMode());
    EXPECT_TRUE(grid->GetGridsItemByIndex(33, 34)->list.empty());
}

TEST_F(GridTest, RemovedItemsAndItemsWhoseObjectsAreGoneLeaveTheirCells) {
    auto kept = Item(0.5f, 0.5f), removed = Item(0.5f, 0.5f), gone = Item(0.5f, 0.5f);
    for (auto* i : {&kept, &removed, &gone}) (*i)->OnMove();
    game::GuestGridItem* cell = grid->GetGridsItemByIndex(23, 34);
    ASSERT_EQ(cell->list.size(), 3u);
    removed->Remove();
    EXPECT_FALSE(removed->IsFiled());
    removed->Remove();
    EXPECT_TRUE(logs.Contains("On item remove error item is null"));
    // The shared_ptr still holds the item; losing its body is what makes it leave the cell on the
    // next camera move.
    eng::Object::DestroyImmediate(gone->body.Get());
    game::GuestGridOptimize::OnCameraMove(0, 0, 5.625f, 11.25f);
    ASSERT_EQ(cell->list.size(), 1u);
    EXPECT_EQ(cell->list[0], kept);
}

TEST_F(GridTest, AStaticItemFilesItselfATenthOfASecondLater) {
    auto* go = eng::GameObject::Create("flag");
    go->transform().SetPosition({2.5f, 3.5f, 0});
    auto item = game::SkeGridOptimizeItem::Create(*go, {go->AddComponent<eng::SkeletonAnimation>()}, true);
    Frame();
    EXPECT_FALSE(item->IsFiled());
    // Seven frames of 1/45 s make about 0.156 s, past the delay; the first one alone was only
    // 0.022 s.
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(item->lastXIndex, 25);
    EXPECT_EQ(item->lastYIndex, 37);
}

using OrderTest = parktest::ParkCameraFixture;

TEST_F(OrderTest, OrdersComeFromTheFrontEdgeAndOnlyGameSpritesAreOrdered) {
    // The product with -1000 is cut toward zero, so -1234.5 becomes -1234. 0.7f lies just below
    // 0.7, so the product must be rounded to float before the cut or the result would be -699.
    EXPECT_EQ(game::V3Util::GetSortingOrderByY(1.2345f), -1234);
    EXPECT_EQ(game::V3Util::GetSortingOrderByY(0.7f), -700);
    EXPECT_EQ(game::V3Util::GetSortingOrderByY(-0.0005f), 0);
    Start();
    auto* container = eng::GameObject::Create("Zone");
    auto sprite = [&](const char* name, float y, const char* layer) {
        auto* go = eng::GameObject::Create(name, &container->transform());
        go->transform().SetPosition({0, y, 0});
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = 7;
        return r;
    };
    eng::SpriteRenderer* fixed = sprite("building", 2, "Game");
    fixed->gameObject().AddComponent<game::SortingOrderFixer>()->fixY = -0.5f;
    eng::SpriteRenderer* plain = sprite("tree", 1.2345f, "Game");
    eng::SpriteRenderer* bubble = sprite("bubble", 3, "GameSceneTop");
    auto* mgr = eng::GameObject::Create("SortingOrder")->AddComponent<game::SortingOrderMgr>();
    mgr->needToSetSortingOrderContainerList.push_back(container);
    mgr->UpdateAllItemsSortingOrder();
    // fixY is added to the height: 2 - 0.5 = 1.5 gives -1500.
    EXPECT_EQ(fixed->sortingOrder, -1500);
    EXPECT_EQ(plain->sortingOrder, -1234);
    EXPECT_EQ(bubble->sortingOrder, 7);
    // The one-off helper orders by the plain height and goes; without a sprite it stays.
    auto* helper = fixed->gameObject().AddComponent<game::SortingOrderSetHelper>();
    helper->SetSortingLayer();
    EXPECT_EQ(fixed->sortingOrder, -2000);
    EXPECT_EQ(fixed->gameObject().GetComponent<game::SortingOrderSetHelper>(), nullptr);
    // The container has sprites only on its children, and those do not count for the helper.
    auto* bare = container->AddComponent<game::SortingOrderSetHelper>();
    bare->SetSortingLayer();
    EXPECT_EQ(container->GetComponent<game::SortingOrderSetHelper>(), bare);
}

}  // namespace
