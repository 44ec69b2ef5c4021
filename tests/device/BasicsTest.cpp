/*
 * Checks the device layer's small helpers one by one: URL escaping and host lookup, random digits,
 * file names, and a key-value box that keeps its values in a JSON file.
 */
#include <gmock/gmock.h>

#include "device/KeyValueBox.h"
#include "support/device/ScriptedDevice.h"

namespace device {
namespace {

TEST(Url, EscapesAllButLettersDigitsAndTheUnderscore) {
  const std::string plain = "aZ9_ -.~&=%寿";
  EXPECT_EQ(urlEscape(plain), "aZ9_%20%2D%2E%7E%26%3D%25%E5%AF%BF");
  EXPECT_EQ(urlUnescape(urlEscape(plain)), plain);
  // A per cent sign without two hex digits after it is kept as it stands.
  EXPECT_EQ(urlUnescape("100%zz%4"), "100%zz%4");
  EXPECT_EQ(formEncode({{"a", "1&b=2"}, {"c d", ""}}), "a=1%26b%3D2&c%20d=");
}

TEST(Url, FindsTheHostBehindDisguises) {
  // What precedes an @ in the authority is a user name, not the host, but after the ? an @ belongs
  // to the query.
  const std::pair<const char*, const char*> cases[] = {
      {"https://Host.Example:8/a?b", "host.example"},
      {"http://localhost@far.example/", "far.example"},
      {"http://far.example?@localhost", "far.example"},
      {"http://[::1]:80", "[::1]"},
      {"mailto:a@b", ""},
  };
  for (const auto& [url, host] : cases) EXPECT_EQ(hostOf(url), host);
}

TEST(Crypto, DrawsHexDigitsThatNobodyCanRepeat) {
  SystemRandom random;
  EXPECT_THAT(random.hex(32), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(random.hex(32), SystemRandom().hex(32));
}

TEST(Files, ANameMustStayInItsFolder) {
  EXPECT_TRUE(isPlainFileName("fb123.png"));
  // The explicit length keeps the zero byte, at which a C string would end.
  for (const std::string& name : {std::string("a\0b", 3), {""}, {".."}, {"../a"}, {"/a"}, std::string(300, 'a')}) {
    EXPECT_FALSE(isPlainFileName(name)) << name;
  }
}

TEST(KeyValueBox, KeepsItsValuesAndSurvivesDamage) {
  const TempFolder folder;
  // JSON that breaks off before its value must open as an empty box that can still be saved.
  ASSERT_TRUE(writeFileAtomically(folder.path() / "box.json", "{\"cut\": "));
  KeyValueBox box(folder.path(), "box");
  EXPECT_EQ(box.get("cut"), std::nullopt);
  ASSERT_TRUE(box.set("a", "1") && box.set("b", "寿司") && box.remove("a"));

  const KeyValueBox reopened(folder.path(), "box");
  EXPECT_EQ(reopened.get("a"), std::nullopt);
  EXPECT_EQ(reopened.get("b"), "寿司");
}

TEST(KeyValueBox, AFailedSaveSaysSoAndChangesNothing) {
  const TempFolder folder;
  KeyValueBox box(folder.path(), "box");
  ASSERT_TRUE(box.set("name", "old"));
  // A folder in the place of the file to be written makes the save fail, even for a user whom
  // permissions would not stop.
  std::filesystem::create_directory(folder.path() / ".box.json.new");
  EXPECT_FALSE(box.set("name", "new"));
  EXPECT_EQ(box.get("name"), "old");
}

}  // namespace
}  // namespace device
