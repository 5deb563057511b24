#pragma once
// The game's own files: the data packaged with it (the asset folder) and the
// persistent data folder of the player's profile, where the game may keep
// copies of its data. Paths are relative to one of the two roots. The app
// installs the disk's files; tests install MemoryFiles. With none installed,
// nothing is read and nothing is written.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

class AppFiles {
public:
    static AppFiles* current;

    enum class Root { Packaged, Persistent };

    virtual ~AppFiles() = default;
    // False when there is no such root (a run without a profile folder has no persistent one).
    virtual bool HasRoot(Root root) const = 0;
    // Where the root is, for the log; empty without one.
    virtual std::string RootPath(Root root) const = 0;
    virtual bool Exists(Root root, const std::string& path) const = 0;
    // The whole file; nullopt when it is missing, unreadable, not a plain file
    // or bigger than `cap` bytes.
    virtual std::optional<std::string> Read(Root root, const std::string& path, std::size_t cap) const = 0;
    // Replaces the file with `bytes`, all or nothing, making its folders.
    // Empty on success, else what went wrong. Only the persistent root is written.
    virtual std::string Write(const std::string& path, std::string_view bytes) = 0;
};

// Files that live in memory, for tests: each root a map of path to bytes.
class MemoryFiles : public AppFiles {
public:
    std::map<std::string, std::string> packaged;
    std::map<std::string, std::string> persistent;
    bool hasPersistent = true;
    bool failWrites = false;  // every write reports a full disk
    int writes = 0;

    bool HasRoot(Root root) const override { return root == Root::Packaged || hasPersistent; }
    std::string RootPath(Root root) const override { return root == Root::Packaged ? "packaged" : "persistent"; }
    bool Exists(Root root, const std::string& path) const override;
    std::optional<std::string> Read(Root root, const std::string& path, std::size_t cap) const override;
    std::string Write(const std::string& path, std::string_view bytes) override;

private:
    const std::map<std::string, std::string>* Files(Root root) const;
};

}  // namespace hs
