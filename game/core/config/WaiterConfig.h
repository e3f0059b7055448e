#pragma once
#include <string>
#include <utility>

namespace game {

// A waiter who places orders, with the name of its head sprite.
class WaiterConfig {
public:
    int id = 0;
    std::string img;

    WaiterConfig(int id, std::string img) : id(id), img(std::move(img)) {}
};

}  // namespace game
