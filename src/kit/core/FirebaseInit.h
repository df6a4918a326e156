#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "kit/core/ILoggerService.h"

namespace kit {

// Checks the hosted backend's SDK when it starts; when the SDK is usable, the crash reporter and
// analytics outputs join the kit logger and the stored exception reports may go.
class FirebaseInit : public engine::Component {
public:
    static constexpr std::string_view LoggerOrigin = "FirebaseInit";
    static constexpr std::string_view SdkVersion = "12.5.0";

    std::shared_ptr<ILoggerService> loggerService;

protected:
    void Start() override;
};

}  // namespace kit
