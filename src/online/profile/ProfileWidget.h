#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class ResourceStore;
}  // namespace engine

namespace game {

class ProfileService;

// The HUD's name and avatar; follows the names and icons being edited. The name is another
// player's text elsewhere and the player's own here: shown as written, never as markup.
class ProfileWidget : public engine::Component {
public:
    engine::Handle<engine::Text> _name;
    engine::Handle<engine::Image> _icon;

    void Inject(const engine::Resolver& resolver) override;

    void ChangeName(const std::string& name);
    void ChangeAvatar(const std::string& icon);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ProfileService* _profileService = nullptr;  // the scene's, which outlives the HUD
    engine::ResourceStore* store_ = nullptr;
    engine::Subscription nameChanged_;
    engine::Subscription iconChanged_;
};

}  // namespace game
