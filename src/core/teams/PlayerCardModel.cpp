// The player card's header, ranks, pictures and ratings.
#include "teams/PlayerCardModel.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <numeric>
#include <system_error>

#include "data/GridTable.h"
#include "data/LeagueFolderFile.h"
#include "data/LineFile.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "rosters/DefaultSalary.h"
#include "rosters/DefenseRatings.h"
#include "rosters/PlayerSource.h"
#include "rosters/PositionRating.h"
#include "session/Session.h"
#include "teams/PlayerInjuryHistory.h"

namespace zo {

namespace {

// Gathers what the player card shows apart from its statistics grids. A request names a roster
// block, slot and team; CardPlayer turns it into a pointer to the live record, and the header,
// picture and rating builders each resolve it anew, returning an empty result when it fails.
// Building the header also changes the record: corrections, the contract salary reset and the
// nickname cleanup run before the fields they touch are read. Building the ratings may store
// defence ratings in the session, but puts the salary back.
constexpr int kLeagueTeams = 720;

bool LeagueTeam(int team) { return team >= 1 && team <= kLeagueTeams; }

// Only converts the type. A negative index would become a huge one, so callers check the range
// first.
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The number a table cell starts with, as the table's own sort reads it; the plain decimal
// texts of the player table are read directly (the rank scan reads every row of every category).
double CellNumber(const std::string& text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin != end && *begin == ' ') ++begin;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  // The direct result counts only if the number fills the rest of the cell. "12.5" is taken at
  // once, while an empty cell or "12.5%" goes on to Val.
  if (ec == std::errc() && ptr == end) return v;
  return Val(text);
}

bool IsGameSide(int side) { return side == 1 || side == 2; }

// Finds the player's entry in the game in hand. Null is an ordinary answer, as for the draft
// block, and callers then take zero playing time and no ejection.
const GamePlayer* InGamePlayer(const Session& s, int side, int slot) {
  if (!IsGameSide(side) || slot < 1 || slot > RosterBlock::kLastSlot) return nullptr;
  return &s.game.Side(side).Players[At(slot)];
}

std::string PositionAbbreviation(const Session& s, int position) {
  return position >= 1 && position <= 5 ? Trim(s.league.PositionAbbreviations[At(position)]) : std::string();
}

}  // namespace

// ---- the request ----

PlayerCardRequest CardForCopiedPlayer(Session& session, const PlayerRecord& player, bool fromLeaders) {
  // The copy takes over slot 1 of block 1, replacing the player who was there. That makes him
  // reachable by CardPlayer like a rostered player, and changes made through the card affect the
  // copy, not its source.
  RosterBlock& block = session.Rosters[1];
  block[1] = player;
  if (fromLeaders) block.PlayerNicknames[1].clear();
  // The side's team has to follow the copied player, because the header compares his original team
  // with the team recorded for the side.
  session.SideTeams[1] = player.TeamNumber;
  PlayerCardRequest r;
  r.side = 1;
  r.slot = 1;
  r.team = player.TeamNumber;
  r.fromLeaders = fromLeaders;
  return r;
}

PlayerCardRequest CardForLeaguePlayer(const Session& session, int side, int slot, std::vector<int> rowSlots) {
  PlayerCardRequest r;
  r.side = side;
  r.slot = slot;
  // A side outside the array gives team 0, which LeagueTeam rejects, so the header falls back to
  // its free agent look.
  r.team = side >= 0 && side <= 3 ? session.SideTeams[At(side)] : 0;
  r.rowSlots = std::move(rowSlots);
  return r;
}

PlayerRecord* CardPlayer(Session& session, const PlayerCardRequest& request) {
  // Block 3 belongs to the draft window: the card shows it only while that window shows.
  const bool draftBlock = request.side == 3 && request.draftWindowShown;
  if (!IsGameSide(request.side) && !draftBlock) return nullptr;
  if (request.slot < 1 || request.slot >= RosterBlock::kSlots) return nullptr;
  // Points into the session's own block, so writes through it change the roster in memory, and the
  // record may differ after the slot is refilled.
  return &session.Rosters[At(request.side)][request.slot];
}

// ---- record repairs ----

