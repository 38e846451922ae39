/*
 * Plays games of the current playoff bracket, either one game prepared for human coaches or quick
 * play of a game, series, round or bracket by computer coaches. Each game passes through Check,
 * which reloads the record and may refuse, then SetUp, which puts teams and date into the session,
 * then the engine's initialisation; the automatic path also runs the engine to the end. The quick
 * play commands repeat that path until an outcome, a series state or a cancel stops them. The
 * steps share the league's current series, so it must be set before each game.
 */
#include "season/PlayoffGames.h"

#include "data/LeagueDamage.h"

#include <algorithm>
#include <set>

#include "session/Session.h"
#include "data/League.h"
#include "data/LeagueDamage.h"
#include "data/NumText.h"
#include "data/PlayoffRecord.h"
#include "rosters/TeamLoad.h"
#include "engine/Driver.h"
#include "engine/GameInit.h"
#include "season/PlayoffDates.h"
#include "season/PlayoffWindow.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The engine runs until a human must decide or the game is over; with two computer coaches the
// bound only guards against a state the loop cannot play.
void PlayToTheEnd(Session& s) {
  for (int pass = 0; pass < 1000 && !s.game.GameOver; ++pass)
    if (SetPlayBox(s).reason != DriverExit::HumanDecision) break;
}

}  // namespace

std::string QuickPlayCancelled(int gamesPlayed) {
  return "Quick play cancelled: " + std::to_string(gamesPlayed) + (gamesPlayed == 1 ? " game" : " games") +
         " played.";
}

// With four wins needed the listed home team hosts games 1, 2, 5 and 7, with three 1, 2 and 5. For
// lengths not listed here it hosts every game.
bool RoadTeamHosts(int winsNeeded, int game) {
  switch (winsNeeded) {
    case 2: return game == 2;
    case 3: return game == 3 || game == 4;
    case 4: return game == 3 || game == 4 || game == 6;
    default: return false;
  }
}

// The flag holds for the guard's scope. The destructor sets it to 0 rather than to its former
// value, also when an exception leaves the block, so guards must not be nested.
PlayoffAutoPlayGuard::PlayoffAutoPlayGuard(Session& s, bool on) : s_(s) { s_.game.PlayoffAutoPlay = on ? 1 : 0; }
PlayoffAutoPlayGuard::~PlayoffAutoPlayGuard() { s_.game.PlayoffAutoPlay = 0; }

PlayoffGames::PlayoffGames(Session& s, PlayoffWindow& window, PlayoffPrompts& prompts, CommitOptions options)
    : s_(s), window_(window), prompts_(prompts), options_(options) {}

void PlayoffGames::Tell(const std::string& text, MessageKind kind) { prompts_.Tell(text, text, kind); }

bool PlayoffGames::PlayEnabled(int series) const {
  const SeriesState state = SeriesStateOf(s_.league.Playoffs, s_.league.PlayoffBracket, series);
  return state != SeriesState::NoTeam && state != SeriesState::Decided;
}

// A cancel sticks: once the progress callback has returned false it is not called again, and the
// answer stays true until a command resets the flag. Without a callback nothing is cancelled here.
bool PlayoffGames::Cancelled() {
  if (!cancelled_ && progress_ && !progress_(gamesPlayed_)) cancelled_ = true;
  return cancelled_;
}

bool PlayoffGames::RefusedWhileDamaged() {
  const std::string damaged = DamagedLeagueMessage(s_.league);
  if (damaged.empty()) return false;
  prompts_.Tell(damaged, kLeagueFilesGoneTitle, MessageKind::Warning);
  return true;
}

