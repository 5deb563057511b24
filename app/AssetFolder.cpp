/*
 * Picks the asset folder by trying the candidates in order and logging the outcome.
 * ExecutableFolder supplies the base for the second candidate, and an empty string stands for
 * unknown or not found. File system errors arrive as error codes, so a failed lookup leads to the
 * next choice instead of an exception.
 */
#include "app/AssetFolder.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace hs {

namespace fs = std::filesystem;

namespace {
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}
}  // namespace

std::string ExecutableFolder(const std::string& argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        if (argv0.empty()) return {};
        // A relative argv0 is resolved against the current working directory, so this must run
        // before that changes.
        exe = fs::absolute(argv0, ec);
        if (ec) return {};
    }
    return exe.parent_path().string();
}

std::string ChooseAssetFolder(const std::string& given, const std::string& exeFolder,
                              const std::string& sourceFolder) {
    // A given path is final: even when it is no folder it is returned after the warning, and the
    // other places are not tried.
    if (!given.empty()) {
        if (IsFolder(given)) Log::Write("assets: reading " + given + " (given with --assets)");
        else Log::Warn("assets: " + given + " given with --assets is not a folder; the game runs on its built-in defaults");
        return given;
    }
    // An empty exeFolder stays empty; joined with "assets" it would name a folder under the
    // working directory.
    const std::string besideExe = exeFolder.empty() ? std::string() : (fs::path(exeFolder) / "assets").string();
    if (IsFolder(besideExe)) {
        Log::Write("assets: reading " + besideExe + " (next to the executable)");
        return besideExe;
    }
    if (IsFolder(sourceFolder)) {
        Log::Write("assets: reading " + sourceFolder + " (the source tree)");
        return sourceFolder;
    }
    Log::Warn("assets: no asset folder, neither next to the executable (" +
               (besideExe.empty() ? std::string("unknown") : besideExe) + ") nor in the source tree (" + sourceFolder +
               "); the game runs on its built-in defaults");
    return {};
}

}  // namespace hs
