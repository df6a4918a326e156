/*
 * Gathers facts about the machine and keeps one identifier for the install. Model and system come
 * from the kernel's answer, with the board's product name taking precedence for the model, and
 * "unknown" fills what stays empty. The id is read from the preferences first; when none is there
 * it is made, stored and saved, so later calls find the same text.
 */
#include "adapters/device/DeviceInfo.h"

#include <sys/utsname.h>

#include <array>
#include <fstream>
#include <functional>

#include "engine/core/Console.h"
#include "engine/crypto/RandomBytes.h"
#include "engine/io/Preferences.h"

namespace adapters {

namespace {

// A file that cannot be opened gives "", which the caller takes as no answer. Trailing blanks,
// line ends and zero bytes are cut, so a line of blanks also counts as empty.
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in)
        std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\n' || line.back() == '\0'))
        line.pop_back();
    return line;
}

std::string Hex(const uint8_t* bytes, size_t n) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // The high half of the byte comes first, so 0x0a becomes "0a"; 16 bytes always give 32 digits.
    for (size_t i = 0; i < n; ++i) {
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 15];
    }
    return out;
}

}  // namespace

DeviceFacts ReadLocalDeviceFacts(std::string appVersion) {
    DeviceFacts facts;
    facts.appVersion = std::move(appVersion);
    utsname u{};
    if (uname(&u) == 0) {
        facts.operatingSystem = std::string(u.sysname) + " " + u.release;
        facts.deviceModel = u.machine;
    } else {
        facts.operatingSystem = "unknown";
    }
    // Read after uname so that a product name replaces the bare machine type, such as "x86_64".
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    if (!product.empty())
        facts.deviceModel = product;
    if (facts.deviceModel.empty())
        facts.deviceModel = "unknown";
    return facts;
}

std::string LocalDeviceInfo::UniqueId() {
    std::string id = preferences_.GetString(kUniqueIdKey);
    if (!id.empty())
        return id;
    std::array<uint8_t, 16> bytes{};
    if (random_.Fill(bytes)) {
        id = Hex(bytes.data(), bytes.size());
    } else {
        // No random source: derive one from the device's facts, stable but shared by like machines.
        engine::Console::LogWarning(
            "No random bytes for the device id; it is derived from the device's facts");
        const size_t h = std::hash<std::string>{}(facts_.deviceModel + "|" + facts_.operatingSystem);
        id = std::to_string(h);
        id.insert(id.begin(), 'd');
    }
    // The id is stored before the save is tried, so a failed save costs only a warning and this
    // call still returns the id.
    preferences_.SetString(kUniqueIdKey, id);
    if (auto status = preferences_.Save(); !status) {
        engine::Console::LogWarning("The device id could not be saved: " + status.message);
    }
    return id;
}

}  // namespace adapters
