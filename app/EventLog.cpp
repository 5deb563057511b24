/*
 * Appends each design event as a line of JSON and reads such lines back. DesignEvent counts the
 * event, formats and appends it, then has the file trimmed once it is past the cap; ReadLast
 * passes the lines through ParseLine, the counterpart of FormatLine. An empty path means counting
 * only. Appending and trimming share one warning flag, so a failing disk is reported once per log
 * object.
 */
#include "app/EventLog.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/FileReplace.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"

namespace hs {

namespace fs = std::filesystem;

EventLog::EventLog(std::string folder) {
    if (!folder.empty()) m_path = (fs::path(folder) / kFileName).string();
}

EventLog::~EventLog() {
    // Unhooks only itself, so a log installed later stays current.
    if (Analytics::current == this) Analytics::current = nullptr;
}

std::string EventLog::FormatLine(const LoggedEvent& e) {
    nlohmann::ordered_json j;
    j["time"] = e.time;
    j["name"] = e.name;
    j["value"] = e.value;
    // Without indentation the dump stays on one line, with line breaks in a name escaped; invalid
    // UTF-8 is replaced instead of throwing. NaN or infinity comes out as null, which ParseLine
    // rejects.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<LoggedEvent> EventLog::ParseLine(std::string_view line) {
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    const auto time = j.find("time");
    const auto name = j.find("name");
    const auto value = j.find("value");
    if (time == j.end() || name == j.end() || value == j.end()) return std::nullopt;
    // The types are checked before get, which would throw on a mismatch.
    if (!time->is_string() || !name->is_string() || !value->is_number()) return std::nullopt;
    LoggedEvent e{time->get<std::string>(), name->get<std::string>(), value->get<double>()};
    if (!std::isfinite(e.value)) return std::nullopt;
    return e;
}

void EventLog::DesignEvent(std::string_view name, float value) {
    ++m_written;
    if (m_path.empty()) return;
    const std::string line =
        FormatLine({LocalClock::ToText(LocalClock::Now()), std::string(name), static_cast<double>(value)}) + "\n";
    std::ofstream out(m_path, std::ios::binary | std::ios::app);
    out << line;
    // Closing flushes the buffer, so a failed write shows in the stream state tested next.
    out.close();
    if (!out && !m_warned) {
        m_warned = true;
        Log::Warn("analytics: cannot write " + m_path + "; events are not kept");
        return;
    }
    TrimIfTooBig();
}

void EventLog::TrimIfTooBig() {
    std::error_code ec;
    const auto size = fs::file_size(m_path, ec);
    if (ec || size <= kMaxBytes) return;
    std::ifstream in(m_path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    // The newest half stays, from the first whole line on.
    size_t from = text.size() / 2;
    // A text of 300000 bytes is searched from byte 150000; the line cut there is dropped, and with
    // no line break after it nothing is kept.
    from = text.find('\n', from);
    const std::string kept = from == std::string::npos ? std::string() : text.substr(from + 1);
    if (std::string error = ReplaceFile(m_path, kept); !error.empty() && !m_warned) {
        m_warned = true;
        Log::Warn("analytics: " + error);
    }
}

std::vector<LoggedEvent> EventLog::ReadLast(const std::string& folder, size_t count) {
    std::vector<LoggedEvent> events;
    std::ifstream in(fs::path(folder) / kFileName, std::ios::binary);
    std::string line;
    size_t bad = 0;
    while (std::getline(in, line)) {
        if (std::optional<LoggedEvent> e = ParseLine(line)) events.push_back(std::move(*e));
        else if (!line.empty()) ++bad;
    }
    if (bad > 0) Log::Warn("analytics: " + std::to_string(bad) + " lines of the event log are not events; skipped");
    // The size test keeps the subtraction from going below zero: with 10 events and a count of 3,
    // the first 7 go.
    if (events.size() > count) events.erase(events.begin(), events.end() - static_cast<std::ptrdiff_t>(count));
    return events;
}

}  // namespace hs
