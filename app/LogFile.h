#pragma once
// The game's log file, hornsnake.log in the profile folder: every line the
// game writes, the developer's notes too, while the terminal shows only the
// warnings and errors. RunGame opens it for the run; a file past kRotateBytes
// at the start becomes hornsnake.log.1 (the one before is dropped), so the
// folder holds at most two files of about that size.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace hs {

class LogFile {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;

    // Opens (or rotates and opens) the file in `folder` and installs it as the
    // log's output; nothing when the folder cannot take a file.
    static std::unique_ptr<LogFile> Open(const std::string& folder);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    LogFile(std::string path, std::FILE* file);
    void Append(LogLevel level, std::string_view line);

    std::string m_path;
    std::FILE* m_file = nullptr;
    Log::Output m_previous;
};

}  // namespace hs
