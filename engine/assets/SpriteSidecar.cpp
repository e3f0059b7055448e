/*
 * Turns the optional JSON beside an image into checked sprite settings. For finds and reads the
 * file, and Parse validates it member by member. The first bad member rejects the whole sidecar,
 * so a caller never gets half of one.
 */
#include "engine/assets/SpriteSidecar.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Fills out only when the array has exactly count numbers. On false, out may be partly written and
// must not be used.
bool NumbersOf(const nlohmann::json& value, size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

std::optional<SpriteSidecar> SpriteSidecar::Parse(const std::string& json, std::string& error) {
    // With exceptions turned off, malformed text comes back as a discarded value instead of
    // throwing.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SpriteSidecar sidecar;
    // Each member is tested with contains first, because operator[] on a const object needs the
    // key to exist.
    if (root.contains("pivot")) {
        float p[2];
        if (!NumbersOf(root["pivot"], 2, p)) {
            error = "\"pivot\" must be two numbers";
            return std::nullopt;
        }
        sidecar.pivot = Vector2{p[0], p[1]};
    }
    if (root.contains("border")) {
        float b[4];
        if (!NumbersOf(root["border"], 4, b) || b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0) {
            error = "\"border\" must be four numbers, none negative (left, bottom, right, top)";
            return std::nullopt;
        }
        sidecar.border = Border{b[0], b[1], b[2], b[3]};
    }
    if (root.contains("pixelsPerUnit")) {
        const auto& ppu = root["pixelsPerUnit"];
        if (!ppu.is_number() || ppu.get<float>() <= 0) {
            error = "\"pixelsPerUnit\" must be a positive number";
            return std::nullopt;
        }
        sidecar.pixelsPerUnit = ppu.get<float>();
    }
    return sidecar;
}

SpriteSidecar SpriteSidecar::For(const std::string& address) {
    const std::string sidecarAddress = address + ".json";
    if (!AssetCatalog::Exists(sidecarAddress)) return {};
    auto text = AssetCatalog::ReadText(sidecarAddress);
    std::string error;
    // Unreadable text skips Parse and leaves error empty, so the log line below picks its own
    // wording for that case.
    auto sidecar = text ? Parse(*text, error) : std::nullopt;
    if (!sidecar) {
        Log::Error("Broken sprite sidecar " + sidecarAddress + ": " + (text ? error : "cannot be read"));
        return {};
    }
    return *sidecar;
}

}  // namespace eng
