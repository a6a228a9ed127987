/*
 * Loads scenes and templates from JSON and checks the objects, references and error messages that
 * result. The fixture registers Pet and writes Cat.prefab first, since the scenes in the tests
 * name both. The later tests take the same template through AssetLoader, which finishes during a
 * later Step, and through an object pool, which hands its copies out again.
 */
#include "engine/assets/template.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/assets/asset_loader.h"
#include "engine/assets/pool_manager.h"
#include "engine/base/files.h"
#include "engine/scene/reference.h"
#include "support/engine/test_engine.h"

namespace engine {
namespace {

using testing::HasSubstr;

// The values start at 2, so a name's position in the list cannot pass for its value.
ENGINE_ENUM(Mood, Calm = 2, Wild);

struct Pet : Behaviour {
  // These names are the keys that JSON uses under "Pet", and they turn up again in the paths of
  // error messages.
  void DeclareFields(Fields& f) override {
    f("age", age)("mood", mood)("toys", toys)("mate", mate)("young", young);
  }

  int age = 0;
  Mood mood = Mood::Calm;
  std::vector<Handle<SceneObject>> toys;
  Handle<Pet> mate;
  std::shared_ptr<Template> young;
};

struct Templates : testing::Test, TestEngine {
  Templates() {
    types.Add<Pet>("Pet");
    WriteContent("Cat.prefab.json", R"({"Pet": {"age": 1, "mood": "Wild", "toys": ["Ball"]},
      "children": [{"name": "Basket", "children": [{"name": "Ball"}]}]})");
  }
};

TEST_F(Templates, NestOverrideAndReferToOneAnotherAlsoInCopies) {
  // The first instance has no name of its own and is found as "Cat", after its template. Its mate
  // "Tom" lies outside the template, so that reference can only be resolved once the sibling
  // exists. The path in "overrides" starts at the instance, not at the scene's root.
  SceneObject& home = Load(R"({"children": [
    {"template": "Cat.prefab", "Pet": {"mate": "Tom"}},
    {"template": "Cat.prefab", "name": "Tom", "Pet": {"age": 9, "toys": ["Cat/Basket", "."]},
     "overrides": {"Basket/Ball": {"active": false}}}]})");

  // The second root is a copy of the first, and its references must lead to objects within the
  // copy, not back to the originals.
  for (SceneObject* root : {&home, &scene.Instantiate(home)}) {
    const auto& cat = root->Find("Cat")->Require<Pet>();
    const auto& tom = root->Find("Tom")->Require<Pet>();
    EXPECT_EQ(cat.age, 1);
    EXPECT_EQ(cat.mate.get(), &tom);
    // The template says just "Ball", which is found two levels down and in Cat's own basket,
    // although Tom has a Ball too.
    EXPECT_EQ(cat.toys.at(0).get(), root->Find("Cat/Basket/Ball"));
    EXPECT_EQ(tom.age, 9);
    // Tom overrides age and toys but not mood, which therefore keeps the template's value. His
    // toys replace the template's list instead of being appended to it.
    EXPECT_EQ(tom.mood, Mood::Wild);
    EXPECT_EQ(tom.toys.at(0).get(), root->Find("Cat/Basket"));
    EXPECT_EQ(tom.toys.at(1).get(), &tom.object());
    EXPECT_FALSE(root->Find("Tom/Basket/Ball")->activeSelf());
  }
}