// The order matters: the automatic path drops a series with nothing to play before the panel is
// hidden or a message shown, and the checks on teams, wins and dates read the record freshly
// loaded from file.
PlayoffGameOutcome PlayoffGames::Check(Path path) {
  League& league = s_.league;
  const int series = league.PlayoffSeries;
  if (series < 1 || series > 15 || league.PlayoffBracket < 1 || league.PlayoffBracket > 5)
    return PlayoffGameOutcome::Skipped;
  if (path == Path::Auto && !PlayEnabled(series)) return PlayoffGameOutcome::Skipped;
  // The record as the last game left it on file; date changes not saved from the panel go.
  window_.HidePanel();
  LoadPlayoffs(league);
  const int round = PlayoffRoundOf(series);
  if (round > 1) {
    // The final looks at all of series 1..14, the other rounds only at the round before. A series
    // without a team does not block, an undecided one does.
    const int first = round == 4 ? 1 : FirstSeriesOfRound(round - 1);
    const int last = round == 4 ? 14 : LastSeriesOfRound(round - 1);
    for (int s = first; s <= last; ++s)
      if (PlayEnabled(s)) {
        Tell(path == Path::Play ? kPreviousRoundPlay : kPreviousRoundAuto, MessageKind::Warning);
        return PlayoffGameOutcome::PreviousRound;
      }
  }
  CommitPlayoffs(league, options_);
  league.PlayoffRound = round;
  const PlayoffRecord& p = league.Playoffs;
  const std::size_t b = At(league.PlayoffBracket), sr = At(series);
  if (p.RoadTeams[b][sr] == 0 || p.HomeTeams[b][sr] == 0) {
    Tell(kOneTeamListed, MessageKind::Warning);
    return PlayoffGameOutcome::Refused;
  }
  const int needed = p.WinsNeeded[At(round)];
  if (p.RoadWins[b][sr] == needed || p.HomeWins[b][sr] == needed) {
    Tell(needed > 1 ? kSeriesPlayed : kGamePlayed, MessageKind::Warning);
    return PlayoffGameOutcome::Refused;
  }
  bool missing = false;
  // One date lacking its month or day is enough to have the whole series planned again, which also
  // replaces the dates it already had.
  for (int k = 1; k <= SeriesGameCount(p, series); ++k) {
    const PlayoffDate d = PlannedDate(p, league.PlayoffBracket, series, k);
    missing = missing || d.Month == 0 || d.Day == 0;
  }
  if (missing) FindStartDate(s_);
  // The question comes up only when the check fails. A yes plays on with the dates as they are, so
  // SetUp may meet a date that is not valid.
  if (!VerifyPlayoffDate(s_) && !prompts_.Ask(kInvalidDatesQuestion, kInvalidDatesTitle)) {
    window_.ShowPlayoffDetail();
    return PlayoffGameOutcome::DatesDeclined;
  }
  return PlayoffGameOutcome::Ready;
}

void PlayoffGames::SetUp() {
  League& league = s_.league;
  Game& g = s_.game;
  g.QuickPlayMode = 0;
  g.Side(1).CoachTypes = g.Side(2).CoachTypes = "H";
  g.GameOver = g.GameStarted = false;
  g.PlayoffGame = true;
  g.GameSessionOpen = true;
  g.GameMode = "L";
  // A bracket game is no game of the schedule.
  g.ScheduledGame = false;
  // No schedule entry is current, in line with the cleared flag.
  league.ScheduleIndex = 0;
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.OffensePaces = 0;
    gs.PeriodScores.fill(0);
    gs.GameScores = 0;
  }
  const PlayoffRecord& p = league.Playoffs;
  const int b = league.PlayoffBracket, series = league.PlayoffSeries;
  const int played = SeriesGamesPlayed(p, b, series);
  s_.SideTeams[1] = p.RoadTeams[At(b)][At(series)];
  s_.SideTeams[2] = p.HomeTeams[At(b)][At(series)];
  league.PlayoffGameNumber = played + 1;
  // Side 1 is the visitor and side 2 the host. In a series of four wins with two games played,
  // game 3 is next and the listed road team hosts, so the sides change places. This must come
  // before the year and the teams are taken from them.
  if (RoadTeamHosts(p.WinsNeeded[At(PlayoffRoundOf(series))], played + 1)) std::swap(s_.SideTeams[1], s_.SideTeams[2]);
  const PlayoffDate date = PlannedDate(p, b, series, std::min(played + 1, 7));
  const std::size_t visitor = At(std::clamp(s_.SideTeams[1], 0, static_cast<int>(league.TeamTable.size()) - 1));
  g.GameYear = static_cast<std::int16_t>(league.TeamTable[visitor].SeasonYear + 1);
  g.SeasonMonth = static_cast<std::int16_t>(date.Month);
  // A planned date without a valid month leaves GameMonth as it was.
  if (const int month = CalendarMonthOfSeason(date.Month); month != 0) g.GameMonth = static_cast<std::int16_t>(month);
  g.GameDay = static_cast<std::int16_t>(date.Day);
  for (int side = 1; side <= 2; ++side) {
    g.CurrentSide = static_cast<std::int16_t>(side);
    LoadTeam(s_, side, s_.SideTeams[At(side)]);
  }
}

