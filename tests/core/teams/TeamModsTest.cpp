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
    int first, last;
    const char* description;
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
  EXPECT_EQ(m.Colors, (std::array<std::int32_t, 5>{0x0000FF, 0x00FF00, 0xFF0000, 0x123456, 0x654321}));
  EXPECT_EQ(m.FirstYear, 1967);
  EXPECT_EQ(m.LastYear, 1976);

  const std::vector<std::uint8_t> bytes = EncodeRecord(m);
  ASSERT_EQ(bytes.size(), kModRecordBytes);
  EXPECT_EQ(bytes[116], 0);
  for (std::size_t i = 367; i < 407; ++i) EXPECT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(std::string(bytes.begin() + 157, bytes.begin() + 187), std::string(30, 'r'));

  const fs::path dir = test::FreshFolder("mods");
  SaveWholeFile(dir / "a.ZOM", std::string(1000, 'x'));  // an older, longer file leaves no tail
  WriteModFile(dir / "a.ZOM", m);
  EXPECT_EQ(fs::file_size(dir / "a.ZOM"), kModRecordBytes);
  const ModFileRead back = ReadModFile(dir / "a.ZOM");
  ASSERT_TRUE(back.mod) << back.problem;
  EXPECT_EQ(EncodeRecord(*back.mod), bytes);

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
