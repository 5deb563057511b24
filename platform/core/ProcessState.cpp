#include "platform/core/ProcessState.h"

namespace hs {

namespace {

struct Entry {
    const char* owner;
    ProcessState::ResetFunction reset;
};

// Built on first use: registrations run while the program's static values
// are set up, in an order between files that nobody chooses.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool ProcessState::Register(const char* owner, ResetFunction reset) {
    Entries().push_back({owner, reset});
    return true;
}

void ProcessState::ResetAll() {
    for (const Entry& e : Entries()) e.reset();
}

std::vector<std::string> ProcessState::Owners() {
    std::vector<std::string> out;
    out.reserve(Entries().size());
    for (const Entry& e : Entries()) out.emplace_back(e.owner);
    return out;
}

}  // namespace hs
