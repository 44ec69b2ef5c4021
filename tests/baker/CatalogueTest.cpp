/*
 * Checks the baked atlases against the names, numbers and sizes that their consumers rely on. The
 * descriptors are read from assets/sheets relative to the working directory, so the bake has to
 * come first and the tests must run in the folder that holds assets. A frame is found in two
 * steps: frameIndex turns its name into a number counted from 1, and its record lies at that
 * number minus one in the frames of the sheet. The expected values are literals, so a deliberate
 * change of an atlas has to be entered here too.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "baker/base/Files.h"
#include "baker/base/Geometry.h"

namespace baker {
namespace {

using nlohmann::json;

/// The game's own baked atlases, which its screens and figures read by frame name and number.
json descriptor(const std::string& atlas) {
  return json::parse(readFile("assets/sheets/" + atlas + ".json"));
}

TEST(Catalogue, EveryAtlasOfTheGameIsBakedWithAllItsFrames) {
  int atlases = 0, frames = 0;
  for (const auto& file : filesBelow("assets/sheets")) {
    const auto name = file.stem().string();
    // Each atlas counts once: this passes over the pages, which are not JSON, and the descriptors
    // of the larger resolutions, which have an @ in their names.
    if (file.extension() != ".json" || name.find('@') != std::string::npos) continue;
    // The index counts names, not pictures, so frames that share one picture count separately. An
    // index of 10 names adds 8 to the sum; containerFillet_1 counts as an atlas but adds no
    // frames.
    const auto index = json::parse(readFile(file))["frameIndex"];
    ++atlases;
    // The two placeholders are no frames of the catalogue; the fillets follow the ingredients.
    if (name != "containerFillet_1") frames += int(index.size()) - 2;
  }
  EXPECT_EQ(atlases, 61);
  EXPECT_EQ(frames, 1063);
}

// A page that runs out of room grows, so an exact size here shows that the frames still fit the
// page they were given.
TEST(Catalogue, FullAtlasesStillFitTheirSmallPages) {
  for (const auto& [atlas, page] : {std::pair("game/game_ui", Size(512, 512)),
                                    {"mainMenu/mainMenu_helper", {512, 512}},
                                    {"themes/decoration_china", {512, 512}},
                                    {"themes/decoration_taiwan", {512, 512}},
                                    {"themes/decoration_japan_1", {512, 512}},
                                    {"booster/booster_ui", {256, 256}},
                                    {"customer/customer_boss", {256, 512}}}) {
    const auto sheet = descriptor(atlas)["sheet"];
    EXPECT_EQ(Size(sheet["sheetContentWidth"], sheet["sheetContentHeight"]), page) << atlas;
  }
}

TEST(Catalogue, FramesHaveTheNumbersAndSizesThatTheirConsumersExpect) {
  const struct {
    const char* atlas{};
    const char* frame{};
    int number{};
    // The size that the frame takes on screen, before any trimming.
    Size shown;
    Size packed{};  ///< Where a particle takes the packed picture.
  } cases[] = {
      {"mainMenu/mainMenu_helper", "Logo", 3, {319, 164}},
      {"game/game_ui", "hypnotizer", 33, {28, 28}},
      {"game/game_ui", "orderBalloon", 39, {63, 50}},
      {"game/game_ui", "palPoint", 40, {24, 24}},
      {"game/game_ui", "coin_icon", 28, {23, 23}, {23, 23}},
      {"table/table_item", "geta", 13, {137, 105}},
      {"table/table_item", "small", 25, {10, 10}, {11, 11}},
      {"booster/booster_ui", "icon_doublecoin", 10, {76, 76}},
      {"booster/booster_ui", "icon_speed", 13, {76, 76}},
      {"sensei/sensei_derozid", "body", 5, {125, 126}},
      {"sensei/sensei_derozid", "right_scratching2", 25, {124, 168}},
      {"customer/customer_office", "office_glasses", 11, {61, 12}},
      {"customer/customer_rich", "right_earring", 18, {5, 6}},
      {"customer/customer_afro", "afro_hand", 11, {92, 29}},
      {"customer/customer_touristgirl", "touristgirl_chew1", 9, {84, 91}},
      {"customer/customer_boss", "boss_thumb", 17, {124, 71}},
      {"customer/customer_boss", "boss_normal", 14, {69, 85}, {69, 85}},
      {"customer/customer_japanpresident", "japanpresident_normal", 15, {66, 80}},
      {"country/country_japan", "nagoya", 4, {194, 74}},
      {"themes/decoration_japan_1", "leaf", 21, {2, 3}, {3, 3}},
      {"themes/decoration_korea", "leaf", 33, {4, 4}, {4, 4}},
      {"themes/decoration_japan_2", "water_spray", 24, {32, 32}, {30, 31}},
  };
  for (const auto& [atlas, frame, number, shown, packed] : cases) {
    const auto sheet = descriptor(atlas);
    // A missing name yields 0, which is no frame's number. This has to be an ASSERT, because the
    // next line uses the number as an index.
    ASSERT_EQ(sheet["frameIndex"].value(frame, 0), number) << atlas << " " << frame;
    const auto& record = sheet["sheet"]["frames"][number - 1];
    // A record without source fields is shown whole.
    const bool whole = !record.contains("sourceWidth");
    // The source fields hold the displayed size, width and height the packed rectangle. For
    // "small" these are 10x10 and 11x11, for "water_spray" 32x32 and 30x31.
    EXPECT_EQ(Size(record[whole ? "width" : "sourceWidth"], record[whole ? "height" : "sourceHeight"]), shown) << frame;
    // A row that leaves out the packed size has Size() there and skips this check.
    if (packed != Size()) {
      EXPECT_EQ(Size(record["width"], record["height"]), packed) << frame;
    }
  }

  // Names that a consumer builds and that must find nothing.
  for (const auto& [atlas, frame] : {std::pair("mainMenu/mainMenu_helper", "logo"),
                                     {"game/game_ui", "clock"},
                                     {"table/table_item", "tuna_container"},
                                     {"customer/customer_fatboss", "fatboss_annoyed1"},
                                     {"customer/customer_afro", "afro_thumb"},
                                     {"sensei/sensei_derozid", "fist"}}) {
    // Names match by exact case: "Logo" is frame 3 of mainMenu_helper, yet "logo" must not be
    // found.
    EXPECT_FALSE(descriptor(atlas)["frameIndex"].contains(frame)) << atlas << " " << frame;
  }
}

TEST(Catalogue, LookAlikeFacesShareOnePictureAndOthersDoNot) {
  // Returns the whole record, so two equal results mean the same place on the page and the same
  // trimming, not merely equal sizes. The name must exist, since operator[] on a const object does
  // not check for it.
  const auto picture = [](const json& atlas, const char* frame) {
    return atlas["sheet"]["frames"][atlas["frameIndex"][frame].get<int>() - 1];
  };
  const auto president = descriptor("customer/customer_taiwanpresident");
  EXPECT_EQ(picture(president, "taiwanpresident_annoyed1"), picture(president, "taiwanpresident_annoyed2"));
  EXPECT_EQ(picture(president, "taiwanpresident_blink2"), picture(president, "taiwanpresident_normal"));
  EXPECT_NE(picture(president, "taiwanpresident_blink1"), picture(president, "taiwanpresident_normal"));
  EXPECT_NE(picture(president, "taiwanpresident_angry"), picture(president, "taiwanpresident_annoyed1"));

  // A normal boss keeps one whole head for every mood.
  const auto boss = descriptor("customer/customer_boss");
  EXPECT_EQ(picture(boss, "boss_angry"), picture(boss, "boss_normal"));
  // Without source fields the record is shown whole, so the head was not trimmed.
  EXPECT_FALSE(picture(boss, "boss_angry").contains("sourceX"));
}

}  // namespace
}  // namespace baker
