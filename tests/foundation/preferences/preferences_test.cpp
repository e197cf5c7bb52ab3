/*
 * Tests preferences on three levels: the repository with its file, the message class that holds
 * the data, and the front ends UserPrefs and DebugPrefs. Protoc acts as an independent reader and
 * writer, so the file is held against the schema and not just against the repository's own parser.
 * To see what has reached the disk, tests open the same file with another repository or read its
 * bytes.
 */
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "foundation/preferences/debug_prefs.h"
#include "foundation/preferences/preference_data_message.h"
#include "foundation/preferences/user_prefs.h"
#include "support/engine_test.h"
#include "support/source_folder.h"

namespace Wexlor::UserPreferences {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;

class PreferenceRepositoryTest : public testing::Test {
 protected:
  /// `mode` is "encode" or "decode".
  std::string Protoc(std::string_view mode, std::string_view input) const {
    folder.Write("in", input);
    // Protoc reads standard input and writes standard output in these modes, so the shell connects
    // both to files. Changing the directory first lets in and out be plain names, and the quotes
    // allow spaces in the paths.
    const auto command = fmt::format(
        "cd '{}' && '{}' -I '{}' --{}=Wexlor.UserPreferences.PreferenceDataMessage PreferenceDataMessage.proto <in "
        ">out",
        folder.Path().string(), BRACKLE_PROTOC, (Testing::SourceFolder() / "src/foundation/preferences").string(),
        mode);
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Engine::Files::Read(folder.Path() / "out");
  }

  void WriteFile(std::string_view contents) const { folder.Write("new/Prefs", contents); }

  Testing::TemporaryFolder folder;
  // The folder new does not exist at first, so a first Save has to create it. This member is built
  // from folder and must stay declared after it.
  const std::filesystem::path file = folder.Path() / "new/Prefs";
};

// This is protobuf's text format with one entry of each kind in the order of the schema. The
// escapes are octal bytes: \303\253 is the UTF-8 form of ë.
constexpr std::string_view EveryKind = R"(BoolData {
  key: "muted"
  value: true
}
IntData {
  key: "level"
  value: -1
}
FloatData {
  key: "volume"
  value: 0.25
}
StringData {
  key: "name"
  value: "Zo\303\253"
}
ByteArrayData {
  key: "blob"
  value: "\000\377"
}
)";

TEST_F(PreferenceRepositoryTest, WritesWhatProtocDecodes) {
  PreferenceRepository repository(file);
  // The values are set in the reverse of the expected order, which shows that the file is ordered
  // by kind and not by call.
  repository.Set("blob", ByteArray{0, 255});
  repository.Set("name", "Zoë");
  repository.Set("volume", 0.25f);
  repository.Set("level", -1);
  repository.Set("muted", true);
  repository.Save();
  EXPECT_EQ(Protoc("decode", Engine::Files::Read(file)), EveryKind);
}

TEST_F(PreferenceRepositoryTest, LoadsWhatProtocEncodes) {
  WriteFile(Protoc("encode", EveryKind));
  const PreferenceRepository repository(file);
  EXPECT_THAT(repository.GetAllKeys(), ElementsAre("muted", "level", "volume", "name", "blob"));
  EXPECT_THAT(repository.TryGet<bool>("muted"), Pointee(true));
  EXPECT_THAT(repository.TryGet<int>("level"), Pointee(-1));
  EXPECT_THAT(repository.TryGet<float>("volume"), Pointee(0.25f));
  EXPECT_THAT(repository.TryGet<std::string>("name"), Pointee("Zoë"s));
  EXPECT_THAT(repository.TryGet<ByteArray>("blob"), Pointee(ElementsAre(0, 255)));
}

TEST_F(PreferenceRepositoryTest, AKeyLoadedInTwoKindsAnswersInBothUntilItIsSet) {
  // The same key stands once among the bools with the value true and once among the ints without a
  // value, which reads as 0.
  WriteFile(
      "\x0A\x05\x0A\x01k\x10\x01"
      "\x12\x03\x0A\x01k");
  PreferenceRepository repository(file);
  EXPECT_THAT(repository.GetAllKeys(), ElementsAre("k", "k"));
  EXPECT_THAT(repository.TryGet<bool>("k"), Pointee(true));
  EXPECT_THAT(repository.TryGet<int>("k"), Pointee(0));

  // Setting a key removes it from the other kinds, so the doubling can only come from a loaded
  // file.
  repository.Set("k", 2.f);
  EXPECT_THAT(repository.GetAllKeys(), ElementsAre("k"));
  EXPECT_FALSE(repository.TryGet<bool>("k"));
}

TEST_F(PreferenceRepositoryTest, SavingDropsUnknownFieldsAndReplacesTheFileWithoutWritingIntoIt) {
  const std::string known = "\x0A\x05\x0A\x01k\x10\x01";
  const std::string unknown = "\x30\x07";
  WriteFile(known + unknown);
  // The hard link is a second name for the same file contents. Had Save written into the existing
  // file, old would show the new bytes too; it keeps the former ones, so Save puts a new file in
  // its place.
  std::filesystem::create_hard_link(file, folder.Path() / "old");
  PreferenceRepository(file).Save();
  EXPECT_EQ(Engine::Files::Read(file), known);
  EXPECT_EQ(Engine::Files::Read(folder.Path() / "old"), known + unknown);
}

TEST_F(PreferenceRepositoryTest, AFileThatDoesNotParseLeavesNoRepository) {
  for (const char* contents : {"\x0A\x05\x0A", "\x0F"}) {
    WriteFile(contents);
    // Parsing happens in the constructor, so broken input never yields an object with half its
    // contents.
    EXPECT_THROW(PreferenceRepository{file}, Engine::FormatError);
  }
}

