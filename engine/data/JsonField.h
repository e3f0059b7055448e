#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/data/JsonArgs.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"

namespace eng {

// How one field kind is written and read. Every kind is a specialisation with
//     static void Write(JsonWriter& w, const T& value);
//     static bool Read(JsonReader& r, const nlohmann::json& j, T& value);   // false: j does not fit T
// The primary template handles records (types with a Reflect member). Other layers add kinds by specialising it
// for their own types, e.g. template <class T> struct eng::JsonField<Ref<T>> { ... }; nothing here changes.
//
// null in the text: nullable kinds (std::optional, std::shared_ptr) become empty; a text, list, map or record
// that cannot hold null becomes its empty/default value; a bool or number cannot take null and fails.
template <class T, class Enable = void>
struct JsonField {
    static_assert(requires(T& t, JsonWriter& w) { t.Reflect(w); },
                  "not a JSON field kind: give the type a Reflect member or specialise eng::JsonField");

    static void Write(JsonWriter& w, const T& value) { w.Record(value); }

    static bool Read(JsonReader& r, const nlohmann::json& j, T& value) {
        if (j.is_null()) {
            value = JsonArgs::Construct<T>(r, j);
            return true;
        }
        return r.Record(j, value);
    }
};

template <>
struct JsonField<bool> {
    static void Write(JsonWriter& w, bool value) { w.Bool(value); }
    static bool Read(JsonReader&, const nlohmann::json& j, bool& value) {
        if (!j.is_boolean()) return false;
        value = j.get<bool>();
        return true;
    }
};

// Whole numbers accept JSON integers in the type's range only (1.5 or 3.0 for an int is a mismatch).
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonField<T> {
    static void Write(JsonWriter& w, T value) {
        if constexpr (std::is_signed_v<T>) {
            w.Int(value);
        } else {
            w.UInt(value);
        }
    }
    static bool Read(JsonReader&, const nlohmann::json& j, T& value) {
        using Limits = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(Limits::max())) return false;
            value = static_cast<T>(u);
            return true;
        }
        if (!j.is_number_integer()) return false;
        auto i = j.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (i < static_cast<int64_t>(Limits::min()) || i > static_cast<int64_t>(Limits::max())) return false;
        } else if (i < 0) {
            return false;
        }
        value = static_cast<T>(i);
        return true;
    }
};

template <class T>
    requires std::is_floating_point_v<T>
struct JsonField<T> {
    static void Write(JsonWriter& w, T value) {
        if constexpr (std::is_same_v<T, float>) {
            w.Float(value);
        } else {
            w.Double(static_cast<double>(value));
        }
    }
    static bool Read(JsonReader&, const nlohmann::json& j, T& value) {
        if (!j.is_number()) return false;
        auto d = j.get<double>();
        auto narrowed = static_cast<T>(d);
        if (std::isfinite(d) && !std::isfinite(narrowed)) return false;  // out of the type's range
        value = narrowed;
        return true;
    }
};

// Enumerations are their integer values.
template <class T>
    requires std::is_enum_v<T>
struct JsonField<T> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(JsonWriter& w, T value) { JsonField<Underlying>::Write(w, static_cast<Underlying>(value)); }
    static bool Read(JsonReader& r, const nlohmann::json& j, T& value) {
        Underlying raw{};
        if (!JsonField<Underlying>::Read(r, j, raw)) return false;
        value = static_cast<T>(raw);
        return true;
    }
};

template <>
struct JsonField<std::string> {
    static void Write(JsonWriter& w, const std::string& value) { w.String(value); }
    static bool Read(JsonReader&, const nlohmann::json& j, std::string& value) {
        if (j.is_null()) {
            value.clear();
            return true;
        }
        if (!j.is_string()) return false;
        value = j.get_ref<const std::string&>();
        return true;
    }
};

// A list read from the text replaces the list's previous content.
template <class T, class A>
struct JsonField<std::vector<T, A>> {
    static void Write(JsonWriter& w, const std::vector<T, A>& list) {
        w.BeginArray();
        for (const auto& item : list) w.Value(static_cast<const T&>(item));
        w.EndArray();
    }
    static bool Read(JsonReader& r, const nlohmann::json& j, std::vector<T, A>& list) {
        if (j.is_null()) {
            list.clear();
            return true;
        }
        if (!j.is_array()) return false;
        std::vector<T, A> read;
        read.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            T item = JsonArgs::Construct<T>(r, j[i]);
            if (!r.Element(i, j[i], item)) return false;
            read.push_back(std::move(item));
        }
        list = std::move(read);
        return true;
    }
};

// A text-keyed map is an object whose member names are the keys; reading replaces the previous content.
template <class T, class C, class A>
struct JsonField<std::map<std::string, T, C, A>> {
    using Map = std::map<std::string, T, C, A>;
    static void Write(JsonWriter& w, const Map& map) {
        w.BeginObject();
        for (const auto& [key, item] : map) {
            w.Key(key);
            w.Value(item);
        }
        w.EndObject();
    }
    static bool Read(JsonReader& r, const nlohmann::json& j, Map& map) {
        if (j.is_null()) {
            map.clear();
            return true;
        }
        if (!j.is_object()) return false;
        Map read;
        for (auto it = j.begin(); it != j.end(); ++it) {
            T item = JsonArgs::Construct<T>(r, it.value());
            if (!r.Member(it.key(), it.value(), item)) return false;
            read.emplace(it.key(), std::move(item));
        }
        map = std::move(read);
        return true;
    }
};

// Nullable values: null reads as empty; a value present already is filled in place (keeping what the text lacks).
template <class T>
struct JsonField<std::optional<T>> {
    static void Write(JsonWriter& w, const std::optional<T>& value) {
        if (value) {
            w.Value(*value);
        } else {
            w.Null();
        }
    }
    static bool Read(JsonReader& r, const nlohmann::json& j, std::optional<T>& value) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if (!value) value.emplace(JsonArgs::Construct<T>(r, j));
        return r.Value(j, *value);
    }
};

template <class T>
struct JsonField<std::shared_ptr<T>> {
    static void Write(JsonWriter& w, const std::shared_ptr<T>& value) {
        if (value) {
            w.Value(*value);
        } else {
            w.Null();
        }
    }
    static bool Read(JsonReader& r, const nlohmann::json& j, std::shared_ptr<T>& value) {
        if (j.is_null()) {
            value.reset();
            return true;
        }
        if (!value) value = std::make_shared<T>(JsonArgs::Construct<T>(r, j));
        return r.Value(j, *value);
    }
};

}  // namespace eng
