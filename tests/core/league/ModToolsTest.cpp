// The mod tools window's rules: the font test, the Assign button, the display of a mod, deleting
// mods, the single assignment and the import, each saved in one league commit, and the import
// summary shown as a report.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/DataFolders.h"
#include "data/EraTable.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "league/ModWindows.h"
#include "reports/ReportOutput.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "support/TestEnv.h"
#include "support/TestLeague.h"
#include "teams/TeamMods.h"

using namespace zo;
namespace fs = std::filesystem;

namespace {

// Team numbers index TeamTable and GamePlans directly, with no step down by one; the cast is there
// because the numbers are int and the tables want an unsigned index.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Builds a fresh session and reads the league from its files, so a test that calls this again
// after a save checks what reached the disk and not what the first session still holds in memory.
// The checks here are EXPECT because an ASSERT cannot be used in a function that returns a value.
std::unique_ptr<Session> Open(const test::TestLeague& league) {
  auto s = std::make_unique<Session>();
  EXPECT_EQ(LoadEraData(s->league.ProEraTable, s->league.CollegeEraTable, s->settings.EditionYear), "");
  test::OpenTestLeague(*s, league);
  LoadTeams(s->league);
  return s;
}

// Stands in for the machine's list of fonts. It compares exactly, blanks and letter case included,
// so a padded name passes the font test only if the rule trims it before asking.
bool Knows(std::string_view font) { return font == "Fancy"; }

// Records the report kind and the file's bytes at the moment the window is asked for, so both must
// be in place before ShowReportWindow is called. It keeps a reference to the session, which must
// outlive it.
class KindPresenter : public ReportPresenter {
 public:
  explicit KindPresenter(Session& s) : s_(s) {}
  void ShowReportWindow() override {
    ++shown;
    kind = s_.game.ReportKind;
    bytes = ReadWholeFile(ReportFilePath(s_.league));
  }
  void OpenDocument(const std::string&) override {}
  void RepaintFrontPage() override {}
  void Tell(const std::string&) override {}
  int shown = 0;
  std::string kind, bytes;

