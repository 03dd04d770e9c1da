// A small 2D game on the real desktop back end (OpenGL ES, OpenAL loopback): content loaded from
// files, drawn through the engine's own passes and read back from the screen, and sound rendered
// into memory. Set BROLLOVIA_DRAW_DUMP to a folder to keep every checked frame as a PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JexGame2D.h"
#include "engine/core/JexScene2D.h"
#include "engine/graphics/Jex2DGraphicsContext.h"
#include "engine/graphics/JexDrawable.h"
#include "engine/graphics/JexFont.h"
#include "engine/graphics/JexImage.h"
#include "engine/graphics/JexParticle.h"
#include "engine/graphics/JexParticleSystem.h"
#include "engine/graphics/JexParticleType.h"
#include "engine/graphics/JexRectangle.h"
#include "engine/graphics/JexText.h"
#include "engine/graphics/NinePatchDrawable.h"
#include "engine/graphics/PixelParticleSystem.h"
#include "engine/graphics/SimplePhysicsParticle.h"
#include "engine/host/EngineHost.h"
#include "engine/host/EngineHostApp.h"
#include "engine/sound/JexSoundInstance.h"
#include "platform/Image.h"
#include "platform/desktop/DesktopPlatform.h"
#include "tests/engine/host/DesktopScreenTest.h"
#include "tests/launch/Folders.h"
#include "tests/platform/StereoMeasure.h"
#include "tests/platform/WavBuilder.h"

using namespace Jexora;
using JexMath::Rectangle;
using JexMath::SpriteEffects;

namespace {

constexpr int ScreenW = 320, ScreenH = 200;
const JexColor Background(20, 30, 40, 255);

const std::map<char, Platform::Rgba8> Palette = {
    {'.', {0, 0, 0, 0}},         {'R', {255, 0, 0, 255}}, {'G', {0, 255, 0, 255}},   {'B', {0, 0, 255, 255}},
    {'W', {255, 255, 255, 255}}, {'g', {0, 160, 0, 255}}, {'y', {255, 255, 0, 255}}, {'M', {255, 0, 255, 255}},
};

/// A PNG drawn as text, one character a pixel (see Palette), rows from the top.
std::vector<std::uint8_t> PngFromArt(const std::vector<std::string>& rows) {
    std::vector<std::uint8_t> rgba;
    for (const std::string& row : rows)
        for (char c : row) {
            const Platform::Rgba8 p = Palette.at(c);
            rgba.insert(rgba.end(), {p.R, p.G, p.B, p.A});
        }
    return Platform::EncodePng(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), rgba,
                               Platform::RowOrder::TopDown);
}

/// Two 8 x 8 cells: quadrants red, green / blue, white, then all white.
std::vector<std::string> SheetArt() {
    std::vector<std::string> rows(4, "RRRRGGGGWWWWWWWW");
    rows.resize(8, "BBBBWWWWWWWWWWWW");
    return rows;
}

/// 9 x 9: corners 4 x 4 red, the edges' middle texels green across and yellow down, a blue centre.
std::vector<std::string> PanelArt() {
    std::vector<std::string> rows(9, "RRRRgRRRR");
    rows[4] = "yyyyByyyy";
    return rows;
}

/// A framed font of 3 x 5 cells, 16 to a row, in which only H and I have ink.
std::vector<std::string> FontArt() {
    const int perRow = 16, cw = 3, ch = 5;
    std::vector<std::string> rows(1 + 6 * (ch + 1), std::string(1 + perRow * (cw + 1), 'M'));
    const std::map<char, std::vector<std::string>> glyphs = {
        {'H', {"W.W", "W.W", "WWW", "W.W", "W.W"}},
        {'I', {"WWW", ".W.", ".W.", ".W.", "WWW"}},
    };
    for (int i = 0; i < 95; ++i) {
        const int x0 = 1 + (i % perRow) * (cw + 1), y0 = 1 + (i / perRow) * (ch + 1);
        const auto found = glyphs.find(static_cast<char>(32 + i));
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) rows[y0 + y][x0 + x] = found != glyphs.end() ? found->second[y][x] : '.';
    }
    return rows;
}

/// A 2D game whose scene and screen-fixed pass are filled by the test.
class DesktopGame : public JexGame2D {
public:
    DesktopGame() : JexGame2D(ScreenW, ScreenH) {}

