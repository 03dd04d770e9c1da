/*
 * Picks a cloud picture from a shared bucket, places the cloud past the right edge of the camera's
 * view and has it removed once it is left of the view. The constructor must set the image first,
 * because AddedToGame places the cloud by its width and by the camera of the current DragonGame.
 */
#include "game/arcade/DragonCloud.h"

#include <memory>

#include "engine/core/Errors.h"
#include "engine/core/JexGame.h"
#include "engine/core/JexRandom.h"
#include "game/arcade/ArcadePixels.h"
#include "game/arcade/DragonGame.h"

namespace Brollo {

using namespace Jexora;

namespace {

JexRandom& Random() {
    if (!JexGame::Random) throw InvalidOperation("DragonCloud: the game's random generator does not exist yet");
    return *JexGame::Random;
}

}  // namespace

RandomBucket<std::string>& DragonCloud::CloudBucket() {
    // Rebuilt for each new application object, so that its seed decides the clouds.
    static std::shared_ptr<JexRandom> builtFor;
    static RandomBucket<std::string> bucket;
    // Called for its exception alone, so that a missing generator is reported before the bucket is
    // used.
    Random();
    if (builtFor != JexGame::Random) {
        builtFor = JexGame::Random;
        bucket = RandomBucket<std::string>(builtFor);
        bucket.Add("DragonCloudBig").Add("DragonCloudSmall");
    }
    return bucket;
}

DragonCloud::DragonCloud() {
    const std::string name = CloudBucket().Choose();
    std::shared_ptr<JexImage> image = JexGame::Instance ? JexGame::Instance->GetImage(name) : nullptr;
    if (!image) throw LookupError("DragonCloud: no image \"" + name + "\"");
    SetImage(image);
    SetDepth(0.8f);
}

void DragonCloud::AddedToGame() {
    JexEntity::AddedToGame();
    DragonGame* game = DragonGame::Instance;
    if (!game) return;
    const JexMath::Rectangle& screen = game->ArcadeScreenRectangle;
    // A draw of 0.5 puts Y a quarter of the way down the screen: 0.5 * 0.3 + 0.1 = 0.25.
    Y = game->CameraY + static_cast<float>(screen.Y) +
        (static_cast<float>(Random().NextDouble()) * 0.3f + 0.1f) * static_cast<float>(screen.Height);
    X = game->CameraX + static_cast<float>(screen.Right()) + Width;
    // A draw of 0.5 gives 25 arcade pixels, half the dragon's 50.
    DX = (static_cast<float>(Random().NextDouble()) * 10 + 20) * Ap(1);
}

void DragonCloud::Update(float secondsElapsed) {
    JexEntity::Update(secondsElapsed);
    DragonGame* game = DragonGame::Instance;
    // Goes through the game, because its list of clouds must shrink too before a new one can come.
    if (game &&
        static_cast<float>(BoundingBox().Right()) < game->CameraX + static_cast<float>(game->ArcadeScreenRectangle.X))
        game->RemoveCloud(*this);
}

}  // namespace Brollo
