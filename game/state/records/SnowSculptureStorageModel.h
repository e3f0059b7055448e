/*
 * Keeps one snow sculpture's unlock state, level and experience, starting locked at level 1.
 */
#pragma once

namespace game {

class SnowSculptureStorageModel {
public:
    int id = 0;
    bool isUnlocked = false;
    bool isNew = false;
    int level = 1;
    int exp = 0;

    SnowSculptureStorageModel() = default;
    // isNew has no parameter here, so it stays false until a caller sets it.
    SnowSculptureStorageModel(int id_, bool isUnlocked_, int level_, int exp_)
        : id(id_), isUnlocked(isUnlocked_), level(level_), exp(exp_) {}

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlocked", isUnlocked);
        v("isNew", isNew);
        v("level", level);
        v("exp", exp);
    }
};

}  // namespace game
