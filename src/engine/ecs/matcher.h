#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

namespace engine {

// A set of component slots.
class SlotSet {
 public:
  static constexpr int kCapacity = 128;

  constexpr SlotSet() = default;
  constexpr SlotSet(std::initializer_list<int> slots) {
    for (int slot : slots) Insert(slot);
  }

  constexpr bool empty() const { return (words_[0] | words_[1]) == 0; }
  constexpr bool Has(int slot) const { return (words_[slot / kWordBits] & Bit(slot)) != 0; }
  constexpr bool HasAll(const SlotSet& other) const { return (*this | other) == *this; }
  constexpr bool HasAny(const SlotSet& other) const {
    return ((words_[0] & other.words_[0]) | (words_[1] & other.words_[1])) != 0;
  }
  // The lowest slot of a set that is not empty.
  constexpr int First() const {
    return words_[0] != 0 ? std::countr_zero(words_[0]) : kWordBits + std::countr_zero(words_[1]);
  }

  constexpr void Insert(int slot) { words_[slot / kWordBits] |= Bit(slot); }
  constexpr void Erase(int slot) { words_[slot / kWordBits] &= ~Bit(slot); }

  constexpr SlotSet operator|(SlotSet other) const {
    other.words_[0] |= words_[0];
    other.words_[1] |= words_[1];
    return other;
  }
  constexpr bool operator==(const SlotSet&) const = default;

 private:
  static constexpr unsigned kWordBits = 64;
  static constexpr uint64_t Bit(unsigned slot) { return uint64_t{1} << (slot % kWordBits); }

  uint64_t words_[2] = {};
};

// Selects the entities that fill every slot of `all` and, if it names any, one slot of `any`.
struct SlotRule {
  SlotSet all;
  SlotSet any;

  constexpr SlotSet slots() const { return all | any; }
  constexpr bool Matches(const SlotSet& filled) const {
    return filled.HasAll(all) && (any.empty() || filled.HasAny(any));
  }
  constexpr bool operator==(const SlotRule&) const = default;
};

// When a collector takes an entity: as it joins a group, as it leaves, or both. Replacing one of
// the group's components counts as leaving and joining again.
template <class E>
struct Trigger {
  SlotRule rule;
  bool onAdded = false;
  bool onRemoved = false;
};

// A rule over the slots of one kind of entity, so that it cannot be given to another context.
template <class E>
struct Matcher {
  SlotRule rule;

  static constexpr Matcher AllOf(std::initializer_list<int> slots) { return {{slots, {}}}; }
  static constexpr Matcher AnyOf(std::initializer_list<int> slots) { return {{{}, slots}}; }

  template <class... More>
  static constexpr Matcher AllOf(Matcher first, More... more) {
    return {{SlotsOf({first, more...}), {}}};
  }
  template <class... More>
  static constexpr Matcher AnyOf(Matcher first, More... more) {
    return {{{}, SlotsOf({first, more...})}};
  }

  constexpr Trigger<E> Added() const { return {rule, true, false}; }
  constexpr Trigger<E> Removed() const { return {rule, false, true}; }
  constexpr Trigger<E> AddedOrRemoved() const { return {rule, true, true}; }

  constexpr bool operator==(const Matcher&) const = default;

 private:
  static constexpr SlotSet SlotsOf(std::initializer_list<Matcher> matchers) {
    SlotSet slots;
    for (const Matcher& matcher : matchers) slots = slots | matcher.rule.slots();
    return slots;
  }
};

}  // namespace engine
