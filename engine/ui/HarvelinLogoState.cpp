#include "engine/ui/HarvelinLogoState.h"

#include <cmath>
#include <string_view>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/ScriptedSequence.h"
#include "engine/core/Truncate.h"
#include "engine/graphics/JexBitArray.h"
#include "engine/graphics/LogoParticleSystem.h"
#include "engine/graphics/SimplePhysicsParticle.h"
#include "engine/graphics/StaticParticle.h"
#include "engine/input/JexInputManager.h"
#include "engine/sound/JexSoundInstance.h"
#include "engine/ui/Dock.h"
#include "engine/ui/JexUI.h"
#include "engine/ui/TouchButton.h"

namespace Jexora {

namespace {

// The makers' word mark, one character per logo pixel: '#' is lit.
constexpr std::string_view LogoRows[HarvelinLogoState::logoHeight] = {
    "..................................................................",
    "..................................................................",
    "..##....##......................................##..##............",
    "..##....##......................................##..##............",
    "..##....##......................................##................",
    "..##....##......................................##................",
    "..##....##...#####...##.###..##....##...#####...##..##..##.###....",
    "..##....##..#######..######..##....##..#######..##..##..#######...",
    "..########.......##..###..#..##....##..##...##..##..##..###..##...",
    "..########...######..##.......##..##...##...##..##..##..##...##...",
    "..##....##..#######..##.......##..##...#######..##..##..##...##...",
    "..##....##..##...##..##.......##..##...#######..##..##..##...##...",
    "..##....##..##...##..##........####....##.......##..##..##...##...",
    "..##....##..##..###..##........####....##....#..##..##..##...##...",
    "..##....##..#######..##.........##.....#######..###.##..##...##...",
    "..##....##...###.##..##.........##......#####....##.##..##...##...",
    "..................................................................",
    "..................................................................",
    "..#############################################################...",
    "....#########################################################.....",
    "..................................................................",
    "..................................................................",
};

constexpr std::array<std::int32_t, HarvelinLogoState::LogoWordCount> PackLogo() {
    std::array<std::uint32_t, HarvelinLogoState::LogoWordCount> words{};
    for (int y = 0; y < HarvelinLogoState::logoHeight; ++y) {
        for (int x = 0; x < HarvelinLogoState::logoWidth; ++x) {
            if (LogoRows[y][static_cast<std::size_t>(x)] != '#') continue;
            const int bit = y * HarvelinLogoState::logoWidth + x;
            words[static_cast<std::size_t>(bit / 32)] |= std::uint32_t{1} << (bit % 32);
        }
    }
    std::array<std::int32_t, HarvelinLogoState::LogoWordCount> packed{};
    for (std::size_t i = 0; i < words.size(); ++i) packed[i] = static_cast<std::int32_t>(words[i]);
    return packed;
}

constexpr bool RowsAreWholeAndPlain() {
    for (std::string_view row : LogoRows) {
        if (row.size() != HarvelinLogoState::logoWidth) return false;
        for (char c : row)
            if (c != '#' && c != '.') return false;
    }
    return true;
}
static_assert(RowsAreWholeAndPlain(), "every logo row is 66 characters of '#' and '.'");

}  // namespace

const std::array<std::int32_t, HarvelinLogoState::LogoWordCount> HarvelinLogoState::logoBitData = PackLogo();

HarvelinLogoState::HarvelinLogoState(std::string followState, int scale)
    : followState(std::move(followState)), scale(scale) {
    DrawScene = true;
    dock = std::make_shared<Dock>();
    SetElement(dock);

    JexGame& game = JexGame::Require("HarvelinLogoState");
    xOffset = (game.ScreenWidth() - scale * logoWidth) / 2;
    yOffset = (game.ScreenHeight() - scale * logoHeight) / 2;
    std::vector<std::uint8_t> bytes;
    for (std::int32_t word : logoBitData) {
        const auto bits = static_cast<std::uint32_t>(word);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
    }
    logoMask = std::make_unique<JexBitArray>(std::span<const std::uint8_t>(bytes));

    logoParticleSystem = std::make_shared<LogoParticleSystem>(scale);
    logoParticleSystem->MakeSingleDepth(true);
    logoParticleSystem->SetDrawShadows(false);

    staticParticle = std::make_shared<StaticParticle>();
    staticParticle->Displacement = 0;
    logoParticleSystem->AddParticleType("Static", staticParticle);

    const auto s = static_cast<float>(scale);
    auto falling = std::make_shared<SimplePhysicsParticle>();
    falling->Duration = 3;
    falling->DurationRand = 3;
    falling->DX = 0;
    falling->DY = -30 * s;
    falling->VelocityRand = 30 * s;
    falling->Gravity = 40 * s;
    falling->BaseY = static_cast<float>(yOffset) + 22 * s;
    falling->Fade = true;
    logoParticleSystem->AddParticleType("LogoFade", falling);

    sequence = std::make_shared<ScriptedSequence>();
    sequence->Steps = std::vector<SequenceStep>{
        SequenceStep(
            [this] {
                Fade(1, 0, 1.2f);
                logoParticleSystem->EmitParticles("Static", JexColor::White, *logoMask, static_cast<float>(xOffset),
                                                  static_cast<float>(yOffset), logoWidth, logoHeight, 1, true);
            },
            2),
        SequenceStep(
            [this] {
                staticParticle->Displacement = 2 * this->scale;
                staticSound = JexGame::Require("HarvelinLogoState").StartSound("Static", true, 1.0f);
            },
            2),
        SequenceStep(
            [this] {
                StopStaticSound();
                JexGame::Require("HarvelinLogoState").PlaySound("GlassBreak");
                logoParticleSystem->EmitParticles("LogoFade", JexColor::White, *logoMask, static_cast<float>(xOffset),
                                                  static_cast<float>(yOffset), logoWidth, logoHeight, 0.6f, true);
            },
            5),
        SequenceStep([this] { Fade(0, 1, 1.2f); }, 2),
        SequenceStep([this] { SwitchToFollowState(); }, 0),
    };

    fadeOverlay = std::make_shared<UIElement>();
    fadeOverlay->Width = static_cast<float>(game.ScreenWidth());
    fadeOverlay->Height = static_cast<float>(game.ScreenHeight());
    fadeOverlay->HorizontalAlignment = EHorizontalAlignment::Center;
    fadeOverlay->VerticalAlignment = EVerticalAlignment::Center;
    fadeOverlay->BackgroundColor = JexColor(0, 0, 0, 0);
    dock->Children().push_back(fadeOverlay);
    auto interrupt = std::make_shared<TouchButton>("Interrupt");
    interrupt->HorizontalAlignment = EHorizontalAlignment::Stretch;
    interrupt->VerticalAlignment = EVerticalAlignment::Stretch;
    dock->Children().push_back(std::move(interrupt));
}

HarvelinLogoState::~HarvelinLogoState() = default;

void HarvelinLogoState::Fade(float fromAlpha, float toAlpha, float speed) {
    currentOverlayAlpha = fromAlpha;
    Fade(toAlpha, speed);
}

void HarvelinLogoState::Fade(float toAlpha, float speed) {
    desiredOverlayAlpha = toAlpha;
    fadeSpeed = speed;
}

void HarvelinLogoState::Start() {
    UIGameState::Start();
    switched = false;
    JexGame& game = JexGame::Require("HarvelinLogoState");
    game.BackgroundColor = JexColor(0, 0, 0, 255);
    game.SuppressDepthSort = true;
    sequence->Start();
}

void HarvelinLogoState::Update(float secondsElapsed) {
    UIGameState::Update(secondsElapsed);
    sequence->Update(secondsElapsed);
    // The last step may have handed over already; a skip in the same frame must not do it again.
    if (switched) return;
    logoParticleSystem->Update(secondsElapsed);

    if (std::fabs(currentOverlayAlpha - desiredOverlayAlpha) < 0.01f) {
        currentOverlayAlpha = desiredOverlayAlpha;
    } else if (currentOverlayAlpha < desiredOverlayAlpha) {
        currentOverlayAlpha = std::min(desiredOverlayAlpha, currentOverlayAlpha + fadeSpeed * secondsElapsed);
    } else {
        currentOverlayAlpha = std::max(desiredOverlayAlpha, currentOverlayAlpha - fadeSpeed * secondsElapsed);
    }
    JexColor overlay(0, 0, 0, 0);
    overlay.A = TruncateToByte(currentOverlayAlpha * 255);
    fadeOverlay->BackgroundColor = overlay;

    std::shared_ptr<JexInputManager> input = JexGame::InputManager;
    if (input && (input->WasReleased("Interrupt") || input->GetInitialInput(true, false))) {
        StopStaticSound();
        input->ClearPressed();
        SwitchToFollowState();
    }
}

void HarvelinLogoState::DrawImmediate() {
    UIGameState::DrawImmediate();
    logoParticleSystem->Draw();
}

void HarvelinLogoState::Stop() {
    UIGameState::Stop();
    // A loop left running would go on into the next state.
    StopStaticSound();
    JexGame::Require("HarvelinLogoState").SuppressDepthSort = false;
}

void HarvelinLogoState::StopStaticSound() {
    if (std::shared_ptr<JexSoundInstance> sound = staticSound) {
        sound->Stop();
        staticSound.reset();
    }
}

void HarvelinLogoState::SwitchToFollowState() {
    switched = true;
    JexGame::Require("HarvelinLogoState").SetGameState(followState);
}

}  // namespace Jexora
