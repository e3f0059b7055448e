#pragma once

namespace game {

// A generic id-value pair of the configuration tables.
template <class T>
class CommonIdPair {
public:
    int id = 0;
    T value1{};

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("value1", value1);
    }
};

}  // namespace game
