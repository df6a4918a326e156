#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game {

struct DataScene;

// The HUD's gold icon: the event gold in an event world.
class CurrencySpriteChanger : public engine::Component {
public:
    // Its own image when the template names none.
    engine::Handle<engine::Image> Image;

    void Inject(const engine::Resolver& resolver) override;

protected:
    void Start() override;

private:
    const DataScene* _dataScene = nullptr;  // the scene's, which outlives the HUD
};

}  // namespace game
