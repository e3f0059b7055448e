#pragma once
#include <gtest/gtest.h>

#include "engine/core/Registry.h"

namespace testutil {

// Each test of the program starts from the state a new process starts in: the engine's registry drops every
// singleton, cache, type table and setting that an earlier test of the same run left behind. ctest runs each test
// in a process of its own; with this the whole program also runs as one.
class FreshProcessState : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { eng::Registry::ResetAll(); }

    // Called once per program, at its start (FreshProcessStatePerTest.cpp of its folder).
    static bool Install() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
        return true;
    }
};

}  // namespace testutil
