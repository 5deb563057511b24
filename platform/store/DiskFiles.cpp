/*
 * Maps a root and a relative path to a file on disk, then tests, reads or writes it. Exists, Read
 * and Write go through Full, whose empty result means refusal. Only the persistent root is
 * written.
 */
#include "platform/store/DiskFiles.h"

#include <filesystem>
#include <fstream>

#include "platform/core/FileReplace.h"

namespace hs {

namespace fs = std::filesystem;

bool DiskFiles::IsSafeRelative(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // The <= lets a trailing slash yield a last empty part: "a/" comes back with start 2, its
    // size, and is refused.
    while (start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part)
            if (c == '\0' || c == '\\') return false;
        start = end + 1;
    }
    return true;
}

std::string DiskFiles::Full(Root root, const std::string& path) const {
    const std::string& folder = Folder(root);
    if (folder.empty() || !IsSafeRelative(path)) return {};
    return folder + "/" + path;
}

bool DiskFiles::Exists(Root root, const std::string& path) const {
    const std::string full = Full(root, path);
    std::error_code ec;
    return !full.empty() && fs::exists(full, ec);
}

std::optional<std::string> DiskFiles::Read(Root root, const std::string& path, std::size_t cap) const {
    const std::string full = Full(root, path);
    if (full.empty()) return std::nullopt;
    std::error_code ec;
    if (!fs::is_regular_file(full, ec)) return std::nullopt;
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte beyond cap tells a full file from a longer one: with cap 4, getting 5 bytes refuses
    // the file instead of truncating it.
    std::string bytes(cap + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer sets eof and fail but not bad, so it still counts as read.
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (bytes.size() > cap) return std::nullopt;
    return bytes;
}

std::string DiskFiles::Write(const std::string& path, std::string_view bytes) {
    const std::string full = Full(Root::Persistent, path);
    if (full.empty()) return m_persistent.empty() ? "no profile folder" : "not a path inside the profile: " + path;
    std::error_code ec;
    fs::create_directories(fs::path(full).parent_path(), ec);
    if (ec) return "cannot make the folder of " + full + ": " + ec.message();
    return ReplaceFile(full, bytes);
}

}  // namespace hs
