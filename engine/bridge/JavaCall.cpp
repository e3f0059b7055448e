/*
 * Writes a call as text into one string that each argument appends to, so arguments need no
 * temporary strings.
 */
#include "engine/bridge/JavaCall.h"

namespace eng {

std::string JavaCall::ToText() const {
    std::string text;
    AppendText(text);
    return text;
}

void JavaCall::AppendText(std::string& out) const {
    out.append(method).append(1, '(');
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) out.append(", ");
        args[i].AppendText(out);
    }
    out.append(1, ')');
}

}  // namespace eng
