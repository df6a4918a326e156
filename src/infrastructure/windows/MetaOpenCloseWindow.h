#pragma once

#include "infrastructure/windows/OpenCloseWindow.h"

namespace game {

class MetaUIManager;

// The arena's window button: it opens through the arena's window manager.
class MetaOpenCloseWindow : public OpenCloseWindow {
public:
    void Inject(const engine::Resolver& resolver) override;

protected:
    void OpenWindow() override;

private:
    MetaUIManager* _metaUIManager = nullptr;
};

}  // namespace game
