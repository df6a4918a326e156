/*
 * Keeps named files under one root folder using POSIX calls. A name passes CheckFileName before it
 * is joined to the root, and failures come back as a FileStatus instead of an exception from the
 * file calls. Write fills a temporary file, flushes it, renames it over the target and then
 * flushes the folder, in that order. Copy is built from Read and Write, while Move renames
 * directly. The fault hook is asked just before the steps it can make fail.
 */
#include "engine/io/LocalFileService.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/Console.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The reason comes from CheckFileName and completes the sentence "the name ...", so its texts must
// start with a verb.
FileStatus Refused(std::string_view operation, std::string_view name, const std::string& why) {
    std::string message = fmt::format("Refused to {} file \"{}\": the name {}", operation, name, why);
    Console::LogWarning(message);
    return {FileError::InvalidName, std::move(message)};
}

FileStatus IoFailure(std::string_view operation, std::string_view name, std::string_view why) {
    std::string message = fmt::format("Could not {} file \"{}\": {}", operation, name, why);
    Console::LogWarning(message);
    return {FileError::Io, std::move(message)};
}

// Call this directly after the failing call, since a later library call may overwrite errno.
std::string Errno() {
    return std::strerror(errno);
}

// Owns one file descriptor and closes it on scope exit, which covers the early returns in Read and
// Write.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    bool Close() {
        if (fd_ < 0)
            return true;
        const int result = ::close(fd_);
        // Cleared even when close reports an error, so the destructor cannot close the same number
        // twice, by when it may belong to another file.
        fd_ = -1;
        return result == 0;
    }

private:
    int fd_;
};

// One write may take only part of the data: if 4 of 10 bytes are accepted, the loop goes on with
// the remaining 6. An interrupted call is repeated, and on failure errno is left for the caller to
// report. Empty content succeeds without a write.
bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the folder, so the folder needs its own flush for the new entry to survive a
// crash. This is best effort: its failure is not reported.
void SyncFolder(const fs::path& folder) {
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Valid())
        ::fsync(dir.Get());
}

}  // namespace

bool LocalFileService::Exists(std::string_view name) const {
    if (!CheckFileName(name).empty())
        return false;
    // With an error code, a path that cannot be examined gives false instead of an exception.
    std::error_code ec;
    return fs::is_regular_file(root_ / fs::path(name), ec);
}

FileText LocalFileService::Read(std::string_view name) const {
    FileText result;
    if (auto why = CheckFileName(name); !why.empty()) {
        result.status = Refused("read", name, why);
        return result;
    }
    const fs::path path = root_ / fs::path(name);
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno == ENOENT) {
            result.status = {FileError::NotFound, fmt::format("File \"{}\" does not exist", name)};
        } else {
            result.status = IoFailure("read", name, Errno());
        }
        return result;
    }
    struct stat info {};
    // Asks the open descriptor, not the path, so the checks below concern the same file that is
    // read even if the name is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0) {
        result.status = IoFailure("read", name, Errno());
        return result;
    }
    // Opening a folder for reading succeeds on POSIX systems, so it has to be turned away here.
    if (!S_ISREG(info.st_mode)) {
        result.status = IoFailure("read", name, "it is not a regular file");
        return result;
    }
    // Checked before the buffer is allocated. A file of exactly 268,435,456 bytes passes, one byte
    // more does not.
    if (static_cast<uint64_t>(info.st_size) > kMaxReadBytes) {
        result.status =
            IoFailure("read", name, fmt::format("it holds {} bytes, more than any game file", info.st_size));
        return result;
    }
    result.text.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    // Only a read that returns 0 ends the loop. For a 100-byte file the first read fills the
    // buffer, the buffer grows to 4196, the second read returns 0 and the text is cut back to 100.
    // Without the growth the second read would ask for zero bytes and look like the end of the
    // file.
    while (true) {
        if (got == result.text.size())
            result.text.resize(got + 4096);  // the file may have grown
        const ssize_t n = ::read(fd.Get(), result.text.data() + got, result.text.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.status = IoFailure("read", name, Errno());
            result.text.clear();
            return result;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
        // The size check above saw only the starting size, so the limit is applied again to what
        // was really read.
        if (got > kMaxReadBytes) {
            result.status = IoFailure("read", name, "it grew past the size limit while being read");
            result.text.clear();
            return result;
        }
    }
    result.text.resize(got);
    return result;
}

