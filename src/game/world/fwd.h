#pragma once

// Names that components refer to, but that are defined in the engine or in a higher layer.

namespace engine {

class Animator;
class Asset;
class BehaviorTree;
class Camera;
class Canvas;
class CharacterController;
class Collider;
class LineRenderer;
struct LoadOperation;
class NavAgent;
class Picture;
class Rect;
class RigidBody;
class SceneObject;
class Template;
class Text;
class TypeRegistry;

}  // namespace engine

namespace tarsk {

using namespace engine;

class Contexts;
class AssetsEntity;
class GameEntity;
class GenericEntity;
class InputEntity;
class LogEntity;
class PoolEntity;
class UIEntity;

class ActorStatusBinder;
class ArrowLine;
class BulletView;
class CutSceneCustomBinder;
class EntityLinkView;
class MeleeCollider;

}  // namespace tarsk
