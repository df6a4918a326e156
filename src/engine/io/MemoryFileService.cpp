/*
 * Mimics a file service with a map from name to content, plus switches that make chosen operations
 * fail. Write and Move check the target name before they insert, so the map holds only valid
 * names. Read and Write consult the failure sets, and Copy inherits both behaviours by calling
 * them.
 */
#include "engine/io/MemoryFileService.h"

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

namespace {

FileStatus Refused(std::string_view name, const std::string& why) {
    std::string message = fmt::format("Refused file \"{}\": the name {}", name, why);
    Console::LogWarning(message);
    return {FileError::InvalidName, std::move(message)};
}

}  // namespace

// Ignores the failure switches: a name marked unreadable still exists, which lets a caller get as
// far as the failing read.
bool MemoryFileService::Exists(std::string_view name) const {
    return files_.find(name) != files_.end();
}

FileText MemoryFileService::Read(std::string_view name) const {
    if (auto why = CheckFileName(name); !why.empty())
        return {Refused(name, why), {}};
    if (unreadable_.count(name))
        return {{FileError::Io, fmt::format("Could not read file \"{}\" (test fault)", name)}, {}};
    auto it = files_.find(name);
    if (it == files_.end())
        return {{FileError::NotFound, fmt::format("File \"{}\" does not exist", name)}, {}};
    return {FileStatus::Success(), it->second};
}

FileStatus MemoryFileService::Write(std::string_view name, std::string_view content) {
    if (auto why = CheckFileName(name); !why.empty())
        return Refused(name, why);
    if (failAll_ || failing_.count(name)) {
        return {FileError::Io, fmt::format("Could not write file \"{}\" (test fault)", name)};
    }
    // Counts only writes that succeed. A copy counts through Write, while a move leaves the number
    // alone.
    ++writes_;
    files_.insert_or_assign(std::string(name), std::string(content));
    return FileStatus::Success();
}

FileStatus MemoryFileService::Copy(std::string_view from, std::string_view to) {
    FileText source = Read(from);
    if (!source.Ok())
        return source.status;
    return Write(to, source.text);
}

FileStatus MemoryFileService::Move(std::string_view from, std::string_view to) {
    if (auto why = CheckFileName(to); !why.empty())
        return Refused(to, why);
    // The source is read first, so a name marked unreadable cannot be moved either.
    FileText source = Read(from);
    if (!source.Ok())
        return source.status;
    if (failAll_ || failing_.count(to))
        return {FileError::Io, fmt::format("Could not move file \"{}\" to \"{}\" (test fault)", from, to)};
    files_.insert_or_assign(std::string(to), std::move(source.text));
    // The read above succeeded, so find returns a valid entry.
    files_.erase(files_.find(from));
    return FileStatus::Success();
}

// The failure switches do not affect deletion.
FileStatus MemoryFileService::Delete(std::string_view name) {
    if (auto why = CheckFileName(name); !why.empty())
        return Refused(name, why);
    if (auto it = files_.find(name); it != files_.end())
        files_.erase(it);
    return FileStatus::Success();
}

}  // namespace engine