// Leaves the game initialised but not started, with both coaches human. Any outcome other than
// Ready comes back before SetUp has touched the session's game.
PlayoffGameOutcome PlayoffGames::PlayCommand(int series) {
  League& league = s_.league;
  Game& g = s_.game;
  league.PlayoffSeries = series;
  if (RefusedWhileDamaged()) return PlayoffGameOutcome::Refused;
  const PlayoffGameOutcome checked = Check(Path::Play);
  if (checked != PlayoffGameOutcome::Ready) return checked;
  SetUp();
  // With both teams loaded, the playoff variables and the date set, the initialisation checks
  // who is available on that date.
  InitializeGame(s_);
  g.GameStarted = false;
  g.InjuryNotes.clear();
  g.TechnicalNotes.clear();
  g.EjectionNotes.clear();
  g.QuickPlayMode = 0;
  InitializeGame(s_);
  g.GameResultsProcessed = false;
  return PlayoffGameOutcome::Ready;
}

PlayoffGameOutcome PlayoffGames::AutoPlayPlayoffGame() {
  Game& g = s_.game;
  const PlayoffGameOutcome checked = Check(Path::Auto);
  if (checked != PlayoffGameOutcome::Ready) return checked;
  SetUp();
  // SetUp has just made both coaches human and turned quick play off, so these lines must follow
  // it and come before the initialisation.
  g.Side(1).CoachTypes = g.Side(2).CoachTypes = "C";
  g.QuickPlayMode = 1;
  InitializeGame(s_);
  // The computer coach sets its defense afresh for each side.
  for (int side = 1; side <= 2; ++side) {
    GameSide& gs = g.Side(side);
    gs.StealFoulFlags = gs.DefensePressures = gs.QuickFoulChoices = 0;
    for (GamePlayer& gp : gs.Players) {
      gp.InsideCoverages = gp.OutsideCoverages = gp.ThreeCoverages = 0;
      gp.InsideDoubleTeams = gp.OutsideDoubleTeams = gp.ThreeDoubleTeams = 0;
    }
  }
  if (s_.settings.SettingsRecord.ViewComputerGames == 1 && watch_ && !g.GameOver) {
    g.QuickPlayMode = 0;
    g.GameRunning = 1;
    // One more try when the screen does not open, then the game is not played.
    if (!watch_(s_) && !watch_(s_)) {
      g.GameRunning = 0;
      Tell(kScreenNotOpened, MessageKind::Failure);
      return PlayoffGameOutcome::NotWatched;
    }
    // A game left before its end is not started over here; the loop stops with it.
    if (!g.GameOver) return PlayoffGameOutcome::NotWatched;
  }
  // A game watched to its end arrives here already over and must not be started a second time; it
  // still counts as played below.
  if (!g.GameOver) {
    g.QuickPlayMode = 1;
    StartGame(s_);
    PlayToTheEnd(s_);
  }
  ++gamesPlayed_;
  return PlayoffGameOutcome::Played;
}

