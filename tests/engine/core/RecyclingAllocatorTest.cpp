#include <gtest/gtest.h>

#include <memory>

#include "engine/core/RecyclingAllocator.h"

namespace enginetest {
namespace {

struct Tracked {
    explicit Tracked(int* alive) : alive_(alive) { ++*alive_; }
    ~Tracked() { --*alive_; }
    int* alive_;
    char payload[40] = {};
};

std::shared_ptr<Tracked> Make(int* alive) {
    return std::allocate_shared<Tracked>(eng::RecyclingAllocator<Tracked>{}, alive);
}

// An object is destroyed when its last owner lets go, as with any allocation; only its memory comes back for the
// next one.
TEST(RecyclingAllocator, ObjectsDieWithTheirLastOwnerAndTheirMemoryIsHandedOutAgain) {
    int alive = 0;
    auto first = Make(&alive);
    const Tracked* firstAddress = first.get();
    auto second = Make(&alive);
    EXPECT_NE(second.get(), firstAddress);
    EXPECT_EQ(alive, 2);

    first.reset();
    EXPECT_EQ(alive, 1);
    auto third = Make(&alive);
    EXPECT_EQ(third.get(), firstAddress);
    EXPECT_EQ(alive, 2);
}

}  // namespace
}  // namespace enginetest
