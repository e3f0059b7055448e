#pragma once
#include "engine/core/Exception.h"

namespace eng {

// Thrown when a Ref to a destroyed (or never set) object is dereferenced.
class MissingReference : public Exception {
public:
    using Exception::Exception;
};

}  // namespace eng
