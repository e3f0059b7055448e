/*
 * Appends compact JSON to one string, token by token. Values, keys and opening brackets first pass
 * through Separate, which settles the comma from two flags, while closing brackets bypass it.
 * Nesting is not checked, so callers must balance Begin and End calls and put a Key before each
 * object member.
 */
#include "engine/data/JsonWriter.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/data/NumberText.h"

namespace eng {
namespace {

void AppendQuoted(std::string& out, std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Control characters without a short escape take the four-digit form, so byte 0x1f
                // ends in 001f. The unsigned byte matters: where char is signed, UTF-8 bytes are
                // negative and would pass this test.
                if (byte < 0x20) {
                    out += "\\u00";
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xF];
                } else {
                    out += c;  // everything else, multi-byte UTF-8 included, is written as it is
                }
        }
    }
    out += '"';
}

template <class I>
void AppendInteger(std::string& out, I value) {
    // The longest 64-bit integers take 20 characters, sign included, so the conversion cannot run
    // out of room.
    char buf[24];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, result.ptr);
}

}  // namespace

void JsonWriter::Separate() {
    // The value right after a key needs no comma; Key has already cleared first_ for the next
    // member.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_) out_ += ',';
    first_ = false;
}

void JsonWriter::Null() {
    Separate();
    out_ += "null";
}

void JsonWriter::Bool(bool value) {
    Separate();
    out_ += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
    Separate();
    AppendInteger(out_, value);
}

void JsonWriter::UInt(uint64_t value) {
    Separate();
    AppendInteger(out_, value);
}

void JsonWriter::Float(float value) {
    Separate();
    if (!NumberText::AppendFloat(out_, value)) ReportNonFinite();
}

void JsonWriter::Double(double value) {
    Separate();
    if (!NumberText::AppendDouble(out_, value)) ReportNonFinite();
}

void JsonWriter::ReportNonFinite() {
    out_ += "0.0";
    Log::Error("JSON writer: non-finite number in member \"" + key_ + "\" written as 0.0");
}

void JsonWriter::String(std::string_view text) {
    Separate();
    AppendQuoted(out_, text);
}

void JsonWriter::BeginObject() {
    Separate();
    out_ += '{';
    first_ = true;
}

void JsonWriter::Key(std::string_view name) {
    Separate();
    AppendQuoted(out_, name);
    out_ += ':';
    key_.assign(name);
    afterKey_ = true;
}

void JsonWriter::EndObject() {
    out_ += '}';
    // The closed object is itself an element of its parent, so the next sibling needs a comma, as
    // in [{},1]. This lets one flag serve every depth without a stack.
    first_ = false;
}

void JsonWriter::BeginArray() {
    Separate();
    out_ += '[';
    first_ = true;
}

void JsonWriter::EndArray() {
    out_ += ']';
    first_ = false;
}

}  // namespace eng
