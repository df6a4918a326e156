#pragma once

#include <string>
#include <string_view>

namespace adapters {

// The arguments of the studio platform's "SendEvent", in the order the Java side takes them.
struct PendravikJavaEvent {
    std::string eventName;
    int level = 0;
    int stage = 0;
    std::string context;
    std::string appVersion;
    std::string deviceModel;
    std::string deviceId;
    std::string advertisingId;
    std::string operatingSystem;
    std::string fpsList;
    std::string source;
    std::string campaign;
};

// The static calls and fields of the studio platform's Java class. Main thread. A call that fails
// on the Java side throws JavaCallError.
class IPendravikJava {
public:
    static constexpr std::string_view ClassName = "com.pendravik.Pendravik";

    virtual ~IPendravikJava() = default;
    // "Init" (app token, game id). The token is a secret: implementations never log or store it.
    virtual void Init(std::string_view appToken, std::string_view gameId) = 0;
    // "SendEvent" with its 12 arguments.
    virtual void SendEvent(const PendravikJavaEvent& event) = 0;
    // "determineAdvertisingInfo": starts the look-up of the advertising id.
    virtual void DetermineAdvertisingInfo() = 0;
    // The static field "CheckIdfa": true while the look-up runs.
    virtual bool CheckIdfa() = 0;
    // The static field "IDFA": the look-up's result.
    virtual std::string Idfa() = 0;
};

}  // namespace adapters