    void LoadContent() override {
        JexGame2D::LoadContent();
        BackgroundColor = Background;
        Sheet = AddImage("Sheet");
        Quadrants = Cell(0);
        White = Cell(1);
        Panel = AddImage("Panel");
        Tiny = AddFont("Tiny");
        Tiny->Spacing = 1;
        for (const char* name : {"Beep", "Tick"}) AddSound(name);
        for (const char* name : {"Low", "High"}) AddMusic(name);
    }
    void DrawImagesImmediate() override {
        JexGame2D::DrawImagesImmediate();
        const auto draw = Immediate;
        if (draw) draw(*GameHost()->GraphicsContext2D);
    }

    std::shared_ptr<JexImage> Cell(int index) {
        auto cell = std::make_shared<JexImage>(Sheet);
        cell->Width = cell->Height = 8;
        cell->XOffset = index * 8;
        return cell;
    }
    std::shared_ptr<JexDrawable> Sprite(const std::shared_ptr<JexImage>& image, float x, float y, float depth,
                                        JexColor tint, float scale = 4, SpriteEffects flips = SpriteEffects::None) {
        auto sprite = std::make_shared<JexDrawable>(image);
        sprite->X = x;
        sprite->Y = y;
        sprite->SetDepth(depth);
        sprite->Color = tint;
        sprite->SetScale(scale);
        sprite->SpriteEffects = flips;
        AddObject(sprite);
        return sprite;
    }

    std::shared_ptr<JexImage> Sheet, Quadrants, White, Panel;
    std::shared_ptr<JexFont> Tiny;
    std::function<void(Jex2DGraphicsContext&)> Immediate;
};

class DesktopGameHost : public EngineHost {
public:
    void Initialize() override { StartGame(Game); }
    std::shared_ptr<DesktopGame> Game = std::make_shared<DesktopGame>();
};

class DesktopGameTest : public JexoraTest::DesktopScreenTest {
protected:
    DesktopGameTest() : DesktopScreenTest("BROLLOVIA_DRAW_DUMP") {}
    void SetUp() override {
        root = TestLaunch::ScratchFolder("desktop-game-" + TestName());
        Write("Textures/Sheet.png", PngFromArt(SheetArt()));
        Write("Textures/Panel.png", PngFromArt(PanelArt()));
        Write("Fonts/Tiny.png", PngFromArt(FontArt()));
        Write("Audio/Beep.wav", Platform::SineWav(441, 0.5));
        Write("Audio/Tick.wav", Platform::SineWav(441, 0.05));
        Write("Music/Low.wav", Platform::SineWav(441, 1));
        Write("Music/High.wav", Platform::SineWav(882, 1));

        Platform::DesktopOptions options;
        options.Width = ScreenW;
        options.Height = ScreenH;
        options.ContentRoot = root;
        options.AudioLoopback = true;
        game = Open<DesktopGameHost>(options);
        if (!game) return;
        ASSERT_NE(Game().Sheet, nullptr);
        ASSERT_NE(Game().Panel, nullptr);
    }
    void TearDown() override {
        DesktopScreenTest::TearDown();
        std::filesystem::remove_all(root);
    }

    static std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    DesktopGame& Game() { return *game->Game; }

    /// Runs frames, then reads the screen back (and keeps it as a PNG when asked).
    void Run(int frames, const std::string& frameName) {
        ASSERT_EQ(platform->Step(*app, frames), frames);
        Capture(TestName() + "-" + frameName);
        ASSERT_EQ(width, ScreenW);
        ASSERT_EQ(height, ScreenH);
    }
    /// Screen pixel (x, y), y from the top.
    JexColor ColorAt(int x, int y) const {
        const JexoraTest::Pixel p = At(x, y);
        return {p.R, p.G, p.B, std::uint8_t{255}};
    }
    ::testing::AssertionResult Is(int x, int y, JexColor expected, int tolerance = 1) const {
        const JexColor got = ColorAt(x, y);
        if (std::abs(got.R - expected.R) <= tolerance && std::abs(got.G - expected.G) <= tolerance &&
            std::abs(got.B - expected.B) <= tolerance)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "pixel (" << x << ", " << y << ") is (" << int(got.R) << ", " << int(got.G) << ", " << int(got.B)
               << "), expected (" << int(expected.R) << ", " << int(expected.G) << ", " << int(expected.B) << ")";
    }

    std::filesystem::path root;
    DesktopGameHost* game = nullptr;
};

const JexColor Red(255, 0, 0, 255), Green(0, 255, 0, 255), Blue(0, 0, 255, 255), White(255, 255, 255, 255);
const JexColor Yellow(255, 255, 0, 255), Edge(0, 160, 0, 255);

