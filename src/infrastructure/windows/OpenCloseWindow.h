#pragma once

#include "engine/scene/Component.h"
#include "infrastructure/enums/WindowId.h"

namespace game {

class UIManager;
class WindowsService;

// On a button: its tap (with the tap sound, 0.1 s of real time later) opens the window in the
// layer its record names, or closes the last open window, or closes the window of the id.
class OpenCloseWindow : public engine::Component {
public:
    bool IsOpen = false;
    game::WindowId WindowId = game::WindowId::WinPopup;
    bool IsCloseLastWindow = true;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;
    // Opens the window of WindowId; none when it is open already.
    virtual void OpenWindow();

    WindowsService* _windowsService = nullptr;

private:
    void Act();

    UIManager* _uiManager = nullptr;
};

}  // namespace game
