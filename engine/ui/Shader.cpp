/*
 * Reads a shader's property defaults from JSON text. Blank text gives a shader without defaults,
 * while missing text or a failed parse gives null.
 */
#include "engine/ui/Shader.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/data/Json.h"
#include "engine/data/TemplateFields.h"

namespace eng {

std::shared_ptr<Asset> Shader::Load(const std::string& address) {
    auto text = AssetCatalog::ReadText(address);
    if (!text) return nullptr;
    auto shader = std::make_shared<Shader>();
    if (text->find_first_not_of(" \t\r\n") != std::string::npos && !FromJson(*text, *shader)) return nullptr;
    return shader;
}

}  // namespace eng
