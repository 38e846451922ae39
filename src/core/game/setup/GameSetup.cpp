#include "game/setup/GameSetup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "session/Session.h"
#include "data/Cp1252.h"
#include "data/ScheduleCalendar.h"
#include "rosters/GameSides.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamTableLoad.h"
#include "engine/Driver.h"
#include "session/GameAccess.h"
#include "engine/GameInit.h"

namespace zo {

namespace {

constexpr int kFirstSlot = RosterBlock::kFirstSlot;
constexpr int kLastSlot = RosterBlock::kLastSlot;
constexpr const char* kSideCaptions[3] = {"", "Visiting Team", "Home Team"};
// Team label before a team is chosen: white text on red.
constexpr std::int32_t kUnchosenFore = 0xFFFFFF;
constexpr std::int32_t kUnchosenBack = 0x0000FF;

// A table index from a whole number (the members' own `SideAt` maps sides).
std::size_t Index(int i) { return static_cast<std::size_t>(i); }

std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The team file of a folder: records 1..720; missing records are empty slots.
std::vector<TeamRecord> ReadFolderTeams(const std::string& folder) {
  std::vector<TeamRecord> teams(kSetupTeamSlots + 1);
  if (folder.empty()) return teams;
  try {
    const std::filesystem::path file = ResolveInFolder(folder, kTeamFile);
    if (!std::filesystem::is_regular_file(file)) return teams;
    RecordFile f(file, TeamRecord::kFileLength);
    for (int t = 1; t <= kSetupTeamSlots; ++t) f.Read(t, teams[Index(t)]);
  } catch (const std::exception&) {
    // A folder whose team file cannot be read lists no team.
    teams.assign(kSetupTeamSlots + 1, TeamRecord{});
  }
  return teams;
}

// "#0.0", right-aligned in 4 characters.
std::string PerAtLeastOneGameText(int total, int games) {  // not PerGame: no games divide as 1
  const double v = static_cast<double>(total) / (games < 1 ? 1 : games);
  std::string text = Format(v, "#0.0");
  if (text.size() < 4) text.insert(0, 4 - text.size(), ' ');
  return text;
}

}  // namespace

std::string TeamCaption(const TeamRecord& team, bool leagueGame) {
  std::string text = Trim(CStr(static_cast<int>(team.SeasonYear))) + " " + Trim(team.City);
  if (leagueGame && team.Wins + team.Losses >= 1)
    text += "  (" + CStr(static_cast<int>(team.Wins)) + "-" + CStr(static_cast<int>(team.Losses)) + ")";
  return text;
}

std::vector<std::string> RosterPanelLines(const Session& s, int side, int team, bool exhibition) {
  std::vector<std::string> out{"", "", Space(28) + "Reb   Ast    St    Bk   Avg"};
  const RosterBlock& block = s.Rosters[Index(side)];
  const std::size_t line = exhibition ? 0 : 1;  // real season, else replay season
  const auto& abbreviations = s.league.PositionAbbreviations;
  for (int m = 55; m >= 5; --m) {
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
      const PlayerRecord& p = block[slot];
      if (p.TeamNumber != team || team == 0) continue;
      const StatLine& real = p.Stats[0];
      const int measure = static_cast<int>(std::floor(static_cast<double>(real.Minutes) / (real.Games + 1)));
      if (measure != m) continue;
      const StatLine& st = p.Stats[line];
      std::string position = p.PrimaryPosition < abbreviations.size() ? abbreviations[p.PrimaryPosition] : "";
      if (position.size() < 3) position.insert(0, 3 - position.size(), ' ');
      std::string name = Trim(p.FirstName) + " " + Trim(p.LastName);
      name = Left(name, 20);
      ReportWriter w;
      w.Print(position).Print(" ").Print(" ").Print(name).Tab(26);
      for (int value : {static_cast<int>(st.Rebounds), static_cast<int>(st.Assists), static_cast<int>(st.Steals),
                        static_cast<int>(st.Blocks), st.Points()})
        w.Print("  ").Print(PerAtLeastOneGameText(value, st.Games));
      out.push_back(w.Take());
    }
  }
  return out;
}

