/*
 * Requests a sample floating text on a key press, writing style and delay into the controller's
 * fields first, because the two-argument CreatShootText reads them there when it is called; they
 * stay set afterwards.
 */
#include "game/views/dormant/scene_scripts.h"

#include "engine/base/services.h"
#include "engine/input/input.h"
#include "game/views/floating_text/shoot_text_pro_controller.h"

namespace tarsk {

void TestShootTextPro::OnFrame() {
  const auto showOn = [this](Key key, const char* content, TextAnimationType style, float delay) {
    if (!Service<Input>().key(key).pressed) return;
    auto& controller = object().Require<ShootTextProController>();
    controller.delayMoveTime = delay;
    controller.textAnimationType = style;
    controller.CreatShootText(content, &object());
  };
  showOn(Key::Digit1, "+12345", TextAnimationType::Burst, 0.4f);
  showOn(Key::Digit2, "+678910", TextAnimationType::Normal, 0);
}

}  // namespace tarsk
