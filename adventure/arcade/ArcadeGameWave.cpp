/*
 * Supplies the default routine, which counts its steps inside the returned lambda.
 */
#include "adventure/arcade/ArcadeGameWave.h"

namespace Questrel {

ArcadeGameWave::Routine ArcadeGameWave::Run() {
    return [steps = 0]() mutable { return ++steps == 1; };
}

}  // namespace Questrel
