/*
 * Plays waves one after another: StartWave fetches a wave and its routine, and Update advances
 * that routine by one step per call.
 */
#include "adventure/arcade/ArcadeGameWaveHandler.h"

#include "engine/core/Errors.h"

namespace Questrel {

void ArcadeGameWaveHandler::Initialize() {
    CurrentWave.reset();
    routine = nullptr;
    CurrentWaveNumber = 0;
}

std::shared_ptr<ArcadeGameWave> ArcadeGameWaveHandler::GetNextWave() {
    throw Jexora::NotSupported("ArcadeGameWaveHandler::GetNextWave must be supplied by the game's handler");
}

void ArcadeGameWaveHandler::StopWave() {
    if (CurrentWave) CurrentWave->Stop();
}

void ArcadeGameWaveHandler::StartWave() {
    std::shared_ptr<ArcadeGameWave> wave = GetNextWave();
    // Thrown before anything is changed, so the current wave and its number stay as they were.
    if (!wave) throw Jexora::InvalidOperation("ArcadeGameWaveHandler::GetNextWave gave no wave");
    CurrentWave = wave;
    // Set before Run and Start so both can read it; the first wave after Initialize is number 0.
    wave->WaveNumber = CurrentWaveNumber;
    routine = wave->Run();
    wave->Start();
    ++CurrentWaveNumber;
}

bool ArcadeGameWaveHandler::Update(float secondsElapsed) {
    // With no routine the answer is true; false comes only from the update whose step ends the
    // routine.
    if (!routine) return true;
    std::shared_ptr<ArcadeGameWave> wave = CurrentWave;
    if (wave) wave->Update(secondsElapsed);
    // Moved out while it runs, so that a step which starts a new wave cannot destroy it mid-call.
    ArcadeGameWave::Routine step = std::move(routine);
    routine = nullptr;
    bool more = step && step();
    // A routine set during the step belongs to a new wave and is kept; the old one is then
    // dropped.
    if (more && !routine) routine = std::move(step);
    return more;
}

}  // namespace Questrel
