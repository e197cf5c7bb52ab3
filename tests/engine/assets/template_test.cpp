/*
 * Loads a scene that places the same template twice, then checks the overrides of each copy and
 * what becomes of asynchronous work when an object or its scene goes away. Creature has a field of
 * each kind under test: a number, an enum, a link inside the template and a reference to a
 * template. The fixture loads the scene and runs a frame, so test bodies find the creatures in
 * place.
 */
#include "engine/assets/template.h"

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/when.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

enum class Mood { Calm, Cross };

void Describe(TypeBuilder<Mood>& type) { type.Values({{"Calm", Mood::Calm}, {"Cross", Mood::Cross}}); }

struct Creature : Component {
  int hp = 1;
  Mood mood = Mood::Calm;
  Handle<Transform> face;
  TemplateRef<Creature> offspring;

  static void Describe(TypeBuilder<Creature>& type) {
    type.Base<Component>()
        .Field("hp", &Creature::hp)
        .Field("mood", &Creature::mood)
        .Field("face", &Creature::face)
        .Field("offspring", &Creature::offspring);
  }

  // Resumes when the longer of the two waits is over, so both kinds of wait are pending when a
  // scene is replaced.
  Task<> HealLater() {
    co_await WhenAll(Delay(100), NextFrame());
    ++hp;
  }
};

const TypeTable CreatureTypes = TypeTable::Of<Creature>("Creatures");

class TemplateTest : public Testing::EngineTest {
 protected:
  TemplateTest() : EngineTest({.types = {&CreatureTypes}}) {
    // The template names itself as offspring. That is no endless nesting, because a reference
    // creates nothing until Instantiate is called.
    WriteAsset("Creature.json", R"({
      "components": {"Creature": {"hp": 2, "face": "Face", "offspring": "Creature"}},
      "children": [{"name": "Face", "position": [0, 1]}]
    })");
    WriteAsset("Scenes/Pair.json", R"({"children": [
      {"template": "Creature", "position": [3, 0]},
      {"template": "Creature", "components": {"Creature": {"mood": "Cross"}}, "overrides": {"Face": {"position": [0, 2]}}}
    ]})");
    Scenes::Load("Pair");
    RunFrames();
  }
};

TEST_F(TemplateTest, PlacementsOverrideFieldsAndPointIntoTheirOwnCopy) {
  const auto creatures = Scenes::FindComponents<Creature>();
  ASSERT_EQ(creatures.size(), 2u);
  // The first Face is at (3, 0) + (0, 1), so the link leads to this copy's child, not to the
  // template's or the other copy's.
  EXPECT_EQ(creatures[0]->face->Position(), Vector3(3, 1, 0));
  EXPECT_EQ(creatures[1]->face->Position(), Vector3(0, 2, 0));
  EXPECT_EQ(creatures[0]->mood, Mood::Calm);
  EXPECT_EQ(creatures[1]->mood, Mood::Cross);
  // The offspring has the 2 written in the asset, not the default 1 of the class.
  EXPECT_EQ(creatures[1]->offspring.Instantiate()->hp, 2);
}

TEST_F(TemplateTest, WorkOutlivesItsObjectButNotItsScene) {
  const auto creatures = Scenes::FindComponents<Creature>();
  const Task<> outliving = creatures[0]->HealLater();
  Destroy(creatures[0]->Owner());
  RunSeconds(0.2);
  EXPECT_FALSE(creatures[0]);
  EXPECT_NO_THROW(outliving.GetResult());

  const Task<> cut = creatures[1]->HealLater();
  Scenes::Load("Pair");
  RunFrames();
  EXPECT_THROW(cut.GetResult(), OperationCancelledError);
  // Cancelling must also withdraw the waits themselves, or they would pile up with each change of
  // scene.
  EXPECT_EQ(Lifetime::PendingWaitCount(), 0);
}

}  // namespace
}  // namespace Engine
