#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "online/profile/NameValidator.h"

namespace game {

class ProfileService;

// The name window's field: typing shows the name everywhere at once; CanApply checks the rules.
class NameInputManager : public engine::Component {
public:
    static constexpr int kMinLength = 4;
    static constexpr int kMaxLength = 10;

    engine::Handle<engine::InputField> _inputField;
    engine::Handle<engine::Text> _errorText;

    void Inject(const engine::Resolver& resolver) override;

    void OnInputValueChanged(const std::string& text);
    // False with the rule's message under the field.
    bool CanApply();
    void Cancel();
    void ShowError(const std::string& message);

protected:
    void Start() override;

private:
    ProfileService* profileService_ = nullptr;  // the scene's, which outlives its windows
    std::unique_ptr<INameValidator> validator_ = std::make_unique<NameValidator>(kMinLength, kMaxLength);
    engine::Subscription valueChanged_;
};

}  // namespace game