 private:
  Session& s_;
};

// Compares a report byte for byte with its stored copy. With ZO_UPDATE_GOLDEN set to 1 it rewrites
// the stored copy and returns without comparing, so such a run says nothing about whether the
// report is right. Binary mode keeps the line ends as the report wrote them.
void ExpectGolden(const std::string& bytes, const std::string& name) {
  const fs::path file = fs::path(ZO_LEAGUE_GOLDEN_DIR) / (name + ".txt");
  if (const char* update = std::getenv("ZO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    ASSERT_TRUE(out.good()) << "cannot write " << file;
    return;
  }
  EXPECT_EQ(ReadWholeFile(file), bytes) << "report " << name << " differs from " << file;
}

// A league of three teams named for the tests: Boston (BOS), New York (NYK), Chicago (CHI).
struct ModLeague {
  // The order of these members matters: the session opens the league and the team numbers are
  // taken from it, so the league must be initialised first.
  test::TestLeague league = test::BuildTestLeague({.teams = 3, .playersPerTeam = 4, .seasonYear = 2010});
  std::unique_ptr<Session> s = Open(league);
  int boston = league.teams[0], newYork = league.teams[1], chicago = league.teams[2];

  // The names go through LoadTeam and SaveTeam so that they are in the league's files, where
  // sessions opened later will find them. Setting them in TeamTable alone would be lost at the
  // next Open.
  ModLeague() {
    const struct {
      int team;
      const char *city, *abbreviation, *nickname;
    } names[] = {{boston, "Boston", "BOS", "Celtics"}, {newYork, "New York", "NYK", "Knicks"},
                 {chicago, "Chicago", "CHI", "Bulls"}};
    for (const auto& n : names) {
      LoadTeam(*s, 1, n.team);
      TeamRecord& t = s->league.TeamTable[At(n.team)];
      t.City = n.city;
      t.Abbreviation = n.abbreviation;
      t.Nickname = n.nickname;
      t.AccentColor = 0x0000ff;
      EXPECT_TRUE(SaveTeam(*s, 1, n.team).saved());
    }
  }
  // Gives the record held by the current session, so it shows what an operation did in memory.
  // What was saved is checked through a second Open.
  TeamRecord& Team(int t) { return s->league.TeamTable[At(t)]; }
};

// A mod with all its fields filled. The nickname differs from those of the three teams, so a
// team's nickname tells whether a mod was applied. The media names are names alone: each test
// creates the files it wants found, and the rest count as missing.
ModRecord Mod(const char* city, const char* abbreviation, int first, int last) {
  ModRecord m;
  m.City = city;
  m.Nickname = "Shamrocks";
  m.Abbreviation = abbreviation;
  m.FirstYear = static_cast<std::int16_t>(first);
  m.LastYear = static_cast<std::int16_t>(last);
  m.AlternateAbbreviations = {"BOC", "", ""};
  m.Colors = {0x112233, 0x445566, 0x778899, 0xaabbcc, 0x0000ff};
  m.FontName = "Fancy";
  m.LogoFile = "Shamrock.png";
  m.UniformFiles = {"Road.png", "Home.png"};
  m.CoachPhotoFile = "Coach.jpg";
  m.FightSongFile = "Song.mp3";
  m.HalfCourtFile = "Half.jpg";
  m.FullCourtFile = "Full.jpg";
  return m;
}

}  // namespace

TEST(ModFontTest, AKnownFontStaysAnUnknownOneBecomesArial) {
  struct Case {
    const char* font;
    bool test;  // hand in a font test at all
    bool passes;
    const char* after;
  };
  // A font that passes leaves the record untouched, trailing blanks included; a font that fails is
  // replaced by Arial.
  const Case cases[] = {
      {"Fancy   ", true, true, "Fancy   "},
      {"Unheard Of", true, false, "Arial"},
      {"", true, false, "Arial"},
      {"fancy", true, false, "Arial"},  // the test decides about letter case, not this rule
      {"Fancy", false, false, "Arial"},
  };
  for (const Case& c : cases) {
    ModRecord m;
    m.FontName = c.font;
    // With no test function handed in, the font counts as unknown: even Fancy, which Knows would
    // accept, returns false and becomes Arial.
    EXPECT_EQ(TestModFont(m, c.test ? std::function<bool(std::string_view)>(Knows) : nullptr), c.passes) << c.font;
    EXPECT_EQ(m.FontName, c.after) << c.font;
  }
}

// Bold and the city in the caption need exactly one selected team; being enabled also needs listed
// mods. One team without mods therefore gives a bold, named but disabled button.
TEST(ModAssignButton, OneSelectedTeamWithModsListedEnablesIt) {
  struct Case {
    int selected;
    const char* city;
    bool mods;
    AssignButtonState state;
  };
  const std::string none(kAssignNoTeam);
  const Case cases[] = {
      {1, " New York  ", true, {true, true, "Assign Mod To NEW YORK"}},
      {1, "Boston", false, {false, true, "Assign Mod To BOSTON"}},  // no mod listed: disabled
      {0, "", true, {false, false, none}},
      {2, "Boston", true, {false, false, none}},
  };
  for (const Case& c : cases) {
    // The city is trimmed and put in capitals: " New York  " gives "Assign Mod To NEW YORK".
    const AssignButtonState b = AssignButtonFor(c.selected, c.city, c.mods);
    EXPECT_EQ(b.enabled, c.state.enabled) << c.selected << c.city;
    EXPECT_EQ(b.bold, c.state.bold) << c.selected << c.city;
    EXPECT_EQ(b.caption, c.state.caption) << c.selected << c.city;
  }
  // The table compares with the constant itself, so its wording has to be pinned separately here.
  EXPECT_EQ(none, "Assign Mod To Team - No Team Selected");
}

TEST(ModDisplay, ColoursAbbreviationsAndPicturesFromTheirFolders) {
  const fs::path logos = test::FreshFolder("mod-logos"), photos = test::FreshFolder("mod-photos"),
                 uniforms = test::FreshFolder("mod-uniforms");
  SaveWholeFile(logos / "Shamrock.png", std::string(20, 'x'));
  SaveWholeFile(uniforms / "Home.png", std::string(20, 'x'));
  SaveWholeFile(uniforms / "Road.png", std::string_view("tiny"));  // under 10 bytes: not there
  // The order is logos, uniforms, sounds, photos, courts. The photos folder is left empty, so the
  // coach's picture cannot be found.
  const ModMediaFolders folders{logos, uniforms, logos, photos, logos};
  ModRecord m = Mod("Boston  ", "NY", 1980, 1989);
  m.AlternateAbbreviations = {" B1", "", "B3 "};
  m.FontName = "Fancy  ";
  m.UniformFiles[1] = "../elsewhere/Home.png";  // looked for as its plain name
  const ModDisplay d = DisplayModFor(m, folders);
  EXPECT_EQ(d.city, "Boston");
  EXPECT_EQ(d.font, "Fancy");
  // The home label's text takes the home background colour, its background the text colour.
  EXPECT_EQ(d.homeText, 0x112233);
  EXPECT_EQ(d.homeBack, 0x445566);
  EXPECT_EQ(d.roadText, 0x778899);
  EXPECT_EQ(d.roadBack, 0xaabbcc);
  EXPECT_EQ(d.thirdText, 0x0000ff);
  // The abbreviation is padded to three characters, so NY is followed by one blank and a bare
  // record shows three after the usual one.
  EXPECT_EQ(d.abbreviation, "Abbreviation: NY ");
  // The names are trimmed and joined with a blank between them; the unused middle one keeps its
  // separator, which gives two blanks between B1 and B3. With none at all, the end is trimmed down
  // to "AKA:".
  EXPECT_EQ(d.aka, "AKA: B1  B3");
  struct Expected {
    fs::path file;
    const char* caption;
  };
  // The pictures come as logo, coach, home uniform, road uniform, while UniformFiles holds the
  // road file first and the home file second. The caption repeats the name as the mod stores it,
  // even where the file was looked for under its plain name.
  const Expected pictures[] = {
      {logos / "Shamrock.png", "Logo\nShamrock.png"},
      {{}, "Coach NA\nCoach.jpg"},
      {uniforms / "Home.png", "Home Uniform Photo\n../elsewhere/Home.png"},
      {{}, "Road Uniform NA\nRoad.png"},
  };
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(d.pictures[k].file, pictures[k].file) << k;
    EXPECT_EQ(d.pictures[k].caption, pictures[k].caption) << k;
  }
  // This caption is filled in even though the logo was found, so it is ready if the picture cannot
  // be shown after all.
  EXPECT_EQ(d.pictures[0].missingCaption, "Logo Not Available\nShamrock.png");

