/*
 * Implements the engine's number, angle, geometry, text and path helpers, which are pure functions
 * of their arguments apart from AppendNumber, which writes to the caller's string. The property
 * functions share one table, keyed by exact type and filled through Register. Reads, writes and
 * declaration lookups go through FindProperty, which throws for an unknown name, and then call the
 * type-erased accessors stored with the property.
 */
#include "engine/core/JexUtil.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Utf16.h"

namespace Jexora {

int JexUtil::Mod(int x, int m) {
    if (m == 0) return x;
    // In 64 bits, INT_MIN rem -1 and the sum that follows cannot overflow.
    std::int64_t wide = static_cast<std::int64_t>(x);
    std::int64_t mod = static_cast<std::int64_t>(m);
    // The first remainder takes the sign of x; adding mod and reducing again gives it the sign of
    // m. Mod(-7, 3) goes -1, 2, 2, and Mod(7, -3) goes 1, -2, -2.
    return static_cast<int>(((wide % mod) + mod) % mod);
}

float JexUtil::Mod(float x, float m) { return std::fmod(std::fmod(x, m) + m, m); }

float JexUtil::Interpolate(float val1, float val2, int pos, int max) {
    return (val2 - val1) * (static_cast<float>(pos) / static_cast<float>(max)) + val1;
}

float JexUtil::InterpolateExp(float val1, float val2, int pos, int max) {
    // Starting from -5.0 makes the whole expression double, so pos / max is never an integer
    // division.
    float f = static_cast<float>(std::pow(2.718281828459045, -5.0 * pos / max));
    return (val2 - val1) * (1.0f - f) + val1;
}

int JexUtil::GetNextPowerOfTwo(int x) {
    if (x <= 0) return 0;
    // Tested before the loop, because doubling past 2^30 would overflow int.
    if (x > (1 << 30)) throw ArgumentError("GetNextPowerOfTwo: no int power of two at or above " + std::to_string(x));
    int power = 1;
    while (power < x) power <<= 1;
    return power;
}

float JexUtil::ToDegrees(float radians) { return static_cast<float>(radians * 57.29577951308232); }

float JexUtil::ToRadians(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }

JexMath::Vector2 JexUtil::GetAngleUnitVector(float angle) {
    double a = angle;
    return JexMath::Vector2(static_cast<float>(std::cos(a)), -static_cast<float>(std::sin(a)));
}

float JexUtil::GetAngle(const JexMath::Vector2& vector) {
    // atan2 measures with y growing upward, so the last step mirrors the angle for the screen. (0,
    // -1) gives -pi/2, then 3 pi/2, and returns pi/2.
    float a = static_cast<float>(std::atan2(static_cast<double>(vector.Y), static_cast<double>(vector.X)));
    if (a < 0) a += TwoPi;
    return TwoPi - a;
}

float JexUtil::ToPositiveAngle(float angle) {
    float a = std::fmod(angle, TwoPi);
    // fmod keeps the sign of its dividend, hence the shift. A tiny negative angle can round to
    // TwoPi itself here.
    if (a < 0) a += TwoPi;
    return a;
}

float JexUtil::AngularDifference(float angle1, float angle2) {
    // Half a turn is added before wrapping and taken off after, so the result centres on zero.
    // From 6.0 to 0.5 this gives -2.358, then 3.925, and returns 0.783, the short way through
    // zero. An exact half turn from 0 to Pi comes out as -Pi.
    float d = std::fmod((angle2 + Pi) - angle1, TwoPi);
    if (d < 0) d += TwoPi;
    return d - Pi;
}

float JexUtil::LerpAngle(float angle1, float angle2, float lerp) {
    // The result is not wrapped: going from 6.0 to 0.5 with lerp 1 ends near 6.783, the same
    // direction as 0.5.
    return angle1 + AngularDifference(angle1, angle2) * lerp;
}

bool JexUtil::IntersectLineCircle(const JexMath::Vector2& circleCenter, float circleRadius,
                                  const JexMath::Vector2& lineFrom, const JexMath::Vector2& lineTo) {
    JexMath::Vector2 d = lineTo - lineFrom;
    float lengthSquared = JexMath::Vector2::Dot(d, d);
    if (lengthSquared == 0) return false;
    // The centre's projection onto the line, as a fraction of the segment; clamping picks an end
    // point when the projection falls beyond it.
    float t = Clamp(JexMath::Vector2::Dot(circleCenter - lineFrom, d) / lengthSquared, 0.0f, 1.0f);
    JexMath::Vector2 offset = (lineFrom + d * t) - circleCenter;
    return JexMath::Vector2::Dot(offset, offset) <= circleRadius * circleRadius;
}

JexMath::Quaternion JexUtil::GetRotation(JexMath::Vector3 baseForward, JexMath::Vector3 newForward) {
    using JexMath::Vector3;
    baseForward.Normalize();
    newForward.Normalize();
    float c = Vector3::Dot(baseForward, newForward);
    // Rounding can push the dot product of two unit vectors slightly above 1.
    if (c >= 1.0f) return JexMath::Quaternion::Identity;
    // For nearly opposite directions the cross product vanishes and s below nears zero, so a half
    // turn about some perpendicular axis is used. UnitX gives no axis when baseForward lies along
    // it, which is when UnitY steps in.
    if (c < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::UnitX, baseForward);
        if (axis.LengthSquared() == 0) axis = Vector3::Cross(Vector3::UnitY, baseForward);
        axis.Normalize();
        return JexMath::Quaternion::CreateFromAxisAngle(axis, Pi);
    }
    // s is twice the cosine of half the angle. The cross product has length sin(angle), so
    // dividing by s leaves the sine of the half angle, and s * 0.5 is its cosine. At a quarter
    // turn c = 0, s = 1.414 and W = 0.707.
    float s = std::sqrt((1.0f + c) * 2.0f);
    float inverse = 1.0f / s;
    JexMath::Quaternion q(Vector3::Cross(baseForward, newForward) * inverse, s * 0.5f);
    q.Normalize();
    return q;
}

