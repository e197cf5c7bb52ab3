/*
 * Writes small asset files into the test's asset folder and loads them, checking which loads
 * succeed, which throw AssetError and what the message says. Link supplies the two kinds of
 * reference a template can get wrong: to an object inside itself and to another template. The last
 * test covers asynchronous loads, which advance only as frames run.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/layers.h"
#include "engine/assets/template.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Link : Component {
  Handle<Link> next;
  TemplateRef<Link> spawn;

  static void Describe(TypeBuilder<Link>& type) {
    type.Base<Component>().Field("next", &Link::next).Field("spawn", &Link::spawn);
  }
};

const TypeTable LinkTypes = TypeTable::Of<Link>("Links");

class AssetsTest : public Testing::EngineTest {
 protected:
  // Link has to be registered before an asset can name it as a component. Empty.json is a valid
  // template without any component.
  AssetsTest() : EngineTest({.types = {&LinkTypes}}) { WriteAsset("Empty.json", "{}"); }
};

TEST_F(AssetsTest, ABrokenAssetNamesItsFileAndThePlace) {
  // Wrapper places Bad, so the case below in which Bad places Wrapper closes a circle.
  WriteAsset("Wrapper.json", R"({"children": [{"template": "Bad"}]})");
  // Each pair holds the contents of Bad.json and a part of the message they must cause. The
  // highest number allowed after # is the count of Link entries: "Link#2" alone allows 1 to 1,
  // "Link" with "Link#b" 1 to 2.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\"name\": }", "line 2"},
      {R"({"colour": 1})", "/colour: expected name"},
      {R"({"children": [{"components": {"Lank": {}}}]})",
       "/children/0/components/Lank: expected the name of a component"},
      {R"({"components": {"Link#2": {}}})", "/components/Link#2: expected a number from 1 to 1"},
      {R"({"components": {"Link": {}, "Link#b": {}}})", "/components/Link#b: expected a number from 1 to 2"},
      {R"({"components": {"Link": {"nxt": "."}}})", "/components/Link/nxt: expected a field of Link"},
      {R"({"components": {"Link": {"next": "Gone"}}})", "/components/Link/next: expected an object at \"Gone\""},
      {R"({"components": {"Link": {"next": "A"}}, "children": [{"name": "A"}]})", "next: expected a Link on \"A\""},
      {R"({"components": {"Link": {"spawn": "Gone"}}})", "/components/Link/spawn: expected a Template at \"Gone\""},
      {R"({"components": {"Link": {"spawn": "Empty"}}})", "spawn: expected a template with a Link at its root"},
      {R"({"template": "Empty", "overrides": {"Gone": {}}})", "/overrides/Gone: expected the path"},
      {R"({"template": "Wrapper"})", "/children/0/template: the template \"Bad\" contains itself"},
      {R"({"template": "../Empty"})", "/template: \"../Empty\" is not a path inside"},
      {R"({"template": "/Empty"})", "/template: \"/Empty\" is not a path inside"},
      {R"({"layer": "Nowhere"})", "/layer: expected a layer"},
  };
  // Counted around all the failing loads, to show that a template given up half way leaves no
  // objects behind.
  const int objectsBefore = Object::InstanceCount();
  for (const auto& [contents, place] : cases) {
    // The same path gets new contents for each case, so a failed load must not be remembered as
    // the answer for the next.
    WriteAsset("Bad.json", contents);
    EXPECT_THAT([] { Assets::Load<Template>("Bad"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("Bad.json: "), HasSubstr(place))));
  }
  EXPECT_EQ(Object::InstanceCount(), objectsBefore);
}

TEST_F(AssetsTest, AnAssetThatRefersBackToABrokenOneIsBrokenToo) {
  // "spawn" stands before "next", so Partner can be reached, and can refer back to Bad, before the
  // fault in Bad is met.
  WriteAsset("Bad.json", R"({"components": {"Link": {"spawn": "Partner", "next": "Gone"}}})");
  WriteAsset("Partner.json", R"({"components": {"Link": {"spawn": "Bad"}}})");
  EXPECT_THROW(Assets::Load<Template>("Bad"), AssetError);
  EXPECT_THROW(Assets::Load<Template>("Partner"), AssetError);
}

TEST_F(AssetsTest, ALinkOutOfTheAssetFolderIsRefused) {
  dataFolder.Write("outside.json", "{}");
  // The name "Linked" has nothing suspicious in it; only following the link shows that the file
  // lies elsewhere.
  std::filesystem::create_symlink(dataFolder.Path() / "outside.json", assetFolder.Path() / "Linked.json");
  EXPECT_THROW(Assets::Load<Template>("Linked"), AssetError);
}

TEST_F(AssetsTest, APathGivesOneAssetOfOneKind) {
  EXPECT_EQ(Assets::Load<Asset>("Empty"), Assets::Load<Template>("Empty"));
  // The path is already taken by a Template, so asking for another kind throws, while a file that
  // does not exist merely gives an empty result.
  EXPECT_THROW(Assets::Load<Layers>("Empty"), AssetError);
  EXPECT_FALSE(Assets::Load<Template>("Missing"));
}

TEST_F(AssetsTest, TheLoadingPriorityLimitsTheLoadsOfAFrame) {
  Assets::SetBackgroundLoadingPriority(LoadingPriority::Low);
  const std::vector loads{Assets::LoadAsync<Template>("Empty"), Assets::LoadAsync<Template>("Missing"),
                          Assets::LoadAsync<Template>("Empty")};
  // At Low priority one load completes in this frame, and the missing file waits its turn like the
  // others. At High the remaining two complete in one frame.
  RunFrames();
  EXPECT_TRUE(loads[0].GetResult());
  EXPECT_FALSE(loads[1].IsCompleted());
  Assets::SetBackgroundLoadingPriority(LoadingPriority::High);
  RunFrames();
  EXPECT_FALSE(loads[1].GetResult());
  EXPECT_TRUE(loads[2].GetResult());
}

}  // namespace
}  // namespace Engine
