#pragma once

#include <string>
#include <string_view>

namespace kit {

// The studio platform library's event sending, as the analytics pipeline uses it. The platform
// library implements it; until it is bound the calls are dropped, as the library drops them before
// it is initialized.
class IPendravikEvents {
public:
    virtual ~IPendravikEvents() = default;
    virtual void SendEvent(std::string_view name, std::string_view context) = 0;
    virtual void LevelStart(int level) = 0;
    virtual void LevelComplete(int level, std::string_view progressJson) = 0;
    virtual void LevelFail(int level, std::string_view progressJson) = 0;
    virtual void SendAttribution(std::string_view network, std::string_view campaign,
                                 std::string_view creative, std::string_view trackerToken,
                                 std::string_view adid, std::string_view adgroup) = 0;
};

class NullPendravikEvents : public IPendravikEvents {
public:
    void SendEvent(std::string_view, std::string_view) override {}
    void LevelStart(int) override {}
    void LevelComplete(int, std::string_view) override {}
    void LevelFail(int, std::string_view) override {}
    void SendAttribution(std::string_view, std::string_view, std::string_view, std::string_view,
                         std::string_view, std::string_view) override {}
};

}  // namespace kit
