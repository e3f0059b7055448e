#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"

namespace eng {

// Where an entry draws: sorting layer index, order within the layer, then depth (farther first) and the order in
// which entries were added (hierarchy order) as the tie-break.
struct DrawKey {
    int layer = 0;
    int order = 0;
    float z = 0;
};

class DrawList {
public:
    struct Entry {
        DrawKey key;
        uint32_t sequence;
        const Drawable* drawable;
    };

    void Clear();
    void Reserve(size_t count);
    // Room ahead of the entries' count (KeepRoomAhead), for a list refilled every frame.
    void KeepRoom();
    void Add(const DrawKey& key, const Drawable* drawable);
    // Bottom first; entries that tie keep the order they were added in.
    void Sort();
    const std::vector<Entry>& Entries() const { return entries_; }

    static bool DrawsBefore(const DrawKey& a, const DrawKey& b);

private:
    std::vector<Entry> entries_;
};

}  // namespace eng