int ScenarioFieldValue(const std::string& text) {
  // The number the text begins with (a sign and digits), as the field's value.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t start = i;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digits = i;
  while (i < text.size() && i - digits < 6 && text[i] >= '0' && text[i] <= '9') ++i;
  if (i == digits) return 0;
  return std::atoi(text.substr(start, i - start).c_str());
}

GameSetup::GameSetup(Session& s) : s_(s) {}

void GameSetup::Load() {
  for (int side = 1; side <= 2; ++side) {
    folders_[SideAt(side)] = s_.league.LeagueFolder;
    ResetSide(side);
    FillList(side, s_.league.TeamTable);
  }
}

void GameSetup::ResetSide(int side) {
  lists_[SideAt(side)].clear();
  RosterPanel& panel = panels_[SideAt(side)];
  panel = RosterPanel{};
  panel.caption = kSideCaptions[side];
  panel.labelFore = kUnchosenFore;
  panel.labelBack = kUnchosenBack;
}

void GameSetup::FillList(int side, const std::vector<TeamRecord>& teams) { lists_[SideAt(side)] = SortedTeamList(teams); }

void GameSetup::ChooseOpeningDay() {
  const Game& g = s_.game;
  openingDay_ = CalendarDay{};
  // The game is dated by its season month (its title's month): Play keeps that date.
  const int month = CalendarMonthAtPosition(g.SeasonMonth);
  if (month != 0 && g.GameDay >= 1 && g.GameDay <= 31) {
    openingDay_.month = month;
    openingDay_.day = g.GameDay;
  }
  const int seasonYear = s_.league.TeamTable.size() > 1 ? s_.league.TeamTable[1].SeasonYear : 0;
  if (seasonYear > 0) {
    // A date after New Year lies in the season's second year.
    openingDay_.year = SeasonPositionOfMonth(openingDay_.month) >= 5 ? seasonYear + 1 : seasonYear;
  }
  calendarYear_ = openingDay_.year;
}

void GameSetup::Activate() {
  if (readingFolder_) return;
  Game& g = s_.game;
  const RulesRecord& rules = s_.league.RulesRecord;
  ChooseOpeningDay();
  periodList_.clear();
  for (int p = 1; p <= rules.PeriodsPerGame + 1; ++p) periodList_.push_back("Period: " + CStr(p));
  periodIndex = 0;
  minutesText_ = CStr(static_cast<int>(rules.MinutesPerPeriod));
  secondsText_ = "0";
  pointsText_[1] = pointsText_[2] = "0";
  situationList_ = {kJumpBallSituation, "Visitor Possession", "Home Possession"};
  situationIndex = 0;
  for (int side = 1; side <= 2; ++side) g.Side(side).CoachTypes = "H";
  savedLeagueFolder_ = s_.league.LeagueFolder;
  if (g.GameMode != "E") caption_ = "Choose teams for an unscheduled league game.";
  else if (g.ScenarioGame == 1) caption_ = "Choose teams for a scenario game.";
  else caption_ = "Choose teams for an exhibition game.";
  g.SimulateToTarget = "NONE";
  g.GameOver = false;
  g.GameStarted = false;
  for (int side = 1; side <= 2; ++side) {
    if (folders_[SideAt(side)] != s_.league.LeagueFolder) ChangeFolder(side, s_.league.LeagueFolder);
    ResetSide(side);
    // The lists open with nothing picked: the teams of the last game are not played again
    // unless they are picked again.
    s_.SideTeams[SideAt(side)] = 0;
  }
  for (int side = 1; side <= 2; ++side) FillList(side, s_.league.TeamTable);
}

bool GameSetup::ScenarioVisible() const { return s_.game.ScenarioGame != 0; }
bool GameSetup::LeagueGameCover() const { return s_.game.GameMode == "L"; }

void GameSetup::ChangeFolder(int side, const std::string& folder) {
  readingFolder_ = true;
  panels_[SideAt(side)].caption = kSideCaptions[side == 2 ? 2 : 1];
  folders_[SideAt(side)] = WithSlash(folder);
  ResetSide(side);
  s_.SideTeams[SideAt(side)] = 0;
  const std::vector<TeamRecord> teams = ReadFolderTeams(folders_[SideAt(side)]);
  s_.game.CurrentSide = static_cast<std::int16_t>(side);
  FillList(side, teams);
  readingFolder_ = false;
}

