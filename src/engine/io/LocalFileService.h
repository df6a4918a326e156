#pragma once

#include <filesystem>
#include <functional>

#include "engine/io/FileService.h"

namespace engine {

// The files of one folder on disk. Writes go to "<name>.tmp", are flushed to the disk and then
// renamed over the file, so a crash leaves either the old content or the new.
class LocalFileService : public IFileService {
public:
    // Steps of a write that a test can make fail.
    enum class WriteStep { Open, Write, Flush, Rename, Move };
    // Returns true to make the write fail at that step.
    using FaultHook = std::function<bool(WriteStep step, std::string_view name)>;

    explicit LocalFileService(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    void SetFaultHook(FaultHook hook) { fault_ = std::move(hook); }

    bool Exists(std::string_view name) const override;
    FileText Read(std::string_view name) const override;
    FileStatus Write(std::string_view name, std::string_view content) override;
    FileStatus Copy(std::string_view from, std::string_view to) override;
    FileStatus Delete(std::string_view name) override;
    FileStatus Move(std::string_view from, std::string_view to) override;

    // Larger files are refused on reading; nothing the game keeps comes near it.
    static constexpr size_t kMaxReadBytes = 256u << 20;

private:
    bool Fault(WriteStep step, std::string_view name) const { return fault_ && fault_(step, name); }

    std::filesystem::path root_;
    FaultHook fault_;
};

}  // namespace engine
