/*
 * Replaces a file's contents, choosing the way by one status query of the target: a folder is
 * refused, an existing special file is opened directly, and the rest, a missing target included,
 * goes through the temporary file and a rename. Stream failures travel as errno values and rename
 * failures as an error_code, and both end up in the returned message.
 */
#include "platform/core/FileReplace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace hs {

namespace {

std::string Why(int error) { return std::strerror(error); }

// Writes, flushes and closes; the first failure's errno, or 0.
int WriteAndClose(std::FILE* file, std::string_view bytes) {
    int error = 0;
    // The stream may fail without setting errno, so EIO stands in; a 0 would read as success. The
    // later steps run even after a failure, so the stream is closed on each path.
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) error = errno ? errno : EIO;
    if (std::fflush(file) != 0 && error == 0) error = errno ? errno : EIO;
    if (std::ferror(file) && error == 0) error = EIO;
    if (std::fclose(file) != 0 && error == 0) error = errno ? errno : EIO;
    return error;
}

}  // namespace

std::string PartFileName(const std::string& path) { return path + ".part"; }

std::string ReplaceFile(const std::string& path, std::string_view bytes, const FileOpener& open) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status)) return "cannot write " + path + ": it is a folder";
    auto opener = [&](const std::string& p) -> std::FILE* {
        errno = 0;
        return open ? open(p) : std::fopen(p.c_str(), "wb");
    };

    if (fs::exists(status) && !fs::is_regular_file(status)) {
        std::FILE* file = opener(path);
        if (!file) return "cannot write " + path + ": " + Why(errno ? errno : EIO);
        if (int error = WriteAndClose(file, bytes)) return "cannot write " + path + ": " + Why(error);
        return {};
    }

    // Being in the target's own folder keeps the rename within one file system in the usual case.
    const std::string part = PartFileName(path);
    std::FILE* file = opener(part);
    if (!file) return "cannot write " + path + ": cannot make " + part + ": " + Why(errno ? errno : EIO);
    if (int error = WriteAndClose(file, bytes)) {
        fs::remove(part, ec);
        return "cannot write " + path + ": " + Why(error);
    }
    fs::rename(part, path, ec);
    if (ec) {
        // A second error_code, so the cleanup cannot overwrite the rename's error before its
        // message is built.
        std::error_code ignored;
        fs::remove(part, ignored);
        return "cannot write " + path + ": " + ec.message();
    }
    return {};
}

}  // namespace hs
