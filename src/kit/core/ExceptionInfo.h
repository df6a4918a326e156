#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <typeindex>

namespace kit {

// A failure the kit reports by message.
class ApplicationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The readable type name and the message of a caught failure; empty texts for none.
std::string ExceptionTypeName(const std::exception_ptr& error);
std::string ExceptionMessage(const std::exception_ptr& error);
std::string ReadableTypeName(std::type_index type);

}  // namespace kit
