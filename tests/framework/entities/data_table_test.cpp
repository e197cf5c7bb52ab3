/*
 * Checks two tables of entries with ids: a read-only master table loaded from an asset, and a
 * player table that is edited in place. The entry types describe their fields to the engine, which
 * fills them from JSON. The master container builds its lookup after loading, while the player
 * tests insert, update and delete directly. TextOf writes ids and texts in table order, so one
 * string shows both content and position.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/core/json_records.h"
#include "framework/entities/master_table.h"
#include "framework/entities/player_data_table.h"
#include "support/engine_test.h"

namespace Quarn::Core {
namespace {

struct Fruit : MasterEntryBase {
  static void Describe(Engine::TypeBuilder<Fruit>& type) { type.Base<MasterEntryBase>().Field("name", &Fruit::name); }
  std::string name;
};

struct FruitContainer final : MasterTableContainerBase<Fruit> {
  static void Describe(Engine::TypeBuilder<FruitContainer>& type) {
    type.Base<MasterTableContainerBase>().Field("table", &FruitContainer::table);
    // The lookup by id is built here because the entries exist only once the fields have been
    // read.
    type.AfterLoad([](FruitContainer& self) { self.SetupDictionary(self.table.Entries()); });
  }
  MasterTableBase<Fruit> table;
};

struct Note : PlayerDataEntryBase {
  static void Describe(Engine::TypeBuilder<Note>& type) { type.Base<PlayerDataEntryBase>().Field("text", &Note::text); }
  // The defaults also make this a default constructor, so a Note can exist before its fields are
  // read.
  explicit Note(uint32_t id = 0, std::string text = "") : PlayerDataEntryBase(id), text(std::move(text)) {}
  std::string text;
};

using Notes = PlayerDataTableBase<Note>;

std::shared_ptr<Note> MakeNote(uint32_t id, std::string text) { return std::make_shared<Note>(id, std::move(text)); }

std::string TextOf(const Notes::EntryList& notes) {
  std::string text;
  for (const auto& note : notes) text += std::to_string(note->Id()) + note->text;
  return text;
}

using MasterTableTest = Testing::EngineTest;

TEST_F(MasterTableTest, AnAssetServesItsEntriesByIdAndRefusesARepeatedOne) {
  WriteAsset("Master/Fruit.json", R"({"table": {"entries": [{"id": 7, "name": "fig"}, {"id": 2, "name": "plum"}]}})");
  const auto fruit = Engine::Assets::Load<FruitContainer>("Master/Fruit");
  EXPECT_EQ(Engine::Require(fruit->Get(2)).name, "plum");
  EXPECT_FALSE(fruit->Get(3));
  // The order of the file is kept: id 7 comes before id 2.
  EXPECT_EQ(fruit->GetAll().front().name, "fig");

  const auto rows = fruit->GetAll();
  // Filling starts afresh and stops at the repeated entry, so 7 is found afterwards and 2 is not.
  EXPECT_THROW(fruit->SetupDictionary({rows[0], rows[0], rows[1]}), Engine::ArgumentError);
  EXPECT_TRUE(fruit->Get(7));
  EXPECT_FALSE(fruit->Get(2));
}

TEST(PlayerDataTable, EntriesKeepTheirPlaces) {
  Notes notes;
  EXPECT_EQ(notes.GetMaxId(), 0);
  // The second entry with id 3 is skipped and does not replace the first.
  notes.Insert({MakeNote(3, "a"), MakeNote(9, "b"), MakeNote(3, "x")});
  EXPECT_FALSE(notes.Insert(MakeNote(9, "x")));
  EXPECT_FALSE(notes.Update(MakeNote(4, "x")));
  // Upsert appends 4 and replaces 3 where it stands; the update below changes 9 and ignores the
  // unknown 5. The result is 3d, 9e, 4c.
  notes.Upsert({MakeNote(4, "c"), MakeNote(3, "d")});
  notes.Update({MakeNote(9, "e"), MakeNote(5, "x")});
  EXPECT_EQ(TextOf(notes.GetAll()), "3d9e4c");
  // The answer follows the order of the table, not that of the requested ids.
  EXPECT_EQ(TextOf(notes.Gets({4, 3})), "3d4c");
  EXPECT_EQ(notes.GetMaxId(), 9);
  EXPECT_THROW(notes.Insert(nullptr), Engine::MissingReferenceError);
}

TEST(PlayerDataTable, AStoredIdThatRepeatsIsFoundFirstAndDeletedEverywhere) {
  // Loading accepts the repeated id, unlike Insert. Get finds the first match, Delete removes
  // both, and the absent 5 does no harm.
  auto notes =
      Engine::FromJson<Notes>(R"({"entries": [{"mId": 1, "text": "a"}, {"mId": 2}, {"mId": 1, "text": "b"}]})");
  EXPECT_EQ(notes.Get(1)->text, "a");
  notes.Delete({1, 5});
  EXPECT_EQ(Engine::ToJson(notes), R"({"entries":[{"mId":2,"text":""}]})");
}

}  // namespace
}  // namespace Quarn::Core
