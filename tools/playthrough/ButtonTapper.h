#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "tools/playthrough/ListScroller.h"
#include "tools/playthrough/PlayerHands.h"
#include "tools/playthrough/ScreenReading.h"

namespace playthrough {

// Taps a button of the interface that shows and takes taps, scrolling its list first when the button lies
// outside the list's view; false when there was nothing to tap or no way to bring it into view.
class ButtonTapper {
public:
    using Note = std::function<void(const std::string&)>;

    ButtonTapper(PlayerHands& hands, Note note) : hands_(hands), scroller_(hands), note_(std::move(note)) {}

    bool Tap(const eng::Ref<eng::Button>& button) {
        if (!screen::Usable(button)) return false;
        if (!scroller_.BringIntoView(button->gameObject())) {
            if (note_) note_("cannot bring " + button->gameObject().name() + " into view");
            return false;
        }
        hands_.TapUi(button->gameObject());
        hands_.Wait(kSettle);
        return true;
    }
    bool Tap(eng::Button* button) { return Tap(eng::Ref<eng::Button>(button)); }

private:
    static constexpr int kSettle = 23;  // frames for a window's opening or a page to build

    PlayerHands& hands_;
    ListScroller scroller_;
    Note note_;
};

}  // namespace playthrough
