/*
 * Queues the input's pointer changes and hands them one by one to the behaviours under them. Each
 * delivery first cancels a press whose owner is no longer shown, and otherwise routes queued
 * changes until one of them calls for a stop; the rest waits for a later delivery. A press is
 * bound to its owner when it begins, so moves and the release go to that owner wherever the
 * pointer is. After that, hit testing only decides whether the release is a click.
 */
#include "engine/canvas/pointer_router.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/services.h"

namespace engine {
namespace {

// In pixels.
constexpr float kShortestDrag = 4;

bool IsShown(const Behaviour& behaviour) {
  const Canvas* canvas = behaviour.object().GetInParents<Canvas>();
  return behaviour.running() && canvas && canvas->running();
}

}  // namespace

void PointerRouter::Deliver() {
  for (const PointerChange& change : Service<Input>().pointerChanges()) waiting_.push_back(change);
  pressedThisFrame_.reset();
  RunLoggingErrors([this] {
    for (bool stop = CancelHiddenPress(); !stop && !waiting_.empty();) {
      // The change leaves the queue before it is routed, so one whose handler throws is not
      // delivered twice.
      const PointerChange change = waiting_.front();
      waiting_.pop_front();
      stop = Route(change);
    }
  });
}

Graphic* PointerRouter::GraphicAt(Vec2 position) {
  hits_.clear();
  raycasters_.ForEach([&](Raycaster& raycaster) {
    if (raycaster.running()) raycaster.Raycast({0, position}, hits_);
  });
  // Compares camera order first, then sorting order, then depth: (0, 5, 2) is in front of (0, 3,
  // 9).
  const auto front = std::ranges::max_element(hits_, {}, [](const RaycastResult& hit) {
    return std::tuple(hit.raycaster->eventCamera()->order, hit.sortingOrder, hit.depth);
  });
  return front == hits_.end() ? nullptr : front->graphic.get();
}

Behaviour* PointerRouter::HandlerAt(Vec2 position) {
  const Graphic* graphic = GraphicAt(position);
  for (SceneObject* object = graphic ? &graphic->object() : nullptr; object;
       object = object->parent()) {
    for (const auto& behaviour : object->behaviours()) {
      const bool handles = dynamic_cast<PointerHandler*>(behaviour.get()) != nullptr;
      if (handles && behaviour->running()) return behaviour.get();
    }
  }
  return nullptr;
}

// An empty handle in pressedThisFrame_ means that the press hit no handler, which counts as
// outside too.
bool PointerRouter::PressBeganOutside(const Behaviour& handler) const {
  return pressedThisFrame_ && pressedThisFrame_->get() != &handler;
}

bool PointerRouter::CancelHiddenPress() {
  // Owners that are gone are dropped without a callback, which also lets IsShown dereference the
  // rest.
  std::erase_if(presses_, [](const Press& press) { return !press.owner; });
  const auto hidden =
      std::ranges::find_if(presses_, [](const Press& press) { return !IsShown(*press.owner); });
  return hidden != presses_.end() && Route({PointerPhase::kCancel, hidden->pointer});
}

bool PointerRouter::Route(const PointerChange& change) {
  if (change.phase == PointerPhase::kDown) {
    Begin(change.pointer);
    return true;
  }
  const auto found = std::ranges::find_if(presses_, [&](const Press& press) {
    return press.owner && press.pointer.pointerId == change.pointer.pointerId;
  });
  if (found == presses_.end()) return false;
  found->pointer = change.pointer;
  if (change.phase == PointerPhase::kMove) return Move(*found);

  // Copied and erased first, so the callbacks cannot invalidate the press they are called for.
  const Press press = *found;
  presses_.erase(found);
  change.phase == PointerPhase::kUp ? End(press) : press.handler().OnCancel(press.pointer);
  return true;
}

void PointerRouter::Begin(const PointerEvent& pointer) {
  const Handle<Behaviour> owner = HandlerAt(pointer.position);
  pressedThisFrame_ = owner;
  // A second pointer on a handler that is already pressed gets no press, so its moves and release
  // find nothing.
  if (!owner || std::ranges::count(presses_, owner, &Press::owner) > 0) return;
  presses_.push_back({owner, pointer, pointer.position});
  presses_.back().handler().OnPointerDown(pointer);
}

bool PointerRouter::Move(Press& press) {
  if (press.dragging) {
    press.handler().OnDrag(press.pointer);
    return false;
  }
  // From (10, 10), a move to (13, 10) covers 3 pixels and is no drag yet; (13, 14) covers 5 and
  // begins one.
  press.dragging = glm::distance(press.start, press.pointer.position) >= kShortestDrag;
  if (press.dragging) press.handler().OnBeginDrag(press.pointer);
  return press.dragging;
}

void PointerRouter::End(const Press& press) {
  // Decided before OnPointerUp, which may hide or move what lies there. The owner is checked again
  // before each later callback, as the one before may have destroyed it.
  const bool clicks = HandlerAt(press.pointer.position) == press.owner.get();
  press.handler().OnPointerUp(press.pointer);
  if (press.owner && clicks) press.handler().OnPointerClick(press.pointer);
  if (press.owner && press.dragging) press.handler().OnEndDrag(press.pointer);
}

}  // namespace engine
