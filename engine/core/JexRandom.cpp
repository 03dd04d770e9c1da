/*
 * Produces the engine's random values, all of them derived from one 32-bit seed that Step advances
 * before each draw. Equal seeds give equal sequences, so the number and order of draws in each
 * method are part of its behaviour. RandomVector3 is the exception here, as it also draws from the
 * game-wide generator.
 */
#include "engine/core/JexRandom.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/JexGame.h"
#include "engine/core/JexUtil.h"
#include "engine/core/Truncate.h"
#include "platform/Platform.h"

namespace Jexora {
namespace {

std::chrono::system_clock::time_point WallClock() {
    try {
        return Platform::Current().Services().WallClock();
    } catch (const std::logic_error&) {
        return std::chrono::system_clock::now();  // no platform yet (tools, tests)
    }
}

// The smallest value 1 - Next() takes short of 0.
constexpr float smallestComplement = 1.0f / 16777216.0f;

}  // namespace

JexRandom::JexRandom() { RandomizeSeed(); }

void JexRandom::RandomizeSeed() {
    auto sinceEpoch = WallClock().time_since_epoch();
    std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    time_t now = static_cast<time_t>(std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count());
    tm local{};
    // If the local time cannot be determined, the offset is 0 and the seed uses UTC.
    std::int64_t offsetSeconds = localtime_r(&now, &local) != nullptr ? local.tm_gmtoff : 0;
    // 100-ns ticks from 0001-01-01 to the Unix epoch.
    constexpr std::int64_t epochTicks = 621355968000000000;
    std::int64_t localTicks = epochTicks + ticks + offsetSeconds * 10000000;
    seed = static_cast<std::uint32_t>(static_cast<std::uint64_t>(localTicks) % 4294967295ull);
}

float JexRandom::Next() {
    Step();
    // A seed of 2147483648 gives 0.5. The largest seeds round up to 4294967296 as floats, which is
    // how exactly 1 comes about.
    return static_cast<float>(seed) * (1.0f / 4294967296.0f);
}

double JexRandom::NextDouble() {
    Step();
    // Step leaves at most 4294967294, so the quotient stays below 1.
    return seed / 4294967295.0;
}

int JexRandom::Next(int maxValue) {
    Step();
    // Truncation goes toward zero: a fraction of 0.99 gives 9 for maxValue 10 and -9 for -10.
    return TruncateToInt<int>((seed / 4294967295.0) * maxValue);
}

float JexRandom::RandomBracket(float midPoint, float delta) {
    float r = Next();
    // For midPoint 10, delta 2 and r 0.75 this is 8 + 3 = 11.
    return (midPoint - delta) + (r * delta) * 2.0f;
}

float JexRandom::RandomBracket(float midPoint, float minDelta, float maxDelta) {
    // The first draw sets the distance, the second the side. For midPoint 10 and deltas 2 to 4, r1
    // 0.5 gives distance 3, so the result is 13 or 7.
    float r1 = Next();
    float r2 = Next();
    float d = (maxDelta - minDelta) * r1 + minDelta;
    return r2 < 0.5f ? midPoint + d : midPoint - d;
}

float JexRandom::Gaussian(float mean, float stdDev) {
    float r1 = Next();
    float r2 = Next();
    float u1 = 1.0f - r1;
    float u2 = 1.0f - r2;
    // Next() can be exactly 1; ln 0 would make the result infinite.
    if (u1 < smallestComplement) u1 = smallestComplement;
    // Box-Muller transform: a radius from u1 and an angle from u2. The floor on u1 limits the
    // radius to about 5.77 standard deviations.
    float g = static_cast<float>(std::sqrt(-2.0 * std::log(static_cast<double>(u1))));
    float s = static_cast<float>(std::sin(static_cast<double>(u2) * 6.283185307179586));
    return g * s * stdDev + mean;
}

JexMath::Vector2 JexRandom::RandomVector(float minLength, float maxLength) {
    float r1 = Next();
    float r2 = Next();
    float length = (maxLength - minLength) * r1 + minLength;
    float angle = r2 * 6.2831855f;
    return JexUtil::GetAngleUnitVector(angle) * length;
}

JexMath::Vector3 JexRandom::RandomVector3(float minLength, float maxLength) {
    float r1 = Next();
    float length = (maxLength - minLength) * r1 + minLength;
    // Seeding this generator alone repeats the length but not the direction.
    JexRandom& shared = Shared();
    float x = shared.Next();
    float y = shared.Next();
    float z = shared.Next();
    return JexMath::Vector3::Normalize(JexMath::Vector3(x - 0.5f, y - 0.5f, z - 0.5f)) * length;
}

JexRandom& JexRandom::Shared() {
    std::shared_ptr<JexRandom> random = JexGame::Random;
    if (random == nullptr) throw InvalidOperation("JexGame::Random does not exist yet");
    // The application object keeps its generator for the whole run.
    return *random;
}

}  // namespace Jexora
