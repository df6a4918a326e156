#pragma once

#include <string>
#include <vector>

namespace engine {

// Problems found while loading content, each with its file and its place inside the file.
struct ResourceIssue {
    std::string file;
    std::string path;  // "Root/Button.Image.sprite", "[3]", ...
    std::string message;

    std::string Describe() const;
};

class ResourceIssues {
public:
    // Also logs the problem as an error line.
    void Add(std::string file, std::string path, std::string message);
    const std::vector<ResourceIssue>& All() const { return issues_; }
    bool Empty() const { return issues_.empty(); }
    size_t Size() const { return issues_.size(); }
    void Clear() { issues_.clear(); }
    // Logging off while a check tool collects the problems for its own report.
    void SetLogging(bool log) { log_ = log; }

private:
    std::vector<ResourceIssue> issues_;
    bool log_ = true;
};

}  // namespace engine
