#pragma once
#include <vector>

struct SDL_Surface;

namespace eng {

// For each row of an RGBA32 picture, its longest run of wholly opaque texels: a drawing that shows only texels of
// such runs, untinted in alpha, replaces every pixel it touches, whatever was there. A texture finds its own when
// it is made.
class OpaqueRows {
public:
    OpaqueRows() = default;
    // Any other format counts as having no opaque texel.
    explicit OpaqueRows(const SDL_Surface& image);

    // Whether texels first..last (inclusive, in either order) of the row are all opaque.
    bool Opaque(int row, int first, int last) const;

private:
    struct Run {
        int begin = 0;
        int end = 0;  // one past the last
    };
    std::vector<Run> rows_;
};

}  // namespace eng