TEST_F(DesktopGameTest, SceneOfSpritesTextNinePatchAndParticlesReadsBackRight) {
    DesktopGame& game = Game();
    // Added front to back; the sorted pass must draw them back to front.
    game.Sprite(game.White, 10, 10, 0.2f, Red);
    game.Sprite(game.White, 26, 26, 0.5f, Green);
    game.Sprite(game.White, 42, 42, 0.8f, Blue);

    const SpriteEffects flips[] = {SpriteEffects::None, SpriteEffects::FlipHorizontally, SpriteEffects::FlipVertically,
                                   SpriteEffects::FlipHorizontally | SpriteEffects::FlipVertically};
    for (int i = 0; i < 4; ++i) game.Sprite(game.Quadrants, 100.0f + 40 * i, 10, 0.5f, White, 4, flips[i]);
    game.Sprite(game.Quadrants, 260, 50, 0.5f, JexColor(255, 128, 0, 255));

    auto text = std::make_shared<JexText>("HI");
    text->SetFont(game.Tiny);
    text->SetScale(4);
    text->Color = Yellow;
    text->X = 10;
    text->Y = 90;
    game.AddObject(text);

    auto panel = std::make_shared<NinePatchDrawable>(game.Panel);
    panel->X = 100;
    panel->Y = 90;
    panel->Width = 60;
    panel->Height = 40;
    game.AddObject(panel);

    auto sparks = std::make_shared<JexParticleSystem>(game.Sheet, 8, 8, 4);
    auto spark = std::make_shared<SimplePhysicsParticle>();
    spark->Duration = 4;
    spark->Frames = {1};
    spark->DX = 60;
    sparks->AddParticleType("Spark", spark);
    sparks->Emit("Spark", 200, 150, 0.3f, Red);
    game.AddObject(sparks);

    auto dots = std::make_shared<PixelParticleSystem>(4, 4);
    dots->AddParticleType("Dot", std::make_shared<JexParticleType>());
    dots->MakeSingleDepth(false);
    dots->Emit("Dot", 250, 100, 0.5f, Green);
    game.AddObject(dots);

    game.Immediate = [](Jex2DGraphicsContext& context) { context.DrawRectangle({290, 170, 20, 20}, 0, White); };

    Run(30, "scene");

    EXPECT_TRUE(Is(5, 5, Background));
    // Depth order: red in front of green in front of blue, whatever the order of the calls.
    EXPECT_TRUE(Is(20, 20, Red));
    EXPECT_TRUE(Is(30, 30, Red));
    EXPECT_TRUE(Is(45, 45, Green));
    EXPECT_TRUE(Is(65, 65, Blue));
    EXPECT_TRUE(Is(74, 74, Background));

    // Flips: quadrant centres of each 32 x 32 copy, top left, top right, bottom left, bottom right.
    const JexColor expected[4][4] = {
        {Red, Green, Blue, White}, {Green, Red, White, Blue}, {Blue, White, Red, Green}, {White, Blue, Green, Red}};
    for (int i = 0; i < 4; ++i) {
        const int x = 100 + 40 * i;
        EXPECT_TRUE(Is(x + 8, 18, expected[i][0])) << "copy " << i;
        EXPECT_TRUE(Is(x + 24, 18, expected[i][1])) << "copy " << i;
        EXPECT_TRUE(Is(x + 8, 34, expected[i][2])) << "copy " << i;
        EXPECT_TRUE(Is(x + 24, 34, expected[i][3])) << "copy " << i;
    }
    // A tint multiplies each channel.
    EXPECT_TRUE(Is(268, 58, Red));
    EXPECT_TRUE(Is(284, 58, JexColor(0, 128, 0, 255)));
    EXPECT_TRUE(Is(268, 74, JexColor(0, 0, 0, 255)));
    EXPECT_TRUE(Is(284, 74, JexColor(255, 128, 0, 255)));

    // Text: H then I, 3 wide plus 1 spacing, scaled 4, in the text's colour.
    EXPECT_TRUE(Is(11, 91, Yellow));
    EXPECT_TRUE(Is(15, 91, Background));
    EXPECT_TRUE(Is(15, 99, Yellow));
    EXPECT_TRUE(Is(27, 91, Yellow));
    EXPECT_TRUE(Is(27, 95, Background));
    EXPECT_TRUE(Is(31, 95, Yellow));
    EXPECT_TRUE(Is(39, 95, Background));

    // Nine-patch over (100, 90, 60, 40): 4 x 4 corners, stretched edges and centre.
    EXPECT_TRUE(Is(101, 91, Red));
    EXPECT_TRUE(Is(158, 128, Red));
    EXPECT_TRUE(Is(130, 91, Edge));
    EXPECT_TRUE(Is(130, 128, Edge));
    EXPECT_TRUE(Is(101, 110, Yellow));
    EXPECT_TRUE(Is(158, 110, Yellow));
    EXPECT_TRUE(Is(130, 110, Blue));
    EXPECT_TRUE(Is(160, 110, Background));
    EXPECT_TRUE(Is(130, 130, Background));

    // The spark moved right at 60 px/s and fades over its 4 s, blended over the background.
    ASSERT_EQ(sparks->ActiveParticles().size(), 1u);
    const JexParticle& moved = *sparks->ActiveParticles()[0];
    EXPECT_GT(moved.X, 220);
    EXPECT_LT(moved.Alpha, 0.95f);
    const float a = moved.Alpha;
    const auto blend = [&](int over, int under) { return static_cast<int>(std::lround(over * a + under * (1 - a))); };
    EXPECT_TRUE(Is(static_cast<int>(moved.X) + 4, 154, JexColor(blend(255, 20), blend(0, 30), blend(0, 40), 255), 2));
    EXPECT_TRUE(Is(203, 154, Background));
    // The single-depth pixel particle: a 4 x 4 square.
    EXPECT_TRUE(Is(251, 101, Green));
    EXPECT_TRUE(Is(254, 101, Background));

    // The screen-fixed pass draws over the scene on the interface layer.
    EXPECT_TRUE(Is(300, 180, White));
}