TEST_F(PreferenceRepositoryTest, AcceptsOnlyTextThatItCanLoadAgain) {
  PreferenceRepository repository(file);
  // These are the first and last code points of each UTF-8 length, with the surrogate gap between
  // D7FF and E000 left out. The string begins with a zero character, so it needs the s suffix to
  // keep its length.
  const std::string edges = "\0\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF"s;
  repository.Set(edges, edges);
  // In turn: a lone continuation byte, a cut-off sequence, a wrong second byte, two overlong
  // forms, a surrogate, a value above 10FFFF and a byte that UTF-8 does not use.
  for (const char* bad :
       {"\x80", "\xC3", "\xC3(", "\xC0\xAF", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
    EXPECT_THROW(repository.Set(bad, 1), Engine::ArgumentError);
    // The refused value must not disturb the stored one, which the check after the reload
    // confirms.
    EXPECT_THROW(repository.Set(edges, bad), Engine::ArgumentError);
  }
  repository.Save();
  EXPECT_THAT(PreferenceRepository(file).TryGet<std::string>(edges), Pointee(edges));
}

TEST_F(PreferenceRepositoryTest, RemovalWaitsForASaveButDeleteAllDoesNot) {
  PreferenceRepository repository(file);
  // Deleting works even though no file has been written yet.
  repository.DeleteAll();
  repository.Set("a", "a");
  repository.Set("b", ByteArray{});
  repository.Save();
  repository.Remove(*repository.TryGet<std::string>("a"));
  EXPECT_FALSE(repository.Contains("a"));
  // Remove has changed only the memory, so the file still holds the key.
  EXPECT_TRUE(PreferenceRepository(file).Contains("a"));

  repository.DeleteAll();
  EXPECT_FALSE(exists(file));
  repository.Save();
  // An empty repository is saved as a file of zero bytes, which is a valid empty protobuf message.
  EXPECT_EQ(file_size(file), 0);
}

TEST_F(PreferenceRepositoryTest, ErrorsOfTheDiskReachTheCaller) {
  PreferenceRepository repository(file);
  repository.Set("k", 1);
  // This turns the preference path into a folder with something in it, so reading, replacing and
  // deleting it as a file all fail.
  folder.Write("new/Prefs/in the way", "");
  EXPECT_THROW(PreferenceRepository{file}, Engine::IoError);
  EXPECT_THROW(repository.Save(), Engine::IoError);
  EXPECT_TRUE(repository.Contains("k"));
  EXPECT_THROW(repository.DeleteAll(), Engine::IoError);
  // A failed Save keeps the values in memory, whereas DeleteAll has emptied them even though the
  // file could not be removed.
  EXPECT_THAT(repository.GetAllKeys(), IsEmpty());
}

TEST(PreferenceDataMessage, IsComparedAndHashedByItsWholeContents) {
  // Both messages get the same 20 entries from opposite ends, so neither equality nor the hash may
  // depend on the order of insertion.
  PreferenceDataMessage rising, falling;
  for (int i = 0; i < 20; ++i) {
    (*rising.mutable_intdata())[std::to_string(i)] = i;
    (*falling.mutable_intdata())[std::to_string(19 - i)] = 19 - i;
  }
  EXPECT_TRUE(rising == falling);
  EXPECT_EQ(std::hash<PreferenceDataMessage>()(rising), std::hash<PreferenceDataMessage>()(falling));
  // A field unknown to the schema still counts in the comparison.
  ASSERT_TRUE(falling.MergeFromString("\x30\x07"));
  EXPECT_FALSE(rising == falling);

  // Parsing replaces the earlier contents, so none of the 20 ints appear in the text.
  ASSERT_TRUE(rising.ParseFromString("\x0A\x05\x0A\x01k\x10\x01"));
  EXPECT_EQ(ToString(rising), R"({"BoolData":{"k":true}})");
}

using PreferenceFrontEnds = Testing::EngineTest;

TEST_F(PreferenceFrontEnds, UserPrefsKeepWhatWasSavedAndGiveTheDefaultForAnotherKind) {
  UserPrefs prefs;
  prefs.SetBool("flag", true);
  prefs.SetString("name", "Ada");
  prefs.Save();
  prefs.SetFloat("unsaved", 1);
  EXPECT_TRUE(exists(dataFolder.Path() / "UserPreferences/UserPrefs"));

  const UserPrefs reloaded;
  EXPECT_TRUE(reloaded.GetBool("flag", false));
  EXPECT_EQ(reloaded.GetString("name", ""), "Ada");
  // The key is stored as a bool, so asking for an int gives the default 5 and not a converted 1.
  EXPECT_EQ(reloaded.GetInt("flag", 5), 5);
  EXPECT_FALSE(reloaded.HasKey("unsaved"));
}

TEST_F(PreferenceFrontEnds, DebugGettersCallBackOnlyWithAValueAndTheFacadeNever) {
  DebugPrefsImpl prefs;
  prefs.SetInt("speed", 3);
  prefs.Save();
  EXPECT_TRUE(exists(dataFolder.Path() / "UserPreferences/DebugPrefs"));

  std::vector<std::string> answers;
  const auto record = [&](auto value) { answers.push_back(fmt::format("{}", value)); };
  prefs.GetInt("speed", record);
  prefs.GetString("speed", record);
  prefs.HasKey("other", record);
  DebugPrefs::GetInt("speed", record);
  // Only two of the four calls answer: GetInt finds the 3 and HasKey reports false. The kind of
  // speed does not match GetString, and the facade does not call back even for a saved value.
  EXPECT_THAT(answers, ElementsAre("3", "false"));
}

}  // namespace
}  // namespace Wexlor::UserPreferences
