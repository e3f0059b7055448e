#include "engine/core/ComponentType.h"

namespace eng {

size_t ComponentType::NextQueryId() {
    static size_t next = 0;
    return next++;
}

}  // namespace eng
