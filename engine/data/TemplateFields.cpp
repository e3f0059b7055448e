/*
 * Reads and writes vectors and colours as JSON objects with one member per component, and assets
 * as objects holding an address. Components missing from the JSON keep the value the field had, so
 * a template may give just those it changes. Assets are loaded during the read, and the typed
 * JsonField in the header then casts the result to the field's type.
 */
#include "engine/data/TemplateFields.h"

namespace eng {
namespace {

// Only a member that is present but unreadable fails; an absent one leaves out unchanged and
// counts as success.
bool ReadFloat(JsonReader& r, const nlohmann::json& j, const char* name, float& out) {
    const nlohmann::json* member = JsonReader::FindMember(j, name);
    return member == nullptr || r.Member(name, *member, out);
}

void WriteFloat(JsonWriter& w, const char* name, float value) {
    w.Key(name);
    w.Float(value);
}

}  // namespace

void JsonField<Vector2>::Write(JsonWriter& w, const Vector2& v) {
    w.BeginObject();
    WriteFloat(w, "x", v.x);
    WriteFloat(w, "y", v.y);
    w.EndObject();
}

bool JsonField<Vector2>::Read(JsonReader& r, const nlohmann::json& j, Vector2& v) {
    // With {"x":3} over (1, 2) the result is (3, 2). Members are read in turn, so a bad y fails
    // the read after x has been set.
    return j.is_object() && ReadFloat(r, j, "x", v.x) && ReadFloat(r, j, "y", v.y);
}

void JsonField<Vector3>::Write(JsonWriter& w, const Vector3& v) {
    w.BeginObject();
    WriteFloat(w, "x", v.x);
    WriteFloat(w, "y", v.y);
    WriteFloat(w, "z", v.z);
    w.EndObject();
}

bool JsonField<Vector3>::Read(JsonReader& r, const nlohmann::json& j, Vector3& v) {
    return j.is_object() && ReadFloat(r, j, "x", v.x) && ReadFloat(r, j, "y", v.y) && ReadFloat(r, j, "z", v.z);
}

void JsonField<Color>::Write(JsonWriter& w, const Color& c) {
    w.BeginObject();
    WriteFloat(w, "r", c.r);
    WriteFloat(w, "g", c.g);
    WriteFloat(w, "b", c.b);
    WriteFloat(w, "a", c.a);
    w.EndObject();
}

bool JsonField<Color>::Read(JsonReader& r, const nlohmann::json& j, Color& c) {
    return j.is_object() && ReadFloat(r, j, "r", c.r) && ReadFloat(r, j, "g", c.g) && ReadFloat(r, j, "b", c.b) &&
           ReadFloat(r, j, "a", c.a);
}

void AssetField::Write(JsonWriter& w, const Asset* asset) {
    if (!asset) {
        w.Null();
        return;
    }
    w.BeginObject();
    w.Key("asset");
    w.String(asset->address);
    w.EndObject();
}

// A null result has two meanings that ok tells apart: true for a JSON null, which clears the
// field, false for a failure.
std::shared_ptr<Asset> AssetField::Read(JsonReader& r, const nlohmann::json& j, bool& ok) {
    ok = true;
    if (j.is_null()) return nullptr;
    const nlohmann::json* address = JsonReader::FindMember(j, "asset");
    if (!address || !address->is_string()) {
        ok = false;
        return nullptr;
    }
    auto asset = Assets::LoadNow(address->get<std::string>());
    if (!asset) {
        r.Fail(j, "an asset that exists (" + address->get<std::string>() + ")");
        ok = false;
    }
    return asset;
}

void AssetField::FailWrongType(JsonReader& r, const nlohmann::json& j, const std::string& address) {
    r.Fail(j, "an asset of the field's type (" + address + ")");
}

}  // namespace eng
