#pragma once
#include <functional>

#include "engine/core/Vector.h"

namespace game {

// What a mailbox collection asks of the main page and of analytics; start-up installs them. Without one, that
// part of the collection does nothing.
class MailBoxServices {
public:
    struct Sink {
        // The praise-rise presentation from a world position, with its window when asked.
        std::function<void(bool isShowWindow, eng::Vector3 origin)> showPraiseValueRiseEffect;
        std::function<void()> pickUpPraiseValueFromMailBox;
    };

    static void Install(Sink sink) { sink_ = std::move(sink); }
    static void ShowPraiseValueRiseEffect(bool isShowWindow, eng::Vector3 origin) {
        if (sink_.showPraiseValueRiseEffect) sink_.showPraiseValueRiseEffect(isShowWindow, origin);
    }
    static void PickUpPraiseValueFromMailBox() {
        if (sink_.pickUpPraiseValueFromMailBox) sink_.pickUpPraiseValueFromMailBox();
    }

private:
    static inline Sink sink_;
};

}  // namespace game
