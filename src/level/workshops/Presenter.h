#pragma once

#include <string>

#include "engine/resources/Template.h"
#include "engine/scene/Component.h"
#include "infrastructure/input/IClickable.h"

namespace engine {
class Context;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class GameFactory;

// A crate that opens into something when tapped.
class Presenter : public engine::Component, public IClickable {
public:
    // The opening effect; a resource template.
    const engine::Template* Particle = nullptr;

    void Inject(const engine::Resolver& resolver) override;

    // Notes when the crate appeared.
    void TrackCrateShown();
    // The opening effect and sound, then the content.
    void OnClick() override;
    // Names the content for the crate events.
    virtual std::string InsideType() const = 0;
    // Makes the content; the crate removes itself.
    virtual void Create() = 0;

    // Game seconds since the start when the crate was shown.
    double ShownTime() const { return _shownTime; }

protected:
    // The resource template at the path; none for an empty or unknown path.
    const engine::Template* FindTemplate(const std::string& path) const;

    GameFactory* _gameFactory = nullptr;

private:
    double _shownTime = 0;
    engine::Context* context_ = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
};

}  // namespace game
