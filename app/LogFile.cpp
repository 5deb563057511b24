/*
 * Sends the log to a file for as long as a LogFile object lives, by swapping the log's output in
 * the constructor and putting the previous one back in the destructor.
 */
#include "app/LogFile.h"

#include <filesystem>
#include <system_error>

namespace hs {

namespace fs = std::filesystem;

std::unique_ptr<LogFile> LogFile::Open(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = folder + "/hornsnake.log";
    const std::uintmax_t size = fs::file_size(path, ec);
    // On a first run file_size sets the error code, which skips the rename. A failed rename is
    // ignored and the old file is simply appended to.
    if (!ec && size > kRotateBytes) fs::rename(path, path + ".1", ec);
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) return nullptr;
    return std::unique_ptr<LogFile>(new LogFile(path, file));
}

LogFile::LogFile(std::string path, std::FILE* file) : m_path(std::move(path)), m_file(file) {
    m_previous = Log::SetOutput([this](LogLevel level, std::string_view line) { Append(level, line); });
}

LogFile::~LogFile() {
    // The old output returns before the file closes, so no line reaches a closed file.
    Log::SetOutput(std::move(m_previous));
    std::fclose(m_file);
}

// Each line is flushed: the lines before a crash are the ones wanted most.
void LogFile::Append(LogLevel level, std::string_view line) {
    const char* mark = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(mark, m_file);
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fputc('\n', m_file);
    std::fflush(m_file);
}

}  // namespace hs
