#pragma once

namespace game {

// Puts the materials and orders in place before the saved state loads: their handlers get the park record at
// the park's start-up, the material tables learn which materials are unlocked, and the park counters answer with
// the handlers' figures. Once per process, before MainDataHandler::Init.
class OrdersFeature {
public:
    static void Install();
};

}  // namespace game
