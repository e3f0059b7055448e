#pragma once
#include <string>

namespace eng {

// Anything loaded by address: a sprite, a template, a text, a clip. Loaded assets are shared and never released.
class Asset {
public:
    virtual ~Asset() = default;
    std::string address;
    // File name without folder and extension.
    std::string name;
};

}  // namespace eng
