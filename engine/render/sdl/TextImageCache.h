#pragma once
#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// Pictures of texts by words and pixel size, at most kCapacity of them. When it is full, a new picture takes the
// place of the one asked for longest ago. The entries, their word buffers and the index are made with the cache,
// so looking a text up, or putting a new one in place of an old one, builds nothing but the picture.
// A picture asked for since the last Drawn() may be in a drawing still waiting for the frame's end: Add() says so
// before it lets such a picture go (`Pending`), so the owner can draw what waits first.
class TextImageCache {
public:
    struct Image {
        SDL_Texture* texture = nullptr;
        // Offscreen: the same picture in RGBA32 for the raster.
        SDL_Surface* surface = nullptr;
        int width = 0;
        int height = 0;
    };
    static constexpr size_t kCapacity = 512;

    TextImageCache();
    ~TextImageCache();
    TextImageCache(const TextImageCache&) = delete;
    TextImageCache& operator=(const TextImageCache&) = delete;

    // The picture of the words at the size, or null; a found one counts as asked for now.
    const Image* Find(std::string_view text, int size);
    // Whether the next Add() lets go of a picture asked for since the last Drawn().
    bool Pending() const;
    // Keeps the picture (the cache frees it when it goes); the words must not be in the cache yet.
    const Image& Add(std::string_view text, int size, const Image& image);
    // Everything asked for so far has been drawn.
    void Drawn() { drawnUpTo_ = uses_; }
    void Clear();
    size_t Size() const { return count_; }

private:
    static constexpr size_t kBuckets = kCapacity * 2;
    static constexpr int16_t kEmpty = -1;
    // Room for the words of most texts; a longer one grows its entry's buffer once.
    static constexpr size_t kWordRoom = 256;

    struct Entry {
        std::string text;
        int size = 0;
        size_t hash = 0;
        uint64_t lastUse = 0;
        Image image;
    };

    static size_t HashOf(std::string_view text, int size);
    // The bucket holding `entry`.
    size_t BucketOf(size_t entry) const;
    // Takes the entry out of the index, moving later entries of its probe run back.
    void Unlink(size_t entry);
    // A free entry, else the one asked for longest ago.
    size_t Victim() const;
    static void Free(Image& image);

    std::array<Entry, kCapacity> entries_;
    std::array<int16_t, kBuckets> index_;
    size_t count_ = 0;
    uint64_t uses_ = 0;
    uint64_t drawnUpTo_ = 0;
};

}  // namespace eng
