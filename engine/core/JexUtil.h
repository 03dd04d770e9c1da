#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Jexora {

/// The engine's small numeric, angle, text and property functions. Angles are radians with y growing
/// downward on screen: an angle a points along (cos a, -sin a), so a quarter turn points up.
class JexUtil {
public:
    JexUtil() = delete;

    static constexpr float Pi = 3.1415927f;
    static constexpr float TwoPi = 6.2831855f;
    static constexpr float PiOver2 = 1.5707964f;
    static constexpr float PiOver4 = 0.7853982f;

    // Numbers.
    /// In 0..m-1 for m > 0, in m+1..0 for m < 0; x for m = 0.
    static int Mod(int x, int m);
    static float Mod(float x, float m);
    /// The lower bound is tested first, so min wins when min > max.
    static float Clamp(float val, float min, float max) { return val < min ? min : val > max ? max : val; }
    static double Clamp(double val, double min, double max) { return val < min ? min : val > max ? max : val; }
    static int Clamp(int val, int min, int max) { return val < min ? min : val > max ? max : val; }
    /// NaN stays NaN.
    static float Saturate(float val) { return val < 0 ? 0.0f : val > 1 ? 1.0f : val; }
    static float Lerp(float val1, float val2, float lerp) { return (val2 - val1) * lerp + val1; }
    static double Lerp(double val1, double val2, double lerp) { return (val2 - val1) * lerp + val1; }
    static float Interpolate(float val1, float val2, int pos, int max);
    /// An ease-out that has covered 99.3 % of the way at pos = max.
    static float InterpolateExp(float val1, float val2, int pos, int max);
    /// The smallest power of two at or above x; 0 for x <= 0. Throws ArgumentError above 2^30,
    /// where the answer has no int form.
    static int GetNextPowerOfTwo(int x);
    static float ToDegrees(float radians);
    static float ToRadians(float degrees);

    // Angles.
    static JexMath::Vector2 GetAngleUnitVector(float angle);
    /// Between 0 (exclusive) and 2 pi (inclusive): (1, 0) gives 2 pi, (0, -1) a quarter turn.
    static float GetAngle(const JexMath::Vector2& vector);
    static float ToPositiveAngle(float angle);
    /// The signed shortest turn from angle1 to angle2, between -pi and pi.
    static float AngularDifference(float angle1, float angle2);
    static float LerpAngle(float angle1, float angle2, float lerp);

    // Geometry.
    /// Whether the segment comes within the radius of the centre; touching counts, a segment of
    /// zero length never does.
    static bool IntersectLineCircle(const JexMath::Vector2& circleCenter, float circleRadius,
                                    const JexMath::Vector2& lineFrom, const JexMath::Vector2& lineTo);
    /// The shortest-arc rotation that turns the first direction into the second.
    static JexMath::Quaternion GetRotation(JexMath::Vector3 baseForward, JexMath::Vector3 newForward);

    // Text, for per-frame counters rebuilt in a reused builder.
    static std::string& AppendNumber(std::string& stringBuilder, int number) {
        return AppendNumber(stringBuilder, number, 0);
    }
    /// Pads with leading zeros to minDigits; a negative number gets "-" first.
    static std::string& AppendNumber(std::string& stringBuilder, int number, int minDigits);
    /// The same characters in the same order (an empty text stands for a missing one).
    static bool CompareTo(std::string_view s1, std::string_view s2) { return s1 == s2; }
    /// The value, or its first maxChars UTF-16 units (whole characters) followed by "...".
    static std::string TruncateString(std::string_view value, int maxChars);
    static bool EndsWith(std::string_view text, std::string_view suffix) {
        return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
    }
    /// A content path: the name inside the folder, or the name alone when the folder is empty or
    /// the name is already rooted ("/...").
    static std::string JoinPath(const std::string& folder, const std::string& name);

