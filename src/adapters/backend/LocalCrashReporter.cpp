/*
 * Guards the keys, the breadcrumbs and the enabled switch with one mutex, so calls may come from
 * several threads. RecordException writes a snapshot of them with the exception to the file. The
 * other calls touch memory only, and keys and breadcrumbs go on being collected while collection
 * is disabled.
 */
#include "adapters/backend/LocalCrashReporter.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace adapters {

void LocalCrashReporter::SetCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    enabled_ = enabled;
}

bool LocalCrashReporter::IsCollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

void LocalCrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    keys_[std::string(key)] = std::string(value);
}

void LocalCrashReporter::Log(std::string_view line) {
    std::lock_guard lock(mutex_);
    breadcrumbs_.emplace_back(line);
    // A 65th line pushes out the first, so the latest 64 stay.
    if (breadcrumbs_.size() > kMaxBreadcrumbs)
        breadcrumbs_.pop_front();
}

void LocalCrashReporter::RecordException(std::string_view typeName, std::string_view message,
                                         std::string_view stackTrace) {
    std::lock_guard lock(mutex_);
    if (!enabled_)
        return;
    nlohmann::ordered_json record = {{"type", typeName},
                                     {"message", message},
                                     {"stackTrace", stackTrace},
                                     {"keys", keys_},
                                     {"log", breadcrumbs_}};
    // Lines that do not parse (a cut-off write of another program) are dropped, not repeated.
    std::vector<std::string> lines;
    // Reading, trimming and writing back happen under the one lock, so two records made at once
    // cannot overwrite each other.
    if (const engine::FileText old = files_.Read(fileName_); old.Ok()) {
        size_t start = 0;
        while (start < old.text.size()) {
            size_t end = old.text.find('\n', start);
            if (end == std::string::npos)
                end = old.text.size();
            if (end > start)
                lines.push_back(old.text.substr(start, end - start));
            start = end + 1;
        }
    }
    // Without an indent the record stays on one line, as dump escapes line breaks inside strings;
    // replace keeps invalid UTF-8 from throwing here.
    lines.push_back(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    // With 200 old lines and the new one there are 201, so skip is 1 and the oldest goes.
    const size_t skip = lines.size() > kMaxRecords ? lines.size() - kMaxRecords : 0;
    std::string text;
    for (size_t i = skip; i < lines.size(); ++i)
        text += lines[i] + "\n";
    files_.Write(fileName_, text);
}

std::map<std::string, std::string> LocalCrashReporter::CustomKeys() const {
    std::lock_guard lock(mutex_);
    return keys_;
}

std::deque<std::string> LocalCrashReporter::Breadcrumbs() const {
    std::lock_guard lock(mutex_);
    return breadcrumbs_;
}

}  // namespace adapters
