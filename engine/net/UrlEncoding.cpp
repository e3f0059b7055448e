#include "engine/net/UrlEncoding.h"

namespace eng {
namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

void AppendEscaped(const std::string& text, std::string& out) {
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

}  // namespace

std::string UrlEncoding::Form(const FormFields& fields) {
    // Room for every byte escaped, so the body is made in one piece.
    size_t room = 0;
    for (const auto& [key, value] : fields) room += 3 * (key.size() + value.size()) + 2;
    std::string body;
    body.reserve(room);
    for (const auto& [key, value] : fields) {
        if (!body.empty()) body += '&';
        AppendEscaped(key, body);
        body += '=';
        AppendEscaped(value, body);
    }
    return body;
}

}  // namespace eng