TEST_F(DesktopGameTest, ClippedSceneShowsOnlyItsRectangleAndTheNextFrameIsWhole) {
    DesktopGame& game = Game();
    const JexColor orange(255, 128, 0, 255);
    game.AddObject(std::make_shared<JexRectangle>(Rectangle(10, 5, ScreenW, ScreenH), orange));
    // Scene coordinates: the camera at (10, 5) puts this at screen (100, 55).
    game.Sprite(game.White, 110, 60, 0.1f, White, 1);
    game.SetCameraX(10);
    game.SetCameraY(5);
    game.Scene()->ScissorRectangle = {50, 40, 100, 60};
    game.Scene()->ScissorEnabled = true;
    game.Immediate = [](Jex2DGraphicsContext& context) { context.DrawRectangle({290, 170, 20, 20}, 0, White); };

    Run(2, "clipped");
    EXPECT_TRUE(Is(50, 40, orange));
    EXPECT_TRUE(Is(149, 99, orange));
    EXPECT_TRUE(Is(103, 58, White));
    EXPECT_TRUE(Is(108, 58, orange));
    EXPECT_TRUE(Is(49, 50, Background));
    EXPECT_TRUE(Is(150, 50, Background));
    EXPECT_TRUE(Is(60, 39, Background));
    EXPECT_TRUE(Is(60, 100, Background));
    EXPECT_TRUE(Is(5, 5, Background));
    // The clip is the scene's; the screen-fixed pass is not clipped.
    EXPECT_TRUE(Is(300, 180, White));

    game.Scene()->ScissorEnabled = false;
    Run(1, "unclipped");
    EXPECT_TRUE(Is(5, 5, orange));
    EXPECT_TRUE(Is(200, 150, orange));
    EXPECT_TRUE(Is(103, 58, White));
}

TEST_F(DesktopGameTest, OneSheetAtManyDepthsIsOneDrawCall) {
    DesktopGame& game = Game();
    for (int i = 0; i < 300; ++i)
        game.Sprite(i % 2 == 0 ? game.White : game.Quadrants, static_cast<float>((i * 37) % 300),
                    static_cast<float>((i * 53) % 180), static_cast<float>(i % 100) / 100, White, 1);
    Run(1, "many");
    EXPECT_EQ(platform->Graphics().LastFrameDrawCalls(), 1);
}

// Sound, rendered through the loopback device while the game runs its frames.

using Platform::Analyse;
using Platform::StereoMeasure;

class DesktopGameSoundTest : public DesktopGameTest {
protected:
    /// One game frame and the 1/60 s of output that belongs to it.
    StereoMeasure Frame() {
        EXPECT_EQ(platform->Step(*app, 1), 1);
        return Analyse(platform->RenderAudio(735));
    }
    /// A tenth of a second from now.
    StereoMeasure Listen() { return Analyse(platform->RenderAudio(4410)); }
};

