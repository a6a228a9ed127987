/*
 * Helpers for finding ground to stand on: one samples the navigation data around a point, another
 * tries the points of a grid until one will do.
 */
#include "engine/navigation/navigation.h"
#include "game/core/game_util.h"

namespace tarsk {

bool GameUtil::IsWalkablePostion(const Vec3& position) {
  constexpr float kReach = 1;
  // Ground within the reach is enough, so the point itself may lie slightly off it.
  return SampleWalkable(position, kReach).has_value();
}

std::vector<GameUtil::GroundRect> GameUtil::CutCircleToRects(const Vec2& centre, float radius,
                                                             int n) {
  std::vector<GroundRect> squares;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      squares.push_back({(centre - radius) * Vec2(i, j), Vec2(2 * radius / n)});
    }
  }
  return squares;
}

Vec3 GameUtil::GetAvaliablePos(const GroundRect& area, const Vec3& centre, float radius, float step,
                               float height) {
  constexpr Vec3 kNowhere(-10000);
  const Vec2 end = area.corner + area.size;
  // A step of zero or less would never reach the end, so it finds nothing. From corner 0 with size
  // 2 and step 1 it tries 0 and 1, not the far edge.
  for (float x = area.corner.x; step > 0 && x < end.x; x += step) {
    for (float z = area.corner.y; z < end.y; z += step) {
      const Vec3 point(x, height, z);
      if (IsPostionInCircle(point, centre, radius) && IsWalkablePostion(point)) return point;
    }
  }
  // Callers must compare with this position, as a failed search has no other sign.
  return kNowhere;
}

}  // namespace tarsk
