#pragma once
// The values that live as long as the program does: static counters,
// controls' published directions, single-instance references and the like.
// A game session stands for one launch of the program, so before it builds
// its scene it puts them all back as a fresh process has them, and nothing a
// session before it did (in a test, a benchmark, a screen tour) can show in
// its play or its pictures.
//
// Every class with such values has one `static void ResetStatics()` and
// registers it from its own source file, next to the definitions of those
// values (see HS_RESETS_WITH_SESSION): a new value is put back by the
// function of its class, and no list elsewhere has to remember the class.
// The definitions are what the program uses, so the linker keeps the file
// and its registration with it.
//
// Hooks the platform installs (the log's sink, the text assets' source, the
// local clock's source, the browser opener, the store, the store kit and
// analytics) are not reset here: they are set up around the session, not by
// the game.

#include <string>
#include <vector>

namespace hs {

class ProcessState {
public:
    using ResetFunction = void (*)();

    // Adds a class's reset under its name; true, to initialize the flag the macro defines.
    static bool Register(const char* owner, ResetFunction reset);
    // Runs every registered reset, in the order they were registered.
    static void ResetAll();
    // The names of the classes registered, in that order.
    static std::vector<std::string> Owners();
};

}  // namespace hs

// In the source file that defines the class's static values.
#define HS_RESETS_WITH_SESSION(Owner)                                                          \
    namespace {                                                                                \
    [[maybe_unused]] const bool kResets##Owner = ::hs::ProcessState::Register(#Owner, &Owner::ResetStatics); \
    }
