// The team reference mod record, its file name and its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/GamePlanRecord.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/TeamRecord.h"
#include "support/TestEnv.h"
#include "teams/TeamMods.h"

using namespace zo;
namespace fs = std::filesystem;

// The offsets are the layout of the file itself, so moving or widening a field shifts what is read
// from files already written. A width is the distance to the next field: Colors takes 66 - 46 = 20
// bytes, five values of four, and UniformFiles 217 - 157 = 60, two names of 30.
TEST(ModRecordLayout, EveryFieldAtItsOffset) {
  struct FieldAt {
    const char* name;
    long long offset;
  };
  const FieldAt fields[] = {
      {"City", 0},          {"Nickname", 15},       {"Abbreviation", 30},    {"FirstYear", 33},
      {"LastYear", 35},     {"AlternateAbbreviations", 37}, {"Colors", 46}, {"FontName", 66},
      {"Reserved116", 116}, {"LogoFile", 117},      {"UniformFiles", 157},   {"CoachPhotoFile", 217},
      {"FightSongFile", 247}, {"HalfCourtFile", 287}, {"FullCourtFile", 327}, {"Reserved367", 367},
  };
  auto layout = LayoutOf<ModRecord>();
  for (const FieldAt& f : fields) EXPECT_EQ(layout.Offset(f.name), f.offset) << f.name;
  EXPECT_EQ(RecordBytes<ModRecord>(), kModRecordBytes);
}

TEST(ModFileName, CityAbbreviationYearsAndDescription) {
  struct Case {
    const char* city;
    const char* abbreviation;
    // The years fill four places in different ways. The first gets zeros in front, so 5 becomes
    // 0005; the last gets the end of 9999 behind it, so 123 becomes 1239, 5 becomes 5999 and 0
    // becomes 0999.
    int first, last;
    const char* description;
    // The city is filled to 21 characters (Boston is 6 and 15 blanks) and the abbreviation to 3.
    // Slashes are taken out after that: Winston/Salem is 13 and 8 blanks, and one character fewer
    // once the slash is gone. The description loses its outer blanks.
    std::string name;
  };
  const Case cases[] = {
      {"Boston", "BOS", 1986, 1986, "Champs", "Boston" + std::string(15, ' ') + "BOS 1986-1986 Champs.ZOM"},
      {"New York", "NY", 1970, 1973, "", "New York" + std::string(13, ' ') + "NY  1970-1973 .ZOM"},
      {"Boston", "BOS", 5, 123, " x ", "Boston" + std::string(15, ' ') + "BOS 0005-1239 x.ZOM"},
      {"Boston", "BOS", 0, 0, "a", "Boston" + std::string(15, ' ') + "BOS 0000-0999 a.ZOM"},
      {"Boston", "BOS", 1990, 5, "a", "Boston" + std::string(15, ' ') + "BOS 1990-5999 a.ZOM"},
      {"Winston/Salem", "WS", 2000, 2001, "../up", "WinstonSalem" + std::string(8, ' ') + "WS  2000-2001 ..up.ZOM"},
      {"Louisville Colonels", "KEN", 1967, 1976, "ABA", "Louisville Colonels  KEN 1967-1976 ABA.ZOM"},
  };
  for (const Case& c : cases) {
    TeamRecord t;
    t.City = c.city;
    t.Abbreviation = c.abbreviation;
    EXPECT_EQ(ModFileName(t, c.first, c.last, c.description), c.name) << c.city;
  }
}

