#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/SmallFunction.h"

namespace enginetest {
namespace {

using Counter = eng::SmallFunction<int()>;

// A counting callback carrying `padding` bytes besides its count, so it lives inside the wrapper or in a pooled
// block; `owner` is shared with the test to see when the capture is freed.
template <std::size_t padding>
Counter CountingCallback(std::shared_ptr<int> owner) {
    return [owner, count = 0, pad = std::array<char, padding>{}]() mutable { return ++count + pad[0] + *owner; };
}

template <std::size_t padding>
void CheckCopiesMovesAndFrees() {
    auto owner = std::make_shared<int>(0);
    Counter original = CountingCallback<padding>(owner);
    EXPECT_EQ(original(), 1);
    Counter copy = original;
    EXPECT_EQ(owner.use_count(), 3);
    EXPECT_EQ(copy(), 2) << "a copy starts from the original's state";
    EXPECT_EQ(copy(), 3);
    EXPECT_EQ(original(), 2) << "and goes on apart from it";
    Counter moved = std::move(original);
    EXPECT_FALSE(original);
    EXPECT_EQ(owner.use_count(), 3);
    EXPECT_EQ(moved(), 3);
    copy = moved;
    EXPECT_EQ(copy(), 4);
    EXPECT_EQ(owner.use_count(), 3);
    copy = nullptr;
    EXPECT_EQ(owner.use_count(), 2);
    moved = Counter([] { return 40; });
    EXPECT_EQ(owner.use_count(), 1);
    EXPECT_EQ(moved(), 40);
}

TEST(SmallFunction, SmallAndLargeCapturesAreCopiedMovedAndFreedLikeStdFunction) {
    static_assert(sizeof(std::shared_ptr<int>) + sizeof(int) + 8 <= Counter::kInline);
    CheckCopiesMovesAndFrees<8>();    // inside the wrapper
    CheckCopiesMovesAndFrees<200>();  // in a pooled block
}

TEST(SmallFunction, AWrapperMadeFromAnEmptyCallableIsEmptyAndCallingItThrows) {
    int (*none)() = nullptr;
    const Counter empties[] = {Counter(), Counter(nullptr), Counter(std::function<int()>()), Counter(none),
                               Counter(Counter())};
    for (const Counter& empty : empties) {
        EXPECT_FALSE(empty);
        EXPECT_TRUE(empty == nullptr);
        EXPECT_THROW(empty(), std::bad_function_call);
    }
    EXPECT_EQ(Counter(std::function<int()>([] { return 7; }))(), 7);
}

TEST(SmallFunction, ArgumentsAreForwardedAndAWrapperNestsInAnother) {
    eng::SmallFunction<std::string(std::unique_ptr<int>, const std::string&)> describe =
        [](std::unique_ptr<int> n, const std::string& unit) { return std::to_string(*n) + unit; };
    EXPECT_EQ(describe(std::make_unique<int>(3), " m"), "3 m");
    // A callback capturing another callback is bigger than the wrapper: it goes to the pool and still works.
    eng::SmallFunction<void()> inner = [hits = std::make_shared<int>(0)] { ++*hits; };
    int outerRuns = 0;
    eng::SmallFunction<void()> outer = [inner, &outerRuns, pad = std::array<char, 64>{}] {
        inner();
        outerRuns += 1 + pad[0];
    };
    eng::SmallFunction<void()> copy = outer;
    outer();
    copy();
    EXPECT_EQ(outerRuns, 2);
}

}  // namespace
}  // namespace enginetest
