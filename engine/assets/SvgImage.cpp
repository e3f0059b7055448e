/*
 * Reads just enough of an SVG's root tag to learn its size, and leaves the drawing to SDL_image.
 * IntrinsicSize cuts out the tag, looks attributes up in it and parses their numbers, all through
 * string views into the caller's document, so nothing is copied and the views last only as long as
 * that string. Rasterize works apart from this and takes its target size from the caller.
 */
#include "engine/assets/SvgImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// The opening tag of the root element, "<svg ...>".
std::string_view RootTag(std::string_view document) {
    const size_t start = document.find("<svg");
    if (start == std::string_view::npos) return {};
    // The tag is returned without its closing bracket; if there is none, it runs to the end of the
    // document.
    const size_t end = document.find('>', start);
    return document.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

size_t SkipBlanks(std::string_view text, size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

// A number at the start of `text` (blanks first are allowed; what follows it, a unit say, is not read); `rest`
// receives what follows.
std::optional<float> ParseNumber(std::string_view text, std::string_view* rest = nullptr) {
    float value = 0;
    const char* begin = text.data() + SkipBlanks(text, 0);
    // from_chars stops at the first character that is not part of the number, so "120px" gives 120
    // and leaves "px" in rest.
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end == begin) return std::nullopt;
    if (rest) *rest = text.substr(static_cast<size_t>(end - text.data()));
    return value;
}

}  // namespace

std::optional<std::string_view> SvgImage::Attribute(std::string_view rootTag, std::string_view name, bool spaced) {
    // A match that turns out not to be the attribute moves the search on by one character, so a
    // later occurrence can still be found.
    for (size_t at = rootTag.find(name); at != std::string_view::npos; at = rootTag.find(name, at + 1)) {
        // Keeps "width" from matching inside "stroke-width", where a hyphen and not a blank comes
        // before it.
        if (spaced && (at == 0 || !IsBlank(rootTag[at - 1]))) continue;
        size_t i = SkipBlanks(rootTag, at + name.size());
        if (i >= rootTag.size() || rootTag[i] != '=') continue;
        i = SkipBlanks(rootTag, i + 1);
        if (i >= rootTag.size() || (rootTag[i] != '"' && rootTag[i] != '\'')) continue;
        const size_t close = rootTag.find_first_of("\"'", i + 1);
        if (close == std::string_view::npos) continue;
        return rootTag.substr(i + 1, close - i - 1);
    }
    return std::nullopt;
}

std::optional<Vector2> SvgImage::IntrinsicSize(const std::string& document) {
    const std::string_view root = RootTag(document);
    if (root.empty()) return std::nullopt;
    const auto widthText = Attribute(root, "width", true), heightText = Attribute(root, "height", true);
    const auto width = widthText ? ParseNumber(*widthText) : std::nullopt;
    const auto height = heightText ? ParseNumber(*heightText) : std::nullopt;
    // Both sizes must be present and positive; one alone is dropped and the view box decides.
    if (width && height && *width > 0 && *height > 0) return Vector2{*width, *height};
    if (auto box = Attribute(root, "viewBox", false)) {
        std::string_view rest = *box;
        float values[4] = {};
        for (float& value : values) {
            // The text is passed by value, so rest can be both input and output: each round eats
            // one number. "0 0 24 48" fills values with 0, 0, 24, 48, and the last two give a size
            // of 24 × 48.
            auto number = ParseNumber(rest, &rest);
            if (!number) return std::nullopt;
            value = *number;
        }
        if (values[2] > 0 && values[3] > 0) return Vector2{values[2], values[3]};
    }
    return std::nullopt;
}

std::shared_ptr<Texture> SvgImage::Rasterize(const std::string& document, int width, int height,
                                             const std::string& label) {
    // The stream reads the document's memory in place, so the string must stay alive until the
    // stream is closed below.
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the drawing
    // worked.
    if (source) SDL_RWclose(source);
    if (!surface) {
        Log::Error("Cannot draw vector image " + label + ": " + IMG_GetError());
        return nullptr;
    }
    return Texture::FromSurface(surface);
}

}  // namespace eng
