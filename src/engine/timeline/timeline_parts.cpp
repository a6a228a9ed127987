/*
 * Names the fields that timelines and their parts are read from, checks a clip's span, and
 * registers the types by name. The links that timeline() and actor() follow are set by
 * Timeline::OnCreate, so neither may be called earlier.
 */
#include "engine/base/codecs.h"
#include "engine/timeline/bezier_path.h"
#include "engine/timeline/timeline.h"

namespace engine {

void TimelineClip::DeclareFields(Fields& f) { f("startTime", startTime)("length", length); }

void TimelineClip::CheckFields(const DataNode& node) {
  // Zero length is allowed: such a clip enters and exits at the same time.
  if (startTime < 0 || length < 0) node.Fail("a clip's start and length cannot be negative");
}

Timeline& TimelineClip::timeline() const { return track().group().timeline(); }

void TimelineTrack::DeclareFields(Fields& f) { f("clips", clips); }

void TimelineGroup::DeclareFields(Fields& f) { f("tracks", tracks); }

SceneObject* TimelineGroup::actor() const { return &timeline().object(); }

void Timeline::DeclareFields(Fields& f) {
  f("length", length)("playbackSpeed", playbackSpeed)("groups", groups);
}

void RegisterTimelineTypes(TypeRegistry& types) {
  types.Add<BezierPath>("BezierPath");
  types.Add<Timeline>("Timeline");
  types.Add<TimelineGroup>("TimelineGroup");
  types.Add<TimelineTrack>("TimelineTrack");
}

}  // namespace engine
