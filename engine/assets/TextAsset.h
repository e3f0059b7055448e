/*
 * Adds a plain string to Asset, with no loading of its own.
 */
#pragma once
#include "engine/assets/Asset.h"

namespace eng {

class TextAsset : public Asset {
public:
    std::string text;
};

}  // namespace eng
