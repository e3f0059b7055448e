#pragma once
#include <string>

#include "engine/data/JsonReader.h"
#include "engine/data/ReferenceResolver.h"

namespace eng {

// The JSON reader of template fields: resolves references against the template being instantiated.
class TemplateReader : public JsonReader {
public:
    TemplateReader(ReferenceResolver& resolver, GameObject* scope) : resolver_(resolver), scope_(scope) {}
    GameObject* ResolveObject(const std::string& text, std::string& why) {
        return resolver_.ResolveObject(text, scope_, why);
    }

private:
    ReferenceResolver& resolver_;
    GameObject* scope_;
};

}  // namespace eng
