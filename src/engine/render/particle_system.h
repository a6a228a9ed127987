#pragma once

#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/render/sprite_batch.h"

namespace engine {

// Where particles begin and which way they fly: outwards from a ball, from its upper half or from
// a level ring, or within `angle` of the object's up from a level disc.
ENGINE_ENUM(EmitterShape, Sphere, Dome, Ring, Cone);
// A particle faces the camera, lies level, or faces the camera with its top the way it flies.
ENGINE_ENUM(ParticleFacing, Camera, Up, Velocity);

// Emits pictures for `duration` seconds of game time, or over and over. It is only for show.
// A Vec2 field is a range to draw from, which content may write as one number.
class ParticleSystem : public Behaviour {
 public:
  void DeclareFields(Fields& f) override;
  void CheckFields(const DataNode& node) override;

  // These three include the systems below its object. Play begins the emission anew.
  void Play();
  // Ends the emission; the particles live on.
  void Stop();
  // While it emits, or has particles.
  bool IsPlaying() const;

  int particleCount() const { return static_cast<int>(particles_.size()); }
  void EmitSprites(const Camera& camera, SpriteBatch& batch,
                   const std::shared_ptr<Picture>& softDot) const;

  bool playOnEnable = true;
  bool loop = false;
  float duration = 1;
  // Before the first cycle.
  float delay = 0;
  // Particles at the start of each cycle, and particles a second.
  int burst = 0;
  float rate = 0;
  int mostParticles = 200;

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 20;
  // Particles move with the object instead of staying where they were emitted.
  bool local = false;
  Vec2 life{1, 1};
  Vec2 speed{1, 1};
  // Downwards, in units a second squared.
  float gravity = 0;
  // The rate at which speed decays.
  float drag = 0;

  // A soft dot when there is none.
  std::shared_ptr<Picture> picture;
  bool additive = false;
  ParticleFacing facing = ParticleFacing::Camera;
  Vec2 size{1, 1};
  // Its height over its width.
  float stretch = 1;
  // In degrees, and degrees a second.
  Vec2 rotation{0, 0};
  Vec2 spin{0, 0};
  // Each particle takes one of these; white when there is none.
  std::vector<Color> colors;
  // Factors at even steps over a particle's life.
  std::vector<float> sizeOverLife;
  std::vector<Color> colorOverLife;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float life;
    float size;
    float rotation;
    float spin;
    float age = 0;
  };

  void OnLateFrame() override;
  void Restart();
  void MoveParticles(float seconds);
  void RunEmitter(float seconds);
  void Emit(int count);
  Particle NewParticle();
  float DrawFrom(const Vec2& range) { return Lerp(range.x, range.y, random_.Fraction()); }

  std::vector<Particle> particles_;
  Random random_{0};
  bool emitting_ = false;
  bool burstIsDue_ = false;
  float cycleTime_ = 0;
  float owedParticles_ = 0;
};

}  // namespace engine
