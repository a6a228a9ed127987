/*
 * Plays clips by walking a sorted list of entries and exits against time. Prepare builds the list,
 * Play rewinds and enrols the timeline with Timelines, and each Advance runs the cues that are due
 * before it updates the clips it is inside of. A callback may stop or replay the timeline, so
 * state is changed before a clip is called, and changes_ tells a walk that its play is over.
 */
#include "engine/timeline/timeline.h"

#include <algorithm>
#include <tuple>

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// At time 2, a clip spanning 0 to 2 exits, then one spanning 2 to 2 enters, and last that one
// exits; ranked with the other exits, it would exit before it entered.
enum CueRank { kExitOfEarlierClip, kEntry, kExitOfInstantClip };

}  // namespace

void Timeline::OnCreate() {
  for (const auto& group : groups) {
    group->timeline_ = this;
    for (const auto& track : group->tracks) {
      track->group_ = group.get();
      for (const auto& clip : track->clips) clip->track_ = track.get();
    }
  }
}

void Timeline::OnEnable() {
  ForEachClip([](TimelineClip& clip) { clip.OnTimelineEnabled(); });
}

void Timeline::OnDisable() { Stop(); }

void Timeline::Prepare() {
  Stop();
  cues_.clear();
  ForEachClip([this](TimelineClip& clip) {
    if (!clip.track().group().actor() || !clip.OnInitialize()) return;
    const int order = static_cast<int>(cues_.size());
    const float end = clip.startTime + clip.length;
    // Compares the sum and not the length, because a tiny length can vanish in it: as floats,
    // 100000 + 0.001 is 100000 again.
    const int exitRank = end > clip.startTime ? kExitOfEarlierClip : kExitOfInstantClip;
    cues_.push_back({clip.startTime, kEntry, order, &clip, true});
    cues_.push_back({end, exitRank, order, &clip, false});
  });
  std::ranges::sort(cues_, {}, [](const Cue& c) { return std::tuple(c.time, c.rank, c.order); });
}

void Timeline::Play() {
  if (isActive_ || !running()) return;
  // A clip's exit may have called this in the middle of a stop.
  ExitClips();
  Prepare();
  for (const auto& group : groups) {
    if (group->initialTransformation == InitialTransformation::kKeep || !group->actor()) continue;
    group->actor()->SetLocalPosition(group->initialLocalPosition);
    group->actor()->SetLocalRotation(group->initialLocalRotation);
  }
  isActive_ = true;
  ++changes_;
  time_ = 0;
  nextCue_ = 0;
  // A timeline replayed before Timelines has dropped it is still listed, and must not be advanced
  // twice a frame.
  if (!std::exchange(isListed_, true)) Service<Timelines>().listed_.emplace_back(this);
  OnPlayed();
}

void Timeline::Stop() {
  if (!isActive_) return;
  // Cleared before the exits run, so that a clip calling Stop from its exit returns at once.
  isActive_ = false;
  ++changes_;
  ExitClips();
  OnStopped();
}

void Timeline::ExitClips() {
  ForEachClip([](TimelineClip& clip) {
    if (std::exchange(clip.isInside_, false)) RunLoggingErrors([&] { clip.OnExit(); });
  });
}

void Timeline::Advance(float seconds) {
  const uint64_t changes = changes_;
  time_ = std::min(time_ + seconds * playbackSpeed, length);
  while (changes_ == changes && nextCue_ < cues_.size() && cues_[nextCue_].time <= time_) {
    // A copy, with nextCue_ already moved on, because the callback may call Play, which rebuilds
    // cues_ and resets nextCue_ to 0.
    const Cue cue = cues_[nextCue_++];
    cue.clip->isInside_ = cue.enters;
    RunLoggingErrors([&] { cue.enters ? cue.clip->OnEnter() : cue.clip->OnExit(); });
  }
  ForEachClip([&](TimelineClip& clip) {
    if (changes_ != changes || !clip.isInside_) return;
    RunLoggingErrors([&] { clip.OnUpdate(time_ - clip.startTime); });
  });
  if (changes_ == changes && time_ >= length) Stop();
}

void Timelines::Advance() {
  const float seconds = DeltaTime();
  if (seconds == 0) return;
  // The list may grow during the walk, hence the index; timelines added by a callback wait for the
  // next call.
  for (size_t i = 0, count = listed_.size(); i < count; ++i) {
    Timeline* timeline = listed_[i].get();
    if (timeline && timeline->isActive_) timeline->Advance(seconds);
  }
  std::erase_if(listed_, [](const Handle<Timeline>& timeline) {
    if (timeline) timeline->isListed_ = timeline->isActive_;
    return !timeline || !timeline->isListed_;
  });
}

}  // namespace engine
