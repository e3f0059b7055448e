#pragma once
#include <string>

namespace eng {

// The system clipboard while SDL video is up; an in-process text otherwise, so headless runs behave the same.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace eng