const std::vector<CardDataCorrection>& ShippedCardCorrections() {
  // Static, so the returned reference stays valid. The list holds nothing, so both correction
  // passes in the header currently go over no entries.
  static const std::vector<CardDataCorrection> none;
  return none;
}

// Changes a field only if name, season and the value found there all match an entry. Once
// corrected, the field no longer holds the old value, so opening the card again does not apply the
// change twice.
void ApplyCardCorrections(PlayerRecord& p, const std::vector<CardDataCorrection>& corrections) {
  const std::string first = Trim(p.FirstName);
  const std::string last = Trim(p.LastName);
  for (const CardDataCorrection& c : corrections) {
    // The joined form ignores where the name is split: first "Mc" and last "Coy" match an entry of
    // "McC" and "oy". Both forms are case-sensitive.
    const bool named = c.joinedName ? first + last == c.firstName + c.lastName
                                    : first == c.firstName && last == c.lastName;
    if (!named || p.SeasonYear != c.seasonYear) continue;
    switch (c.field) {
      case CardCorrectionField::RealThreesMade:
        if (p.Stats[0].ThreesMade == c.found) p.Stats[0].ThreesMade = static_cast<std::int16_t>(c.written);
        break;
      case CardCorrectionField::PrimaryPosition:
        if (p.PrimaryPosition == c.found) {
          p.PrimaryPosition = static_cast<std::uint8_t>(c.written);
          // The old primary position moves to second place, replacing what was there. It is taken
          // from the entry because the line above has already overwritten the record's own value.
          p.SecondaryPosition = static_cast<std::uint8_t>(c.found);
        }
        break;
      case CardCorrectionField::DefensiveReboundRating:
        if (p.DefensiveReboundRating == c.found) p.DefensiveReboundRating = static_cast<std::uint8_t>(c.written);
        break;
    }
  }
}

// Resets the salary once, when the marker shows it was never set. After that the marker protects
// whatever has been stored.
void InitializeContractSalary(PlayerRecord& p) {
  if (p.ContractSalaryMarker == PlayerRecord::kContractSalaryDone) return;
  p.ContractSalaryMarker = PlayerRecord::kContractSalaryDone;
  p.ContractSalary = 0;
}

// Removes a nickname that is really a picture's file name. "JPEG" has no dot because only the last
// four characters are compared, and ".jpeg" is five long.
void ClearPictureNickname(PlayerRecord& p) {
  const std::string end = UCase(Right(Trim(p.Nickname), 4));
  if (end == ".WMF" || end == ".JPG" || end == "JPEG" || end == ".GIF" || end == ".BMP") p.Nickname.clear();
}

// ---- league ranks ----

std::string LeagueRankCaption(const GridTable& players, int recordNumber, bool threePointShot,
                              double qualifyingGamesFactor, const std::array<std::string, 101>& ordinals) {
  struct Category {
    int column;
    const char* name;
  };
  static constexpr Category kCategories[] = {{5, "Scoring"}, {6, "Rebounding"}, {7, "Assists"},
                                             {8, "Steals"},  {9, "Blocks"},     {10, "3-Pt"}};
  // Row 0 of the table holds the headers, so data rows run from 1. The values array is one longer
  // than the order array to be indexed by row number directly.
  const int rows = players.Rows() - 1;
  if (rows <= 0) return {};
  // Ordinals go up to 100, so no later place could be named. A player whose row sorts below the
  // first hundred gets no rank in that category.
  const int scanned = std::min(rows, 100);
  std::vector<int> order(At(rows));
  std::vector<double> values(At(rows) + 1);
  std::string text;
  for (const Category& c : kCategories) {
    if (c.column == 10 && !threePointShot) continue;
    for (int r = 1; r <= rows; ++r) values[At(r)] = CellNumber(players.Text(r, c.column));
    // The order is refilled for each category because the previous sort rearranged it.
    std::iota(order.begin(), order.end(), 1);
    // Only the first rows of the order are scanned: order those, descending, ties in table order.
    const auto before = [&](int a, int b) {
      // Comparing row numbers on equal values gives one fixed order; partial_sort alone does not
      // keep ties in place.
      return values[At(a)] != values[At(b)] ? values[At(a)] > values[At(b)] : a < b;
    };
    std::partial_sort(order.begin(), order.begin() + scanned, order.end(), before);
    // The three-point rank is the row's place among all players; the others count only the
    // players of 70 % of their team's games and give none to a player with fewer.
    const bool everyRow = c.column == 10;
    int counter = 0;
    for (int i = 0; i < scanned; ++i) {
      const int row = order[At(i)];
      const double teamGames = Val(players.Text(row, 3));
      const double games = Val(players.Text(row, 4));
      // With 82 team games the limit is 57.4, so 58 games qualify. The first test keeps out a
      // player without games when his team has played none either.
      const bool regular = games >= 1 && games >= 0.7 * teamGames;
      if (everyRow) counter = i + 1;
      else if (regular) ++counter;
      // Column 0 holds the record number. The counter has already been raised for this row, so
      // when the player is found it includes him: three qualified players above him make him
      // fourth.
      if (static_cast<int>(Val(players.Text(row, 0))) != recordNumber) continue;
      // His row ranks only with enough games; otherwise the category shows no rank.
      if (games < 1 || games < 0.7 * teamGames * qualifyingGamesFactor) continue;
      if (!regular && !everyRow) break;
      if (counter >= 1 && counter <= 100) text += std::string(c.name) + " " + ordinals[At(counter)] + "     ";
      break;
    }
  }
  text = Trim(text);
  return text.empty() ? std::string() : "   " + text + "   ";
}

