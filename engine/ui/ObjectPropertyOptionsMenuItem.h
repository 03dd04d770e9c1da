#pragma once
#include <any>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/JexUtil.h"
#include "engine/ui/OptionsMenuItem.h"

namespace Jexora {

/// An options row that edits a named property of a source object, looked up in the property
/// table of JexUtil on every read and write. The source object must outlive the row.
class ObjectPropertyOptionsMenuItem : public OptionsMenuItem {
public:
    ObjectPropertyOptionsMenuItem(const std::string& name, JexUtil::PropertyTarget srcObject, std::string property,
                                  bool isTouchable)
        : OptionsMenuItem(name, isTouchable), srcObject(srcObject), property(std::move(property)) {}

    void UpdateSourceObject(JexUtil::PropertyTarget value) {
        srcObject = value;
        UpdateBinding();
    }

protected:
    /// Throws LookupError for an unknown property and InvalidOperation for one of another type.
    template <typename T>
    T Read() const {
        std::any value = JexUtil::GetProperty(srcObject, property);
        const T* typed = std::any_cast<T>(&value);
        if (typed == nullptr) throw InvalidOperation("options row: property " + property + " is not of the row's type");
        return *typed;
    }
    /// Writes the value, then tells the owner and shows it.
    template <typename T>
    void Write(T value) {
        JexUtil::SetProperty(srcObject, property, std::any(value));
        ValueChanged();
        UpdateBinding();
    }

    JexUtil::PropertyTarget srcObject;
    std::string property;
};

}  // namespace Jexora