  ModRecord bare;
  const ModDisplay empty = DisplayModFor(bare, folders);
  EXPECT_EQ(empty.aka, "AKA:");
  EXPECT_EQ(empty.abbreviation, "Abbreviation:    ");
  EXPECT_EQ(empty.pictures[0].caption, "Logo Not Available\n");
  EXPECT_TRUE(empty.pictures[0].file.empty());
}

TEST(ModQuestions, TheWindowsTexts) {
  EXPECT_EQ(DeleteModQuestion("Boston BOS.ZOM"), "Delete Boston BOS.ZOM");
  EXPECT_EQ(DeleteAllModsQuestion("/mods"), "Delete all ZOM MOD files in /mods?");
  EXPECT_EQ(AssignModQuestion("a.ZOM", "Boston   "), "Assign a.ZOM to:\n\nBoston?");
}

TEST(ModDelete, DeletesTheNamedModsAndNamesWhatItCouldNot) {
  const fs::path folder = test::FreshFolder("mod-delete");
  const fs::path outside = test::FreshFolder("mod-delete-outside");
  for (const char* name : {"a.ZOM", "b.zom", "c.ZOM"}) SaveWholeFile(folder / name, std::string(407, ' '));
  SaveWholeFile(outside / "x.ZOM", std::string(407, ' '));
  // Two names that can be deleted, one that does not exist and one that leads to a real file in
  // another folder. A failure on one name must not keep the others from being handled.
  const std::string problems = DeleteMods(folder, {"a.ZOM", "b.zom", "gone.ZOM", "../" + outside.filename().string() + "/x.ZOM"});
  EXPECT_EQ(ModFilesIn(folder), std::vector<std::string>{"c.ZOM"});
  EXPECT_TRUE(fs::exists(outside / "x.ZOM"));
  // rfind with position 0 can match only at the start of the string, so this checks how the
  // message begins. The same form is used in the tests below.
  EXPECT_EQ(problems.rfind("These mods could not be deleted:\n", 0), 0u) << problems;
  EXPECT_NE(problems.find("gone.ZOM: "), std::string::npos) << problems;
  EXPECT_NE(problems.find("x.ZOM: not a file of this folder"), std::string::npos) << problems;
  EXPECT_EQ(problems.find("a.ZOM"), std::string::npos) << problems;
  // An empty answer means that all the named mods were deleted.
  EXPECT_EQ(DeleteMods(folder, {"c.ZOM"}), "");
  EXPECT_TRUE(ModFilesIn(folder).empty());
}