void GameSetup::ClickTeam(int side, int line) {
  Game& g = s_.game;
  RosterPanel& panel = panels_[SideAt(side)];
  panel.lines.clear();
  g.OffenseSide = 1;
  g.DefenseSide = 2;
  g.CurrentSide = static_cast<std::int16_t>(side);
  const auto& list = lists_[SideAt(side)];
  const int team = line >= 1 && line <= static_cast<int>(list.size()) ? list[Index(line - 1)].team : 0;
  s_.SideTeams[SideAt(side)] = team;
  if (team == 0) return;

  // The team is loaded from its side's folder; the active league stays the active league.
  League& league = s_.league;
  const std::string saved = league.LeagueFolder;
  league.LeagueFolder = folders_[SideAt(side)].empty() ? saved : folders_[SideAt(side)];
  try {
    LoadTeam(s_, side, team);
  } catch (...) {
    league.LeagueFolder = saved;
    throw;
  }
  league.LeagueFolder = saved;

  const TeamRecord& t = league.TeamTable[Index(team)];
  panel.caption = TeamCaption(t, g.GameMode == "L");
  if (fontCheck) SetTeamFont(league, team, fontCheck);
  if (side == 1) {
    panel.labelFore = t.AwayForeColor;
    panel.labelBack = t.AwayBackColor;
    panel.panelBack = t.AwayForeColor;
    panel.panelFore = t.AwayBackColor;
  } else {
    panel.labelFore = t.BackColor;
    panel.labelBack = t.ForeColor;
    panel.panelBack = t.BackColor;
    panel.panelFore = t.ForeColor;
  }
  panel.lines = RosterPanelLines(s_, side, team, g.GameMode == "E");
  RefillSituations();
}

void GameSetup::RefillSituations() {
  situationList_ = {kJumpBallSituation, panels_[1].caption + " Possession", panels_[2].caption + " Possession"};
  situationIndex = 0;
}

void GameSetup::ClickDate(int year, int month, int day) {
  Game& g = s_.game;
  g.GameDay = static_cast<std::int16_t>(day);
  g.GameMonth = static_cast<std::int16_t>(month);
  g.SeasonMonth = static_cast<std::int16_t>(month + 4 > 12 ? month + 4 - 12 : month + 4);
  g.GameYear = static_cast<std::int16_t>(year);
}

void GameSetup::SetMinutesText(const std::string& text) {
  const int period = s_.league.RulesRecord.MinutesPerPeriod;
  const int v = ScenarioFieldValue(text);
  minutesText_ = text;
  if (v <= 0) minutesText_ = "0";
  else if (v > period) minutesText_ = CStr(period);
}

void GameSetup::SetSecondsText(const std::string& text) {
  const int v = ScenarioFieldValue(text);
  secondsText_ = text;
  if (v < 0) secondsText_ = "0";
  else if (v > 59) secondsText_ = "59";
  if (ScenarioFieldValue(minutesText_) == s_.league.RulesRecord.MinutesPerPeriod) secondsText_ = "0";
}

void GameSetup::SetPointsText(int side, const std::string& text) {
  pointsText_[SideAt(side)] = ScenarioFieldValue(text) < 0 ? "0" : text;
}