// ---- header parts ----

std::string CareerYearCaption(const PlayerRecord& p) {
  int n = 0;
  // Counts the debut season as the first: debut 2000 and season 2003 give 4. An implausible debut
  // year, or one after the season, leaves 0.
  if (p.DebutYear > 1930 && p.DebutYear <= 2050 && p.SeasonYear >= p.DebutYear) n = p.SeasonYear - p.DebutYear + 1;
  // Without a usable debut year, an age from 17 to 24 is taken as a first season.
  if (n == 0 && p.Age >= 17 && p.Age <= 24) n = 1;
  std::string caption;
  if (n <= 1 && p.Age <= 24 && Trim(p.Sex) != "W") caption = "Rookie";
  // Reached with 1 by a first-year player over 24 or in a women's league, who shows "Year: 1". An
  // unknown count leaves the caption empty.
  if (caption != "Rookie" && n != 0) caption = "Year: " + std::to_string(n);
  // Comes last so that a college player's class replaces whatever was worked out above, even if
  // the class is blank.
  if (Trim(p.PlayerType) == "C") caption = Trim(p.CollegeYear);
  return caption;
}

std::string InjuryCaption(const PlayerRecord& p, bool ejected) {
  if (p.InjuryReturnMonth == 0 && p.SuspensionGames == 0) return "Healthy";
  const auto& months = SeasonMonthNames();
  std::string text = "Injured until ";
  // The check keeps the month within the table of names; a larger value just leaves the name out.
  if (p.InjuryReturnMonth <= 12) text += months[p.InjuryReturnMonth];
  text += " " + std::to_string(p.InjuryReturnDay);
  if (p.InjuryReturnUncertain == 1) text += "?";
  const std::string& name = InjuryName(p.InjuryType);
  if (p.InjuryType != 0 && name.size() > 2) text += " (" + name + ")";
  if (p.SuspensionGames != 0) {
    // A suspension replaces the injury text built above, so a player with both shows only the
    // suspension. This is also why a month of 0 does no harm there. An ejected player's text drops
    // the game count.
    text = "Suspended " + std::to_string(p.SuspensionGames) + (p.SuspensionGames == 1 ? " Game" : " Games");
    if (ejected) text = "Suspended";
  }
  return " " + Trim(text) + " ";
}

std::string UniformAndName(const PlayerRecord& p) {
  const std::string name = RTrim(p.FirstName) + " " + RTrim(p.LastName);
  std::string label = " " + Trim(name) + " ";
  const std::string uniform = Trim(p.Uniform);
  // The digits are checked first because stoi throws on text that does not start with a number;
  // the order of the tests in the next condition relies on it.
  const bool digits = !uniform.empty() && std::all_of(uniform.begin(), uniform.end(), [](char c) { return c >= '0' && c <= '9'; });
  // "0" and "00" are named separately since the numeric test rejects zero. Uniform "23" gives " 23
  // First Last ", while an entry with letters leaves just the name.
  if (uniform == "00" || uniform == "0" || (digits && std::stoi(uniform) > 0)) label = " " + uniform + label;
  return label;
}

