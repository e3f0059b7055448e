/*
 * Runs FreshProcessState::Install from a static initialiser, without a call from any test.
 */
#include "tests/core/util/FreshProcessState.h"

namespace {

const bool installed = testutil::FreshProcessState::Install();

}  // namespace
