#pragma once
#include <string>

namespace game {

// A line a guest kind says in the praise-gained window.
class AcceptPraiseValueGuestWordConfig {
public:
    int guestId = 0;
    std::string word;

    template <class V>
    void Reflect(V& v) {
        v("guestId", guestId);
        v("word", word);
    }
};

}  // namespace game
