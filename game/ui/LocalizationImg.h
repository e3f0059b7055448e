#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// An image whose sprite carries writing in the current language: key + "_cn" or "_en". When loads come back out
// of order, the sprite of the language asked for last wins.
class LocalizationImg : public eng::Component {
public:
    std::string localizationKey;

    template <class V>
    void Reflect(V& v) {
        v("localizationKey", localizationKey);
    }

    void Awake() override;
    void OnDestroy() override;
    void SetSprite();

private:
    int request_ = 0;
};

}  // namespace game
