#include "support/game/sight.h"

#include "engine/render/camera.h"
#include "game/battle/fight.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The camera follows the player, so a fighter a throw away is on the screen and one across the
// arena to the side is not; a player who knows the whole arena sees both.
TEST(Sight, OfAPersonHoldsOnlyWhatTheScreenShows) {
  Fight fight;
  const Vec3 near{2, 0, 3};
  const Vec3 far{18, 0, 3};
  fight.SpawnDummy(Fight::kMinion, near);
  fight.SpawnDummy(Fight::kMinion, far);
  fight.Wait(0.5f);
  ASSERT_NE(Camera::Main(), nullptr);

  const auto placeNear = [](const Vec3& place) {
    return Field(&Sight::Fighter::place, testing::Truly([=](const Vec3& seen) {
      return glm::distance(seen, place) < 0.5f;
    }));
  };
  EXPECT_THAT(Sight::Take(fight.player(), true).fighters, ElementsAre(placeNear(near)));
  EXPECT_THAT(Sight::Take(fight.player(), false).fighters,
              ElementsAre(placeNear(near), placeNear(far)));
  EXPECT_THAT(fight.game.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tarsk
