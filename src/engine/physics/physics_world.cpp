/*
 * Runs the physics step and answers sphere casts. Each step refreshes the index, sweeps the
 * bodies, looks for the triggers that characters stand in, and compares the contacts found with
 * those of the step before to decide what is news. Listeners are called last, because they may
 * disable colliders and so change the lists that the earlier stages walk. Whether two colliders
 * can meet at all is decided by their layers and the list of ignored pairs.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Contacts are gathered in the same order each step, so one that lasts is mostly at `guess`.
template <class Contact>
bool Holds(const std::vector<Contact>& contacts, const Contact& wanted, size_t guess = 0) {
  if (guess < contacts.size() && contacts[guess] == wanted) return true;
  return std::find(contacts.begin(), contacts.end(), wanted) != contacts.end();
}

bool IsRunning(const Handle<Collider>& collider) { return collider && collider->running(); }

void Tell(const Handle<Collider>& collider, const Handle<Collider>& other,
          void (ContactListener::*hear)(Collider&)) {
  // Both sides are checked and the behaviours fetched again on every turn, since the listener just
  // called may have stopped a collider or changed the object's behaviours.
  for (size_t i = 0; IsRunning(collider) && IsRunning(other); ++i) {
    const auto& behaviours = collider->object().behaviours();
    if (i == behaviours.size()) return;
    auto* listener = dynamic_cast<ContactListener*>(behaviours[i].get());
    if (listener && behaviours[i]->running()) RunLoggingErrors([&] { (listener->*hear)(*other); });
  }
}

}  // namespace

void PhysicsWorld::Advance(float seconds) {
  // A frame 2.5 times the fixed length gives 3 steps, each 5/6 of that length; a frame of no
  // length gives none.
  const int steps = static_cast<int>(std::ceil(seconds / Clock::kFixedDeltaTime));
  for (int i = 0; i < steps; ++i) Step(seconds / static_cast<float>(steps));
}

void PhysicsWorld::Step(float seconds) {
  index_.RefreshAll();
  // Swapping keeps the storage of both lists, so steady contacts need no new memory.
  touchedBefore_.swap(touching_);
  touching_.clear();
  bodies_.ForEach([&](RigidBody& body) { Sweep(body, seconds); });
  characters_.ForEach([&](CharacterController& character) {
    GatherContacts(character, ColliderIndex::ShapeOf(character), Vec3(0), true);
  });
  DeliverContacts();
}

void PhysicsWorld::Sweep(RigidBody& body, float seconds) {
  const Vec3 motion = body.velocity * seconds;
  auto* collider = body.object().Get<Collider>();
  // Without a running collider there is nothing to sweep, so the body simply moves and meets
  // nothing.
  if (!collider || !collider->running()) return body.SetPosition(body.position() + motion);

  Shape shape = collider->shape();
  const Vec3 start = shape.center;
  const int steps = SweepSteps(shape, glm::length(motion));
  // The test comes before each move and once more at the end, so contacts at the start and at the
  // final place are both gathered. A body already pressed against a solid in its way does not move
  // at all.
  for (int i = 0; !GatherContacts(*collider, shape, motion, false) && i < steps; ++i) {
    shape.center += motion / static_cast<float>(steps);
  }
  // Applies only the distance covered, which keeps the offset between the object and its
  // collider's center.
  body.SetPosition(body.position() + shape.center - start);
  // Bodies swept later in this step must see this one where it stands now.
  index_.Refresh(*collider);
}

bool PhysicsWorld::GatherContacts(Collider& collider, const Shape& shape, const Vec3& motion,
                                  bool onlyTriggers) {
  bool isBlocked = false;
  // Near's list is shared, so nothing in this loop may query the index again.
  for (Collider* other : index_.Near(shape.bounds())) {
    const bool isTrigger = collider.isTrigger || other->isTrigger;
    if ((onlyTriggers && !isTrigger) || !MayTouch(collider, *other)) continue;
    const Shape& obstacle = ColliderIndex::ShapeOf(*other);
    if (!Overlap(shape, obstacle)) continue;

    const Contact contact{&collider, other, isTrigger};
    // A character is visited once a step, so only a swept body can have met this pair already.
    const bool mayBeKnown = !onlyTriggers || other->object().Get<RigidBody>();
    if (!mayBeKnown || !Holds(touching_, contact)) touching_.push_back(contact);
    // Only motion against the normal is blocked. On a floor with normal (0, 1, 0), falling by (0,
    // -1, 0) gives -1 and stops, while sliding along it gives 0 and goes on.
    isBlocked |= !isTrigger && glm::dot(MeasureGap(shape, obstacle).normal, motion) < 0;
  }
  return isBlocked;
}

void PhysicsWorld::DeliverContacts() {
  // Contacts are copied here before anyone hears of them, because a listener that disables a
  // collider erases entries from `touching_`. Exits are queued ahead of enters, and solid contacts
  // have no exit.
  news_.clear();
  for (size_t i = 0; i < touchedBefore_.size(); ++i) {
    const Contact& contact = touchedBefore_[i];
    if (!contact.isTrigger || Holds(touching_, contact, i)) continue;
    news_.emplace_back(contact, &ContactListener::OnTriggerExit);
  }
  for (size_t i = 0; i < touching_.size(); ++i) {
    const Contact& contact = touching_[i];
    if (Holds(touchedBefore_, contact, i)) continue;
    news_.emplace_back(contact, contact.isTrigger ? &ContactListener::OnTriggerEnter
                                                  : &ContactListener::OnCollisionEnter);
  }
  for (const auto& [contact, hear] : news_) {
    Tell(contact.a, contact.b, hear);
    Tell(contact.b, contact.a, hear);
  }
}

void PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                              float distance, LayerMask layers,
                              std::vector<Handle<Collider>>& hits) {
  index_.RefreshAll();
  const Vec3 way = Normalized(direction) * distance;
  // The path of a sphere is a capsule: radius 0.5 over a distance of 4 has a half height of 2.5,
  // round ends included.
  const Shape swept{Shape::Kind::kCapsule, origin + way / 2.0f, FromToRotation(kUp, way),
                    Vec3(radius, radius + glm::length(way) / 2, radius)};
  hits.clear();
  for (Collider* collider : index_.Near(swept.bounds())) {
    if (!layers.Contains(collider->object().layer)) continue;
    if (Overlap(swept, ColliderIndex::ShapeOf(*collider))) hits.emplace_back(collider);
  }
  // Distance is measured to each collider's center, not its surface, and equal distances are
  // settled by instance id so that the order is repeatable.
  std::ranges::sort(hits, {}, [&](const Handle<Collider>& hit) {
    return std::pair(SquaredLength(ColliderIndex::ShapeOf(*hit).center - origin),
                     hit->object().instanceId());
  });
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  // Drops any earlier entry for this pair, in either order, along with pairs that have lost a
  // collider. A pair is thus listed at most once, and undoing needs nothing more.
  std::erase_if(ignored_,
                [&](const Contact& pair) { return !pair.a || !pair.b || pair.Joins(&a, &b); });
  if (ignore) ignored_.push_back({&a, &b});
}

void PhysicsWorld::SetContactLayers(const std::vector<std::pair<Layer, LayerMask>>& touching) {
  contactMasks_.fill({});
  for (const auto& [layer, others] : touching) {
    // Several rows for the same layer add up.
    contactMasks_[static_cast<size_t>(layer)].bits |= others.bits;
  }
}

bool PhysicsWorld::MayTouch(const Collider& a, const Collider& b) const {
  const auto lists = [this](const Collider& one, const Collider& other) {
    return contactMasks_[static_cast<size_t>(one.object().layer)].Contains(other.object().layer);
  };
  // The first test also keeps a collider from meeting itself, as Near returns it too.
  if (&a.object() == &b.object() || !(lists(a, b) || lists(b, a))) return false;
  return std::ranges::none_of(ignored_, [&](const Contact& pair) { return pair.Joins(&a, &b); });
}

void PhysicsWorld::Remove(Collider& collider) {
  index_.Remove(collider);
  // With its contacts gone from here, the next step finds nothing to compare against, so no
  // trigger exit is told for a disabled collider.
  std::erase_if(touching_, [&](const Contact& contact) {
    return contact.a.get() == &collider || contact.b.get() == &collider;
  });
}

}  // namespace engine
