#pragma once
#include <SDL.h>

#include <vector>

#include "engine/render/sdl/OpaqueRows.h"

namespace eng {

// Draws the common shapes of a frame straight into an RGBA32 surface, much faster than the software renderer's
// triangle filling: upright textured rectangles (each pixel takes the texel under its centre, modulated by one
// colour) and plain-coloured triangles (pixels whose centre lies inside, edges shared by two triangles drawn once).
// Blending is the renderer's "blend" mode: source over, with its integer rounding. Coordinates are SDL's (y down).
// Shapes it does not take (rotated or skewed textures, colours varying across a shape) are left to the caller.
// Pixels that later opaque drawing will replace can be left out (SetHidden), with the same frame in the end.
class SoftwareRaster {
public:
    explicit SoftwareRaster(SDL_Surface* target);

    // Limits drawing to the rectangle (clipped to the surface); null draws on the whole surface.
    void SetClip(const SDL_Rect* rect);
    // Whether DrawRectangles takes these: quads of four vertices each, indexed (0, 1, 2), (0, 2, 3) from their first
    // vertex, every one an upright rectangle with its texture upright too, in one colour, from an RGBA32 picture.
    bool TakesRectangles(const SDL_Surface& image, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                         int indexCount) const;
    // Draws quads as TakesRectangles takes them; false (nothing drawn) for anything else. With the picture's opaque
    // rows, rows that show only opaque texels are copied without blending.
    bool DrawRectangles(const SDL_Surface& image, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount, const OpaqueRows* opaqueRows = nullptr);
    // Appends the rectangles of pixels that drawing these quads (as DrawRectangles takes them) with the clip as it
    // is now wholly replaces, whatever was under them: the rows of an opaque quad that show only opaque texels.
    // Rectangles smaller than `minimumArea` pixels are left out.
    void ReplacedAreas(const SDL_Surface& image, const OpaqueRows& opaqueRows, const SDL_Vertex* vertices,
                       int vertexCount, int minimumArea, std::vector<SDL_Rect>& out) const;
    // The pixels of these rectangles are left as they are by the rectangles drawn next (later drawing replaces them
    // anyway); the first kMaxHidden that meet a quad count. The array stays the caller's and must outlive the draws;
    // an empty one draws everything again.
    void SetHidden(const SDL_Rect* rects, int count);
    // Triangles each in one colour, no texture. False (nothing drawn) when a triangle's corners differ in colour.
    bool DrawTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

    static constexpr int kMaxHidden = 32;

private:
    // A quad being drawn: how its pixels find their texels.
    struct Job {
        const SDL_Surface* image;
        const SDL_Vertex* a;  // one corner
        const SDL_Vertex* c;  // the opposite one
        SDL_Color mod;
        bool white;
        const OpaqueRows* opaqueRows;
        int x0;  // the pixel column of columns_[0]
    };
    void FillRectangle(const SDL_Surface& image, const SDL_Vertex& a, const SDL_Vertex& c,
                       const OpaqueRows* opaqueRows);
    // Pixels [xs, xe) of rows [ya, yb) of the quad.
    void FillBlock(const Job& job, int ya, int yb, int xs, int xe);
    // A fan of triangles from one corner, in one colour, with a convex outline, filled as that outline; false
    // (nothing drawn) for anything else.
    bool FillFan(const SDL_Vertex* vertices, const int* indices, int count);
    // Pixels whose centre lies inside the convex outline, each row's span half open on the right.
    void FillConvex(const SDL_FPoint* corners, int count, SDL_Color color);

    static constexpr int kMaxCorners = 64;

    SDL_Surface* target_;
    SDL_Rect clip_;
    const SDL_Rect* hidden_ = nullptr;
    int hiddenCount_ = 0;
    // The byte offset of the texel of each pixel column of the rectangle being drawn (reused), and whether they
    // follow each other texel by texel.
    std::vector<int> columns_;
    bool straight_ = false;
};

}  // namespace eng
