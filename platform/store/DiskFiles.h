#pragma once
// The game's files on disk: the asset folder it was packaged with and the
// profile folder it keeps copies in. Paths given by the game are relative
// and never leave their root ("..", absolute paths and empty parts are
// refused). Writes go through ReplaceFile, so a file is all there or as it was.

#include "platform/core/AppFiles.h"

namespace hs {

class DiskFiles : public AppFiles {
public:
    // Either folder may be empty: that root is absent.
    DiskFiles(std::string packagedFolder, std::string persistentFolder)
        : m_packaged(std::move(packagedFolder)), m_persistent(std::move(persistentFolder)) {}

    bool HasRoot(Root root) const override { return !Folder(root).empty(); }
    std::string RootPath(Root root) const override { return Folder(root); }
    bool Exists(Root root, const std::string& path) const override;
    std::optional<std::string> Read(Root root, const std::string& path, std::size_t cap) const override;
    std::string Write(const std::string& path, std::string_view bytes) override;

    // A relative path of plain names separated by "/".
    static bool IsSafeRelative(const std::string& path);

private:
    const std::string& Folder(Root root) const { return root == Root::Packaged ? m_packaged : m_persistent; }
    // The full path, or empty when the root is absent or the path not safe.
    std::string Full(Root root, const std::string& path) const;

    std::string m_packaged;
    std::string m_persistent;
};

}  // namespace hs
