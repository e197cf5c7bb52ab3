/*
 * Registers small type tables and checks what the framework derives from them: a category for each
 * assembly name, a catalogue filtered by category, and maps from a plain name to a type. The
 * fixture's constructor adds four tables before each test body, so the static lookups find them in
 * place at first use. A fifth table stays out until a test adds it, either to show that the
 * catalogue no longer changes or to bring in a second type called Saw.
 */
#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "framework/types/qn_cached_assembly.h"
#include "framework/types/qn_string_to_type_map.h"

namespace Quarn::Core {
namespace {

using Categories = QnAssemblyCategories;
using testing::ElementsAre;
using testing::Pair;

struct ITool {
  static void Describe(Engine::TypeBuilder<ITool>& type) { type.Interface(); }
};
struct Saw : ITool {};
struct Drill : ITool {};
struct Hammer : ITool {};
struct Nail {};

namespace Borrowed {
// The namespace is not part of the name a map uses, so this type collides with the outer Saw once
// its table is added.
struct Saw : ITool {};
}  // namespace Borrowed

struct CachedAssemblyTest : testing::Test {
  CachedAssemblyTest() {
    for (const Engine::TypeTable& table : tables) Engine::TypeTables::Add(table);
  }

  static std::vector<std::string> Listed(Categories categories) {
    std::vector<std::string> texts;
    for (const auto* assembly : QnCachedAssembly::GetAssemblies(categories)) texts.push_back(assembly->ToString());
    return texts;
  }

  // Drill sits in "Engine" on purpose: it is an ITool that the application's maps must leave out.
  const std::array<Engine::TypeTable, 4> tables{
      Engine::TypeTable::Of<Drill>("Engine"), Engine::TypeTable::Of<Nail, Saw>("Kesto.Shop"),
      Engine::TypeTable::Of<>("System.Text"), Engine::TypeTable::Of<Hammer>("Plugin")};
  const Engine::TypeTable borrowed = Engine::TypeTable::Of<Borrowed::Saw>("Borrowed");
};

TEST_F(CachedAssemblyTest, ANameDecidesItsCategory) {
  // A prefix counts only up to a dot, so "QuarnCore" is Other while "Quarn.Core.Editor" is Quarn.
  // The ".Editor" ending moves "Engine.Physics" to EngineEditor but changes neither
  // "EngineRuntime" nor "KestoTests".
  for (const auto& [name, category] : {std::pair{"KestoTests.Editor", Categories::DefaultScripts},
                                       {"std", Categories::System},
                                       {"Engine.Physics", Categories::EngineRuntime},
                                       {"Engine.Physics.Editor", Categories::EngineEditor},
                                       {"EngineRuntime.Editor", Categories::EngineRuntime},
                                       {"Quarn.Core.Editor", Categories::Quarn},
                                       {"QuarnCore", Categories::Other},
                                       {"", Categories::Other}}) {
    EXPECT_EQ(QnCachedAssembly::GetCategory(name), category) << name;
  }
}

TEST_F(CachedAssemblyTest, TheCatalogueIsFilteredByCategoryAndFixedAtFirstUse) {
  EXPECT_THAT(Listed(Categories::App | Categories::System),
              ElementsAre("[DefaultScripts] Kesto.Shop", "[System] System.Text", "[Other] Plugin"));
  EXPECT_THAT(Listed(Categories::None), testing::IsEmpty());
  Engine::TypeTables::Add(borrowed);
  // The count stays at four although a fifth table was just added, because the first listing above
  // has already fixed the catalogue.
  EXPECT_EQ(Listed(Categories::All).size(), 4);

  EXPECT_FALSE(QnCachedAssembly::GetAssemblyByName("Engine", Categories::App));
  const auto& shop = Engine::Require(QnCachedAssembly::GetAssemblyByName("Kesto.Shop", Categories::App));
  EXPECT_EQ(shop.GetTypeByName("Saw"), &Engine::TypeOf<Saw>());
  // Hammer is registered, but in "Plugin"; a lookup by name stays within its own assembly.
  EXPECT_FALSE(shop.GetTypeByName("Hammer"));
}

TEST_F(CachedAssemblyTest, AMapNamesTheApplicationsTypesOfOneKind) {
  // Nail is missing because it is no ITool, and Drill because its assembly belongs to the engine.
  EXPECT_THAT(QnStringToTypeMap<ITool>::TypeMap(),
              testing::UnorderedElementsAre(Pair(QnString("Saw"), &Engine::TypeOf<Saw>()),
                                            Pair(QnString("Hammer"), &Engine::TypeOf<Hammer>())));
}

TEST_F(CachedAssemblyTest, TwoTypesOfOneNameMakeOnlyTheirMapUnusable) {
  Engine::TypeTables::Add(borrowed);
  EXPECT_THROW(QnStringToTypeMap<ITool>::TypeMap(), Engine::ArgumentError);
  // The second call must fail like the first, so a failed build may not leave a partial map behind
  // for later callers.
  EXPECT_THROW(QnStringToTypeMap<ITool>::TypeMap(), Engine::ArgumentError);
  // A concrete type belongs to its own kind, which gives one entry, and the clash over Saw does
  // not reach this map.
  EXPECT_EQ(QnStringToTypeMap<Hammer>::TypeMap().size(), 1);
}

}  // namespace
}  // namespace Quarn::Core
