#pragma once
#include <exception>
#include <stdexcept>
#include <string>

namespace Jexora {

/// A storage failure, with the error that caused it when there is one.
class StorageManagerException : public std::runtime_error {
public:
    StorageManagerException() : std::runtime_error("storage manager error") {}
    explicit StorageManagerException(const std::string& message) : std::runtime_error(message) {}
    StorageManagerException(const std::string& message, std::exception_ptr inner)
        : std::runtime_error(message), InnerException(std::move(inner)) {}

    std::exception_ptr InnerException;
};

}  // namespace Jexora