std::string PositionCaption(const Session& s, const PlayerRecord& p) {
  std::string text;
  if (s.league.RulesRecord.TraditionalPositions == 1) {
    const auto has = [&](int a, int b) {
      for (int pos : {int(p.PrimaryPosition), int(p.SecondaryPosition), int(p.SpotPosition)})
        if (pos == a || pos == b) return true;
      return false;
    };
    // Groups are tested in a fixed order, so a player at positions 3 and 2 reads "G F" whichever
    // is his main one, and two guard positions give a single "G". An unused position of 0 matches
    // no group.
    for (const auto& [group, a, b] : {std::tuple{"G", 1, 2}, std::tuple{"F", 3, 4}, std::tuple{"C", 5, 5}})
      if (has(a, b)) text += (text.empty() ? "" : " ") + std::string(group);
  } else {
    text = PositionAbbreviation(s, p.PrimaryPosition);
    if (p.SecondaryPosition != 0) text += "-" + PositionAbbreviation(s, p.SecondaryPosition);
    if (p.SpotPosition != 0) text += "-" + PositionAbbreviation(s, p.SpotPosition);
  }
  return " " + text + " ";
}

// Returns 0 to 3, the highest penalty step passed by the replay season's games or minutes relative
// to the real season. A real total of 0 skips its test, as there is nothing to compare with.
int UsageOverLevel(const Session& s, const PlayerRecord& p, int gameTenths) {
  const RulesRecord& rules = s.league.RulesRecord;
  const StatLine& real = p.Stats[0];
  const StatLine& replay = p.Stats[1];
  int level = 0;
  if (!(rules.UsageExemptGames != 0 && real.Games >= rules.UsageExemptGames) && real.Games > 0) {
    // With a first step of 10 percent, 91 replay games against 82 real ones give 1.11, above 1.10,
    // so the level is at least 1.
    const double r = static_cast<double>(replay.Games) / real.Games;
    for (int k = 1; k <= 3; ++k)
      if (r > (100.0 + rules.UsagePenaltyGames[At(k - 1)]) / 100.0) level = k;
  }
  if (!(rules.UsageExemptMinutes != 0 && real.Minutes >= 100 * rules.UsageExemptMinutes) && real.Minutes > 0) {
    // Playing time comes in tenths of a second, so dividing by 600 gives minutes. The game in hand
    // is added to the season so the warning can appear during play. The loop below can only raise
    // the level set by games.
    const double r = (gameTenths / 600.0 + replay.Minutes) / real.Minutes;
    for (int k = 1; k <= 3; ++k)
      if (level < k && r > (100.0 + rules.UsagePenaltyMinutes[At(k - 1)]) / 100.0) level = k;
  }
  if (rules.UsageExemptMinutesPerGame != 0) {
    const double perGame = PerGame(replay.Minutes, replay.Games);
    // Placed last because a low average clears the level reached by either test.
    if (perGame < rules.UsageExemptMinutesPerGame) level = 0;
  }
  return level;
}

// ---- the header ----

