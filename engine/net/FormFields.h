#pragma once
#include <string>
#include <utility>
#include <vector>

namespace eng {

// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

}  // namespace eng
