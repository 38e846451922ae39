#pragma once
// The graphic box score's pages past the player tables, each drawn into the cell pool from the
// source and the page's width: the complete box's team figures and notes, the scoring log, the
// scoring by period, the playing-time chart, the average player analysis and the game film.
#include <string>
#include <string_view>

#include "reports/boxscore/BoxScorePage.h"

namespace zo {

// The scoring log drawn after the film: at most this many cells may be in use before its rows.
inline constexpr int kBoxScoringCellLimit = 4000;
inline constexpr std::string_view kBoxRuleText = "----------------------------------------------------------------";
inline constexpr std::string_view kBoxFilmMissing = "Not available. Check league rules to verify game films are saved.";
inline constexpr std::string_view kBoxNotAvailable = "Not available.";

// The complete box's shot types, team figures and game notes, from the text box score.
void BoxScoreMisc(BoxPageDraw& d);
// The scoring-plays list that follows the text box score, a row per scoring event.
void BoxScoreScoring(BoxPageDraw& d);
// Each side's points, field-goal percentage and scorers per period.
void BoxScoreByQuarter(BoxPageDraw& d);
// Each player's time and points by court position.
void BoxScorePlayingTime(BoxPageDraw& d);
// The two teams' ratings averaged over this game's court time.
void DisplayBoxAnalysis2024(BoxPageDraw& d);
// The game's film, a block per play in a column per quarter, narrowed by the search text.
void BoxScoreGameFilm(BoxPageDraw& d);

// Tenths of a second as the chart shows them: "4:38" (a part second of .6 or more counts).
std::string PlayingTimeText(int tenths);
// A film block's clock text: the period, two blanks, "m:ss" ("1  11:59").
std::string FilmBlockClockText(int period, int tenths);
// An old film's team name: its first 12 characters, trimmed, without a trailing "-".
std::string OldFilmTeamName(std::string_view stored);
// The home team's game number from its won-lost text ("9-12" is 21).
int OldFilmGameNumber(std::string_view winLoss);
// The analysis page's height: feet, "-", a blank and the rounded inches ("6- 8").
std::string AnalysisHeightText(double averageInches);

}  // namespace zo
