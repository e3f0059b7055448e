#include "engine/assets/SvgImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <regex>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

// The opening tag of the root element, "<svg ...>".
std::string RootTag(const std::string& document) {
    const size_t start = document.find("<svg");
    if (start == std::string::npos) return {};
    const size_t end = document.find('>', start);
    return document.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::optional<float> ParseNumber(const std::string& text) {
    float value = 0;
    const char* begin = text.data();
    while (begin < text.data() + text.size() && (*begin == ' ' || *begin == '\t')) ++begin;
    auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end == begin) return std::nullopt;
    return value;
}

}  // namespace

std::optional<float> SvgImage::Attribute(const std::string& rootTag, const std::string& name) {
    const std::regex pattern("\\s" + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    std::smatch match;
    if (!std::regex_search(rootTag, match, pattern)) return std::nullopt;
    return ParseNumber(match[1].str());
}

std::optional<Vector2> SvgImage::IntrinsicSize(const std::string& document) {
    const std::string root = RootTag(document);
    if (root.empty()) return std::nullopt;
    auto width = Attribute(root, "width"), height = Attribute(root, "height");
    if (width && height && *width > 0 && *height > 0) return Vector2{*width, *height};
    std::smatch match;
    if (std::regex_search(root, match, std::regex("viewBox\\s*=\\s*[\"']([^\"']*)[\"']"))) {
        std::istringstream box(match[1].str());
        float x = 0, y = 0, w = 0, h = 0;
        if (box >> x >> y >> w >> h && w > 0 && h > 0) return Vector2{w, h};
    }
    return std::nullopt;
}

std::shared_ptr<Texture> SvgImage::Rasterize(const std::string& document, int width, int height,
                                             const std::string& label) {
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    SDL_Surface* surface = source ? IMG_LoadSizedSVG_RW(source, width, height) : nullptr;
    if (source) SDL_RWclose(source);
    if (!surface) {
        Log::Error("Cannot draw vector image " + label + ": " + IMG_GetError());
        return nullptr;
    }
    return Texture::FromSurface(surface);
}

}  // namespace eng
