/*
 * Routes every line through Put: a sink takes it alone, otherwise the output gets it and then
 * standard error, if the filters let it through.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace hs {

bool Log::s_quiet = false;
LogLevel Log::s_terminalLevel = LogLevel::Info;

Log::Sink& Log::CurrentSink() {
    static Sink sink;
    return sink;
}

Log::Output& Log::CurrentOutput() {
    static Output output;
    return output;
}

void Log::Write(std::string_view line) { Put(LogLevel::Info, line); }
void Log::Warn(std::string_view line) { Put(LogLevel::Warning, line); }
void Log::Error(std::string_view line) { Put(LogLevel::Error, line); }

void Log::Put(LogLevel level, std::string_view line) {
    if (Sink& sink = CurrentSink()) {
        sink(line);
        return;
    }
    // Comes before the filters, so quiet mode and the terminal's level do not hold lines back from
    // the output.
    if (Output& output = CurrentOutput()) output(level, line);
    if (s_quiet || level < s_terminalLevel) return;
    // Written by length, as a string_view need not end in a null character.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

Log::Output Log::SetOutput(Output output) {
    Output old = std::move(CurrentOutput());
    CurrentOutput() = std::move(output);
    return old;
}

void Log::SetTerminalLevel(LogLevel level) { s_terminalLevel = level; }

void Log::SetQuiet(bool quiet) { s_quiet = quiet; }

}  // namespace hs
