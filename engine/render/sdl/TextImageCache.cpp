/*
 * Keeps the pictures in a fixed array of entries, found through a separate table of entry numbers
 * with linear probing. A lookup or an insertion walks that table from the hash's home bucket and
 * stamps the entry with a rising use count. Once the array is full, the lowest count picks the
 * entry to replace, which is unlinked from the table and has its picture freed first.
 */
#include "engine/render/sdl/TextImageCache.h"

#include <functional>

namespace eng {

TextImageCache::TextImageCache() {
    for (Entry& entry : entries_) entry.text.reserve(kWordRoom);
    index_.fill(kEmpty);
}

TextImageCache::~TextImageCache() { Clear(); }

size_t TextImageCache::HashOf(std::string_view text, int size) {
    return std::hash<std::string_view>{}(text) ^ (static_cast<size_t>(size) * 0x9E3779B97F4A7C15ull);
}

const TextImageCache::Image* TextImageCache::Find(std::string_view text, int size) {
    const size_t hash = HashOf(text, size);
    // The walk ends because at most 512 of the 1024 buckets are taken, so an empty one is always
    // met.
    for (size_t b = hash % kBuckets;; b = (b + 1) % kBuckets) {
        const int16_t at = index_[b];
        if (at == kEmpty) return nullptr;
        Entry& entry = entries_[static_cast<size_t>(at)];
        if (entry.hash == hash && entry.size == size && entry.text == text) {
            entry.lastUse = ++uses_;
            return &entry.image;
        }
    }
}

size_t TextImageCache::Victim() const {
    if (count_ < kCapacity) return count_;
    size_t oldest = 0;
    for (size_t i = 1; i < kCapacity; ++i)
        if (entries_[i].lastUse < entries_[oldest].lastUse) oldest = i;
    return oldest;
}

bool TextImageCache::Pending() const {
    // The victim has the lowest use count, so this holds only when all 512 pictures were asked for
    // since the last Drawn().
    return count_ == kCapacity && entries_[Victim()].lastUse > drawnUpTo_;
}

size_t TextImageCache::BucketOf(size_t entry) const {
    size_t b = entries_[entry].hash % kBuckets;
    while (index_[b] != static_cast<int16_t>(entry)) b = (b + 1) % kBuckets;
    return b;
}

void TextImageCache::Unlink(size_t entry) {
    size_t hole = BucketOf(entry);
    index_[hole] = kEmpty;
    // An emptied bucket would cut the probe runs passing through it, so later entries move back.
    // With the hole at 5, an entry in bucket 7 moves if its home is 5 and stays if it is 6.
    for (size_t b = (hole + 1) % kBuckets; index_[b] != kEmpty; b = (b + 1) % kBuckets) {
        const size_t home = entries_[static_cast<size_t>(index_[b])].hash % kBuckets;
        // An entry stays where it is when its home lies cyclically after the hole, up to its own bucket.
        const bool stays = hole <= b ? (hole < home && home <= b) : (hole < home || home <= b);
        if (stays) continue;
        index_[hole] = index_[b];
        index_[b] = kEmpty;
        hole = b;
    }
}

void TextImageCache::Free(Image& image) {
    if (image.texture) SDL_DestroyTexture(image.texture);
    if (image.surface) SDL_FreeSurface(image.surface);
    image = {};
}

const TextImageCache::Image& TextImageCache::Add(std::string_view text, int size, const Image& image) {
    const size_t at = Victim();
    Entry& entry = entries_[at];
    if (at < count_) {
        // Must come before the new hash is stored, since the old one leads to the bucket.
        Unlink(at);
        Free(entry.image);
    } else {
        ++count_;
    }
    entry.text.assign(text);
    entry.size = size;
    entry.hash = HashOf(text, size);
    entry.lastUse = ++uses_;
    entry.image = image;
    size_t b = entry.hash % kBuckets;
    while (index_[b] != kEmpty) b = (b + 1) % kBuckets;
    index_[b] = static_cast<int16_t>(at);
    return entry.image;
}

void TextImageCache::Clear() {
    for (size_t i = 0; i < count_; ++i) {
        Free(entries_[i].image);
        entries_[i].lastUse = 0;
    }
    index_.fill(kEmpty);
    count_ = 0;
}

}  // namespace eng
