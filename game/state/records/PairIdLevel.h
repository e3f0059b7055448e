#pragma once

namespace game {

// A property id with its level.
class PairIdLevel {
public:
    int id = 0;
    int level = 0;

    PairIdLevel() = default;
    PairIdLevel(int id_, int level_) : id(id_), level(level_) {}
    PairIdLevel Clone() const { return {id, level}; }

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("level", level);
    }
};

}  // namespace game
