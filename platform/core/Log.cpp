#include "platform/core/Log.h"

#include <cstdio>

namespace hs {

bool Log::s_quiet = false;

Log::Sink& Log::CurrentSink() {
    static Sink sink;
    return sink;
}

void Log::Write(std::string_view line) {
    Sink& sink = CurrentSink();
    if (sink) {
        sink(line);
        return;
    }
    if (s_quiet) return;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink old = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return old;
}

void Log::SetQuiet(bool quiet) { s_quiet = quiet; }

}  // namespace hs
