#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "infrastructure/windows/WindowBase.h"

namespace engine {
class Context;
class ResourceStore;
class Template;
class TemplateInstantiator;
}  // namespace engine

namespace game {

class ProfileService;

// One avatar in the avatar window: framed while it is the picked icon.
class ProfileIconWidget : public engine::Component {
public:
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::GameObject> _frame;
    engine::Handle<engine::Button> _button;
    engine::Event<int> _action;

    void Inject(const engine::Resolver& resolver) override;

    void Init(const std::string& icon, const std::function<void(int)>& callback, const std::string& currentIcon);
    void Check(const std::string& icon);
    // Calls the callback with the cell's place among its siblings, the icon's index.
    void ChangeIcon();
    const std::string& Icon() const { return iconName_; }
    bool Framed() const;

private:
    engine::ResourceStore* store_ = nullptr;
    std::string iconName_;
    engine::Subscription callback_;
};

// The avatar window: a cell per icon; a pick shows at once, Apply stores it, close shows the stored
// icon again. Until the profile exists nothing can be applied.
class ProfileIconPanel : public WindowBase {
public:
    const engine::Template* _iconWidget = nullptr;
    engine::Handle<engine::Transform> _content;
    engine::Handle<engine::Button> _applyButton;
    engine::Handle<engine::Button> _closeButton;

    void Inject(const engine::Resolver& resolver) override;

    void Change(int index);
    void Apply();
    void Cancel();
    const std::vector<engine::Handle<ProfileIconWidget>>& Widgets() const { return _widgets; }

protected:
    void Start() override;
    void Update() override;

private:
    ProfileService* _profileService = nullptr;
    engine::TemplateInstantiator* instantiator_ = nullptr;
    engine::Context* context_ = nullptr;
    std::vector<engine::Handle<ProfileIconWidget>> _widgets;
    int ready_ = -1;
};

}  // namespace game
