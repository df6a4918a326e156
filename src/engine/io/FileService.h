#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class FileError { None, NotFound, InvalidName, Io };

struct FileStatus {
    FileError error = FileError::None;
    std::string message;

    bool Ok() const { return error == FileError::None; }
    explicit operator bool() const { return Ok(); }
    static FileStatus Success() { return {}; }
};

struct FileText {
    FileStatus status;
    std::string text;

    bool Ok() const { return status.Ok(); }
};

// Files of the persistent data folder, by name inside it ("MainStorage.so", "cache/config.json").
// A name that is absolute or climbs out with ".." is refused with FileError::InvalidName.
class IFileService {
public:
    virtual ~IFileService() = default;

    virtual bool Exists(std::string_view name) const = 0;
    virtual FileText Read(std::string_view name) const = 0;
    // Replaces the whole content atomically: a reader sees the old file or the new one, never a mix.
    virtual FileStatus Write(std::string_view name, std::string_view content) = 0;
    // Copies over the target, replacing it atomically.
    virtual FileStatus Copy(std::string_view from, std::string_view to) = 0;
    // Renames a file over the target, replacing it atomically. The default copies, then deletes.
    virtual FileStatus Move(std::string_view from, std::string_view to);
    // Deleting a file that is not there succeeds.
    virtual FileStatus Delete(std::string_view name) = 0;
};

// The checks every file service applies to a name; empty when the name is fine.
std::string CheckFileName(std::string_view name);

}  // namespace engine
