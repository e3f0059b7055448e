#pragma once

namespace game {

// Reply data of the operations that answer nothing beyond code and message (login, progress and error reports).
struct HttpNoResponseData {
    template <class V>
    void Reflect(V&) {}
};

}  // namespace game
