#include "engine/bridge/JavaCall.h"

namespace eng {

std::string JavaCall::ToText() const {
    std::string text = method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) text += ", ";
        text += args[i].ToText();
    }
    return text + ")";
}

}  // namespace eng
