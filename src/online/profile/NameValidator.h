#pragma once

#include <string>
#include <string_view>

namespace game {

class INameValidator {
public:
    virtual ~INameValidator() = default;
    // False with the reason in `message` (empty when there is none to show).
    virtual bool Validate(std::string_view name, std::string& message) const = 0;
};

// A player name's length rules. Lengths count UTF-16 units, as the backend and other clients do;
// the name is not trimmed.
class NameValidator : public INameValidator {
public:
    NameValidator(int minLength, int maxLength) : minLength_(minLength), maxLength_(maxLength) {}

    bool Validate(std::string_view name, std::string& message) const override;

    static size_t Utf16Length(std::string_view text);
    static bool IsBlank(std::string_view text);

private:
    int minLength_;
    int maxLength_;
};

}  // namespace game
