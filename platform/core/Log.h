#pragma once
// The engine's log. Lines go to standard error unless a sink is installed
// (tests install one to read what the game wrote).

#include <functional>
#include <string>
#include <string_view>

namespace hs {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;
    static void Write(std::string_view line);
    // Replaces the sink; an empty sink restores standard error. Returns the old one.
    static Sink SetSink(Sink sink);
    static void SetQuiet(bool quiet);  // drop lines written to standard error

private:
    static Sink& CurrentSink();
    static bool s_quiet;
};

}  // namespace hs
