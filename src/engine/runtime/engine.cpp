/*
 * Builds the services of one game and drives them through each frame in a fixed order. The
 * constructor adds the services and then lets each module register its types. LoadScene brings
 * content into the Scene, Frame moves everything on by one step, and the Notify methods pass on
 * what happens to the application.
 */
#include "engine/runtime/engine.h"

#include "engine/animation/animation_system.h"
#include "engine/assets/asset_loader.h"
#include "engine/assets/pool_manager.h"
#include "engine/assets/template.h"
#include "engine/audio/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/base/type_registry.h"
#include "engine/behavior_tree/behavior_tree.h"
#include "engine/canvas/canvas_types.h"
#include "engine/canvas/fonts.h"
#include "engine/canvas/pointer_router.h"
#include "engine/flow_graph/flow_graph.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_world.h"
#include "engine/render/stage.h"
#include "engine/scene/scene.h"
#include "engine/storage/save_file.h"
#include "engine/timeline/timeline.h"
#include "engine/tween/tween.h"

namespace engine {

Engine::Engine(EngineSettings settings) {
  services_.Add<Application>(std::move(settings.application));
  services_.Add<Clock>();
  services_.Add<Random>(settings.seed);
  services_.Add<LayerNames>(LayerNames{std::move(settings.layers)});
  services_.Add<TypeRegistry>();
  services_.Add<ContentLibrary>(std::move(settings.content));
  services_.Add<Scene>();
  services_.Add<AssetLoader>();
  services_.Add<PoolManager>();
  services_.Add<Preferences>();
  services_.Add<SoundManager>();
  services_.Add<PhysicsWorld>();
  services_.Add<FlowGraphs>();
  services_.Add<BehaviorTrees>();
  services_.Add<Timelines>();
  services_.Add<Input>();
  services_.Add<Tweens>();
  services_.Add<Stage>();
  // Registering looks up the library and the type registry, so both must have been added above.
  RegisterSoundFormat(Service<ContentLibrary>());
  RegisterPhysicsTypes(Service<TypeRegistry>());
  RegisterNavigationTypes(Service<TypeRegistry>());
  RegisterFlowGraphTypes(Service<TypeRegistry>());
  RegisterBehaviorTreeTypes(Service<TypeRegistry>());
  RegisterTimelineTypes(Service<TypeRegistry>());
  RegisterRenderTypes(Service<TypeRegistry>());
  services_.Add<Fonts>();
  services_.Add<PointerRouter>();
  RegisterCanvasTypes(Service<TypeRegistry>());
  services_.Add<AnimationSystem>();
  RegisterAnimationTypes(Service<TypeRegistry>());
}

// Behaviours say goodbye while every service is still there.
Engine::~Engine() { Service<Scene>().DestroyAll(); }

SceneObject& Engine::LoadScene(std::string_view address) {
  // The whole hierarchy is read before Adopt touches the scene, so content that fails to read
  // leaves the scene as it was.
  return Service<Scene>().Adopt(ReadHierarchy(address));
}

void Engine::Frame(float realSeconds) {
  auto& scene = Service<Scene>();
  Service<Clock>().BeginFrame(realSeconds);
  Service<Input>().BeginFrame();
  Service<PointerRouter>().Deliver();
  Service<Clock>().AdvanceGameTime();

  Service<PhysicsWorld>().Advance(DeltaTime());
  // Whatever was enabled since the last call gets its OnStart here, ahead of its first frame step.
  scene.RunStarts();
  scene.RunFrameSteps();
  Service<FlowGraphs>().Advance();
  Service<BehaviorTrees>().Advance();
  Service<Timelines>().Advance();
  Service<AnimationSystem>().Step(DeltaTime());
  Service<Tweens>().Advance();
  Service<AssetLoader>().CompleteLoads();
  // The steps and loads above may have enabled more behaviours. Started here, they get a late step
  // in this same frame, before their first frame step.
  scene.RunStarts();
  scene.RunLateSteps();
  // Sound is given real seconds, unlike physics and animation, which take DeltaTime.
  Service<SoundManager>().Advance(realSeconds);
  // Comes last, since objects destroyed during the frame must stay in memory while code that was
  // working on them returns.
  scene.FreeDestroyed();
}

void Engine::NotifyPause(bool paused) {
  // The scene hears of it first, so that preferences which a callback changes are still part of
  // the save below.
  Service<Scene>().NotifyPause(paused);
  Service<SoundManager>().SetSuspended(paused);
  Service<Preferences>().Save();
}

void Engine::NotifyQuit() {
  Service<Scene>().NotifyQuit();
  Service<Preferences>().Save();
}

}  // namespace engine
