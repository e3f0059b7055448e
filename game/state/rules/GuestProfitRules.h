#pragma once

namespace game {

// The guests' multipliers in a settlement: the school children's extra rate E and a kind's multiplier G at a
// park object (its attribute multiplier at the objects it favours, else 1).
class GuestProfitRules {
public:
    static constexpr float SchoolGuestExtraProfitRate = 3.0f;

    static bool IsSchoolGuest(int guestId);
    static float GuestExtraProfitRate(int guestId);
    static float GetGuestCurProfit(int guestId, int parkObjId);
    // The kind's level attribute value + 1; 0 when its level has no row.
    static float GetAttributeProfit(int guestId);

private:
    // The kind an object favours; 0 for objects that favour none (multiplier 1), -1 for unknown objects.
    static int FavouriteGuestOf(int parkObjId);
};

}  // namespace game
