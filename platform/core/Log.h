#pragma once
// The engine's log. Every part of the game writes its lines here; a line is
// a developer's note (Write), or something a player or tool author should
// see (Warn, Error). The terminal (standard error) shows the lines from its
// level up; the app installs an output that keeps every line (its log file).
// Tests install a sink, which takes every line instead of both.

#include <functional>
#include <string>
#include <string_view>

namespace hs {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;
    using Output = std::function<void(LogLevel level, std::string_view line)>;
    static void Write(std::string_view line);  // a developer's note
    static void Warn(std::string_view line);
    static void Error(std::string_view line);
    static void Put(LogLevel level, std::string_view line);
    // Replaces the sink; an empty sink restores the terminal and the output. Returns the old one.
    static Sink SetSink(Sink sink);
    // Replaces the output that takes every line beside the terminal. Returns the old one.
    static Output SetOutput(Output output);
    // The terminal shows lines of this level and above (all of them at first).
    static void SetTerminalLevel(LogLevel level);
    static void SetQuiet(bool quiet);  // drop lines written to standard error

private:
    static Sink& CurrentSink();
    static Output& CurrentOutput();
    static bool s_quiet;
    static LogLevel s_terminalLevel;
};

}  // namespace hs