FileStatus LocalFileService::Write(std::string_view name, std::string_view content) {
    if (auto why = CheckFileName(name); !why.empty())
        return Refused("write", name, why);
    const fs::path path = root_ / fs::path(name);
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec)
        return IoFailure("write", name, "its folder cannot be created: " + ec.message());

    // The temporary file sits beside the target because a rename cannot cross file systems.
    fs::path temp = path;
    temp += ".tmp";
    // Removes the half-made file. The reason is passed as a finished text, so errno has been read
    // before unlink can change it.
    const auto fail = [&](std::string why) {
        ::unlink(temp.c_str());
        return IoFailure("write", name, why);
    };

    if (Fault(WriteStep::Open, name))
        return IoFailure("write", name, "the temporary file cannot be opened (test fault)");
    Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid())
        return IoFailure("write", name, "the temporary file cannot be opened: " + Errno());
    if (Fault(WriteStep::Write, name))
        return fail("writing failed (test fault)");
    if (!WriteAll(fd.Get(), content))
        return fail("writing failed: " + Errno());
    if (Fault(WriteStep::Flush, name))
        return fail("flushing failed (test fault)");
    // Must come before the rename; otherwise a crash could leave the new name pointing at content
    // that never reached the disk.
    if (::fsync(fd.Get()) != 0)
        return fail("flushing failed: " + Errno());
    // Closed by hand because the destructor would drop an error reported by close.
    if (!fd.Close())
        return fail("closing failed: " + Errno());
    if (Fault(WriteStep::Rename, name))
        return fail("renaming the temporary file failed (test fault)");
    if (::rename(temp.c_str(), path.c_str()) != 0)
        return fail("renaming the temporary file failed: " + Errno());
    SyncFolder(path.parent_path());
    return FileStatus::Success();
}

FileStatus LocalFileService::Copy(std::string_view from, std::string_view to) {
    // Checked first, so a bad target is refused before the source is read.
    if (auto why = CheckFileName(to); !why.empty())
        return Refused("copy to", to, why);
    FileText source = Read(from);
    if (!source.Ok())
        return source.status;
    return Write(to, source.text);
}

FileStatus LocalFileService::Move(std::string_view from, std::string_view to) {
    if (auto why = CheckFileName(from); !why.empty())
        return Refused("move", from, why);
    if (auto why = CheckFileName(to); !why.empty())
        return Refused("move to", to, why);
    const fs::path source = root_ / fs::path(from);
    const fs::path target = root_ / fs::path(to);
    // The hook gets the target name here, while the error text names the source.
    if (Fault(WriteStep::Move, to))
        return IoFailure("move", from, "renaming failed (test fault)");
    if (::rename(source.c_str(), target.c_str()) != 0) {
        if (errno == ENOENT)
            return {FileError::NotFound, fmt::format("File \"{}\" does not exist", from)};
        return IoFailure("move", from, "renaming failed: " + Errno());
    }
    SyncFolder(target.parent_path());
    return FileStatus::Success();
}

FileStatus LocalFileService::Delete(std::string_view name) {
    if (auto why = CheckFileName(name); !why.empty())
        return Refused("delete", name, why);
    std::error_code ec;
    // Removing a missing file sets no error code, so it counts as success.
    fs::remove(root_ / fs::path(name), ec);
    if (ec)
        return IoFailure("delete", name, ec.message());
    return FileStatus::Success();
}

}  // namespace engine