TEST(ModAssign, OneModIntoOneTeamSavedAndKeptAcrossOpening) {
  ModLeague f;
  const fs::path media = test::FreshFolder("mod-assign-media");
  // The road uniform, the coach's photo and the half court picture are left out on purpose; they
  // appear in the missing list below.
  for (const char* name : {"Shamrock.png", "Home.png", "Song.mp3", "Full.jpg"})
    SaveWholeFile(media / name, std::string(20, 'x'));
  const ModMediaFolders folders{media, media, media, media, media};
  const int seasonYear = f.Team(f.boston).SeasonYear;
  // The mod's city and abbreviation belong to no team here: assigning by hand does not need them
  // to match, unlike the import. The false says that the font is not known, which puts *Fancy* in
  // the missing list.
  const ModAssigned r = AssignModAndSave(*f.s, f.boston, Mod("Elsewhere", "ELS", 0, 9999), false, folders);
  ASSERT_TRUE(r.saved) << r.message;
  // One missing court picture is enough for *Court*: Full.jpg exists but Half.jpg does not.
  // Missing files do not stop the save.
  EXPECT_EQ(r.missing, " *Road.png*  *Fancy*  *Coach*  *Court* ");

  auto after = Open(f.league);
  const TeamRecord& t = after->league.TeamTable[At(f.boston)];
  const GamePlanRecord& plan = after->league.GamePlans[At(f.boston)];
  EXPECT_EQ(RTrim(t.Nickname), "Shamrocks");
  // The first colour of the mod becomes BackColor and the fourth AwayForeColor.
  EXPECT_EQ(t.BackColor, 0x112233);
  EXPECT_EQ(t.AwayForeColor, static_cast<std::int32_t>(0xaabbcc));
  EXPECT_EQ(RTrim(t.LogoFile), "Shamrock.png");
  EXPECT_EQ(RTrim(plan.UniformFiles[1]), "Home.png");
  EXPECT_EQ(RTrim(plan.FightSongFile), "Song.mp3");
  EXPECT_EQ(RTrim(t.FullCourtFile), "Full.jpg");
  EXPECT_EQ(RTrim(plan.AlternateAbbreviations[0]), "BOC");
  // Never taken from a mod.
  EXPECT_EQ(RTrim(t.City), "Boston");
  EXPECT_EQ(RTrim(t.Abbreviation), "BOS");
  EXPECT_EQ(t.AccentColor, 0x0000ff);
  EXPECT_EQ(t.SeasonYear, seasonYear);
  // The other teams are as they were.
  EXPECT_EQ(RTrim(after->league.TeamTable[At(f.newYork)].Nickname), "Knicks");

  // Team 0 stands for no selection and is refused with a message.
  EXPECT_EQ(AssignModAndSave(*f.s, 0, Mod("x", "x", 0, 1), true, folders).message, "You must highlight a TEAM!");
}

TEST(ModAssign, AStopBeforeTheMarkChangesNothingOneAfterItKeepsTheWhole) {
  ModLeague f;
  const std::string teamsBefore = test::LeagueFileBytes(f.league, "ZOTEAMS");
  const std::string plansBefore = test::LeagueFileBytes(f.league, "ZOgameplan");
  const ModMediaFolders none{};
  CommitOptions options;
  options.stopAfterWrites = 0;  // half a journal
  const ModAssigned stopped = AssignModAndSave(*f.s, f.boston, Mod("Boston", "BOS", 0, 9999), true, none, options);
  EXPECT_FALSE(stopped.saved);
  EXPECT_EQ(stopped.message.rfind("The teams could not be saved: ", 0), 0u) << stopped.message;
  EXPECT_EQ(stopped.missing, "");
  // The session's own record must be back to its old values too, or a later save would write the
  // mod that was reported as not saved.
  EXPECT_EQ(RTrim(f.Team(f.boston).Nickname), "Celtics");
  {
    // Opening the folder finds the half journal and reports the save as cut short. Both files must
    // then hold the same bytes as before, since the team and its game plan are saved together or
    // not at all.
    EXPECT_EQ(OpenLeagueFolder(f.league.leagueFolder).rfind("A save that was cut short", 0), 0u);
    EXPECT_TRUE(test::LeagueFileBytes(f.league, "ZOTEAMS") == teamsBefore);
    EXPECT_TRUE(test::LeagueFileBytes(f.league, "ZOgameplan") == plansBefore);
  }
  options.stopAfterWrites = 1;  // the journal whole, the first write cut: the commit stands
  // A new session, so that the second attempt starts from what the files hold and not from what
  // the stopped one left behind.
  f.s = Open(f.league);
  const ModAssigned marked = AssignModAndSave(*f.s, f.boston, Mod("Boston", "BOS", 0, 9999), true, none, options);
  EXPECT_TRUE(marked.saved) << marked.message;
  // This has to run before the checks below, because the first write was cut and the files are
  // complete only after the journal is replayed.
  OpenLeagueFolder(f.league.leagueFolder);  // finishes the journal
  auto after = Open(f.league);
  EXPECT_EQ(RTrim(after->league.TeamTable[At(f.boston)].Nickname), "Shamrocks");
  EXPECT_EQ(RTrim(after->league.GamePlans[At(f.boston)].FontName), "Fancy");
}