CardHeader BuildCardHeader(Session& s, const PlayerCardRequest& request, bool& noTeamView) {
  // The caller's noTeamView flag works both ways: true on entry is kept, and a team outside the
  // league's range sets it. It is not reset to false here, so a caller that reuses the variable
  // must do so.
  CardHeader h;
  PlayerRecord* found = CardPlayer(s, request);
  if (found == nullptr) return h;
  PlayerRecord& p = *found;
  const RulesRecord& rules = s.league.RulesRecord;
  const int team = request.team;
  const TeamRecord* teamRecord = LeagueTeam(team) ? &s.league.TeamTable[At(team)] : nullptr;

  h.leagueRank = LeagueRankCaption(s.frontPage.PlayerGrid, p.RecordNumber, rules.ThreePointShot == 1,
                                   s.frontPage.QualifyingGamesFactor, s.league.Phrases.OrdinalWords);

  // The corrections are applied in two passes, as the header always did: the real threes
  // before the labels, the position and rebounding after the player type.
  std::vector<CardDataCorrection> firstPass, secondPass;
  for (const CardDataCorrection& c : ShippedCardCorrections())
    (c.field == CardCorrectionField::RealThreesMade ? firstPass : secondPass).push_back(c);
  ApplyCardCorrections(p, firstPass);
  // The contract salary and nickname are read further down, so both repairs must stay above those
  // lines.
  InitializeContractSalary(p);
  ClearPictureNickname(p);

  if (teamRecord != nullptr && Trim(teamRecord->TeamType) == "C") h.college = p.CollegeYear;
  h.careerYear = CareerYearCaption(p);
  // Prevents the same class text from appearing twice, once as the college year and once as the
  // career year.
  if (h.careerYear == h.college) h.careerYear.clear();
  h.misc = Trim(p.School);
  h.misc2 = Trim(p.Notes);

  const std::string type = Trim(p.PlayerType);
  // A type other than the three tested, including a blank one, is shown as "Pro".
  const char* kind = type == "A" ? "ABA" : type == "C" ? "College" : type == "D" ? "Draft" : "Pro";
  h.playerType = std::string(kind) + "/" + p.Sex;
  const std::string fullName = Trim(p.FirstName) + " " + Trim(p.LastName);
  h.reportCaption = "View/Print " + fullName + " Report";
  h.internetCaption = fullName + " on the Web";
  // Has to run before the position caption is built below, which would otherwise show the
  // uncorrected position.
  ApplyCardCorrections(p, secondPass);

  if (p.Age != 0) h.age = std::to_string(p.Age) + " years old";
  std::string hw;
  if (p.HeightFeet != 0) hw = std::to_string(p.HeightFeet) + "-" + std::to_string(p.HeightInches);
  if (p.Weight > 0) hw += "  " + std::to_string(p.Weight) + " lbs";
  h.heightWeight = Trim(hw);

  const GamePlayer* inGame = InGamePlayer(s, request.side, request.slot);
  // No warning is given while a game session is open in mode "E". The other modes still check it,
  // with the current game's playing time added.
  if (rules.UsagePenalties == 1 && !(s.game.GameSessionOpen && s.game.GameMode == "E")) {
    const int tenths = inGame != nullptr ? inGame->PlayingTimes : 0;
    if (UsageOverLevel(s, p, tenths) > 0) h.usageWarning = " " + Trim(p.LastName) + " Is Subject To Usage Penalties! ";
  }

  // Salaries are stored in thousands: 2500 appears as 2,500,000. The rules choose which of the two
  // salary fields is shown.
  const double salary = rules.SalaryDisplay == 1 ? p.ContractSalary : p.Salary;
  h.salary = "Salary: " + Format(salary * 1000.0, "###,###,000");

  const bool ejected = inGame != nullptr && inGame->EjectedFlags == 1;
  h.injury = InjuryCaption(p, ejected);
  h.injured = p.InjuryReturnMonth != 0 || p.SuspensionGames != 0;
  h.seasonYears = std::to_string(p.SeasonYear) + "-" + std::to_string(p.SeasonYear + 1);

  h.windowTitle = RTrim(p.FirstName) + " " + RTrim(p.LastName);
  h.player = UniformAndName(p);

  if (!LeagueTeam(team)) noTeamView = true;
  h.noTeamView = noTeamView;
  // The null check is repeated because the team's colours and city are read through the pointer in
  // the other branch.
  if (noTeamView || teamRecord == nullptr) {
    h.colors = {0xFFFFFF, 0x000000, 0x000000};
    h.city = "Free Agent";
  } else {
    h.colors = {teamRecord->AwayForeColor, teamRecord->AwayBackColor, teamRecord->AccentColor};
    h.city = Trim(teamRecord->City);
  }
  h.fontName = "Arial";
  if (LeagueTeam(team) && !Trim(s.league.GamePlans[At(team)].FontName).empty())
    h.fontName = Trim(s.league.GamePlans[At(team)].FontName);

  // The original team appears only when it differs from the abbreviation of the team that owns the
  // block, so a player still with his first team shows nothing extra.
  const int blockTeam = IsGameSide(request.side) ? s.SideTeams[At(request.side)] : 0;
  if (request.slot >= 1 && request.slot <= 30 && LeagueTeam(blockTeam) &&
      !EqualsNoCase(Trim(p.OriginalTeam), Trim(s.league.TeamTable[At(blockTeam)].Abbreviation)))
    h.originalTeam = "(" + Trim(p.OriginalTeam) + ")";
  if (noTeamView) {
    // Without a team view the text comes from block 1, slot 1, where CardForCopiedPlayer puts its
    // player, and not from the request's own slot.
    const std::string first = Trim(s.Rosters[1][1].OriginalTeam);
    if (!first.empty()) h.originalTeam = "(" + first + ")";
  }
  // A player without an original team would leave empty brackets, so they are dropped.
  if (Trim(h.originalTeam) == "()" || Trim(h.originalTeam) == "(") h.originalTeam.clear();

  h.position = PositionCaption(s, p);
  h.nickname = Trim(p.Nickname);
  return h;
}

