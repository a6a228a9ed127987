/*
 * Checks what the player gets to see around a fight: the arrow that points to an opponent, the
 * display over each head, numbers that float up, and two shapes drawn on the floor. The tests
 * change the fight through damage, placement or fields, let frames pass, and read positions,
 * scales and texts from the scene. Many expectations hang on time, so the waits between the checks
 * are part of what is tested. One test plays through the lobby instead, since it needs a match in
 * which the dead come back.
 */
#include "engine/base/application.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/scene.h"
#include "fight.h"
#include "game/battle/actors/body_assembly.h"
#include "game/core/events/event_util.h"
#include "game/views/actor_view.h"
#include "game/views/dormant/range_shapes.h"
#include "game/views/floating_text/shoot_text_pro_controller.h"
#include "game/views/hud_view.h"

namespace tarsk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

TEST(Arrow, StandsAtTheEdgeTowardsALivingOpponentOutOfSight) {
  Fight fight;
  fight.Wait(2);
  GameEntity& rival = fight.SpawnDummy(Fight::kRival, {3, 0, 3});
  rival.RemoveGroundCheck();
  fight.Step(2);
  const auto& indicator =
      World().uI().GetGroup(UIMatcher::ActorIndicator()).GetSingleEntity()->actorIndicator();
  Rect& arrow = *indicator.indicatorTransform;
  // Half the form in each direction, less a margin of 10.
  const Vec2 edge = indicator.parentForm->size() / 2.0f - 10.0f;
  // The arrow is parked at this spot whenever it has nothing to point at. The rival at (3, 3) is
  // in sight, so it starts there.
  EXPECT_EQ(arrow.anchoredPosition(), Vec2(2000, 0));
  EXPECT_TRUE(arrow.object().child(0)->activeSelf());

  // The last is behind the camera.
  for (const Vec3 place : {Vec3(20, 0, 0), Vec3(-20, 0, 0), Vec3(0, 0, -20), Vec3(0, 0, -60)}) {
    PlaceActor(rival, place);
    fight.Step(2);
    const Vec2 way = Normalized(Vec2(place.x, place.z));
    // Along one axis the product keeps only the coordinate on that axis, with its sign turned
    // outward. For a rival on the left, minus x of the arrow must equal the x of the edge.
    EXPECT_FLOAT_EQ(glm::dot(arrow.anchoredPosition(), way), glm::dot(edge, glm::abs(way)));
    EXPECT_LT(glm::distance(Vec2(arrow.object().up()), way), 0.01f);
  }
  fight.Hurt(rival, Fight::kHealth);
  fight.Step();
  // The rival is still far out of sight, so only its death can have sent the arrow back.
  EXPECT_EQ(arrow.anchoredPosition(), Vec2(2000, 0));
}

TEST(Arrow, OfABossIsLargerAndShowsItsMarker) {
  const std::tuple<int, float, bool> kinds[] = {{Fight::kRival, 1.5f, true},
                                                {Fight::kMinion, 0.7f, false}};
  for (const auto& [config, scale, marked] : kinds) {
    // A new fight for each kind, so that there is one opponent and the single indicator fetched
    // below is its own.
    Fight fight;
    fight.SpawnDummy(config, {3, 0, 3});
    fight.Step(2);
    const SceneObject& arrow = World()
                                   .uI()
                                   .GetGroup(UIMatcher::ActorIndicator())
                                   .GetSingleEntity()
                                   ->actorIndicator()
                                   .indicatorTransform->object();
    EXPECT_EQ(arrow.localScale(), Vec3(scale));
    EXPECT_EQ(arrow.child(0)->activeSelf(), marked);
  }
}

TEST(HeadUpDisplay, FollowsItsActorAndItsNumberSettlesAfterAFlurry) {
  Fight fight;
  const HudView& hud = *FindHudView(fight.player());
  // Runs while it is being hurt, because a display that stayed where it was would pass the
  // position check on a player at rest.
  fight.Steer({1, 1});
  for (int blow = 0; blow < 4; ++blow) {
    fight.Hurt(fight.player(), 1);
    fight.Wait(0.15f);
    EXPECT_LT(glm::distance(hud.object().position(), fight.player().actor().hudPoint->position()),
              0.01f);
    // A blow every 0.15 s catches the number still enlarged by the one before. The bound fails if
    // the enlargements multiply; four blows leave the player 1 of its 5 health.
    EXPECT_LT(hud.bloodText->object().localScale().x, 2.21f);
  }
  fight.Wait(1);
  EXPECT_EQ(hud.bloodText->object().localScale(), Vec3(1));
}

TEST(HeadUpDisplay, GoesWithADeathAndStaysAwayAfterARevival) {
  Playtest game;
  game.EnterLobby();
  game.Tap("Play");
  game.Step(2);
  GameContext& world = World().game();
  const GameEntity* minion = nullptr;
  for (const GameEntity& actor : world.GetEntities(GameMatcher::Actor())) {
    if (actor.isPlayer()) continue;
    // Exactly as much damage as the actor has health, so every opponent dies in the next step.
    world.CreateEntity().AddDamage(0, actor.actorId().id, actor.health().value, 0, 0);
    // Remembers the first opponent that is no boss. The same entity is looked at after its death
    // and again after its revival.
    if (!minion && !actor.actor().actorConfig->isBoss) minion = &actor;
  }
  game.Step();
  ASSERT_EQ(FindHudView(*minion), nullptr);
  // Being alive again must not bring the display back with it.
  ASSERT_TRUE(game.WaitUntil([&] { return IsAlive(*minion); }));
  EXPECT_EQ(FindHudView(*minion), nullptr);
}

