#pragma once
#include <SDL.h>

#include <optional>
#include <vector>

namespace eng {

// Draws the common shapes of a frame straight into an RGBA32 surface, much faster than the software renderer's
// triangle filling: upright textured rectangles (each pixel takes the texel under its centre, modulated by one
// colour) and plain-coloured triangles (pixels whose centre lies inside, edges shared by two triangles drawn once).
// Blending is the renderer's "blend" mode: source over, with its integer rounding. Coordinates are SDL's (y down).
// Shapes it does not take (rotated or skewed textures, colours varying across a shape) are left to the caller.
class SoftwareRaster {
public:
    explicit SoftwareRaster(SDL_Surface* target);

    // Limits drawing to the rectangle (clipped to the surface); null draws on the whole surface.
    void SetClip(const SDL_Rect* rect);
    // Quads of four vertices each, indexed (0, 1, 2), (0, 2, 3) from their first vertex, every one an upright
    // rectangle with its texture upright too, in one colour. False (nothing drawn) for anything else.
    bool DrawRectangles(const SDL_Surface& image, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount);
    // When one upright quad (as DrawRectangles takes it) in an opaque colour covers every pixel of the surface, with
    // no clip: the rectangle of texels it shows; whether those are all opaque is the caller's to ask (Opaque).
    std::optional<SDL_Rect> CoveringTexels(const SDL_Surface& image, const SDL_Vertex* vertices, int vertexCount,
                                           const int* indices, int indexCount) const;
    static bool Opaque(const SDL_Surface& image, const SDL_Rect& texels);
    // Triangles each in one colour, no texture. False (nothing drawn) when a triangle's corners differ in colour.
    bool DrawTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);

private:
    void FillRectangle(const SDL_Surface& image, const SDL_Vertex& a, const SDL_Vertex& c);
    // A fan of triangles from one corner, in one colour, with a convex outline, filled as that outline; false
    // (nothing drawn) for anything else.
    bool FillFan(const SDL_Vertex* vertices, const int* indices, int count);
    // Pixels whose centre lies inside the convex outline, each row's span half open on the right.
    void FillConvex(const SDL_FPoint* corners, int count, SDL_Color color);

    static constexpr int kMaxCorners = 64;

    SDL_Surface* target_;
    SDL_Rect clip_;
    // The texel column of each pixel column of the rectangle being drawn (reused).
    std::vector<int> columns_;
};

}  // namespace eng
