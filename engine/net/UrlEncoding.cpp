/*
 * Builds a form body in two passes: one measures the escaped text, the other appends it. Escaping
 * goes byte by byte, so a two-byte UTF-8 character becomes two %XX groups.
 */
#include "engine/net/UrlEncoding.h"

namespace eng {
namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

size_t EscapedSize(const std::string& text) {
    size_t size = 0;
    // Must count as AppendEscaped writes, or the reserved room will not fit.
    for (unsigned char c : text) size += Unreserved(c) ? 1 : 3;
    return size;
}

void AppendEscaped(const std::string& text, std::string& out) {
    static const char hex[] = "0123456789ABCDEF";
    // Unsigned, so bytes from 0x80 up do not turn negative and index outside hex.
    for (unsigned char c : text) {
        if (Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first: '/' is 0x2F and gives "%2F".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

}  // namespace

std::string UrlEncoding::Form(const FormFields& fields) {
    std::string body;
    AppendForm(fields, body);
    return body;
}

void UrlEncoding::AppendForm(const FormFields& fields, std::string& out) {
    // The exact room, so the text is made in one piece and a kept string that once held as much makes nothing.
    size_t room = out.size();
    // The 2 is for '=' and '&'.
    for (const auto& [key, value] : fields) room += EscapedSize(key) + EscapedSize(value) + 2;
    out.reserve(room);
    bool first = true;
    for (const auto& [key, value] : fields) {
        if (!first) out += '&';
        first = false;
        AppendEscaped(key, out);
        out += '=';
        AppendEscaped(value, out);
    }
}

}  // namespace eng
