#pragma once
// Finds the folder of the game's assets (the text tables such as XPlimits.txt)
// for one launch, so that a build folder copied elsewhere still runs: the
// folder given with --assets, else the assets folder the build puts next to
// the executable, else the assets folder of the source tree the build was
// made from. RunGame calls it once and hands the folder to the session;
// tests and benchmarks skip it and read the source tree's folder.

#include <string>

namespace hs {

// The folder the running executable lives in: /proc/self/exe where the
// system offers it, else the folder part of `argv0`; empty when neither tells.
std::string ExecutableFolder(const std::string& argv0);

// The asset folder to read: `given` when not empty, else `exeFolder`/assets,
// else `sourceFolder`, whichever first is a folder. Empty when none is.
// Writes one line to the log saying which one it took, or that none holds
// the assets and the game runs on its built-in defaults.
std::string ChooseAssetFolder(const std::string& given, const std::string& exeFolder,
                              const std::string& sourceFolder = HORNSNAKE_ASSET_DIR);

}  // namespace hs
