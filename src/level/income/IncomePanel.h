#pragma once

#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "infrastructure/windows/WindowsWithContent.h"

namespace game {

class ButtonStateSwitcher;
class OfflineIncomeService;

// The offline income window: the sum, how much of the cap the time away filled, and the three
// claims. Every claim closes the window at once; the ad's pays when the ad has been watched.
class IncomePanel : public WindowsWithContent {
public:
    engine::Handle<engine::Text> IncomeText;
    engine::Handle<engine::Image> Fill;
    engine::Handle<engine::Text> TimeText;
    // Both take the income once.
    engine::Handle<engine::Button> CloseButton;
    engine::Handle<engine::Button> GetButton;
    engine::Handle<engine::Button> GetX2;
    engine::Handle<engine::Button> GetX3;
    engine::Handle<ButtonStateSwitcher> ButtonStateSwitcherX2;
    engine::Handle<ButtonStateSwitcher> ButtonStateSwitcherX3;

    void Inject(const engine::Resolver& resolver) override;

    // "{0}h/{1}h" from the cap on, "{0}h {1}m/{2}h" from an hour, else "{0}m/{1}h"; the hours are
    // whole hours of the time counted.
    static std::string TimeLabel(double secondsPassed, int maxTime);

protected:
    void Start() override;

private:
    void Claim();
    void ClaimX2();
    void ClaimX3();
    engine::Routine WaitForAd();
    void Bind(engine::Button* button, void (IncomePanel::*action)());

    OfflineIncomeService* _offlineIncomeService = nullptr;  // the scene's, which outlives the window
};

}  // namespace game
