/*
 * Simulates particles on the CPU and turns them into camera-ready quads. Play restarts the
 * emitters of a whole subtree; each late frame then moves the living particles and lets the
 * emitter add new ones. Particles are kept in object space when local is set and in world space
 * otherwise, and both emission and drawing depend on that choice. EmitSprites changes nothing, so
 * it can run once for each camera.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/codecs.h"
#include "engine/render/camera.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

template <class Visit>
void ForEachSystem(const SceneObject& object, const Visit& visit) {
  if (auto* system = object.Get<ParticleSystem>()) visit(*system);
  for (int i = 0; i < object.childCount(); ++i) ForEachSystem(*object.child(i), visit);
}

// Three steps at progress 0.75 give place 1.5, halfway between the second and the third. At
// progress 1 the next step would lie past the end, hence the min.
template <class T>
T AlongCurve(const std::vector<T>& steps, float progress, const T& fallback) {
  if (steps.empty()) return fallback;
  const float place = Clamp01(progress) * static_cast<float>(steps.size() - 1);
  const size_t step = static_cast<size_t>(place);
  return Lerp(steps[step], steps[std::min(step + 1, steps.size() - 1)], place - step);
}

float MeanScale(const SceneObject& object) {
  return glm::dot(glm::abs(object.scale()), Vec3(1.0f / 3));
}

}  // namespace

void ParticleSystem::DeclareFields(Fields& f) {
  f("playOnEnable", playOnEnable)("loop", loop)("duration", duration)("delay", delay);
  f("burst", burst)("rate", rate)("mostParticles", mostParticles);
  f("shape", shape)("radius", radius)("angle", angle)("local", local);
  f("life", life)("speed", speed)("gravity", gravity)("drag", drag);
  f("picture", picture)("additive", additive)("facing", facing);
  f("size", size)("stretch", stretch)("rotation", rotation)("spin", spin);
  f("colors", colors)("sizeOverLife", sizeOverLife)("colorOverLife", colorOverLife);
}

// Both are divisors later: duration wraps the cycle and life gives a particle's progress.
void ParticleSystem::CheckFields(const DataNode& node) {
  if (duration <= 0 || life.x <= 0 || life.y <= 0) node.Fail("duration and life must be positive");
}

void ParticleSystem::OnEnable() {
  auto& stage = Service<Stage>();
  stage.particles.Add(*this);
  // A new seed at each enabling, drawn before Restart, so that systems with equal fields do not
  // look alike.
  random_ = Random(stage.particleSeeds.Next());
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  Service<Stage>().particles.Remove(*this);
  particles_.clear();
  emitting_ = false;
}

void ParticleSystem::Play() {
  ForEachSystem(object(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  ForEachSystem(object(), [](ParticleSystem& system) { system.emitting_ = false; });
}

bool ParticleSystem::IsPlaying() const {
  bool playing = false;
  ForEachSystem(object(), [&](const ParticleSystem& system) {
    playing = playing || system.emitting_ || !system.particles_.empty();
  });
  return playing;
}

// A system that is not running stays silent when Play reaches it through its parent. Particles
// already in the air are kept.
void ParticleSystem::Restart() {
  emitting_ = burstIsDue_ = running();
  // The clock starts below zero, and nothing is emitted until it reaches zero.
  cycleTime_ = -delay;
  owedParticles_ = 0;
}

// Late, so that a burst appears where its object was put after it was enabled.
void ParticleSystem::OnLateFrame() {
  // Moving comes first, so that new particles are drawn once exactly where they were emitted.
  MoveParticles(DeltaTime());
  if (emitting_) RunEmitter(DeltaTime());
}

void ParticleSystem::MoveParticles(float seconds) {
  if (particles_.empty()) return;
  // Exponential decay slows particles equally whatever the frame rate: two steps of half a second
  // keep as much speed as one of a second.
  const float keptSpeed = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * keptSpeed - kUp * (gravity * seconds);
    particle.position += particle.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::RunEmitter(float seconds) {
  // Only time after the delay counts. With a delay of 0.1 and a first frame of 0.25, the clock
  // goes from -0.1 to 0.15 and 0.15 seconds of rate are owed.
  const float begin = std::max(cycleTime_, 0.0f);
  cycleTime_ += seconds;
  if (cycleTime_ < 0) return;

  // The fraction is carried over: a rate of 30 at 60 frames a second owes half a particle a frame,
  // so one appears every second frame. Without a loop, the time past duration is cut off.
  owedParticles_ += rate * ((loop ? cycleTime_ : std::min(cycleTime_, duration)) - begin);
  const int due = static_cast<int>(owedParticles_);
  owedParticles_ -= due;
  Emit(due + (burstIsDue_ ? burst : 0));

  // The next cycle's burst waits for the next frame. Without a loop, emitting_ goes false here and
  // that burst does not come.
  burstIsDue_ = cycleTime_ >= duration;
  if (burstIsDue_) {
    // The remainder was already paid for above, and the next frame begins from it, so no time is
    // counted twice or lost.
    cycleTime_ = std::fmod(cycleTime_, duration);
    emitting_ = loop;
  }
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not owed to later frames.
  for (int i = 0; i < count && particleCount() < mostParticles; ++i) {
    Particle& particle = particles_.emplace_back(NewParticle());
    if (local) continue;
    // World particles take the object's placement once, at birth. Local ones get it, with the
    // scale, in EmitSprites at every draw.
    particle.position = object().TransformPoint(particle.position);
    // The w of 0 keeps the object's position out of the velocity.
    particle.velocity = object().worldMatrix() * Vec4(particle.velocity, 0);
    particle.size *= MeanScale(object());
  }
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  const float turn = random_.Range(0.0f, 2 * kPi);
  const Vec3 outwards{std::cos(turn), 0, std::sin(turn)};
  float height = 0;
  switch (shape) {
    // Heights drawn evenly cover a sphere evenly, where even angles would crowd the poles. The
    // cone uses the same rule from the cosine of its angle up to 1: at 20 degrees, from 0.94.
    case EmitterShape::Sphere: height = DrawFrom({-1, 1}); break;
    case EmitterShape::Dome: height = DrawFrom({0, 1}); break;
    case EmitterShape::Ring: break;
    case EmitterShape::Cone: height = DrawFrom({std::cos(angle * kDegreesToRadians), 1}); break;
  }
  const Vec3 direction = outwards * std::sqrt(std::max(1 - height * height, 0.0f)) + kUp * height;
  // The square root spreads starts evenly over the disc instead of crowding its middle. The
  // direction shares the same turn, so cone particles fly away from the axis.
  const Vec3 start =
      shape == EmitterShape::Cone ? outwards * std::sqrt(random_.Fraction()) : direction;
  const Color color = colors.empty() ? Color() : colors[random_.Range(0, std::ssize(colors))];
  // The values follow the order of Particle's members. Braces evaluate from left to right, which
  // fixes the order of the random draws.
  return {start * radius, direction * DrawFrom(speed), color,         DrawFrom(life),
          DrawFrom(size), DrawFrom(rotation),          DrawFrom(spin)};
}

void ParticleSystem::EmitSprites(const Camera& camera, SpriteBatch& batch,
                                 const std::shared_ptr<Picture>& softDot) const {
  const Mat4 toWorld = local ? object().worldMatrix() : Mat4(1);
  const float scale = local ? MeanScale(object()) : 1;
  const bool isLevel = facing == ParticleFacing::Up;
  // For level particles that are not local, toWorld is the identity, so they line up with the
  // world's x and z axes.
  const Vec3 planeRight = isLevel ? Normalized(Vec3(toWorld[0])) : camera.object().right();
  const Vec3 planeUp = isLevel ? Normalized(Vec3(toWorld[2])) : camera.object().up();

  for (const Particle& particle : particles_) {
    float turn = (particle.rotation + particle.spin * particle.age) * kDegreesToRadians;
    if (facing == ParticleFacing::Velocity) {
      const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
      // The turn that points the quad's top along the flight as seen in its plane: a velocity
      // along planeRight gives 90 degrees. Rotation and spin are added to it.
      turn += std::atan2(glm::dot(velocity, planeRight), glm::dot(velocity, planeUp));
    }
    // Below 1, because MoveParticles removes a particle once its age reaches its life.
    const float progress = particle.age / particle.life;
    const float half = particle.size * scale * AlongCurve(sizeOverLife, progress, 1.0f) / 2;
    const Vec3 right = (planeRight * std::cos(turn) - planeUp * std::sin(turn)) * half;
    const Vec3 up = (planeUp * std::cos(turn) + planeRight * std::sin(turn)) * half * stretch;
    const Vec3 center = toWorld * Vec4(particle.position, 1);
    const Color color = particle.color * AlongCurve(colorOverLife, progress, Color());
    const SpriteQuad quad{{{center - right + up, {0, 0}, color},
                           {center + right + up, {1, 0}, color},
                           {center + right - up, {1, 1}, color},
                           {center - right - up, {0, 1}, color}}};
    if (additive) {
      batch.AddGlow(picture ? picture : softDot, quad);
    } else {
      batch.Add(picture ? picture : softDot, quad);
    }
  }
}

}  // namespace engine
