/*
 * Holds the name check shared by the file services and a fallback Move built from Copy and Delete.
 */
#include "engine/io/FileService.h"

#include <filesystem>

namespace engine {

std::string CheckFileName(std::string_view name) {
    if (name.empty())
        return "is empty";
    if (name.find('\0') != std::string_view::npos)
        return "contains a NUL character";
    const std::filesystem::path path(name);
    if (path.is_absolute() || path.has_root_directory() || path.has_root_name()) {
        return "is absolute; only names inside the data folder are allowed";
    }
    // Any ".." part is refused, even in "a/../b", which would stay inside.
    for (const auto& part : path) {
        if (part == "..")
            return "climbs out of the data folder";
    }
    // A trailing slash, as in "cache/", leaves no file name.
    if (!path.has_filename() || path.filename() == ".")
        return "names a folder, not a file";
    return {};
}

FileStatus IFileService::Move(std::string_view from, std::string_view to) {
    if (FileStatus copied = Copy(from, to); !copied.Ok())
        return copied;
    // If this fails, both files exist and the error is returned.
    return Delete(from);
}

}  // namespace engine
