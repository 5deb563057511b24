/*
 * Serves files from two in-memory maps, with switches that imitate a missing profile folder or a
 * full disk.
 */
#include "platform/core/AppFiles.h"

namespace hs {

AppFiles* AppFiles::current = nullptr;

const std::map<std::string, std::string>* MemoryFiles::Files(Root root) const {
    if (root == Root::Packaged) return &packaged;
    return hasPersistent ? &persistent : nullptr;
}

bool MemoryFiles::Exists(Root root, const std::string& path) const {
    const auto* files = Files(root);
    return files && files->count(path);
}

std::optional<std::string> MemoryFiles::Read(Root root, const std::string& path, std::size_t cap) const {
    const auto* files = Files(root);
    if (!files) return std::nullopt;
    auto it = files->find(path);
    // A file of exactly cap bytes is still read; a bigger one looks the same as a missing one.
    if (it == files->end() || it->second.size() > cap) return std::nullopt;
    return it->second;
}

std::string MemoryFiles::Write(const std::string& path, std::string_view bytes) {
    // Both refusals come before any change, so a failed write keeps the old content and is not
    // counted.
    if (!hasPersistent) return "no persistent folder";
    if (failWrites) return "cannot write " + path + ": no space left on the device";
    ++writes;
    persistent[path] = std::string(bytes);
    return {};
}

}  // namespace hs
