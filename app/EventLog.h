#pragma once
// The analytics service of the desktop edition: a local sink. Every design
// event becomes one JSON line (local time, name, value) appended to
// events.jsonl in the profile folder, so a developer can read what was
// played; without a profile folder nothing goes to disk and events are only
// counted. The file is capped: past kMaxBytes its oldest half is dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Analytics.h"

namespace hs {

struct LoggedEvent {
    std::string time;  // "YYYY-MM-DD HH:MM:SS", local
    std::string name;
    double value = 0.0;
};

class EventLog : public Analytics {
public:
    static constexpr size_t kMaxBytes = 256 * 1024;
    static constexpr const char* kFileName = "events.jsonl";

    // An empty folder: events are counted, not kept.
    explicit EventLog(std::string folder);
    ~EventLog() override;
    void DesignEvent(std::string_view name, float value) override;
    int Written() const { return m_written; }

    // One line of the file; nothing for a line that is not an event.
    static std::optional<LoggedEvent> ParseLine(std::string_view line);
    static std::string FormatLine(const LoggedEvent& e);
    // The last `count` events of the folder's file, oldest first; bad lines are skipped.
    static std::vector<LoggedEvent> ReadLast(const std::string& folder, size_t count);

private:
    void TrimIfTooBig();
    std::string m_path;
    int m_written = 0;
    bool m_warned = false;
};

}  // namespace hs
