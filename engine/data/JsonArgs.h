#pragma once
#include "engine/data/JsonReader.h"

namespace eng {

// Named constructor arguments taken from a JSON object, for records that are made through a constructor with
// arguments. Such a record declares
//     static Entry FromJsonArgs(const eng::JsonArgs& a) { return Entry(a.Get<int>("id"), a.Get<bool>("isUnlock")); }
// and the reader makes it that way, then sets every member named in the text as usual. An argument that the text
// lacks (or a null) is the type's zero value. A record without FromJsonArgs is default-constructed.
class JsonArgs {
public:
    using Json = nlohmann::json;

    JsonArgs(JsonReader& reader, const Json& object) : reader_(reader), object_(object) {}

    template <class T>
    T Get(std::string_view name) const {
        T value{};
        const Json* member = JsonReader::FindMember(object_, name);
        if (member != nullptr && !member->is_null()) reader_.Member(name, *member, value);
        return value;
    }

    // A fresh T for reading j into.
    template <class T>
    static T Construct(JsonReader& reader, const Json& j) {
        if constexpr (requires(const JsonArgs& a) { T::FromJsonArgs(a); }) {
            return T::FromJsonArgs(JsonArgs(reader, j));
        } else {
            return T{};
        }
    }

private:
    JsonReader& reader_;
    const Json& object_;
};

}  // namespace eng
