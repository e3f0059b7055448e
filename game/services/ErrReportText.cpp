/*
 * Builds the text of an exception report from a log message and a raw stack. The name comes from
 * the first of two patterns that matches, or from a fallback. The stack is split into lines, each
 * trimmed, filtered and rewritten by CleanLine, and the result is joined to the name and cut to
 * the size limit. The functions keep no state, so they can run on several threads at once.
 */
#include "game/services/ErrReportText.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

// The cast matters for UTF-8 text: a negative char passed to isspace is undefined behaviour.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trim(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string ColonsToDots(std::string text) {
    std::replace(text.begin(), text.end(), ':', '.');
    return text;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Expects a trimmed line, since the prefixes are compared at its very start.
bool DroppedLine(const std::string& line) {
    return line.empty() || StartsWith(line, "System.Collections.Generic.") || StartsWith(line, "ShimEnumerator") ||
           line.find("..ctor") != std::string::npos;
}

}  // namespace

std::string ErrReportText::GuardType(const std::string& message) {
    const size_t first = message.find(": ");
    if (first == std::string::npos || first == 0) return {};
    const size_t typeBegin = first + 2;
    // The space after the colon is part of the search, so "::" inside a type does not end it:
    // "Shop.Open: std::runtime_error: no item" gives "std::runtime_error".
    const size_t second = message.find(": ", typeBegin);
    if (second == std::string::npos || second == typeBegin) return {};
    const std::string type = message.substr(typeBegin, second - typeBegin);
    return std::any_of(type.begin(), type.end(), IsBlank) ? std::string() : type;
}

std::string ErrReportText::LeadingType(const std::string& message) {
    if (message.find("Exception") == std::string::npos) return {};
    size_t tokenEnd = 0;
    while (tokenEnd < message.size() && !IsBlank(message[tokenEnd])) ++tokenEnd;
    // Looks backwards from the end of the first word, so only a colon inside that word counts:
    // "NullReferenceException: x" has its word end at 23 and its colon at 22, which leaves the 22
    // characters before it. A message that is empty or starts with a blank gives no type.
    const size_t colon = message.rfind(':', tokenEnd == 0 ? 0 : tokenEnd - 1);
    if (tokenEnd == 0 || colon == std::string::npos || colon == 0 || colon >= tokenEnd) return {};
    return Trim(message.substr(0, colon));
}

std::string ErrReportText::ReportName(const std::string& message) {
    std::string name = GuardType(message);
    if (name.empty()) name = LeadingType(message);
    return name.empty() ? kFallbackName : name;
}

std::string ErrReportText::StripDirectories(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i;
        while (end < text.size() && !IsBlank(text[end]) && text[end] != '(' && text[end] != ')') ++end;
        // Blanks and parentheses are copied one by one, which keeps the line's layout and lets a
        // path inside parentheses be cut on its own.
        if (end == i) {
            out += text[i++];
            continue;
        }
        const std::string token = text.substr(i, end - i);
        const bool path = token.find('/') != std::string::npos && Lower(token).find("/assets/") == std::string::npos;
        // "/data/app/libgame.so" becomes "libgame.so", while a token containing "/assets/" in any
        // case stays whole.
        out += path ? token.substr(token.rfind('/') + 1) : token;
        i = end;
    }
    return out;
}

std::string ErrReportText::CleanLine(const std::string& line) {
    const size_t at = line.find("(at");
    const size_t assets = Lower(line).find("/assets/");
    // "Foo:Bar () (at /home/x/Assets/A.cs:12)" becomes "Foo.Bar () (at /Assets/A.cs:12)".
    // Lowercasing works byte by byte and keeps the length, so the position found in the lowered
    // copy fits the original line.
    if (at != std::string::npos && assets != std::string::npos && at > 0 && assets > 0)
        return StripDirectories(ColonsToDots(line.substr(0, at))) + "(at " + line.substr(assets);
    return StripDirectories(ColonsToDots(line));
}

std::string ErrReportText::CleanStack(const std::string& stack) {
    std::string out;
    size_t begin = 0;
    // The comparison includes the size so that a last line without a line break is handled; an
    // empty stack makes one pass whose blank line is dropped.
    while (begin <= stack.size()) {
        size_t end = stack.find('\n', begin);
        if (end == std::string::npos) end = stack.size();
        const std::string line = Trim(stack.substr(begin, end - begin));
        if (!DroppedLine(line)) out += CleanLine(line) + "\n";
        begin = end + 1;
    }
    return out;
}

std::string ErrReportText::ErrMsg(const std::string& name, const std::string& cleanedStack) {
    std::string text = name + "\n" + cleanedStack;
    if (text.size() <= kMaxErrMsgBytes) return text;
    // Steps back while the first byte to be cut off continues a character. If a three-byte
    // character starts at 8190, the cut moves from 8192 to 8190 and the whole character goes.
    size_t cut = kMaxErrMsgBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

}  // namespace game
