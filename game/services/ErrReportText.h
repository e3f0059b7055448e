#pragma once
#include <cstddef>
#include <string>

namespace game {

// The texts of an exception report: its name and its cleaned stack. Plain string scans, no regular expressions,
// so a message of any length costs linear time and no deep recursion.
class ErrReportText {
public:
    // The name of reports whose message names no type.
    static constexpr const char* kFallbackName = "SnowfieldEngineException";
    static constexpr size_t kMaxErrMsgBytes = 8 * 1024;

    // "<where>: <type>: <message>" (the engine's guard) gives the type; otherwise a message that contains
    // "Exception" and starts with "<type>:" gives that type; otherwise kFallbackName.
    static std::string ReportName(const std::string& message);
    // Drops blank lines and enumerator and constructor frames, trims each line, turns ":" into "." except in a
    // file position cut to start at its "/assets/" folder, and keeps only the file name of other absolute paths
    // (they would show where the program was installed). Every kept line ends with a line break.
    static std::string CleanStack(const std::string& stack);
    // name, "\n", the stack, cut to kMaxErrMsgBytes without splitting a UTF-8 character.
    static std::string ErrMsg(const std::string& name, const std::string& cleanedStack);

private:
    static std::string GuardType(const std::string& message);
    static std::string LeadingType(const std::string& message);
    static std::string CleanLine(const std::string& line);
    static std::string StripDirectories(const std::string& text);
};

}  // namespace game