std::string& JexUtil::AppendNumber(std::string& stringBuilder, int number, int minDigits) {
    // The magnitude in 64 bits, so INT_MIN has one; a local buffer, so any number of digits fits.
    std::int64_t magnitude = number;
    if (magnitude < 0) {
        stringBuilder += '-';
        magnitude = -magnitude;
    }
    char digits[20];
    int count = 0;
    // Digits come out lowest first and are appended in reverse. The body runs once even for 0,
    // which therefore prints as "0".
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    // The sign is not counted as a digit: -5 with minDigits 3 gives "-005".
    if (minDigits > count) stringBuilder.append(static_cast<std::size_t>(minDigits - count), '0');
    while (count > 0) stringBuilder += digits[--count];
    return stringBuilder;
}

std::string JexUtil::TruncateString(std::string_view value, int maxChars) {
    if (maxChars < 0) throw ArgumentError("TruncateString: maxChars is negative");
    if (Utf16Length(value) <= static_cast<std::size_t>(maxChars)) return std::string(value);
    // The dots come on top of maxChars: "abcdef" cut to 4 gives "abcd...".
    return std::string(Utf16Prefix(value, static_cast<std::size_t>(maxChars))) + "...";
}

JexUtil::PropertyTable& JexUtil::Properties() {
    // Made on first use, so types can register their properties during static initialisation.
    static PropertyTable table;
    return table;
}

void JexUtil::Register(std::type_index type, const std::string& name, Accessor accessor, std::any declaration) {
    std::vector<Property>& list = Properties()[type];
    for (Property& property : list) {
        // Registering a name again replaces the entry where it stands, so the order PropertyNames
        // reports does not change.
        if (property.name == name) {
            property.accessor = std::move(accessor);
            property.declaration = std::move(declaration);
            return;
        }
    }
    list.push_back(Property{name, std::move(accessor), std::move(declaration)});
}

const JexUtil::Property& JexUtil::FindProperty(std::type_index type, const std::string& propertyName) {
    // find rather than operator[], so asking about an unknown type adds no empty entry. Properties
    // registered for a base class are not searched for a derived type.
    auto byType = Properties().find(type);
    if (byType != Properties().end()) {
        for (const Property& property : byType->second)
            if (property.name == propertyName) return property;
    }
    throw LookupError(std::string("no property ") + propertyName + " on type " + type.name());
}

std::any JexUtil::GetProperty(const PropertyTarget& target, const std::string& propertyName) {
    // The accessor casts the bare pointer to the type it was registered for, so target.Object must
    // really point to a target.Type.
    return FindProperty(target.Type, propertyName).accessor.get(target.Object);
}

void JexUtil::SetProperty(const PropertyTarget& target, const std::string& propertyName, const std::any& value) {
    FindProperty(target.Type, propertyName).accessor.set(target.Object, value);
}

std::vector<std::string> JexUtil::PropertyNames(std::type_index type) {
    std::vector<std::string> names;
    auto byType = Properties().find(type);
    if (byType != Properties().end())
        for (const Property& property : byType->second) names.push_back(property.name);
    return names;
}

const std::any& JexUtil::PropertyDeclaration(std::type_index type, const std::string& propertyName) {
    // The reference points into the type's property list; registering another property for that
    // type can move it.
    return FindProperty(type, propertyName).declaration;
}

std::string JexUtil::JoinPath(const std::string& folder, const std::string& name) {
    // A rooted name replaces the folder altogether. Otherwise one separator is added unless the
    // folder already ends in either kind: "a" and "b" give "a/b", as do "a/" and "b".
    if (folder.empty() || (!name.empty() && name.front() == '/')) return name;
    if (folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + "/" + name;
}

}  // namespace Jexora