    // Properties by name, from a table registered per type in registration order. A property is
    // a field or a getter and setter pair; its optional declaration is any value a reader of the
    // table wants to attach (a record layout's field description, for one).
    template <typename Object, typename Value>
    static void RegisterProperty(const std::string& name, Value Object::*field, std::any declaration = {}) {
        Accessor accessor;
        accessor.get = [field](const void* obj) { return std::any(static_cast<const Object*>(obj)->*field); };
        accessor.set = [field, name](void* obj, const std::any& value) {
            static_cast<Object*>(obj)->*field = Cast<Value>(value, name);
        };
        Register(typeid(Object), name, std::move(accessor), std::move(declaration));
    }
    template <typename Object, typename Result, typename Argument>
    static void RegisterProperty(const std::string& name, Result (Object::*getter)() const,
                                 void (Object::*setter)(Argument), std::any declaration = {}) {
        using Value = std::remove_cvref_t<Result>;
        Accessor accessor;
        accessor.get = [getter](const void* obj) {
            return std::any(Value((static_cast<const Object*>(obj)->*getter)()));
        };
        accessor.set = [setter, name](void* obj, const std::any& value) {
            (static_cast<Object*>(obj)->*setter)(Cast<Value>(value, name));
        };
        Register(typeid(Object), name, std::move(accessor), std::move(declaration));
    }

    /// An object seen as the type whose table holds its properties: the type the caller names,
    /// where the by-object calls below use the most derived type.
    struct PropertyTarget {
        void* Object = nullptr;
        std::type_index Type = typeid(void);

        template <typename T>
        static PropertyTarget Of(T& obj) {
            return {const_cast<void*>(static_cast<const void*>(&obj)), typeid(T)};
        }
    };

    /// The named property of the object's own (most derived) type as T; T's default for a missing
    /// value. Throws LookupError for an unknown property, InvalidOperation for another type.
    template <typename T, typename Object>
    static T GetPropertyValue(const Object& obj, const std::string& propertyName) {
        std::any value = Find(typeid(obj), propertyName).get(MostDerived(obj));
        if (!value.has_value()) return T{};
        const T* typed = std::any_cast<T>(&value);
        if (typed == nullptr) throw InvalidOperation("property " + propertyName + " is not of the asked type");
        return *typed;
    }

    template <typename Object, typename Value>
    static void SetPropertyValue(Object& obj, const std::string& propertyName, const Value& value) {
        Find(typeid(obj), propertyName).set(const_cast<void*>(MostDerived(obj)), std::any(value));
    }

    /// The value as registered; LookupError for an unknown property.
    static std::any GetProperty(const PropertyTarget& target, const std::string& propertyName);
    /// InvalidOperation when the value is not of the property's type.
    static void SetProperty(const PropertyTarget& target, const std::string& propertyName, const std::any& value);
    /// The type's registered property names in registration order; none for an unknown type.
    static std::vector<std::string> PropertyNames(std::type_index type);
    /// The declaration registered with the property, empty when none was given.
    static const std::any& PropertyDeclaration(std::type_index type, const std::string& propertyName);

private:
    struct Accessor {
        std::function<std::any(const void*)> get;
        std::function<void(void*, const std::any&)> set;
    };
    struct Property {
        std::string name;
        Accessor accessor;
        std::any declaration;
    };
    using PropertyTable = std::unordered_map<std::type_index, std::vector<Property>>;

    static PropertyTable& Properties();
    static void Register(std::type_index type, const std::string& name, Accessor accessor, std::any declaration);
    static const Property& FindProperty(std::type_index type, const std::string& propertyName);
    static const Accessor& Find(const std::type_info& type, const std::string& propertyName) {
        return FindProperty(std::type_index(type), propertyName).accessor;
    }

    template <typename Value>
    static const Value& Cast(const std::any& value, const std::string& name) {
        const Value* typed = std::any_cast<Value>(&value);
        if (typed == nullptr) throw InvalidOperation("property " + name + " does not take a value of this type");
        return *typed;
    }

    template <typename Object>
    static const void* MostDerived(const Object& obj) {
        if constexpr (std::is_polymorphic_v<Object>) {
            return dynamic_cast<const void*>(&obj);
        } else {
            return &obj;
        }
    }
};

}  // namespace Jexora
