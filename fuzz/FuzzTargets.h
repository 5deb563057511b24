#pragma once
// The readers of outside input, each behind one call that takes raw bytes:
// the fuzzing harnesses (fuzz/Harness.cpp, built once a reader) hand libFuzzer's inputs to them, and
// the regression test (tests/fuzz_regressions) feeds them every input that
// once broke a reader, so a fixed crash stays fixed in the ordinary tests.
// Each call must return normally for any bytes; anything else is a fault.
// Where a reader promises something checkable, the call checks it and aborts
// when it does not hold (an escaped text must read back exactly as written).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace hs::fuzz {

// Colour tags of a label, and the text and colours parsed out of them.
void RichTextInput(std::string_view bytes);
// The bytes as settings.json in a scratch profile folder, read by Settings::Load.
void SettingsInput(std::string_view bytes);
// The bytes as the "XPlimits" threshold table of the experience levels.
void ThresholdsInput(std::string_view bytes);
// The bytes as profile.db in a scratch profile folder, every stored key read back.
void ProfileInput(std::string_view bytes);
// The bytes split into command-line arguments at NUL bytes, parsed as main() would.
void CommandLineInput(std::string_view bytes);
// The bytes as a stored local date and time, read by LocalClock::FromText.
void StoredDayInput(std::string_view bytes);
// The bytes as the "primativeCoins" price table of the premium skins.
void SkinPricesInput(std::string_view bytes);
// The bytes as the profile's events.jsonl, read line by line as --events does.
void EventLogInput(std::string_view bytes);
// The bytes as the profile's copy of the language data, read as the game starts.
void LanguageDataInput(std::string_view bytes);

// The bytes as a label: the first bytes choose its size, wrap width, weight,
// colour tags and balance, the rest is either raw UTF-8 or, byte by byte,
// characters picked from a palette of scripts (Arabic, Hebrew, Latin,
// Chinese, digits, brackets), bidirectional marks and embeddings, combining
// marks, joiners, blanks, tabs, line breaks and control characters. Laid
// out, measured, fitted and drawn by the text renderer.
void TextLayoutInput(std::string_view bytes);

// The bytes as the house advert's record, its file names made into
// addresses, and as a downloaded picture's header; and as a log line.
void AdvertRecordInput(std::string_view bytes);

struct FuzzTarget {
    std::string_view name;  // the harness and its corpus folder: "FuzzRichText"
    void (*run)(std::string_view bytes);
};
// Every harness, by name.
std::span<const FuzzTarget> FuzzTargets();

// Drops the game's log lines for the rest of the process: a reader that
// complains about every bad input would drown the fuzzer's own output.
void SilenceLog();

}  // namespace hs::fuzz
