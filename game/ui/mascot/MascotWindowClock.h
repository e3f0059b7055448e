#pragma once
#include <functional>

namespace eng {
class Text;
}

namespace game {

// The mascot's recovery count-down as its window mirrors it: the mascot writes its "mm:ss" into the window's text
// from `Add` until `Remove`. The mascot stands in the park beside the windows, so start-up installs the link; until
// then a window's time text stays as its template has it.
class MascotWindowClock {
public:
    struct Link {
        std::function<void(eng::Text*)> addWindowTimeTxt;
        std::function<void()> removeWindowTimeText;
    };

    static void Install(Link link) { link_ = std::move(link); }
    static void Add(eng::Text* text) {
        if (link_.addWindowTimeTxt) link_.addWindowTimeTxt(text);
    }
    static void Remove() {
        if (link_.removeWindowTimeText) link_.removeWindowTimeText();
    }

private:
    static inline Link link_;
};

}  // namespace game