TEST_F(DesktopGameSoundTest, SoundsFollowVolumePitchPanAndLooping) {
    DesktopGame& game = Game();
    game.PlaySound("Beep");
    const StereoMeasure full = Listen();
    ASSERT_GT(full.Left, 0.05);
    EXPECT_NEAR(full.Left, full.Right, full.Left * 0.05);
    EXPECT_NEAR(full.Crossings, 44, 1);  // 441 Hz for 0.1 s
    platform->RenderAudio(44100);        // let it end

    game.PlaySound("Beep", 0.5f);
    EXPECT_NEAR(Listen().Left / full.Left, 0.5, 0.03);
    platform->RenderAudio(44100);

    game.PlaySound("Beep", 0.0f);
    EXPECT_LT(Listen().Left, 1e-4) << "volume 0 plays nothing";

    game.PlaySound("Beep", 1, 2, 0);
    EXPECT_NEAR(Listen().Crossings, 88, 2);
    platform->RenderAudio(44100);

    game.PlaySound("Beep", 1, 1, -1);
    const StereoMeasure left = Listen();
    platform->RenderAudio(44100);
    game.PlaySound("Beep", 1, 1, 1);
    const StereoMeasure right = Listen();
    EXPECT_GT(left.Left, left.Right * 4);
    EXPECT_GT(right.Right, right.Left * 4);
    platform->RenderAudio(44100);

    // The tick lasts 0.05 s: looped it goes on, once it ends; a stopped handle is silent and inert.
    std::shared_ptr<JexSoundInstance> looped = game.StartSound("Tick", true);
    platform->RenderAudio(4410 * 4);
    EXPECT_GT(Listen().Left, 0.05);
    EXPECT_TRUE(looped->IsPlaying());
    looped->Stop();
    EXPECT_LT(Listen().Left, 1e-4);
    looped->SetVolume(1);
    EXPECT_FALSE(looped->IsPlaying());

    std::shared_ptr<JexSoundInstance> once = game.StartSound("Tick", false);
    platform->RenderAudio(4410);
    EXPECT_LT(Listen().Left, 1e-4);
    Frame();
    EXPECT_FALSE(once->IsPlaying());
    once->Stop();
}

TEST_F(DesktopGameSoundTest, MusicFadesOutAndTheNextTrackFadesIn) {
    DesktopGame& game = Game();
    ASSERT_TRUE(game.PlayBackgroundMusic("Low"));
    Frame();
    const StereoMeasure steady = Frame();
    ASSERT_GT(steady.Left, 0.05);
    EXPECT_NEAR(steady.Crossings, 441.0 / 60, 2);

    // One second out, one second in, at 60 updates a second.
    ASSERT_TRUE(game.PlayBackgroundMusic("High", 1, 1));
    std::vector<StereoMeasure> frames(150);
    for (StereoMeasure& frame : frames) frame = Frame();
    const auto level = [&](int frame) { return frames[static_cast<std::size_t>(frame)].Left / steady.Left; };
    EXPECT_NEAR(level(14), 0.75, 0.06);
    EXPECT_NEAR(level(29), 0.5, 0.06);
    EXPECT_NEAR(level(44), 0.25, 0.06);
    EXPECT_LT(level(58), 0.06);
    for (int i = 1; i < 58; ++i) EXPECT_LE(level(i), level(i - 1) + 0.02) << "frame " << i;
    // Then the high track, rising from silence.
    EXPECT_LT(level(62), 0.1);
    EXPECT_NEAR(level(90), 0.5, 0.07);
    for (int i = 64; i < 118; ++i) EXPECT_GE(level(i), level(i - 1) - 0.02) << "frame " << i;
    EXPECT_NEAR(level(140), 1, 0.05);
    StereoMeasure high = Analyse(platform->RenderAudio(4410));
    EXPECT_NEAR(high.Crossings, 88, 2);

    // A fade-out without a fade-in still starts the next track, at full volume.
    ASSERT_TRUE(game.PlayBackgroundMusic("Low", 0.5f, 0));
    for (int i = 0; i < 40; ++i) Frame();
    const StereoMeasure back = Frame();
    EXPECT_NEAR(back.Left / steady.Left, 1, 0.05);
    StereoMeasure low = Analyse(platform->RenderAudio(4410));
    EXPECT_NEAR(low.Crossings, 44, 2);

    game.StopBackgroundMusic();
    Frame();
    EXPECT_LT(Frame().Left, 1e-4);
}

}  // namespace
