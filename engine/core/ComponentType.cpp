/*
 * Hands out query numbers from zero upward, so the next number is also the count.
 */
#include "engine/core/ComponentType.h"

namespace eng {

namespace {
size_t& QueryCounter() {
    static size_t next = 0;
    return next;
}
}  // namespace

size_t ComponentType::NextQueryId() { return QueryCounter()++; }

size_t ComponentType::QueryCount() { return QueryCounter(); }

}  // namespace eng
