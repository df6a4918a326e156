#pragma once

#include <string>

namespace engine {
class IRandomBytes;
class Preferences;
}  // namespace engine

namespace adapters {

// Facts about the device the game runs on.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string AppVersion() const = 0;
    virtual std::string DeviceModel() const = 0;
    // Stable for the install; an identifier, not a secret.
    virtual std::string UniqueId() = 0;
    virtual std::string OperatingSystem() const = 0;
    // True until the app begins to quit.
    virtual bool IsPlaying() const = 0;
};

struct DeviceFacts {
    std::string appVersion;
    std::string deviceModel;
    std::string operatingSystem;
};

// What this machine says of itself: the kernel's name and release, the board's product name.
DeviceFacts ReadLocalDeviceFacts(std::string appVersion);

// The unique id is made of random bytes at first use and kept in the preferences.
class LocalDeviceInfo : public IDeviceInfo {
public:
    static constexpr const char* kUniqueIdKey = "device.unique_id";

    LocalDeviceInfo(DeviceFacts facts, engine::Preferences& preferences, engine::IRandomBytes& random)
        : facts_(std::move(facts)), preferences_(preferences), random_(random) {}

    std::string AppVersion() const override { return facts_.appVersion; }
    std::string DeviceModel() const override { return facts_.deviceModel; }
    std::string UniqueId() override;
    std::string OperatingSystem() const override { return facts_.operatingSystem; }
    bool IsPlaying() const override { return playing_; }
    void SetPlaying(bool playing) { playing_ = playing; }

private:
    DeviceFacts facts_;
    engine::Preferences& preferences_;
    engine::IRandomBytes& random_;
    bool playing_ = true;
};

}  // namespace adapters
