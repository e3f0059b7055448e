#pragma once
#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class BiddingConfig;

// What every bidding window writes of a contract: shop name, description, picture and a short reward amount.
class BiddingTexts {
public:
    static void SetShop(const BiddingConfig* row, eng::Text* name, eng::Text* desc, eng::Image* icon);
    // The signed contract with the reward fixed at signing; its id.
    static int SetSignedContract(eng::Text* name, eng::Text* desc, eng::Image* icon, eng::Text* gold);
    // The hours as a number: 12 as "12", 1.5 as "1.5".
    static std::string Hours(float duration);
};

}  // namespace game
