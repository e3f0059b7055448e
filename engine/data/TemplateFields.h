#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/core/Vector.h"
#include "engine/data/JsonField.h"

// Field kinds that templates and scene files add to the JSON layer: vectors and colours as objects, and asset
// references {"asset":"Texture/Device/belt1.png"}.
namespace eng {

template <>
struct JsonField<Vector2> {
    static void Write(JsonWriter& w, const Vector2& v);
    static bool Read(JsonReader& r, const nlohmann::json& j, Vector2& v);
};

template <>
struct JsonField<Vector3> {
    static void Write(JsonWriter& w, const Vector3& v);
    static bool Read(JsonReader& r, const nlohmann::json& j, Vector3& v);
};

template <>
struct JsonField<Color> {
    static void Write(JsonWriter& w, const Color& c);
    static bool Read(JsonReader& r, const nlohmann::json& j, Color& c);
};

// Reads an asset address now (loads are cached); a missing or mistyped asset fails the read with its address.
class AssetField {
public:
    static void Write(JsonWriter& w, const Asset* asset);
    static std::shared_ptr<Asset> Read(JsonReader& r, const nlohmann::json& j, bool& ok);
    static void FailWrongType(JsonReader& r, const nlohmann::json& j, const std::string& address);
};

template <class T>
    requires std::is_base_of_v<Asset, T>
struct JsonField<std::shared_ptr<T>> {
    static void Write(JsonWriter& w, const std::shared_ptr<T>& asset) { AssetField::Write(w, asset.get()); }
    static bool Read(JsonReader& r, const nlohmann::json& j, std::shared_ptr<T>& value) {
        bool ok = true;
        auto asset = AssetField::Read(r, j, ok);
        if (!ok) return false;
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) {
            AssetField::FailWrongType(r, j, asset->address);
            return false;
        }
        value = std::move(typed);
        return true;
    }
};

}  // namespace eng