PlayOutcome GameSetup::Play(GameSetupPrompts& prompts) {
  problem.clear();
  Game& g = s_.game;
  League& league = s_.league;
  g.GameSessionOpen = true;
  g.GameYear = static_cast<std::int16_t>(calendarYear_);
  g.SimulateToTarget = "NONE";
  g.GameStarted = g.GameOver = g.GameResultsProcessed = false;
  g.InjuryNotes.clear();
  g.TechnicalNotes.clear();
  g.EjectionNotes.clear();
  g.GameDoneFormShown = 0;
  g.GameRunning = 0;

  if (g.GameDay == 0 || g.SeasonMonth == 0 || g.GameYear == 0) {
    if (g.GameMode != "E") {
      prompts.Tell(kNoDateMessage);
      return PlayOutcome::Refused;
    }
    g.SeasonMonth = 2;
    g.GameMonth = 10;
    g.GameDay = 1;
    g.GameYear = static_cast<std::int16_t>(calendarYear_);
  }
  if (s_.SideTeams[1] == 0 || s_.SideTeams[2] == 0) {
    prompts.Tell(kTwoTeamsMessage);
    return PlayOutcome::Refused;
  }
  if (g.GameMode == "L" && s_.SideTeams[1] == s_.SideTeams[2]) {
    prompts.Tell(kTwoDifferentTeamsMessage);
    return PlayOutcome::Refused;
  }
  // A league game's update saves both teams over the league's files: none is played while one
  // of them is damaged (the season run and Play Now refuse the same way).
  if (g.GameMode == "L") {
    if (const std::string damaged = DamagedLeagueMessage(league); !damaged.empty()) {
      prompts.TellTitled(damaged, kLeagueFilesGoneTitle);
      return PlayOutcome::Refused;
    }
  }
  // Teams of another league folder on both sides stand in the league's tables just the same,
  // so that too counts as a game of other folders' teams: nothing is saved, the tables come back.
  g.CrossFolderExhibition =
      g.GameMode == "E" && (folders_[1] != folders_[2] || (!folders_[1].empty() && folders_[1] != league.LeagueFolder));
  // This window's games are never the schedule's.
  g.ScheduledGame = false;
  league.ScheduleIndex = 0;
  if (g.GameMode == "L") {
    for (int side = 1; side <= 2; ++side) {
      g.CurrentSide = static_cast<std::int16_t>(side);
      LoadTeam(s_, side, s_.SideTeams[SideAt(side)]);
    }
  } else if (g.CrossFolderExhibition) {
    SeparateSameNumberTeams();
  }
  // A side that cannot field five players is not played.
  if (const std::string why = SidesCannotPlay(s_); !why.empty()) {
    prompts.Tell(why);
    return PlayOutcome::Refused;
  }

  InitializeGame(s_);
  if (g.ScenarioGame == 1) StartScenario();

  g.QuickPlayMode = 0;
  g.GameSessionOpen = true;
  s_.app.RebuildNews = false;
  prompts.ShowGamePreferences();

  const PlayOutcome outcome = PlayPreparedGame(s_);
  if (outcome == PlayOutcome::PlayedAtOnce && g.CrossFolderExhibition) problem = RestoreLeagueTeams(s_);
  return outcome;
}

PlayOutcome PlayPreparedGame(Session& s) {
  Game& g = s.game;
  // The preferences called the game off (the host of an internet game chose no side for the
  // opponent).
  if (!g.GameSessionOpen) return PlayOutcome::Refused;
  const bool bothComputer = g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C";
  if (bothComputer && s.settings.SettingsRecord.ViewComputerGames == 1) {
    g.GameRunning = 1;
    g.QuickPlayMode = 0;
    return PlayOutcome::GameScreen;
  }
  if (g.QuickPlayMode == 1 && bothComputer) {
    if (g.ScenarioGame != 1) StartGame(s);
    PlayGameAtOnce(s);
    return PlayOutcome::PlayedAtOnce;
  }
  g.QuickPlayMode = 0;
  g.GameRunning = 1;
  return PlayOutcome::GameScreen;
}

// Two folders' teams of one number would share the active league's team record and game
// plan: the visitor moves to a team number the active league does not use, players and all.
void GameSetup::SeparateSameNumberTeams() {
  League& league = s_.league;
  const int team = s_.SideTeams[1];
  if (team != s_.SideTeams[2]) return;
  int free = 0;
  for (int t = kSetupTeamSlots; t >= 1 && free == 0; --t)
    if (t != team && league.TeamTable[Index(t)].InLeague != 1) free = t;
  if (free == 0) return;
  // Each side's team again from its own folder: the visitor's into the free number.
  const std::string saved = league.LeagueFolder;
  league.LeagueFolder = folders_[1];
  LoadTeam(s_, 1, team);
  league.LeagueFolder = saved;
  league.TeamTable[Index(free)] = league.TeamTable[Index(team)];
  league.GamePlans[Index(free)] = league.GamePlans[Index(team)];
  RosterBlock& block = s_.Rosters[1];
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot)
    if (block[slot].TeamNumber == team) block[slot].TeamNumber = static_cast<std::int16_t>(free);
  s_.SideTeams[1] = free;
  league.LeagueFolder = folders_[2];
  LoadTeam(s_, 2, team);
  league.LeagueFolder = saved;
}

