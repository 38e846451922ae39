// Team and game-plan repairs on load, in the order the load applies them.
#include "rosters/TeamRepairs.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "session/Session.h"
#include "rosters/CourtImages.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/TeamIdentity.h"
#include "rosters/ComputerGamePlan.h"

namespace zo {

namespace {

// Stores a text into a fixed-length field as the file holds it: cut and padded.
void Put(std::string& field, std::string_view value, std::size_t n) { field = FixedText(value, n); }

// The comparison is exact and case-sensitive, so callers trim the padding off a field first, and
// change its case where case should not matter.
bool OneOf(std::string_view s, std::initializer_list<std::string_view> list) {
  for (auto w : list)
    if (s == w) return true;
  return false;
}

// A picture name built from team data, kept a plain name inside its folder.
std::string PictureName(const std::string& name) { return PlainFileName(name); }

bool HasPlayed(const TeamRecord& t) { return t.Wins + t.Losses != 0; }

// Each marker guards one group of fields: when it differs from its constant, the defaults are
// stored and the marker is stamped, so later edits to those fields survive the next load once the
// record is saved. The alternate nickname is copied before the city clean-up and the
// blank-nickname fill, so it takes the nickname as the file held it.
void RepairGamePlanIdentity(GamePlanRecord& plan, const TeamRecord& team) {
  if (plan.ComputerCoachMarker != GamePlanRecord::kComputerCoachDone) {
    plan.ComputerCoachMarker = GamePlanRecord::kComputerCoachDone;
    plan.ComputerCoach = 1;
  }
  if (plan.AlternateNicknameMarker != GamePlanRecord::kAlternateNicknameDone) {
    plan.AlternateNicknameMarker = GamePlanRecord::kAlternateNicknameDone;
    Put(plan.AlternateNickname, team.Nickname, 20);
    Put(plan.CoachEmail, "-", 40);
  }
  if (plan.FontNameMarker != GamePlanRecord::kFontNameDone) {
    plan.FontNameMarker = GamePlanRecord::kFontNameDone;
    Put(plan.FontName, "Arial", 30);
  }
}

// Leaves TeamType as P, C, A or O, DraftType as S or D and Sex as M or W. A team type of "D" is
// moved rather than lost: it becomes type P with draft type D, which the draft check then accepts.
void RepairTypeLetters(TeamRecord& t) {
  std::string type = Trim(t.TeamType);
  if (!OneOf(type, {"P", "C", "A", "O"})) {
    if (type == "D") Put(t.DraftType, "D", 1);
    Put(t.TeamType, "P", 1);
  }
  if (!OneOf(TrimView(t.DraftType), {"S", "D"})) Put(t.DraftType, "S", 1);
  if (!OneOf(TrimView(t.Sex), {"M", "W"})) Put(t.Sex, "M", 1);
  // Comes last because it overrides even a valid draft type: an O team always ends with S.
  if (TrimView(t.TeamType) == "O") Put(t.DraftType, "S", 1);
}

void CleanCity(TeamRecord& t) {
  std::string city = Trim(t.City);
  // Handled ahead of the general clean-up, which would drop the separator and run the two names
  // together as "Kansas CityOmaha".
  if (city == "Kansas City/Omaha" || city == "Kansas City\\Omaha") {
    Put(t.City, "Kansas City-Omaha", 20);
    Put(t.Nickname, "Kansas City-Omaha", 20);
    Put(t.Abbreviation, "KCO", 3);
    return;
  }
  // Works on the first 19 characters of the padded field. A name with none of the listed
  // characters is left untouched; otherwise they are removed, so "St/Louis" becomes "StLouis", and
  // the result replaces the nickname as well.
  std::string first = Left(FixedText(t.City, 20), 19);
  if (first.find_first_of("/\\+*?") == std::string::npos) return;
  std::string kept;
  for (char c : first)
    if (std::string_view("/\\+*?").find(c) == std::string_view::npos) kept.push_back(c);
  Put(t.City, kept, 20);
  Put(t.Nickname, kept, 20);
}

// Looks at the last three characters in upper case, so "logo.Jpg" passes as JPG.
bool LogoExtensionAccepted(const std::string& logo) {
  return OneOf(UCase(Right(Trim(logo), 3)), {"WMF", "BMP", "JPG", "GIF", "JPE"});
}

// The table is matched against the whole trimmed city, and its file names are not simply the city
// plus an extension: "New York" gives "NewYorkK.jpg". A city outside the table, such as "Boston",
// gives "Boston.jpg".
std::string LogoFor2016(const std::string& city) {
  struct Row {
    std::string_view city, logo;
  };
  static const Row rows[] = {{"Los Angeles L", "LosAngelesL.jpg"}, {"Los Angeles C", "LosAngelesC.jpg"},
                             {"San Antonio", "SanAntonio.jpg"},     {"Oklahoma City", "OklahomaCity.jpg"},
                             {"New York", "NewYorkK.jpg"},          {"Golden State", "GoldenState.jpg"},
                             {"New Orleans", "NewOrleans.jpg"}};
  for (const auto& r : rows)
    if (city == r.city) return std::string(r.logo);
  return PictureName(city + ".jpg");
}

}  // namespace

// Runs once both records are read and before the players are. Repairs behind a marker are done
// once per saved record; those without one are tested at every load. The order matters, because
// later steps build file names from the city and test the team type that earlier steps have put
// right.
void RepairTeamAndGamePlan(Session& session, int side, int team) {
  League& league = session.league;
  TeamRecord& t = league.TeamTable[static_cast<std::size_t>(team)];
  GamePlanRecord& plan = league.GamePlans[static_cast<std::size_t>(team)];
  const SettingsRecord& settings = session.settings.SettingsRecord;

  // Game plan: coach, alternate nickname, font.
  RepairGamePlanIdentity(plan, t);

  // Abbreviation.
  std::string abbreviation = Left(FixedText(t.Abbreviation, 3), 3);
  // A forbidden character discards the whole abbreviation in favour of the start of the city, so
  // "B/S" for Boston becomes "Bos".
  if (abbreviation.find_first_of("/\\*!@?#=") != std::string::npos) Put(t.Abbreviation, Trim(Left(t.City, 3)), 3);
  if (t.AbbreviationMarker != TeamRecord::kAbbreviationDone) {
    t.AbbreviationMarker = TeamRecord::kAbbreviationDone;
    SetTeamAbbreviation(t);
  }

  RepairTypeLetters(t);

  // Anthem.
  if (t.AnthemMarker != TeamRecord::kAnthemDone) {
    t.AnthemMarker = TeamRecord::kAnthemDone;
    t.AnthemIndex = 0;
    if (OneOf(TrimView(t.City),
              {"Canada", "Toronto", "Montreal", "Ottawa", "Winnipeg", "Alberta", "Vancouver", "Calgary"}))
      t.AnthemIndex = 1;
  }

  // Team counters.
  if (t.TeamCountersMarker != TeamRecord::kTeamCountersDone) {
    t.TeamCountersMarker = TeamRecord::kTeamCountersDone;
    t.TeamTurnovers = 0;
    t.OpponentTeamTurnovers = 0;
    t.OpponentTeamRebounds = 0;
  }
  // Checked at every load, whatever the marker says. The added 1 avoids dividing by zero before
  // the first game, and the division is done in double so that fractions count: after 10 games 331
  // rebounds give 30.09 and are cleared, while 330 give exactly 30 and stay.
  if (t.OpponentTeamRebounds > 2000 ||
      static_cast<double>(t.OpponentTeamRebounds) / (static_cast<double>(t.Wins) + t.Losses + 1) > 30 ||
      !HasPlayed(t))
    t.OpponentTeamRebounds = 0;

  // Arena picture.
  if (t.ArenaPictureMarker != TeamRecord::kArenaPictureDone) {
    t.ArenaPictureMarker = TeamRecord::kArenaPictureDone;
    Put(t.ArenaPictureFile, "Arena.jpg", 40);
  }

  // Real-life record.
  if (t.RealWins > 100 || t.RealLosses > 100 || t.RealRecordMarker != TeamRecord::kRealRecordDone) {
    t.RealRecordMarker = TeamRecord::kRealRecordDone;
    t.RealWins = 0;
    t.RealLosses = 0;
  }

  // Must stay ahead of the nickname, half-court, uniform and logo steps below, which all read the
  // city.
  CleanCity(t);

  // Split records.
  if (t.SplitRecordsMarker != TeamRecord::kSplitRecordsDone) {
    t.SplitRecordsMarker = TeamRecord::kSplitRecordsDone;
    ClearSplitRecords(t);
  }

  // Time zone and arena name.
  if (t.TimeZoneMarker != TeamRecord::kTimeZoneDone) {
    t.TimeZoneMarker = TeamRecord::kTimeZoneDone;
    SetTeamTimeZone(league, team);
  }
  if (t.ArenaNameMarker != TeamRecord::kArenaNameDone) {
    t.ArenaNameMarker = TeamRecord::kArenaNameDone;
    Put(t.ArenaName, FixedText(t.ArenaShort, 30), 40);
  }

  // Conference record.
  if (t.ConferenceRecordMarker != TeamRecord::kConferenceRecordDone) {
    t.ConferenceRecordMarker = TeamRecord::kConferenceRecordDone;
    t.ConferenceWins = t.DivisionWins;
    t.ConferenceLosses = t.DivisionLosses;
    t.HomeWins = 0;
    t.HomeLosses = 0;
  }

  // Shot counts.
  if (!HasPlayed(t) || t.ShotCountsMarker != TeamRecord::kShotCountsDone) {
    t.ShotCountsMarker = TeamRecord::kShotCountsDone;
    t.ShotCounts.fill(0);
  }

  // Season start.
  if (!HasPlayed(t)) {
    t.NeutralWins = 0;
    t.NeutralLosses = 0;
    t.HomeWins = 0;
    t.HomeLosses = 0;
    t.DivisionWins = 0;
    t.DivisionLosses = 0;
    t.Streak = 0;
  }

  // Last results and game highs.
  if (t.LastResultsMarker != TeamRecord::kLastResultsDone) {
    t.LastResultsMarker = TeamRecord::kLastResultsDone;
    for (auto& r : t.LastResults) Put(r, " ", 1);
  }
  if (t.GameHighsMarker != TeamRecord::kGameHighsDone) {
    t.GameHighsMarker = TeamRecord::kGameHighsDone;
    t.GameHighs.fill(0);
  }

  // One team-season whose arena name was missing (its coach's name is not ours to supply).
  if (Trim(t.CoachName).empty() && Trim(t.City) == "San Antonio" && t.SeasonYear == 2014)
    Put(t.ArenaName, "AT&T Arena", 40);

  // Only the marker is stamped here; a team that has played keeps the marker it was read with.
  if (!HasPlayed(t)) t.SeasonCountersMarker = TeamRecord::kSeasonCountersDone;

  // Each entry is judged alone, so one bad period total is zeroed without touching the others in
  // its row.
  for (auto& row : t.PointsByPeriod)
    for (auto& p : row)
      if (p < 0 || p > 4000) p = 0;

  if (Trim(t.Nickname).empty()) Put(t.Nickname, FixedText(t.City, 20), 20);

  // Court pictures.
  if (t.HomeCourtImageMarker != TeamRecord::kHomeCourtImageDone) {
    t.HomeCourtImageMarker = TeamRecord::kHomeCourtImageDone;
    SetHomeCourtImageName(session, team);
  }
  // The marker is stamped after the call, unlike the home court's above, so the called function
  // still finds the old marker in the team record.
  if (t.CourtImageMarker != TeamRecord::kCourtImageDone) SetCourtImageName(session, team);
  t.CourtImageMarker = TeamRecord::kCourtImageDone;

  // The half-court pictures of the 2013 pro teams.
  if (TrimView(t.TeamType) == "P" && t.CourtNameFixMarker != TeamRecord::kCourtNameFixDone && t.SeasonYear == 2013) {
    t.CourtNameFixMarker = TeamRecord::kCourtNameFixDone;
    std::string city;
    for (char c : Trim(t.City))
      if (c != ' ') city.push_back(c);
    Put(t.HalfCourtFile, PictureName("ZPC-Court-" + city + "14.jpg"), 40);
  }

  // Road colours never set.
  if (t.AwayBackColor == t.AwayForeColor) {
    t.AwayBackColor = t.BackColor;
    t.AwayForeColor = t.ForeColor;
  }

  // Fight song.
  std::string song = UCase(Trim(plan.FightSongFile));
  // The length test has to come first: for a shorter name the unsigned `size() - 4` would wrap
  // round and `compare` would throw. "NONE" fails the extension test too and is simply stored
  // again.
  if (song.size() < 4 || song.compare(song.size() - 4, 4, ".MP3") != 0 ||
      plan.FightSongMarker != GamePlanRecord::kFightSongDone) {
    plan.FightSongMarker = GamePlanRecord::kFightSongDone;
    Put(plan.FightSongFile, "NONE", 50);
  }

  // Team sounds from the settings' arena sounds.
  if (plan.TeamSoundsMarker != GamePlanRecord::kTeamSoundsDone) {
    plan.TeamSoundsMarker = GamePlanRecord::kTeamSoundsDone;
    // Entry k of all three lists comes from sound slot k. Trimming keeps padding from landing
    // between the name and its extension.
    for (int k = 0; k < 10; ++k) {
      const auto& slot = settings.SoundFiles[static_cast<std::size_t>(k)];
      Put(plan.OrganMusicFiles[static_cast<std::size_t>(k)], Trim(slot[15]) + ".mp3", 50);
      Put(plan.TimeoutMusicFiles[static_cast<std::size_t>(k)], Trim(slot[23]) + ".mp3", 50);
      Put(plan.DefenseChantFiles[static_cast<std::size_t>(k)], Trim(slot[14]) + ".mp3", 50);
    }
  }

  if (plan.AlternateAbbreviationsMarker != GamePlanRecord::kAlternateAbbreviationsDone) {
    plan.AlternateAbbreviationsMarker = GamePlanRecord::kAlternateAbbreviationsDone;
    for (auto& a : plan.AlternateAbbreviations) Put(a, "", 3);
  }

  // Uniforms.
  if (plan.UniformFilesMarker != GamePlanRecord::kUniformFilesDone) {
    plan.UniformFilesMarker = GamePlanRecord::kUniformFilesDone;
    Put(plan.UniformFiles[0], PictureName("Uni-Road-" + Trim(t.City) + ".jpg"), 50);
    Put(plan.UniformFiles[1], PictureName("Uni-Home-" + Trim(t.City) + ".jpg"), 50);
  }

  // Daily line-ups and general manager.
  if (plan.DailyLineupsMarker != GamePlanRecord::kDailyLineupsDone) {
    plan.DailyLineupsMarker = GamePlanRecord::kDailyLineupsDone;
    plan.UseDailyLineups = 0;
    plan.ComputerGm = 1;
  }

  // Coach photo.
  if (plan.CoachPhotoMarker != GamePlanRecord::kCoachPhotoDone) {
    plan.CoachPhotoMarker = GamePlanRecord::kCoachPhotoDone;
    Put(plan.CoachPhotoFile, PictureName(Trim(t.CoachName) + ".jpg"), 40);
  }

  // Pace and matchups.
  if (plan.OverallPaceMarker != GamePlanRecord::kOverallPaceDone || plan.OverallPace > 4) {
    plan.OverallPaceMarker = GamePlanRecord::kOverallPaceDone;
    plan.OverallPace = 2;
  }
  if (plan.ComputerMatchupsMarker != GamePlanRecord::kComputerMatchupsDone) {
    plan.ComputerMatchupsMarker = GamePlanRecord::kComputerMatchupsDone;
    plan.ComputerMatchups = 0;
  }

  // Strategy sliders.
  if (plan.OffenseSlidersMarker != GamePlanRecord::kOffenseSlidersDone) {
    plan.OffenseSlidersMarker = GamePlanRecord::kOffenseSlidersDone;
    for (int k = 0; k <= 4; ++k) plan.StrategySliders[static_cast<std::size_t>(k)].fill(2);
  }
  // Slider 16 has a marker of its own, so a plan whose first five sliders are already set gets
  // just this one filled.
  if (plan.Slider16Marker != GamePlanRecord::kSlider16Done) {
    plan.Slider16Marker = GamePlanRecord::kSlider16Done;
    plan.StrategySliders[16].fill(2);
  }
  // Follows both fills and covers every slider at each load: a 7 becomes 2, a 4 stays.
  for (auto& slider : plan.StrategySliders)
    for (auto& v : slider)
      if (v > 4) v = 2;

  // The first computer game plan, drawn from whatever the block holds before the players
  // are read.
  if (t.ComputerGamePlanMarker != TeamRecord::kComputerGamePlanDone) {
    // Comes after the range check above, so what this call stores is not checked again in this
    // function.
    SetComputerGamePlan(session, side, team);
    t.ComputerGamePlanMarker = TeamRecord::kComputerGamePlanDone;
  }

  // Logo picture name: a picture file with an accepted extension, a plain name in its folder.
  std::string cityLogo = PictureName(Trim(t.City) + ".jpg");
  if (!LogoExtensionAccepted(t.LogoFile)) Put(t.LogoFile, cityLogo, 40);
  // Read again because the line above may have replaced the name. A name that `PlainFileName`
  // would change gives way to the city's own picture.
  std::string logo = Trim(t.LogoFile);
  if (PlainFileName(logo) != logo) Put(t.LogoFile, cityLogo, 40);
  // From season 2016 on, this replaces even an acceptable logo, but once only. Earlier seasons
  // leave the marker unstamped.
  if (t.LogoNameMarker != TeamRecord::kLogoNameDone && t.SeasonYear >= 2016) {
    t.LogoNameMarker = TeamRecord::kLogoNameDone;
    Put(t.LogoFile, LogoFor2016(Trim(t.City)), 40);
  }
}

// Stamps no marker itself; the load does that just before calling it.
void ClearSplitRecords(TeamRecord& t) {
  t.OvertimeRecord.fill(0);
  t.VsWinningTeamsRecord.fill(0);
  t.CloseGameRecord.fill(0);
  t.BlowoutRecord.fill(0);
  t.HalftimeRecord.fill(0);
  t.HundredPointRecord.fill(0);
}

}  // namespace zo