class FloatingText : public testing::Test {
 protected:
  void Request(const char* content) {
    texts.CreatShootText(content, TextAnimationType::Burst, TextMoveType::Up, 0.3f, 0, 0,
                         &texts.object());
  }

  // Declared before the controller below, which is found through this fight's player and so needs
  // the fight to be built first.
  Fight fight;
  ShootTextProController& texts = *FindActorView(fight.player())->shootTextProController;
};

TEST_F(FloatingText, SpellsItsNumberPopsWaitsThenRisesAndFades) {
  Request("+25");
  ASSERT_TRUE(fight.WaitUntil([] { return !FloatingTexts().empty(); }, 0.3f));
  // A handle rather than a reference, because the end of the test asks whether the text still
  // exists.
  const Handle<ShootTextComponent> text = Service<Scene>().FindFirst<ShootTextComponent>();
  std::string spelt;
  // Each character is an object of its own, so the text is read by joining them in order.
  for (const auto& glyph : text->childTransformGroup)
    spelt += glyph->object().Require<Text>().text();
  EXPECT_EQ(spelt, "+25");

  // Counted from its appearance: enlarged at 0.06 s, still in place at 0.26 s, over 50 up and
  // about half faded at 0.58 s, gone at 0.93 s.
  fight.Wait(0.06f);
  EXPECT_GT(text->object().localScale().x, 1.3f);
  fight.Wait(0.2f);
  EXPECT_EQ(text->yMoveOffeset, 0);
  fight.Wait(0.32f);
  EXPECT_GT(text->yMoveOffeset, 50);
  EXPECT_NEAR(text->object().Require<CanvasGroup>().alpha, 0.5f, 0.1f);
  fight.Wait(0.35f);
  EXPECT_FALSE(text);
}

TEST_F(FloatingText, RefusesWhatIsNoSignedWholeNumber) {
  for (const char* content : {"12", "+1.5", "", "+"}) Request(content);
  fight.Wait(0.3f);
  // A sign with no digits is accepted and shown as it is; the other three are refused with one
  // error each.
  EXPECT_THAT(FloatingTexts(), ElementsAre("+"));
  EXPECT_THAT(fight.game.Errors(), SizeIs(3));
}

TEST_F(FloatingText, HurriesALongQueueAndEndsWithTheMatch) {
  // The single warning shows that 20 requests are taken and the 21st is turned away.
  for (int i = 0; i < 21; ++i) Request("-1");
  EXPECT_THAT(fight.game.log.warnings, ElementsAre("数量过多不能添加!!!"));
  fight.Wait(0.5f);
  EXPECT_GE(FloatingTexts().size(), 11u);
  // Texts on show and those still waiting must both go: any left in the queue would appear during
  // the next 0.3 s.
  EventUtil::DispatchEvent(EmEvent::GAME_END);
  fight.Wait(0.3f);
  EXPECT_THAT(FloatingTexts(), IsEmpty());
}

TEST(RangeShapes, FollowTheirFields) {
  Fight fight;
  SceneObject& object = Service<Scene>().Create("Marker");
  const auto& line = object.Add<LineRenderer>();
  const auto& renderer = object.Add<MeshRenderer>();
  auto& circle = object.Add<CirLine>();
  auto& sector = object.Add<DrawHalfCycle>();
  // Lets both shapes draw themselves once with their first values, so that the change of fields
  // below has to cause a second drawing.
  fight.Step();
  circle.partCount = 4;
  circle.radius = 2;
  sector.angleDegree = 90;
  sector.Segments = 2;
  fight.Step();

  // Four parts give five points, a quarter turn apart, and the last repeats the first to close the
  // ring.
  const std::vector<Vec3> corners{{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}, {2, 0, 0}};
  ASSERT_EQ(line.points.size(), corners.size());
  for (size_t i = 0; i < corners.size(); ++i)
    EXPECT_LT(glm::distance(line.points[i], corners[i]), 1e-4f);
  // Two segments of 45 degrees have three rays with two vertices each, and two triangles fill each
  // segment. The vertices with even numbers follow the outer arc: 0 lies at +z and 4, after 90
  // degrees, at +x.
  EXPECT_THAT(renderer.mesh->triangles(), ElementsAre(0, 3, 1, 2, 3, 0, 2, 5, 3, 4, 5, 2));
  EXPECT_LT(glm::distance(renderer.mesh->vertices()[0].position, Vec3(0, 1, 6)), 1e-4f);
  EXPECT_LT(glm::distance(renderer.mesh->vertices()[4].position, Vec3(6, 1, 0)), 1e-4f);
}

}  // namespace
}  // namespace tarsk