void GameSetup::StartScenario() {
  Game& g = s_.game;
  const RulesRecord& rules = s_.league.RulesRecord;
  for (int side = 1; side <= 2; ++side) {
    g.CurrentSide = static_cast<std::int16_t>(side);
    if (s_.services.ComputerSubstitutions) s_.services.ComputerSubstitutions(s_);
  }
  g.GameStarted = true;
  g.Period = static_cast<std::int16_t>(std::max(periodIndex, 0) + 1);
  const int minutes = ScenarioFieldValue(minutesText_);
  const int seconds = ScenarioFieldValue(secondsText_);
  g.GameClock = static_cast<std::int16_t>(minutes * 600 + seconds * 10);
  for (int side = 1; side <= 2; ++side)
    g.Side(side).GameScores = static_cast<std::int16_t>(ScenarioFieldValue(pointsText_[SideAt(side)]));
  if (situationIndex == 0) {
    g.GameState = "JUMPBALL-1";
  } else if (situationIndex == 1 || situationIndex == 2) {
    g.GameState = "OFFENSE";
    g.OffenseSide = static_cast<std::int16_t>(situationIndex);
    g.DefenseSide = static_cast<std::int16_t>(3 - situationIndex);
    g.ShotClock = static_cast<std::int16_t>(rules.ShotClockSeconds * 10);
  }
}

void GameSetup::Cancel() {
  Game& g = s_.game;
  g.GameSessionOpen = false;
  s_.app.RebuildNews = true;
  if (!savedLeagueFolder_.empty()) s_.league.LeagueFolder = savedLeagueFolder_;
  // The settings are not read again: nothing here changes them, and reading them re-opens
  // the league of the recent list.
  problem = RestoreLeagueTeams(s_);
}

void ChooseCoaches(Session& s, const std::string& visitor, const std::string& home) {
  Game& g = s.game;
  g.Side(1).CoachTypes = visitor == "C" ? "C" : "H";
  g.Side(2).CoachTypes = home == "C" ? "C" : "H";
  g.QuickPlayMode = 0;
  if (g.Side(1).CoachTypes != "C" || g.Side(2).CoachTypes != "C" || s.settings.SettingsRecord.ViewComputerGames != 0)
    return;
  g.QuickPlayMode = 1;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.StealFoulFlags = 0;
    gs.QuickFoulChoices = 0;
    for (GamePlayer& p : gs.Players) p.InsideDoubleTeams = p.OutsideDoubleTeams = p.ThreeDoubleTeams = 0;
  }
}

void PlayGameAtOnce(Session& s) {
  Game& g = s.game;
  // Each call runs until a human must decide or the game ends; two computer coaches never
  // leave a decision to a human, so the bound only guards against a state the loop cannot play.
  for (int pass = 0; pass < 1000 && !g.GameOver; ++pass) {
    const DriverStop stop = SetPlayBox(s);
    if (stop.reason != DriverExit::HumanDecision) break;
  }
}

std::string FinalScoreText(const Session& s) {
  const Game& g = s.game;
  return "Final Score: " + Trim(SideTeam(s, 1).City) + " " + std::to_string(g.Side(1).GameScores) + ", " +
         Trim(SideTeam(s, 2).City) + " " + std::to_string(g.Side(2).GameScores);
}

std::string RestoreLeagueTeams(Session& s) {
  s.game.CrossFolderExhibition = false;
  try {
    LoadTeams(s.league);
  } catch (const std::exception& e) {
    return std::string("The league's teams could not be read again: ") + e.what();
  }
  return "";
}

}  // namespace zo
