#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

class Timeline;
class TimelineGroup;
class TimelineTrack;
class TypeRegistry;

// Acts while its timeline's time is within its span. From any callback it may stop its timeline,
// start one, or have its timeline put away.
class TimelineClip : public Configurable, public Tracked {
 public:
  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  TimelineTrack& track() const { return *track_; }
  Timeline& timeline() const;

  float startTime = 0;
  float length = 0;

 protected:
  // When the timeline is prepared and before each play; says whether the clip takes part.
  virtual bool OnInitialize() { return true; }
  // A clip shorter than a frame still enters and exits.
  virtual void OnEnter() {}
  virtual void OnUpdate(float /*timeSinceStart*/) {}
  virtual void OnExit() {}
  virtual void OnTimelineEnabled() {}

 private:
  friend class Timeline;

  TimelineTrack* track_ = nullptr;
  bool isInside_ = false;
};

class TimelineTrack : public Configurable {
 public:
  void DeclareFields(Fields& f) override;

  TimelineGroup& group() const { return *group_; }

  std::vector<std::unique_ptr<TimelineClip>> clips;

 private:
  friend class Timeline;

  TimelineGroup* group_ = nullptr;
};

// Whether a play leaves a group's actor as it stands, or first puts it at the group's placement.
enum class InitialTransformation { kKeep, kUseGroupPlacement };

// Tracks that act on one object. Its clips take part only while it has that actor.
class TimelineGroup : public Configurable {
 public:
  void DeclareFields(Fields& f) override;

  Timeline& timeline() const { return *timeline_; }
  virtual SceneObject* actor() const;

  std::vector<std::unique_ptr<TimelineTrack>> tracks;
  InitialTransformation initialTransformation = InitialTransformation::kKeep;
  Vec3 initialLocalPosition{};
  Quat initialLocalRotation;

 private:
  friend class Timeline;

  Timeline* timeline_ = nullptr;
};

// Plays clips against time, which stands still at time scale 0. Disabling it stops it.
class Timeline : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;

  bool isActive() const { return isActive_; }
  float time() const { return time_; }

  // Initialises the clips and puts their entries and exits in order.
  void Prepare();
  // From time 0; refused while it is active already, or not running.
  void Play();
  // Exits the clips it is inside of, then calls OnStopped. Does nothing unless it is active.
  void Stop();

  template <class Visit>
  void ForEachClip(const Visit& visit) const {
    for (const auto& group : groups) {
      for (const auto& track : group->tracks) {
        for (const auto& clip : track->clips) visit(*clip);
      }
    }
  }

  std::vector<std::unique_ptr<TimelineGroup>> groups;
  float length = 1;
  float playbackSpeed = 1;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnPlayed() {}
  virtual void OnStopped() {}

 private:
  friend class Timelines;

  struct Cue {
    float time;
    // At one time, clips that began earlier exit before others enter.
    int rank;
    int order;
    TimelineClip* clip;
    bool enters;
  };

  void Advance(float seconds);
  void ExitClips();

  std::vector<Cue> cues_;
  size_t nextCue_ = 0;
  float time_ = 0;
  // Counts plays and stops, so that a walk notices when a callback has ended the play it is in.
  uint64_t changes_ = 0;
  bool isActive_ = false;
  bool isListed_ = false;
};

// Advances the active timelines in the order they were played.
class Timelines {
 public:
  void Advance();

 private:
  friend class Timeline;

  std::vector<Handle<Timeline>> listed_;
};

void RegisterTimelineTypes(TypeRegistry& types);

}  // namespace engine
