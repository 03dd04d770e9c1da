#pragma once
// The engine's error kinds. A missing name, a wrong type, an empty stack or a bad index throws one
// of these with the name in the message; the host logs it and goes on.
#include <stdexcept>
#include <string>

namespace Jexora {

/// A name or key that is not there.
class LookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An operation the object's current state does not allow (empty stack, no scene, wrong type).
class InvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// An argument outside what the operation accepts (a bad index, a zero divisor, a bad size).
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// An operation this engine deliberately does not offer.
class NotSupported : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Data from outside (a file, a stream) that is damaged or of the wrong form.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Jexora