void PlayoffGames::AutoPlayCommand(int series) {
  League& league = s_.league;
  league.PlayoffSeries = series;
  if (series < 1 || series > 15 || RefusedWhileDamaged()) return;
  const bool whole = prompts_.Ask(kQuickPlaySeries, kQuickPlaySeries);
  cancelled_ = false;
  {
    PlayoffAutoPlayGuard guard(s_, whole);
    // Ten passes are more than the seven games a series can take. A decided series ends the loop
    // sooner, because Check answers Skipped without a message.
    for (int pass = 1; pass <= (whole ? 10 : 1); ++pass) {
      league.PlayoffSeries = series;
      const PlayoffGameOutcome outcome = AutoPlayPlayoffGame();
      window_.DisplayGames();
      // A refusal is not tried again, and neither is a series that has ended.
      if (outcome != PlayoffGameOutcome::Played || Cancelled()) break;
    }
  }
  if (whole && SeriesStateOf(league.Playoffs, league.PlayoffBracket, series) == SeriesState::Decided)
    Tell(kSeriesComplete, MessageKind::Information);
}

// Counting down leaves the lowest open series in `current`: with 6 and 9 open it is 6, so round 1.
// The start value is a series number too, so round 1 also comes back when none is open.
int PlayoffGames::CurrentQuickPlayRound() const {
  int current = 4;
  for (int series = 15; series >= 1; --series)
    if (PlayEnabled(series)) current = series;
  return PlayoffRoundOf(current);
}

// Each pass plays one game of every series still open, so the series of a round advance side by
// side. True comes back only when the final is decided and the caller asked to stop there.
bool PlayoffGames::PlayRoundPasses(int round, int passes, bool stopAtChampion) {
  League& league = s_.league;
  std::set<int> refused;
  for (int pass = 1; pass <= passes; ++pass) {
    for (int series = FirstSeriesOfRound(round); series <= LastSeriesOfRound(round); ++series) {
      if (refused.count(series) || Cancelled()) continue;
      league.PlayoffSeries = series;
      const PlayoffGameOutcome outcome = AutoPlayPlayoffGame();
      window_.DisplayGames();
      // A refused series is left out of the remaining passes, so its message or question does not
      // come up again on each of them.
      if (outcome != PlayoffGameOutcome::Played && outcome != PlayoffGameOutcome::Skipped) refused.insert(series);
      if (stopAtChampion && SeriesStateOf(league.Playoffs, league.PlayoffBracket, 15) == SeriesState::Decided)
        return true;
    }
    if (cancelled_) return false;
    // Ends the passes early once each series of the round is decided, lacks a team or was refused.
    bool open = false;
    for (int series = FirstSeriesOfRound(round); series <= LastSeriesOfRound(round); ++series)
      open = open || (PlayEnabled(series) && !refused.count(series));
    if (!open) break;
  }
  return false;
}

void PlayoffGames::QuickPlayRound() {
  if (RefusedWhileDamaged() || !prompts_.Ask(kQuickPlayRound, kQuickPlayRound)) return;
  cancelled_ = false;
  // The counter runs on from one command to the next, so the message needs the difference.
  const int before = gamesPlayed_;
  // Taken before play, since finishing the round would make a later one current and the closing
  // message would name the wrong round.
  const int round = CurrentQuickPlayRound();
  {
    PlayoffAutoPlayGuard guard(s_, true);
    PlayRoundPasses(round, 10, false);
  }
  Tell(cancelled_ ? QuickPlayCancelled(gamesPlayed_ - before) : "Round" + Str(round) + " Complete!",
       MessageKind::Information);
}

void PlayoffGames::QuickPlayBracket() {
  if (RefusedWhileDamaged() || !prompts_.Ask(kQuickPlayBracket, kQuickPlayBracket)) return;
  cancelled_ = false;
  const int before = gamesPlayed_;
  {
    PlayoffAutoPlayGuard guard(s_, true);
    // The round is worked out anew each time, as finishing one opens the next. A round held open
    // by a refusal is tried again with an empty refusal set, and the limit of four ends that.
    for (int k = 0; k < 4 && !cancelled_; ++k)
      if (PlayRoundPasses(CurrentQuickPlayRound(), 10, true)) break;
  }
  // A cancelled run has not finished the bracket: it says how far it got instead.
  Tell(cancelled_ ? QuickPlayCancelled(gamesPlayed_ - before) : kBracketComplete, MessageKind::Information);
}

}  // namespace zo
