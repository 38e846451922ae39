#pragma once
// Preparing and starting a game between the teams loaded into roster blocks 1 (visitor) and
// 2 (home).
namespace zo {

struct Session;

// Puts every per-game value into its start value and derives the game's own numbers: mixed
// seasons, win percentages, passing baselines, era and pace factors, league-size factor,
// ticker sequence, timeout offset, manual entry, neutral court, the local side, clocks and
// timeouts from the rules, and clears the players' current-game statistics. Shows nothing.
//
// Before the call the caller sets the game's kind (Game::GameMode, the league's ScheduleIndex,
// the sides' CoachTypes, the date, QuickPlayMode, the internet flags, NeutralCourt for the
// point spread)
// and loads both sides. GameState is left alone; StartGame sets it. May be called again for
// the same game before the first tip: it starts everything afresh. Draws three numbers.
void InitializeGame(Session& s);

// The sides' names as captions and the narration say them (`NarrationTeamNames`), from the
// cities of the sides' teams: without a final " C" or " L" unless both would then read alike.
void SetSideNames(Session& s);

// League-size factor: 1 + 0.16 * HistoricalTeamCount / LeagueTeamCount in a professional league
// (ProLeagueOnly) whose counts differ, else 1.0 (also when the league has no team).
double LeagueSizeFactorOf(int proLeagueOnly, int historicalTeamCount, int leagueTeamCount);

// 1 when two or more season years 1850..2100 occur among the league's teams, or among those
// and the two sides' own players; a year outside 1850..2100 is not counted.
int MixedSeasonLeagueOf(const Session& s);

// Opens play of a prepared game: the first state "JUMPBALL-1", the home side on offense,
// the starting lineups (computer substitutions), the first prompt. In a watched game of two
// computer coaches it waits (through the pacer) for the user's Start. It does not run the
// between-plays driver: the caller runs it next. Nothing happens when the game is over.
void StartGame(Session& s);

}  // namespace zo
