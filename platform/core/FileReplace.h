#pragma once
// Writes a whole file so that it is either all there or not touched: the
// bytes go into a temporary file beside it (the name with ".part" added),
// which is renamed over the target once every byte is written, flushed and
// closed. A full disk, a missing folder or a target that is a folder leave
// the old file, if any, as it was and no temporary file behind. Screenshots
// and the screen tour write their PNG files through it.
//
// A target that exists and is not a plain file (a device such as /dev/stdout,
// a pipe) is written in place: renaming over it would replace the device.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace hs {

// Opens the temporary file for writing; the default opens it with fopen.
// Tests hand in one that gives a stream whose writes fail.
using FileOpener = std::function<std::FILE*(const std::string& path)>;

// Empty when the file was written; else what went wrong, naming the file.
std::string ReplaceFile(const std::string& path, std::string_view bytes, const FileOpener& open = {});

// The temporary name ReplaceFile writes to before the rename.
std::string PartFileName(const std::string& path);

}  // namespace hs