TEST(ModFile, TakenFromATeamCutToItsWidthsAndReadBack) {
  TeamRecord t;
  t.City = "Louisville Colonels";  // 19: cut to 15 in the record
  t.Nickname = "Colonels";
  t.Abbreviation = "KEN";
  t.BackColor = 0x0000FF;
  t.ForeColor = 0x00FF00;
  t.AwayBackColor = 0xFF0000;
  t.AwayForeColor = 0x123456;
  t.AccentColor = 0x654321;
  t.LogoFile = "Colonels.bmp";
  t.HalfCourtFile = "Half.jpg";
  t.FullCourtFile = "Full.jpg";
  GamePlanRecord p;
  p.AlternateAbbreviations = {"LOU", "KY", ""};
  p.FontName = "Serif Bold";
  p.UniformFiles = {std::string(40, 'r'), "Home.jpg"};
  p.CoachPhotoFile = "Coach.jpg";
  p.FightSongFile = "Song.mp3";
  const ModRecord m = ModFromTeam(t, p, {1967, 1976});
  EXPECT_EQ(m.City, "Louisville Colo");
  EXPECT_EQ(m.UniformFiles[0], std::string(30, 'r'));
  // The five colours all differ, so this also fixes their order: home pair, road pair, third.
  EXPECT_EQ(m.Colors, (std::array<std::int32_t, 5>{0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x654321}));
  EXPECT_EQ(m.FirstYear, 1967);
  EXPECT_EQ(m.LastYear, 1976);

  const std::vector<std::uint8_t> bytes = EncodeRecord(m);
  ASSERT_EQ(bytes.size(), kModRecordBytes);
  // The reserved bytes must be written as zeros: byte 116 alone, and the 40 from 367 to the end at
  // 406.
  EXPECT_EQ(bytes[116], 0);
  for (std::size_t i = 367; i < 407; ++i) EXPECT_EQ(bytes[i], 0) << i;
  // The first uniform name takes bytes 157 to 186 and is full, so the second starts right behind
  // it with no gap.
  EXPECT_EQ(std::string(bytes.begin() + 157, bytes.begin() + 187), std::string(30, 'r'));

  const fs::path dir = test::FreshFolder("mods");
  SaveWholeFile(dir / "a.ZOM", std::string(1000, 'x'));  // an older, longer file leaves no tail
  WriteModFile(dir / "a.ZOM", m);
  EXPECT_EQ(fs::file_size(dir / "a.ZOM"), kModRecordBytes);
  const ModFileRead back = ReadModFile(dir / "a.ZOM");
  ASSERT_TRUE(back.mod) << back.problem;
  // Comparing the encoded bytes covers all fields at once, the reserved ones included.
  EXPECT_EQ(EncodeRecord(*back.mod), bytes);

  // 406 is one byte short of a record, so the read gives no mod and a message with the plain file
  // name in it.
  SaveWholeFile(dir / "short.ZOM", std::string(406, ' '));
  const ModFileRead shortRead = ReadModFile(dir / "short.ZOM");
  EXPECT_FALSE(shortRead.mod);
  EXPECT_EQ(shortRead.problem, "short.ZOM is not a ZOM MOD file!");
  // A longer file is read for its first 407 bytes.
  std::string longer(bytes.begin(), bytes.end());
  longer += std::string(50, 'z');
  SaveWholeFile(dir / "long.ZOM", longer);
  const ModFileRead longRead = ReadModFile(dir / "long.ZOM");
  ASSERT_TRUE(longRead.mod);
  EXPECT_EQ(EncodeRecord(*longRead.mod), bytes);
}

TEST(ModYears, TeamYearOrTheTypedRange) {
  struct Case {
    ModYearChoice choice;
    int first, last;
  };
  // When the choice is true, the team's year serves for both ends and the typed texts are ignored.
  // Otherwise each text is read on its own: "abc" and "-5" give 0, and "1986x" gives 1986.
  for (const Case& c : {Case{{true, "1990", "1995"}, 1977, 1977}, Case{{false, "1990", "abc"}, 1990, 0},
                        Case{{false, "-5", "1999"}, 0, 1999}, Case{{false, " 1985 ", "1986x"}, 1985, 1986}}) {
    const ModYears y = ModYearsFor(c.choice, 1977);
    EXPECT_EQ(y.first, c.first) << c.choice.first;
    EXPECT_EQ(y.last, c.last) << c.choice.last;
  }
}

TEST(ModApplies, TheFileNamesTheTeamAndTheTickedRulesHold) {
  TeamRecord team;
  team.City = "Boston";
  team.Abbreviation = "BOS";
  team.Nickname = "Celtics";
  team.SeasonYear = 1985;
  ModRecord mod;
  mod.Abbreviation = "bos";
  mod.Nickname = "celtics";
  mod.FirstYear = 1980;
  mod.LastYear = 1989;
  // City and abbreviation stand at fixed places in the name, and they are checked even with
  // nothing ticked. The blanks after the city matter: a team called "Bost" doesn't get this file,
  // though its name begins "Boston".
  const std::string file = "Boston" + std::string(15, ' ') + "BOS 1980-1989 x.ZOM";
  struct Case {
    const char* what;
    // An empty function leaves both records as they are.
    std::function<void(ModRecord&, TeamRecord&)> change;
    // In order: abbreviation, nickname, years. The years include both ends, so 1980 and 1989 apply
    // and 1990 does not.
    ModMustMatch must;
    bool applies;
  };
  const Case cases[] = {
      {"abbreviation in other capitals", {}, {true, false, false}, true},
      {"other abbreviation", [](ModRecord& m, TeamRecord&) { m.Abbreviation = "NYK"; }, {true, false, false}, false},
      {"other abbreviation, nothing ticked", [](ModRecord& m, TeamRecord&) { m.Abbreviation = "NYK"; }, {}, true},
      {"first year", [](ModRecord&, TeamRecord& t) { t.SeasonYear = 1980; }, {false, false, true}, true},
      {"last year", [](ModRecord&, TeamRecord& t) { t.SeasonYear = 1989; }, {false, false, true}, true},
      {"a year past", [](ModRecord&, TeamRecord& t) { t.SeasonYear = 1990; }, {false, false, true}, false},
      {"nickname", {}, {false, true, false}, true},
      {"a nickname longer than a mod holds",
       [](ModRecord& m, TeamRecord& t) {
         // The nickname isn't cut before it is compared, so one of 16 characters can't equal the
         // 15 that a mod keeps of it.
         t.Nickname = "Celtics Greenies";  // 16
         m.Nickname = "Celtics Greenie";   // the first 15
       },
       {false, true, false}, false},
      {"another city's file", [](ModRecord&, TeamRecord& t) { t.City = "Bost"; }, {}, false},
  };
  for (const Case& c : cases) {
    ModRecord m = mod;
    TeamRecord t = team;
    // Calling an empty std::function throws, so the cases without a change have to be skipped.
    if (c.change) c.change(m, t);
    EXPECT_EQ(ModApplies(m, file, t, c.must), c.applies) << c.what;
  }
  // A city of 16 characters never finds a mod: a name holds 15 of it.
  TeamRecord longCity = team;
  longCity.City = "Philadelphia Cit";
  EXPECT_FALSE(ModApplies(mod, ModFileName(longCity, 1980, 1989, ""), longCity, {}));
}

