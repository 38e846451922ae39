/*
 * Picks the side the bench panel serves, finds which player a grid cell holds and turns that
 * player's record into the finished texts of the pop-up. `BenchPopupAt` checks the cell, takes the
 * slot from the grid's lineup or substitute arrays and passes it to `BuildBenchPopup`, which reads
 * the player and team records and today's playing time. The session is read and not written here,
 * so hovering leaves the game unchanged. `BuildBenchPopup` does not check side or slot itself; a
 * direct caller must pass valid ones.
 */
#include "game/benchpanel/DeadBallBench.h"

#include "data/NumText.h"
#include "data/Paths.h"
#include "session/GameAccess.h"
#include "game/GameDisplay.h"
#include "game/InGameDialogs.h"
#include "game/LineupChecks.h"

namespace zo {

namespace {

bool IsSide(int side) { return side == 1 || side == 2; }

std::string Abbreviation(const Session& s, int code) {
  // A code outside 1..5 gives empty text, so the array is not indexed with it.
  return code >= 1 && code <= 5 ? Trim(s.league.PositionAbbreviations[static_cast<std::size_t>(code)]) : std::string();
}

// "#0.0" minutes a game of a stat line; 0.0 without games.
std::string MinutesPerGame(const StatLine& line) {
  return Format(PerGame(line.Minutes, line.Games), "#0.0");
}

// A rating label: the caption and the number with its leading blank, or the "10+" text when the
// stored byte is above 100.
std::string RatingLabel(std::string_view caption, int stored, double shown, bool tenPlus) {
  if (tenPlus && stored > 100) return std::string(caption) + " 10+";
  return std::string(caption) + Str(shown);
}

}  // namespace

int BenchSide(const Session& s) {
  const Game& g = s.game;
  if (IsSide(g.PromptedSide)) return g.PromptedSide;
  if (IsSide(g.OffenseSide)) return g.OffenseSide;
  return 1;
}

// Whole-number division pairs the columns: 3 and 4 both give 1, 11 and 12 both give 5.
int BenchSubstituteOfColumn(int column) { return column >= 3 && column <= 12 ? (column - 1) / 2 : 0; }

std::optional<BenchPopup> BenchPopupAt(const Session& s, const DeadBallBenchGrid& grid, int row, int column) {
  if (row < 1 || row > 5 || column < 0 || column >= kBenchGridColumns || !IsSide(grid.side)) return std::nullopt;
  // Column 0, the position name, counts as a lineup column, so hovering it shows the lineup
  // player.
  const int k = BenchSubstituteOfColumn(column);
  const int slot = k == 0 ? grid.lineup[static_cast<std::size_t>(row)]
                          : grid.substitutes[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)];
  // Slot 0 marks a position with no player offered there.
  if (slot < 1) return std::nullopt;
  return BuildBenchPopup(s, grid.side, slot);
}

BenchPopup BuildBenchPopup(const Session& s, int side, int slot) {
  BenchPopup popup;
  popup.slot = slot;
  popup.side = side;
  const PlayerRecord& p = SidePlayer(s, side, slot);
  std::string name = Trim(p.FirstName) + " " + Trim(p.LastName) + " " + Abbreviation(s, p.PrimaryPosition);
  if (p.SecondaryPosition != 0) name += " " + Abbreviation(s, p.SecondaryPosition);
  if (p.SpotPosition != 0) name += " " + Abbreviation(s, p.SpotPosition);
  popup.nameLabel = Trim(name);

  auto& l = popup.statLabels;
  // Offense is shown at a tenth of its stored value: 87 reads 8.7, while 104 reads "10+".
  l[1] = RatingLabel("Offense", p.OffenseRating, p.OffenseRating / 10.0, true);
  l[2] = RatingLabel("Inside ", p.InsideRating, p.InsideRating, false);
  l[3] = RatingLabel("Outside ", p.OutsideRating, p.OutsideRating, false);
  l[4] = RatingLabel("Three ", p.ThreeRating, p.ThreeRating, false);
  l[5] = RatingLabel("Passing", p.PassingRating, p.PassingRating, true);
  l[6] = RatingLabel("Drive ", p.DriveRating, p.DriveRating, false);
  l[7] = RatingLabel("Fastbreak ", p.FastbreakRating, p.FastbreakRating, false);
  l[8] = RatingLabel("Reb-Off", p.OffensiveReboundRating, p.OffensiveReboundRating, true);
  l[9] = RatingLabel("Def-Out", p.DefenseOutsideRating, p.DefenseOutsideRating, true);
  l[10] = RatingLabel("Def-Inside", p.DefenseInsideRating, p.DefenseInsideRating, true);
  l[11] = RatingLabel("Def-Force To", p.ForceTurnoverRating, p.ForceTurnoverRating, true);
  l[12] = RatingLabel("Reb-Def", p.DefensiveReboundRating, p.DefensiveReboundRating, true);

  // The counter is divided by 600, so 7200 shows as 12.
  const int today = static_cast<int>(CInt(s.game.Player(side, slot).PlayingTimes / 600.0));
  popup.playingTime = "Playing Time:   Real " + MinutesPerGame(p.Stats[0]) + "    Comp " + MinutesPerGame(p.Stats[1]) +
                      "    Today " + std::to_string(today);

  // Names from league data stay inside their folder; a photo that is no picture file gives way
  // to the team's logo.
  std::string file = Trim(p.PhotoFile);
  const std::string kind = UCase(Right(file, 3));
  // Just the last three letters are compared, in upper case, so "jpg" passes too. An empty photo
  // name also ends up with the logo.
  if (kind != "WMF" && kind != "BMP" && kind != "JPG" && kind != "GIF") file = Left(Trim(SideTeam(s, side).LogoFile), 25);
  // If no plain file name remains, `photoPath` stays empty.
  if (!PlainFileName(file).empty()) popup.photoPath = SafePathInFolder(s.settings.PhotoFolder, file).string();
  popup.accentColor = SideTeam(s, side).AccentColor;
  return popup;
}

}  // namespace zo