TEST(ModImportSummary, WrittenAndShownAsADatabaseReport) {
  ModLeague f;
  const fs::path folder = test::FreshFolder("mod-summary");
  // None of these folders exists, so the mods' media files cannot be found and the report has
  // missing files to name.
  const ModMediaFolders none{folder / "logos", folder / "uniforms", folder / "sounds", folder / "photos",
                             folder / "courts"};
  // Boston: every year, the 1980s (not the league's 2010) and 2000-2020; New York: another
  // abbreviation; Chicago: none.
  WriteModFile(folder / ModFileName(f.Team(f.boston), 0, 9999, "all"), Mod("Boston", "bos", 0, 9999));
  // The file name is built from the team's record, the years and an extra text, which keeps the
  // three Boston mods apart.
  WriteModFile(folder / ModFileName(f.Team(f.boston), 1980, 1989, "old"), Mod("Boston", "BOS", 1980, 1989));
  ModRecord later = Mod("Boston", "BOS", 2000, 2020);
  later.Nickname = "Later";
  later.FontName = "Plain";
  WriteModFile(folder / ModFileName(f.Team(f.boston), 2000, 2020, "new"), later);
  WriteModFile(folder / ModFileName(f.Team(f.newYork), 0, 9999, ""), Mod("New York", "bos", 0, 9999));
  // The imported teams are checked by abbreviation without regard to case: bos fits Boston's BOS,
  // but not New York's NYK, so the Knicks stay as they are.
  const ModsImported r = ImportMods(*f.s, folder, {f.boston, f.newYork, f.chicago}, {true, false, true}, Knows, none);
  ASSERT_TRUE(r.saved) << r.message;
  EXPECT_EQ(RTrim(f.Team(f.boston).Nickname), "Later");  // the later mod's values win
  EXPECT_EQ(RTrim(f.Team(f.newYork).Nickname), "Knicks");

  KindPresenter presenter(*f.s);
  EXPECT_EQ(ShowModImportReport(*f.s, presenter, r.report), "");
  EXPECT_EQ(presenter.shown, 1);
  EXPECT_EQ(presenter.kind, "DATABASE");
  ExpectGolden(presenter.bytes, "mod_import_summary");

  // A report file that cannot be written is told and nothing is shown.
  f.s->league.LeagueFolder = (folder / "no such folder" / "").string();
  // The count must still be 1 afterwards: the window from the first call is the only one shown.
  EXPECT_NE(ShowModImportReport(*f.s, presenter, r.report), "");
  EXPECT_EQ(presenter.shown, 1);
}

TEST(ModImportSummary, AStoppedCommitLeavesEveryTeamAsBefore) {
  ModLeague f;
  const fs::path folder = test::FreshFolder("mod-import-fault");
  WriteModFile(folder / ModFileName(f.Team(f.boston), 0, 9999, ""), Mod("Boston", "BOS", 0, 9999));
  WriteModFile(folder / ModFileName(f.Team(f.newYork), 0, 9999, ""), Mod("New York", "NYK", 0, 9999));
  const std::string teamsBefore = test::LeagueFileBytes(f.league, "ZOTEAMS");
  CommitOptions options;
  options.stopAfterWrites = 0;
  // Both teams have a mod that fits, and both go into one commit. Stopping it inside the journal
  // must therefore leave neither team changed, in memory or on disk.
  const ModsImported r = ImportMods(*f.s, folder, {f.boston, f.newYork}, {}, Knows, {}, options);
  EXPECT_FALSE(r.saved);
  EXPECT_FALSE(r.message.empty());
  EXPECT_EQ(RTrim(f.Team(f.boston).Nickname), "Celtics");
  EXPECT_EQ(RTrim(f.Team(f.newYork).Nickname), "Knicks");
  EXPECT_EQ(OpenLeagueFolder(f.league.leagueFolder).rfind("A save that was cut short", 0), 0u);
  auto after = Open(f.league);
  EXPECT_TRUE(test::LeagueFileBytes(f.league, "ZOTEAMS") == teamsBefore);
  EXPECT_EQ(RTrim(after->league.TeamTable[At(f.boston)].Nickname), "Celtics");
}