TEST(AssignModToTeam, PresentFilesAreTakenMissingOnesNamed) {
  const fs::path media = test::FreshFolder("modmedia");
  for (const char* name : {"Road.jpg", "Home.jpg", "Song.mp3", "Half.jpg", "Full.jpg"})
    SaveWholeFile(media / name, std::string(20, 'x'));
  SaveWholeFile(media / "Tiny.bmp", std::string_view("short"));  // under 10 bytes: not there
  // One folder serves for all five kinds of media, so a file is found whichever kind is looked
  // for.
  const ModMediaFolders folders{media, media, media, media, media};
  ModRecord mod;
  mod.Nickname = "Shamrocks";
  mod.Abbreviation = "XXX";
  // Four of these are taken over. The fifth is the third colour, which stays at 99 in the first
  // call.
  mod.Colors = {1, 2, 3, 4, 5};
  mod.AlternateAbbreviations = {"BOC", "", ""};
  mod.FontName = "Fancy";
  mod.LogoFile = "Tiny.bmp";
  mod.UniformFiles = {"../Road.jpg", "Home.jpg"};
  mod.FightSongFile = "Song.mp3";
  mod.CoachPhotoFile = "Nobody.jpg";
  mod.HalfCourtFile = "Half.jpg";
  mod.FullCourtFile = "Full.jpg";
  TeamRecord team;
  team.City = "Boston";
  team.Abbreviation = "BOS";
  team.AccentColor = 99;
  team.SeasonYear = 1985;
  team.LogoFile = "Old.bmp";
  GamePlanRecord plan;
  plan.FontName = "Plain";
  plan.CoachPhotoFile = "OldCoach.jpg";
  std::string missing = "earlier ";
  // The false says that the mod's font isn't there, so "Fancy" is reported as missing and "Plain"
  // stays.
  AssignModToTeam(team, plan, mod, false, folders, missing);
  // Names are added to the text already there, each as " *name* ", which puts two blanks between
  // neighbours. The coach's picture is reported as "Coach" and not by its file name.
  EXPECT_EQ(missing, "earlier  *Tiny.bmp*  *Fancy*  *Coach* ");
  EXPECT_EQ(team.Nickname, "Shamrocks");
  EXPECT_EQ(team.BackColor, 1);
  EXPECT_EQ(team.AwayForeColor, 4);
  EXPECT_EQ(team.AccentColor, 99);
  // City, abbreviation and season year say which team this is, so a mod leaves them alone even
  // when its own abbreviation is another.
  EXPECT_EQ(team.City, "Boston");
  EXPECT_EQ(team.Abbreviation, "BOS");
  EXPECT_EQ(team.SeasonYear, 1985);
  // A file reported as missing leaves the old name in its field.
  EXPECT_EQ(team.LogoFile, "Old.bmp");
  EXPECT_EQ(plan.UniformFiles[0], "Road.jpg");  // reduced to its plain name
  EXPECT_EQ(plan.UniformFiles[1], "Home.jpg");
  EXPECT_EQ(plan.FightSongFile, "Song.mp3");
  EXPECT_EQ(plan.FontName, "Plain");
  EXPECT_EQ(plan.CoachPhotoFile, "OldCoach.jpg");
  EXPECT_EQ(team.HalfCourtFile, "Half.jpg");
  EXPECT_EQ(team.FullCourtFile, "Full.jpg");
  EXPECT_EQ(plan.AlternateAbbreviations[0], "BOC");
  // The call only adds to this text, so without the clear the first run's names would still be in
  // it.
  missing.clear();
  AssignModToTeam(team, plan, mod, true, folders, missing);
  EXPECT_EQ(plan.FontName, "Fancy");
  EXPECT_EQ(missing, " *Tiny.bmp*  *Coach* ");
}