TEST_F(Templates, EveryFaultNamesItsFileAndPlaceAndAddsNothing) {
  WriteContent("Loop.prefab.json", R"({"children": [{"template": "Loop.prefab"}]})");
  WriteContent("Egg.prefab.json", R"({"Pet": {"young": "Egg.prefab"}})");
  WriteFile(folder / "Out.prefab.json", "{}");
  // The link lies inside the content folder but its target does not, so checking the name alone
  // would not reveal that it leads out.
  std::filesystem::create_symlink(folder / "Out.prefab.json", folder / "content/Out.prefab.json");
  // Positions in parse errors count from 1: on the second line the stray brace is the ninth
  // character. A fault inside a template is reported with the template's file, as the two last
  // rows show, and not with the scene that uses it.
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"name\": }", ".scene.json: parse error at line 2, column 9"},
      {std::string(5000, '['), ".scene.json: is nested too deeply"},
      {R"({"name": "a", "name": "b"})", "\"name\" is given twice"},
      {R"([])", ".scene.json: $: expected an object"},
      {R"({"Dog": {}})", "$.Dog: unknown type"},
      {R"({"colour": 1})", "$.colour: unknown member"},
      {R"({"layer": "Sky"})", "$.layer: unknown layer"},
      {R"({"position": [1, 2]})", "$.position: expected 3 numbers"},
      {R"({"children": [{}, {"Pet": {"aeg": 1}}]})", "$.children[1].Pet.aeg: unknown field"},
      {R"({"Pet": {"age": 1.5}})", "$.Pet.age: expected a whole number"},
      {R"({"Pet": {"age": 99999999999}})", "$.Pet.age: the number is out of range"},
      {R"({"Pet": {"mood": "Sad"}})", "$.Pet.mood: \"Sad\" is none of Calm, Wild"},
      {R"({"Pet": {"toys": ["Bone"]}})", "$.Pet.toys[0]: there is no object \"Bone\""},
      {R"({"Pet": {"mate": "a"}, "children": [{"name": "a"}]})", "$.Pet.mate: \"a\" has no"},
      {R"({"Pet": {"mate": "a"}, "children": [{"name": "a"}, {"name": "a"}]})", "several objects"},
      {R"({"Pet": {"young": "No.prefab"}})", "$.Pet.young: No.prefab.json: there is no such file"},
      {R"({"template": "../content/Cat.prefab"})", "$.template: there is no template"},
      {R"({"template": "Out.prefab"})", "$.template: template \"Out.prefab\" leads out"},
      {R"({"template": "Cat.prefab", "overrides": {"Tail": {}}})", "$.overrides.Tail: there is no"},
      {R"({"template": "Loop.prefab"})", "Loop.prefab.json: $.children[0].template: \"Loop.prefab"},
      {R"({"template": "Egg.prefab"})", "Egg.prefab.json: refers to itself"},
  };
  for (const auto& [json, message] : cases) EXPECT_THAT(ErrorOfLoading(json), HasSubstr(message));
  // Some faults come after sound objects, such as the one in children[1], so whatever was built
  // before the error must be gone again.
  EXPECT_EQ(scene.CountObjects(), 0);
}

TEST_F(Templates, LoadsCompleteInALaterFrameAndReportFailure) {
  auto& loader = Service<AssetLoader>();
  const auto cat = loader.Instantiate("Cat.prefab");
  std::shared_ptr<LoadOperation> dog;
  // This starts a load from within the completion of another. It must not finish in the same
  // frame, which the check of isDone after the first Step confirms.
  cat->completed.Connect(scene.Create("Owner"), [&] { dog = loader.Load("Dog.prefab"); });

  Step();
  ASSERT_TRUE(cat->succeeded());
  EXPECT_EQ(cat->instance->Require<Pet>().age, 1);
  EXPECT_FALSE(dog->isDone);
  Step();
  EXPECT_FALSE(dog->succeeded());
  EXPECT_THAT(dog->error, HasSubstr("Dog.prefab.json"));
}

TEST_F(Templates, APoolReusesItsCopiesAndIgnoresStrangersAndSecondReturns) {
  SceneObject& original = Load(R"({"template": "Cat.prefab", "name": "Cat", "active": false})");
  ObjectPool& pool = Service<PoolManager>().Create("cats", scene.Create("Home"));
  pool.AddOriginal(original, 1);
  EXPECT_EQ(pool.Spawn("Dog"), nullptr);

  SceneObject* first = pool.Spawn("Cat");
  // The original is inactive, so a copy that stayed beneath it would be inactive in the hierarchy.
  // The check after the next Spawn thus also proves that the copy was moved away.
  first->SetParent(&original);
  EXPECT_FALSE(pool.Despawn(original));
  EXPECT_TRUE(pool.Despawn(*first));
  EXPECT_FALSE(pool.Despawn(*first));

  EXPECT_EQ(pool.Spawn("Cat"), first);
  EXPECT_TRUE(first->activeInHierarchy());
  // The first copy is still out, so the pool has to provide another.
  EXPECT_NE(pool.Spawn("Cat"), first);
}

}  // namespace
}  // namespace engine
