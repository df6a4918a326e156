/*
 * Sets a file that does not read aside under a free, time-stamped name. KeepAside asks AsideName
 * for the target, moves the file there through the file service and logs the outcome.
 */
#include "engine/io/AsideFile.h"

#include <fmt/format.h>

#include "engine/core/Console.h"
#include "engine/data/UniversalTime.h"

namespace engine {

std::string AsideName(const IFileService& files, std::string_view name, const IWallClock& clock) {
    using namespace std::chrono;
    const UtcSeconds now = UtcNowSeconds(clock);
    const sys_days day = floor<days>(now);
    const year_month_day ymd(day);
    // The difference is the time since midnight UTC, so 3661 seconds become 01:01:01.
    const hh_mm_ss<seconds> time(now - day);
    const std::string base =
        fmt::format("{}.unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}", name, static_cast<int>(ymd.year()),
                    static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                    time.hours().count(), time.minutes().count(), time.seconds().count());
    std::string candidate = base;
    // A move replaces its target, so the name must be free beforehand. The bare name counts as the
    // first, hence the start at 2.
    for (int n = 2; files.Exists(candidate); ++n)
        candidate = fmt::format("{}-{}", base, n);
    return candidate;
}

std::optional<std::string> KeepAside(IFileService& files, std::string_view name, const IWallClock& clock) {
    std::string target = AsideName(files, name, clock);
    if (const FileStatus moved = files.Move(name, target); !moved) {
        Console::LogError(fmt::format("Could not move the unreadable {} aside: {}", name, moved.message));
        return std::nullopt;
    }
    Console::LogWarning(fmt::format("Moved the unreadable {} to {}", name, target));
    return target;
}

}  // namespace engine
