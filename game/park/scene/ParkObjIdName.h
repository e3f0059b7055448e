#pragma once
#include <string>

namespace game {

// The member name of a park object id ("SkiLowZone" for 10001); the number itself for an id without one.
std::string parkObjIdName(int id);

}  // namespace game
