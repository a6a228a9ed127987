#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/services.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "game/core/events/event_util.h"
#include "game/views/actor_parts.h"
#include "game/world/enums.h"

namespace tarsk {

// A screen: shown and hidden only through its object's active flag.
class Form : public Behaviour {
 protected:
  // A subclass that overrides this calls it too.
  void OnDisable() override;

  void Hide() { object().SetActive(false); }

  template <class T>
  void Bind(const Handle<Button>& button, void (T::*action)()) {
    button->onClick.Connect(static_cast<T&>(*this), action);
  }

  // These two last until the form is next disabled.
  template <class T>
  void BindWhileShown(const Handle<Button>& button, void (T::*action)()) {
    Bind(button, action);
    releases_.push_back([this, button] {
      if (button) button->onClick.Disconnect(*this);
    });
  }
  template <class T, class Routine>
  void ListenWhileShown(std::string_view event, Routine T::*routine) {
    T* form = static_cast<T*>(this);
    EventUtil::AddListener(event, form, routine);
    releases_.push_back([=] { EventUtil::RemoveListener(event, form, routine); });
  }

 private:
  std::vector<std::function<void()>> releases_;
};

// Shows or hides the object of a behaviour, if that is set.
template <std::derived_from<Behaviour> T>
void SetShown(const Handle<T>& part, bool shown) {
  if (part) part->object().SetActive(shown);
}

// "mm:ss".
std::string ClockText(int seconds);

}  // namespace tarsk