// ---- pictures ----

CardPicture ChooseCardPicture(const Session& s, const PlayerCardRequest& request, const PictureLoads& loads) {
  // Tries the player's photo, then the team's uniform picture, then a stock picture for his
  // position. The first one that loads wins; if none applies the result keeps its default kind.
  CardPicture pic;
  // CardPlayer needs a writable session, hence the cast. The pointer is const here and the record
  // is only read.
  const PlayerRecord* p = CardPlayer(const_cast<Session&>(s), request);
  if (p == nullptr) return pic;
  const auto inFolder = [](const std::string& folder, const std::string& name) -> std::string {
    // The stored name is reduced by PlainFileName before being joined to the folder. An empty name
    // or folder gives an empty path, and the caller then does not try to load it.
    const std::string plain = PlainFileName(Trim(name));
    if (plain.empty() || folder.empty()) return {};
    return (std::filesystem::path(folder) / plain).string();
  };
  const std::string photo = inFolder(s.settings.PhotoFolder, p->PhotoFile);
  if (!photo.empty() && loads(photo)) {
    pic.kind = CardPictureKind::Photo;
    pic.file = photo;
    return pic;
  }
  // Set 1 is used for side 1 during an open game, set 2 in all other cases. The files are stored
  // from index 0, hence the subtraction below.
  pic.uniformSet = s.game.GameSessionOpen && request.side == 1 ? 1 : 2;
  if (LeagueTeam(request.team)) {
    const std::string uniform =
        inFolder(s.settings.UniformsFolder, s.league.GamePlans[At(request.team)].UniformFiles[At(pic.uniformSet - 1)]);
    if (!uniform.empty() && loads(uniform)) {
      pic.kind = CardPictureKind::Uniform;
      pic.file = uniform;
      return pic;
    }
  }
  if (p->PrimaryPosition >= 1 && p->PrimaryPosition <= 5) {
    pic.kind = CardPictureKind::Stock;
    pic.position = p->PrimaryPosition;
  }
  return pic;
}

std::string CardLogoFile(const Session& s, int team) {
  if (!LeagueTeam(team)) return {};
  const std::string name = Trim(s.league.TeamTable[At(team)].LogoFile);
  const std::string end4 = UCase(Right(name, 4));
  const bool pictureName = end4 == ".JPG" || end4 == "JPEG" || end4 == ".GIF" || end4 == ".BMP" || end4 == ".WMF" ||
                           UCase(Right(name, 5)) == ".JPEG";
  // Needs at least two characters before a three-letter extension: "ab.jpg" passes and "a.jpg"
  // does not.
  if (!pictureName || name.size() < 6) return {};
  const std::string plain = PlainFileName(name);
  if (plain.empty() || s.settings.TeamLogosFolder.empty()) return {};
  const std::filesystem::path file = std::filesystem::path(s.settings.TeamLogosFolder) / plain;
  std::error_code ec;
  // The error code form does not throw when the file is missing. A missing file and one under 50
  // bytes both give an empty result, meaning no logo.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size < 50) return {};
  return file.string();
}

// ---- ratings ----

