/*
 * Parses prefab and scene text into a Template made of ObjectPrototypes, without creating game
 * objects. LoadAsset reads the text and Parse walks the JSON recursively, carrying the path of
 * each place for use in error messages. A nested prefab is loaded through Assets, copied, and then
 * changed by the outer entry. The addresses in progress form a per-thread stack, so a cycle is
 * refused instead of recursing without end. Errors in the walk are thrown as ParseError, which
 * Parse turns into a log line and a null result.
 */
#include "engine/data/Template.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Lets a failure deep in the recursion leave all levels at once; Parse catches it, so callers see
// only a null result.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Addresses being parsed on this thread, to refuse a template that nests itself.
thread_local std::vector<std::string> t_parsing;

class Parser {
public:
    ObjectPrototype Object(const Json& j, const std::string& path) const {
        if (!j.is_object()) throw ParseError(path + ": an object is expected");
        if (j.contains("prefab")) return Nested(j, path);
        ObjectPrototype proto;
        Header(j, path, proto);
        if (const Json* components = Member(j, "components", path, Json::value_t::array))
            for (size_t i = 0; i < components->size(); ++i)
                proto.components.push_back(Component((*components)[i], path + ".components[" + std::to_string(i) + "]"));
        if (const Json* children = Member(j, "children", path, Json::value_t::array))
            for (size_t i = 0; i < children->size(); ++i)
                proto.children.push_back(Object((*children)[i], path + ".children[" + std::to_string(i) + "]"));
        return proto;
    }

private:
    // Null means the member is absent and the caller keeps what it has; a member of the wrong
    // kind, JSON null included, is an error.
    static const Json* Member(const Json& j, const char* name, const std::string& path, Json::value_t kind) {
        auto it = j.find(name);
        if (it == j.end()) return nullptr;
        // The JSON library stores a parsed 5 as unsigned and -5 as signed; is_number_integer
        // accepts both, where comparing the kind alone would refuse layer 5.
        bool fits = it->type() == kind || (kind == Json::value_t::number_integer && it->is_number_integer());
        if (!fits) throw ParseError(path + "." + name + ": " + it->type_name() + " is not the expected kind");
        return &*it;
    }

    // Changes only what the JSON names, so the same code fills a new prototype and overrides a
    // nested one.
    static void Header(const Json& j, const std::string& path, ObjectPrototype& proto) {
        if (const Json* v = Member(j, "name", path, Json::value_t::string)) proto.name = v->get<std::string>();
        if (const Json* v = Member(j, "id", path, Json::value_t::string)) proto.id = v->get<std::string>();
        if (const Json* v = Member(j, "tag", path, Json::value_t::string)) proto.tag = v->get<std::string>();
        if (const Json* v = Member(j, "layer", path, Json::value_t::number_integer)) proto.layer = v->get<int>();
        if (const Json* v = Member(j, "active", path, Json::value_t::boolean)) proto.active = v->get<bool>();
        // update replaces whole top-level members: over a stored position and scale,
        // {"position":{"x":5}} keeps the scale but drops the old y and z.
        if (const Json* v = Member(j, "transform", path, Json::value_t::object)) proto.transform.update(*v);
        if (const Json* v = Member(j, "rect", path, Json::value_t::object)) {
            proto.transform.update(*v);
            proto.isRect = true;
        }
    }

    static ComponentPrototype Component(const Json& j, const std::string& path) {
        if (!j.is_object()) throw ParseError(path + ": an object is expected");
        const Json* type = Member(j, "type", path, Json::value_t::string);
        if (!type) throw ParseError(path + ": \"type\" is missing");
        ComponentPrototype proto{type->get<std::string>(), j};
        // The type is held separately, so what remains is exactly the fields that the component
        // reads or an override merges.
        proto.fields.erase("type");
        return proto;
    }

    ObjectPrototype Nested(const Json& j, const std::string& path) const {
        const Json* address = Member(j, "prefab", path, Json::value_t::string);
        std::string nestedAddress = address->get<std::string>();
        // While a.prefab loads b.prefab the stack holds both; if b nests a.prefab, it is found
        // here and b fails, which makes a fail too.
        if (std::find(t_parsing.begin(), t_parsing.end(), nestedAddress) != t_parsing.end())
            throw ParseError(path + ": template " + nestedAddress + " nests itself");
        auto nested = std::dynamic_pointer_cast<Template>(Assets::LoadNow(nestedAddress));
        if (!nested || nested->isScene || nested->roots.size() != 1)
            throw ParseError(path + ": nested template " + nestedAddress + " cannot be loaded");
        // A copy, because the loaded template is shared and the overrides below must not reach its
        // other users.
        ObjectPrototype proto = nested->roots.front();
        Header(j, path, proto);
        if (const Json* overrides = Member(j, "components", path, Json::value_t::array))
            for (size_t i = 0; i < overrides->size(); ++i)
                Override(proto, Component((*overrides)[i], path + ".components[" + std::to_string(i) + "]"), path);
        proto.scopeRoot = true;
        return proto;
    }

    static void Override(ObjectPrototype& proto, const ComponentPrototype& change, const std::string& path) {
        auto it = std::find_if(proto.components.begin(), proto.components.end(),
                               [&](const ComponentPrototype& c) { return c.type == change.type; });
        // An override cannot add a component, so a type the nested root lacks is an error.
        if (it == proto.components.end())
            throw ParseError(path + ": override of a " + change.type + " the nested template does not have");
        it->fields.update(change.fields);
    }
};

// Pushes in the constructor and pops in the destructor, so every way out of Parse, the failing
// ones included, leaves the stack balanced.
struct ParsingScope {
    explicit ParsingScope(const std::string& address) { t_parsing.push_back(address); }
    ~ParsingScope() { t_parsing.pop_back(); }
};

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, const std::string& address) {
    ParsingScope scope(address);
    // Parsed without exceptions: broken text gives a discarded value, which is reported with the
    // other errors below.
    auto json = Json::parse(text, nullptr, false);
    auto result = std::make_shared<Template>();
    result->address = address;
    result->name = AssetCatalog::NameOf(address);
    result->isScene = AssetCatalog::ExtensionOf(address) == ".scene";
    try {
        if (json.is_discarded()) throw ParseError("top level: not JSON");
        Parser parser;
        if (!result->isScene) {
            result->roots.push_back(parser.Object(json, "root"));
        } else {
            auto objects = json.is_object() ? json.find("objects") : json.end();
            if (objects == json.end() || !objects->is_array()) throw ParseError("top level: \"objects\" list missing");
            for (size_t i = 0; i < objects->size(); ++i)
                result->roots.push_back(parser.Object((*objects)[i], "objects[" + std::to_string(i) + "]"));
        }
    } catch (const ParseError& e) {
        Log::Error("Template " + address + ": " + e.what());
        return nullptr;
    }
    // A prefab's references start at its root; a scene file's at the list of roots (nested templates keep theirs).
    if (!result->isScene) result->roots.front().scopeRoot = true;
    return result;
}

std::shared_ptr<Asset> Template::LoadAsset(const std::string& address) {
    auto text = AssetCatalog::ReadText(address);
    if (!text) return nullptr;
    return Parse(*text, address);
}

}  // namespace eng
