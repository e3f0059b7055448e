#pragma once

namespace game {

// The kind of a food shop, set in the scene.
enum class FoodShopEnum { None = 0, WestFood = 1, Drink = 2, ChineseFood = 3, Desserts = 4 };

}  // namespace game