std::array<CardRatingRow, 25> BuildCardRatings(Session& s, const PlayerCardRequest& request) {
  // Row numbers are fixed positions on the card. Rows 10, 13, 20 and 23 are not written and stay
  // empty as spacers.
  std::array<CardRatingRow, 25> rows{};
  PlayerRecord* found = CardPlayer(s, request);
  if (found == nullptr) return rows;
  PlayerRecord& p = *found;
  const RulesRecord& rules = s.league.RulesRecord;
  const auto plain = [](int v) { return std::to_string(v); };
  // Values above 10 are shown as "10+". The offence rating is first divided by ten and rounded, so
  // 96 shows 10 and 106, rounded to 11, shows "10+".
  const auto capped = [](int v) { return v > 10 ? std::string("10+") : std::to_string(v); };
  const auto set = [&](int row, const char* label, std::string value) {
    rows[At(row)] = {label, std::move(value)};
  };
  set(0, "Offense", capped(static_cast<int>(Int(p.OffenseRating / 10.0 + 0.5))));
  set(1, "Inside", plain(p.InsideRating));
  set(2, "Outside", plain(p.OutsideRating));
  set(3, "Drive", plain(p.DriveRating));
  set(4, "Three", plain(p.ThreeRating));
  set(5, "Fastbreak", plain(p.FastbreakRating));
  set(6, "Passing", capped(p.PassingRating));
  set(7, "Dunk", plain(p.DunkRating));
  set(8, "Clutch", plain(p.ClutchRating));
  set(9, "Real Inside%", plain(p.RealInsidePct));
  std::string durability = plain(p.DurabilityRating);
  // A league-wide durability comes first with the player's own in brackets, so a league value of 5
  // over his 3 reads "5(3)".
  if (rules.UniversalDurability != 0) durability = plain(rules.UniversalDurability) + "(" + durability + ")";
  set(11, "Durability", durability);
  set(12, "Sportsmanship", plain(p.SportsmanshipRating));
  set(14, "Def - Outside", plain(p.DefenseOutsideRating));
  set(15, "Def - Inside", plain(p.DefenseInsideRating));
  // Clears just the rows filled so far. The position, turnover, rebounding and overall rows are
  // written later and keep their values, so moving a row across this point changes whether it is
  // hidden.
  if (rules.HideRealStats == 1)
    for (CardRatingRow& r : rows) r.value.clear();

  if (p.DefenseRatingsMarker != PlayerRecord::kDefenseRatingsDone)
    CalculatePositionalDefenseRatings(s, kRosterPlayerMode, request.side, request.slot);
  // Up to three positions fill rows 16 to 18 without gaps; unused ones stay empty, and row 19
  // keeps its place.
  int r = 16;
  const auto addPosition = [&](int position) {
    // A position code above 5 gets a blank label instead of an index into the names.
    rows[At(r)].label = position <= 5 ? s.league.PositionNames[At(position)] : std::string();
    rows[At(r)].value =
        Format(CalculatePositionRating(s, kRosterPlayerMode, request.side, request.slot, position), "#0.0");
    ++r;
  };
  if (p.PrimaryPosition > 0) addPosition(p.PrimaryPosition);
  if (p.SecondaryPosition != 0) addPosition(p.SecondaryPosition);
  if (p.SpotPosition != 0) addPosition(p.SpotPosition);

  set(19, "Def - Force To", plain(p.ForceTurnoverRating));
  set(21, "Reb - Def", capped(p.DefensiveReboundRating));
  set(22, "Reb - Off", capped(p.OffensiveReboundRating));

  // Viewing a player must not change his salary (one typed in the roster's editor would be
  // lost): the valuation stores one, so the stored value is put back.
  const std::int32_t salary = p.Salary;
  const double overall = SetDefaultSalary(s, kRosterPlayerMode, request.side, request.slot).OverallRating;
  p.Salary = salary;
  set(24, "Overall", Format(overall, "##.0"));
  return rows;
}

// ---- closing steps ----

bool InjuryHistoryFound(const Session& s, const PlayerRecord& p, int team) {
  // A team number above the league range ends the search before any history is looked up.
  if (p.TeamNumber > kLeagueTeams) return false;
  return !PlayerInjuries(s, p, team).empty();
}

}  // namespace zo
