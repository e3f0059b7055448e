#pragma once
#include <ostream>
#include <string>

namespace game {

// The message of a data operation's answer: a fixed text, or a toast key standing for its localised text. A key
// is looked up when the message is first read, not when the answer is made: the answers made while the saved
// state loads (before the language table is) touch the table only when someone reads them, and then read the
// loaded one. Reads as the text it stands for.
class ResultMessage {
public:
    ResultMessage() = default;
    ResultMessage(std::string text) : text_(std::move(text)) {}
    ResultMessage(const char* text) : text_(text) {}
    static ResultMessage OfToastKey(std::string key);

    const std::string& Text() const;
    operator const std::string&() const { return Text(); }

private:
    mutable std::string text_;
    // Set until the first read turns it into text_.
    mutable std::string key_;
};

inline bool operator==(const ResultMessage& a, const std::string& b) { return a.Text() == b; }
inline bool operator==(const ResultMessage& a, const char* b) { return a.Text() == b; }
inline std::string operator+(const std::string& a, const ResultMessage& b) { return a + b.Text(); }
inline std::string operator+(const char* a, const ResultMessage& b) { return a + b.Text(); }
inline std::ostream& operator<<(std::ostream& out, const ResultMessage& m) { return out << m.Text(); }

}  // namespace game
