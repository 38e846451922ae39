/*
 * Picks the players for ten small cards, computes the card rectangles and builds the texts of a
 * card. ChooseCompactCardPlayers turns the session into ten choices; BuildCompactCard then takes
 * one choice at a time and reads the roster block again, so a choice holds only while the rosters
 * stay as they were. LayoutCompactCards works from the screen measures alone and is tied to the
 * choices by the card index 0..9. Slot 0 travels through as the mark of an empty card. The state
 * kept between fills is the CompactCareerCache, which the caller passes in.
 */
#include "teams/CompactCards.h"

#include <cmath>

#include "data/NumText.h"
#include "data/Paths.h"
#include "rosters/DefaultSalary.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "teams/PlayerCareer.h"
#include "teams/PlayerEfficiency.h"
#include "teams/PlayerLookup.h"

namespace zo {

namespace {

bool ValidSide(int side) { return side == 1 || side == 2; }
// Slot 0 stands for an empty card, so valid slots run from 1 to kSlots - 1.
bool ValidSlot(int slot) { return slot >= 1 && slot < RosterBlock::kSlots; }

int GameTenths(const Session& s, int side, int slot) {
  return s.game.Side(side).Players[static_cast<std::size_t>(slot)].PlayingTimes;
}

// The bench pick's score: players who played in this game first (by playing time plus real
// minutes), then the others by real-season minutes; an inactive player counts only his time.
long long BenchScore(const Session& s, int side, int slot) {
  const PlayerRecord& p = SidePlayer(s, side, slot);
  long long score = s.Rosters[static_cast<std::size_t>(side)].InactivePlayerFlags[static_cast<std::size_t>(slot)] != 0
                        ? 0
                        : p.Stats[0].Minutes;
  const int tenths = GameTenths(s, side, slot);
  // The 10000 lifts everyone who has played above those who have not, as long as season minutes
  // stay at or below 10000: 600 tenths with 500 real minutes score 11100, an unused player with
  // 3000 minutes scores 3000. An inactive player with 600 tenths scores 10600.
  if (tenths > 0) score += tenths + 10000;
  return score;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// r_N: the text right-aligned in n characters (a longer text loses its first characters).
std::string R(const std::string& text, int n) { return Right(std::string(static_cast<std::size_t>(n), ' ') + text, n); }

// k is both the row and the index in the player's Stats: 0 and 1 become per-game averages, 2 shows
// the open game's totals. The label takes 5 characters and the columns 5, 5, 5, 4, 4 and 6, which
// makes 34, the length of statsHeading; change both together.
std::string StatRow(const StatLine& line, int k, bool gameOpen, int tenths) {
  static const char* kLabels[] = {" Real", " Rep ", " Game"};
  std::string row = kLabels[k];
  const int points = line.Points();
  if (k < 2) {
    // Without games there is nothing to divide by, so the row is its label alone.
    if (line.Games <= 0) return row;
    const double g = line.Games;
    const auto per = [g](double v) { return Format(v / g, "##.0"); };
    return row + R(per(line.Minutes), 5) + R(per(line.Rebounds), 5) + R(per(line.Assists), 5) +
           R(per(line.Steals), 4) + R(per(line.Blocks), 4) + R(per(points), 6);
  }
  if (!gameOpen) return row;
  // 600 tenths make a minute and the integer division drops the rest: 1259 shows 2.
  return row + R(std::to_string(tenths / 600), 5) + R(std::to_string(line.Rebounds), 5) +
         R(std::to_string(line.Assists), 5) + R(std::to_string(line.Steals), 4) + R(std::to_string(line.Blocks), 4) +
         R(std::to_string(points), 6);
}

std::string Shooting(int made, int attempts) {
  // The dash text is six characters wide like a padded percentage, so the columns after it keep
  // their place.
  if (attempts <= 0) return "    - ";
  return R(PercentageText(made, attempts), 6);
}

std::string TenPlus(int rating) { return rating > 10 ? std::string("10+") : std::to_string(rating); }

}  // namespace

std::array<CompactCardChoice, 10> ChooseCompactCardPlayers(const Session& s, CardsMode mode, int side,
                                                           const std::vector<int>& rosterRowSlots) {
  std::array<CompactCardChoice, 10> cards{};
  // Filled as the loop goes up, so the five on the court must be settled before the bench cards:
  // that keeps them out of the bench search, and each bench pick out of the next one.
  std::array<bool, RosterBlock::kSlots> shown{};
  const bool gameOpen = s.game.GameSessionOpen;
  if (mode == CardsMode::Team && !ValidSide(side)) side = 1;
  for (int k = 0; k < 10; ++k) {
    const int n = k + 1;
    CompactCardChoice& c = cards[static_cast<std::size_t>(k)];
    if (mode == CardsMode::Court) {
      c.side = n <= 5 ? 1 : 2;
      c.position = n <= 5 ? n : n - 5;
      c.slot = OnCourt(s, c.side, c.position);
    } else {
      c.side = side;
      c.position = n;
      if (!gameOpen) {
        // Cards beyond the end of the list get slot 0: with seven rows the last three stay empty.
        c.slot = k < static_cast<int>(rosterRowSlots.size()) ? rosterRowSlots[static_cast<std::size_t>(k)] : 0;
      } else if (n <= 5) {
        c.slot = OnCourt(s, side, n);
      } else {
        long long best = 0;
        for (int slot = 1; slot < RosterBlock::kSlots; ++slot) {
          if (shown[static_cast<std::size_t>(slot)] || !IsOwnPlayer(s, side, slot)) continue;
          const long long score = BenchScore(s, side, slot);
          // best starts at 0 and has to be beaten, so a score of 0 leaves the card empty, and
          // among equal scores the slot met first stays.
          if (score > best) {
            best = score;
            c.slot = slot;
          }
        }
      }
    }
    c.team = s.SideTeams[static_cast<std::size_t>(c.side)];
    // Slots from the caller's list may be out of range; this must come before the next line, which
    // uses the slot as an index.
    if (!ValidSlot(c.slot)) c.slot = 0;
    if (c.slot > 0) shown[static_cast<std::size_t>(c.slot)] = true;
  }
  return cards;
}

CompactCardLayout LayoutCompactCards(int screenWidth, int screenHeight, double screenAspectRatio) {
  CompactCardLayout layout;
  // Five cards of 0.188 and six gaps of 0.01 fill the width exactly. A screen of 20000 by 15000
  // with ratio 1.6 gives ww 19600 and wh 9310, so the window is {200, 300, 19600, 9310}; a card is
  // 3685 by 4283, the second column starts at 4077 and the bottom row at 4469.
  const double ww = 0.98 * screenWidth;
  const double wh = 0.475 * ww;
  layout.window = {Round((screenWidth - ww) / 2), Round(0.02 * screenHeight), Round(ww), Round(wh)};
  const double h = wh * 0.46 * (screenAspectRatio > 1.9 ? 0.95 : 1.0);
  const double w = ww * 0.188;
  const double g = 0.01 * ww;
  for (int k = 0; k < 10; ++k) {
    const int column = k % 5;
    const double top = k < 5 ? 0.01 * wh : h + 0.02 * wh;
    layout.cards[static_cast<std::size_t>(k)] = {Round(g + column * (g + w)), Round(top), Round(w), Round(h)};
  }
  const CardRect& last = layout.cards[9];
  // Needs the finished cards; with the numbers above, 4469 + 4283 + 100 gives 8852, in window
  // coordinates.
  layout.buttonsTop = last.top + last.height + 100;
  return layout;
}

std::string CardPhotoFile(const Session& s, const PlayerRecord& p) {
  const std::string photo = Trim(p.PhotoFile);
  if (photo.empty() || s.settings.PhotoFolder.empty()) return {};
  return SafePathInFolder(s.settings.PhotoFolder, photo).string();
}

int CardStockPosition(const PlayerRecord& p) { return p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5 ? p.PrimaryPosition : 0; }

std::string CompactUniformText(const std::string& uniform) {
  const std::string u = Trim(uniform);
  // "0" and "00" are real shirt numbers but have the value 0, so they are compared as text before
  // the numeric test.
  if (u == "0" || u == "00" || Val(u) > 0) return "  " + u;
  return {};
}

std::string CompactBioText(int feet, int inches, int weight, int age) {
  std::string text;
  if (feet != 0) text = std::to_string(feet) + "-" + std::to_string(inches);
  if (weight > 0) text += "  " + std::to_string(weight) + " lbs";
  text += "    Age: " + std::to_string(age);
  // Removes the separator spaces left in front when height and weight are missing: 0, 0, 0, 27
  // gives "Age: 27".
  return Trim(text);
}

std::string CompactRatingsText(const PlayerRecord& p, bool threePointShot) {
  // Rounds the rating to tenths of its scale, halves upward: 94 gives 9, 95 gives 10, and 105
  // gives 11, which TenPlus shows as "10+". Exactly 10 still shows as "10".
  const int off = static_cast<int>(std::floor(p.OffenseRating / 10.0 + 0.5));
  std::string line = "Off: " + TenPlus(off) + "  Out:" + std::to_string(p.OutsideRating) +
                     "  In: " + std::to_string(p.InsideRating);
  if (threePointShot) line += "  3P: " + std::to_string(p.ThreeRating);
  line += "  Dr:" + std::to_string(p.DriveRating) + "  Pass:" + TenPlus(p.PassingRating);
  const std::string defense = "Defense  Out: " + std::to_string(p.DefenseOutsideRating) +
                              "  In: " + std::to_string(p.DefenseInsideRating) +
                              " To:" + std::to_string(p.ForceTurnoverRating);
  return Trim(line + "\n" + defense);
}

std::string CompactCareerCache::CareerLine(const Session& s, const PlayerRecord& p) {
  const auto& index = s.frontPage.EncyclopediaIndex;
  // Tested ahead of the cache, so switching career statistics off also hides lines already stored.
  if (s.league.RulesRecord.DisplayCareerStats != 1 || index.empty()) return {};
  const auto key = std::make_tuple(UCase(Trim(p.FirstName)), UCase(Trim(p.LastName)), int{CareerBirthYear(p)});
  if (const auto it = lines_.find(key); it != lines_.end()) return it->second;
  std::string line;
  const std::string name = EncyclopediaFile(s.settings);
  if (!name.empty()) {
    const CareerSums career = CareerTotals(index, SafePathInFolder(DataRoot(), name), p);
    if (career.Games > 0) line = "Career Avg " + Format(static_cast<double>(career.Points()) / career.Games, "#0.0");
  }
  // Empty results are stored too, so a player without career games is not looked up again. After a
  // change of encyclopedia, Clear has to run or the old lines stay.
  lines_[key] = line;
  return line;
}

CompactCardText BuildCompactCard(Session& s, const CompactCardChoice& choice, CompactCareerCache* career) {
  CompactCardText card;
  if (!ValidSide(choice.side) || !ValidSlot(choice.slot)) return card;
  card.filled = true;
  const PlayerRecord& p = SidePlayer(s, choice.side, choice.slot);
  const TeamRecord& team = TeamOf(s, choice.team);
  const bool gameOpen = s.game.GameSessionOpen;

  // A position of 1..5 names the header's position; a higher card number, such as 8 in TEAM mode,
  // falls back to the player's primary position.
  const int q = choice.position >= 1 && choice.position <= 5 ? choice.position : p.PrimaryPosition;
  const auto& abbreviations = s.league.PositionAbbreviations;
  const std::string position =
      q >= 0 && q < static_cast<int>(abbreviations.size()) ? abbreviations[static_cast<std::size_t>(q)] : std::string();
  card.header = position + "  " + Trim(p.FirstName) + " " + Trim(p.LastName) + CompactUniformText(p.Uniform);

  card.photoFile = CardPhotoFile(s, p);
  card.stockPosition = CardStockPosition(p);

  card.nickname = Trim(team.Nickname);
  card.accent = team.AccentColor;
  // Taking the last two digits of the following year also works at a century's end: 1999 gives "
  // 1999-00 ".
  card.season = " " + std::to_string(p.SeasonYear) + "-" + Right(std::to_string(p.SeasonYear + 1), 2) + " ";
  card.bio = CompactBioText(p.HeightFeet, p.HeightInches, p.Weight, p.Age);
  card.school = Trim(p.School);
  // The rating only: showing a card stores no salary.
  card.overall = Format(OverallRatingOnly(s.league, p), "#0.0");
  card.ratings = CompactRatingsText(p, s.league.RulesRecord.ThreePointShot == 1);

  card.statsHeading = "       Min  Reb  Ast  St  Bk   Pts";
  const int tenths = gameOpen ? GameTenths(s, choice.side, choice.slot) : 0;
  for (int k = 0; k < 3; ++k)
    card.statRows[static_cast<std::size_t>(k)] = StatRow(p.Stats[static_cast<std::size_t>(k)], k, gameOpen, tenths);
  card.pctHeading = "        FG%  3PT%   FT%     PER";
  const PerValues per = CalculatePlayerPer(s, "PLAYER", choice.side, choice.slot);
  for (int k = 0; k < 2; ++k) {
    const StatLine& line = p.Stats[static_cast<std::size_t>(k)];
    // The widths 5, 6, 6, 6 and 8 add up to the 31 characters of pctHeading. The PER values sit
    // one index higher than the rows: per[1] belongs to " Real", per[2] to " Rep ".
    card.pctRows[static_cast<std::size_t>(k)] =
        std::string(k == 0 ? " Real" : " Rep ") + Shooting(line.FieldGoalsMade, line.FieldGoalsAttempted) +
        Shooting(line.ThreesMade, line.ThreesAttempted) + Shooting(line.FreeThrowsMade, line.FreeThrowsAttempted) +
        R(Format(per[static_cast<std::size_t>(k + 1)], "##0.0"), 8);
  }
  if (career != nullptr) card.career = career->CareerLine(s, p);
  return card;
}

bool TakeCompactCardsTip(std::uint8_t& marker) {
  // 99 means the tip has been shown; with any other value the first call returns true and the next
  // one false.
  if (marker == 99) return false;
  marker = 99;
  return true;
}

}  // namespace zo
