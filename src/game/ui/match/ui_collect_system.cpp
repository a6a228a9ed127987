/*
 * Turns a coin request into a flight of pooled coins under the top bar. Execute settles how many
 * coins to send, and LaunchCoin gives each its path: out to a random point, into a row, then on to
 * the target. The coin with index 0 alone reports GOLDARRIVE, so a request is answered once.
 */
#include "game/ui/match/ui_collect_system.h"

#include <algorithm>

#include "engine/tween/tween.h"
#include "game/core/pools/object_pool_util.h"
#include "game/ui/overlays/ui_top.h"

namespace tarsk {
namespace {

constexpr float kLineSpacing = 0.05f;

}  // namespace

UICollectSystem::UICollectSystem(Contexts& contexts)
    : WorldReactiveSystem(contexts, {UIMatcher::UICollect().Added()}) {}

void UICollectSystem::Execute(EntitySpan<UIEntity> requests) {
  for (UIEntity& entity : requests) {
    const UICollectComponent request = entity.uICollect();
    // A request for 50 with a range of 1 to 10 sends 10. A result of 0 launches nothing, so no
    // GOLDARRIVE follows.
    const int count = std::clamp(request.curIcon, request.minIcon, request.maxIcon);
    for (int i = 0; i < count; ++i) LaunchCoin(request, i);
  }
}

void UICollectSystem::LaunchCoin(const UICollectComponent& request, int index) {
  const auto announce = [index, isDouble = request.isDouble] {
    if (index == 0) EventUtil::DispatchEvent(EmEvent::GOLDARRIVE, isDouble);
  };
  SceneObject* coin = ObjectPoolUtil::GetPooledObject(request.prefabAddr, request.prefabName);
  // The payment must not hang on a missing picture.
  if (!coin) return announce();

  coin->SetParent(&UITop::Ins()->object());
  coin->SetLocalScale(Vec3(1));
  coin->SetPosition(request.startPos);
  const Vec3 burstPoint = request.startPos + Vec3(scatter_.InsideUnitCircle() * request.range, 0);
  // Coin 4 lines up 0.2 to the right of the start.
  const Vec3 linePoint = request.startPos + kRight * (static_cast<float>(index) * kLineSpacing);
  Animate(*coin)
      .MoveTo(*coin, burstPoint, request.timeToBoom)
      .MoveTo(*coin, linePoint, request.timeToBoom)
      .MoveTo(*coin, request.endPos, request.timeToStop)
      .OnComplete([coin, address = request.prefabAddr, announce] {
        // The address was captured by value because the request is gone by the time the coin
        // lands.
        ObjectPoolUtil::PutBack(address, *coin, true);
        coin->SetActive(false);
        announce();
      });
}

}  // namespace tarsk
