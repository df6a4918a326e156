/*
 * Keeps content problems in the order they were added and formats each as one line.
 */
#include "engine/resources/ResourceIssues.h"

#include "engine/core/Console.h"

namespace engine {

std::string ResourceIssue::Describe() const {
    return file + (path.empty() ? "" : ": " + path) + ": " + message;
}

void ResourceIssues::Add(std::string file, std::string path, std::string message) {
    issues_.push_back({std::move(file), std::move(path), std::move(message)});
    // Describes the stored issue because the parameters have been moved from.
    if (log_) Console::LogError(issues_.back().Describe());
}

}  // namespace engine
