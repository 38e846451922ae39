/*
 * Moves one player of a roster block between his record and a form of texts and list positions,
 * and checks the form before it goes back. Open fixes the target and DisplayPlayer fills the form
 * from the record; the Choose, Click and statistics methods then work on the form, and Save writes
 * it back. The primary position, the two defensive ratings and a switch of statistics line reach
 * the record before Save does. The form, the record and the session's `EditStatLine` are shared by
 * these methods, so Open has to come first and the order of steps inside a method often matters.
 */
#include "teams/PlayerEditor.h"

#include <cstddef>

#include "data/EraTable.h"
#include "data/League.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PlayerRecord.h"
#include "rosters/PositionRating.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "teams/RosterEditing.h"
#include "teams/RosterSession.h"

namespace zo {

namespace {

// Indexes are computed as int here. A negative one such as `kNoChoice` would become a huge index,
// so it has to be ruled out before the call.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The statistics boxes' fields, in box order ("To" before "St", unlike the record).
constexpr std::int16_t StatLine::* kStatFields[kStatBoxes] = {
    &StatLine::Games,         &StatLine::GamesStarted,      &StatLine::Minutes,
    &StatLine::FieldGoalsAttempted, &StatLine::FieldGoalsMade, &StatLine::ThreesAttempted,
    &StatLine::ThreesMade,    &StatLine::FreeThrowsAttempted, &StatLine::FreeThrowsMade,
    &StatLine::Rebounds,      &StatLine::OffensiveRebounds, &StatLine::Assists,
    &StatLine::Turnovers,     &StatLine::Steals,            &StatLine::Blocks,
    &StatLine::PersonalFouls, &StatLine::Disqualifications};

// The rating lists' bytes, in list order.
constexpr std::uint8_t PlayerRecord::* kRatingFields[kRatingLists] = {
    &PlayerRecord::OffenseRating,        &PlayerRecord::InsideRating,          &PlayerRecord::OutsideRating,
    &PlayerRecord::DriveRating,          &PlayerRecord::ThreeRating,           &PlayerRecord::FastbreakRating,
    &PlayerRecord::PassingRating,        &PlayerRecord::DunkRating,            &PlayerRecord::ClutchRating,
    &PlayerRecord::DurabilityRating,     &PlayerRecord::SportsmanshipRating,   &PlayerRecord::DefenseOutsideRating,
    &PlayerRecord::DefenseInsideRating,  &PlayerRecord::ForceTurnoverRating,   &PlayerRecord::DefensiveReboundRating,
    &PlayerRecord::OffensiveReboundRating, &PlayerRecord::RealInsidePct};

// Indexed by the form's player type. The letter tests in DisplayPlayer are the reverse of this
// table and have to change with it.
constexpr const char* kPlayerTypeLetters[] = {"P", "C", "A", "O"};

// Both ends are included when the step lands on them: 0 to 100 by 10 gives eleven items. The
// prefix goes before the number, so " " and 7 give " 7".
std::vector<std::string> Numbers(int from, int to, int step = 1, const char* prefix = "") {
  std::vector<std::string> items;
  for (int v = from; v <= to; v += step) items.push_back(prefix + CStr(v));
  return items;
}

// The list position that shows `value` in a list of the values lo..hi (position 0 = lo);
// kNoChoice when the list has no such item.
int PositionOf(int value, int lo, int hi) { return value >= lo && value <= hi ? value - lo : kNoChoice; }

// A chosen position into a field that stores position + offset; nothing chosen keeps the field.
template <class T>
void StoreChoice(T& field, int position, int offset = 0) {
  // The offset is the value of the list's first item: age position 24 with offset 1 stores 25,
  // year position 99 with offset 1900 stores 1999. The cast checks no range, so a list's last
  // value has to fit its field.
  if (position != kNoChoice) field = static_cast<T>(position + offset);
}

// Takes names of six characters or more, in upper or lower case. The last four characters are
// compared, which is why "JPEG" stands without its dot. An empty name, when no photo was clicked,
// gives false.
bool IsPictureName(const std::string& name) {
  if (Len(name) <= 5) return false;
  const std::string ending = UCase(Right(name, 4));
  return ending == ".BMP" || ending == ".JPG" || ending == "JPEG" || ending == ".GIF" || ending == ".WMF";
}

// Used by Save both to refuse a long name and to store an accepted one. The message there spells
// out 25 as text and has to follow a change here.
constexpr std::size_t kPhotoFileLength = 25;

}  // namespace

// The form keeps positions in these lists, not values, so each range here is tied to the
// `PositionOf` bounds in DisplayPlayer and to the `StoreChoice` offsets in Save. Changing the
// first item of one list alone would shift every value stored through it.
PlayerEditorLists MakePlayerEditorLists(const League& league) {
  PlayerEditorLists l;
  l.positions.push_back("None");
  for (int p = 1; p <= 5; ++p) l.positions.push_back(league.PositionNames[At(p)]);
  l.ages = Numbers(1, 99);
  l.years = Numbers(1900, 2050);
  l.feet = Numbers(0, 8);
  l.inches = Numbers(0, 11);
  l.weights = Numbers(0, 500);
  const auto& months = SeasonMonthNames();
  for (int m = 1; m <= 12; ++m) l.months.push_back(months[At(m)]);
  l.days = Numbers(1, 31, 1, " ");
  // "None" takes position 0, so here a position equals the stored month: month 3 is position 3,
  // while in `months` it is position 2. The inactive days work the same way.
  l.inactiveMonths.push_back("None");
  l.inactiveMonths.insert(l.inactiveMonths.end(), l.months.begin(), l.months.end());
  l.inactiveDays.push_back("None");
  l.inactiveDays.insert(l.inactiveDays.end(), l.days.begin(), l.days.end());
  l.ratings = Numbers(0, 20);
  l.realInside = Numbers(0, 100, 10);
  // Games and minutes start at 0 so that the position is the number itself; CreateStats passes the
  // positions on as counts.
  l.games = Numbers(0, 99);
  l.minutes = Numbers(0, 50);
  return l;
}

// In the two lists kept in tens, 75 gives 7.5 and position 8, while 85 gives 8.5 and also position
// 8. In list 0 a byte of 206 rounds to 21, past the last item, and shows nothing chosen.
int RatingListPosition(int list, int byte) {
  if (list == 0) return PositionOf(static_cast<int>(CInt(byte / 10.0)), 0, 20);
  if (list == kRatingLists - 1) return PositionOf(static_cast<int>(CInt(byte / 10.0)), 0, 10);
  return PositionOf(byte, 0, 20);
}

// Position 15 stores 150 in list 0 but 15 in list 1. The highest position of list 0, 20, gives 200
// and still fits the byte.
std::uint8_t RatingByte(int list, int position) {
  if (position < 0) return 0;
  const bool tens = list == 0 || list == kRatingLists - 1;
  return static_cast<std::uint8_t>(tens ? position * 10 : position);
}

// The session is held by reference and has to outlive the model.
PlayerEditorModel::PlayerEditorModel(Session& session) : s_(session) {}

// Looked up from the target on each call and not kept, so a new target takes effect at once.
PlayerRecord& PlayerEditorModel::player() { return SidePlayer(s_, target_.side, target_.slot); }
const PlayerRecord& PlayerEditorModel::player() const { return SidePlayer(s_, target_.side, target_.slot); }

// Returns a reference into the session, so a line number other than 1 or 2 is corrected there for
// good, even when the caller only wants to read it.
int& PlayerEditorModel::EditStatLine() {
  int& line = s_.app.EditStatLine;
  if (line != 1 && line != 2) line = 1;
  return line;
}

// The target is stored and corrected before DisplayPlayer runs, because the player is found
// through it. Side and slot each fall back to 1 on their own; the team is taken as given.
void PlayerEditorModel::Open(const PlayerEditTarget& target) {
  target_ = target;
  // A target outside the blocks would read past them; the openers never give one.
  if (target_.side < 1 || target_.side > 3) target_.side = 1;
  if (target_.slot < RosterBlock::kFirstSlot || target_.slot > RosterBlock::kLastSlot) target_.slot = 1;
  DisplayPlayer();
}

// Built from the record, so a name typed into the form shows up here only after Save.
std::string PlayerEditorModel::PlayerName() const {
  const PlayerRecord& p = player();
  return Trim(p.FirstName) + " " + Trim(p.LastName);
}

std::string PlayerEditorModel::Caption() const { return "Modify Player: " + PlayerName(); }

// The city and colors follow the target's team number, while the player follows side and slot; the
// opener has to give numbers that belong together.
std::string PlayerEditorModel::TeamCity() const { return Trim(TeamOf(s_, target_.team).City); }
std::int32_t PlayerEditorModel::TeamBackColor() const { return TeamOf(s_, target_.team).BackColor; }
std::int32_t PlayerEditorModel::TeamForeColor() const { return TeamOf(s_, target_.team).ForeColor; }

std::string PlayerEditorModel::PhotoFile() const { return Trim(player().PhotoFile); }

// The rating positions have to be loaded before the three Choose calls, which pass them on and
// recalculate the position ratings from the record.
void PlayerEditorModel::DisplayPlayer() {
  PlayerRecord& p = player();
  PlayerEditorForm& f = form_;
  const RulesRecord& rules = s_.league.RulesRecord;

  if (p.FirstNameInPbpMarker != PlayerRecord::kFirstNameInPbpDone) p.UseFirstNameInPbp = 0;
  f.useFirstName = p.UseFirstNameInPbp == 1;

  // The rules pick the salary: 0 shows `Salary` for reading, 1 shows `ContractSalary` for editing,
  // and any other value leaves the box empty.
  f.salary.clear();
  if (rules.SalaryDisplay == 0) {
    f.salary = CStr(p.Salary);
    f.salaryEnabled = false;
  } else if (rules.SalaryDisplay == 1) {
    f.salary = CStr(p.ContractSalary);
    f.salaryEnabled = true;
  }

  // A blank or unknown letter shows as position 0, and Save then stores it as "P".
  const std::string type = Trim(p.PlayerType);
  f.playerType = type == "O" ? 3 : type == "C" ? 1 : type == "A" ? 2 : 0;
  f.sex = Trim(p.Sex) == "W" ? 1 : 0;
  f.originalTeam = Trim(p.OriginalTeam);
  // Forgets the click made for the player shown before; otherwise Save would give his photo to
  // this one.
  chosenPhoto_.clear();
  f.suspension = CStr(p.SuspensionGames);
  f.firstName = Trim(p.FirstName);
  f.lastName = Trim(p.LastName);
  f.shortName = Trim(p.ShortName);
  // Taken from the roster block's own nickname list, not from the record's `Nickname`; Save writes
  // both.
  f.nickname = Trim(s_.Rosters[At(target_.side)].PlayerNicknames[At(target_.slot)]);
  f.uniform = Trim(p.Uniform);
  f.school = Trim(p.School);
  f.notes = Trim(p.Notes);
  // A year outside 1 to 2050 shows as "0", and an unchanged box is then saved as 0.
  f.debutYear = p.DebutYear < 1 || p.DebutYear > 2050 ? "0" : CStr(p.DebutYear);
  f.favoriteShot = PositionOf(p.FavoriteShotIndex, 0, 5);
  f.favoriteShotText = Trim(p.FavoriteShot);
  // A value the list can't show becomes `kNoChoice`, and `StoreChoice` later leaves its field
  // alone. An age of 0 therefore survives a Save, while 25 shows at position 24.
  f.age = PositionOf(p.Age, 1, 99);
  f.year = PositionOf(p.SeasonYear, 1900, 2050);
  f.heightFeet = PositionOf(p.HeightFeet, 0, 8);
  f.heightInches = PositionOf(p.HeightInches, 0, 11);
  f.weight = PositionOf(p.Weight, 0, 500);
  f.secondary = PositionOf(p.SecondaryPosition, 0, 5);
  f.spot = PositionOf(p.SpotPosition, 0, 5);
  for (int k = 0; k < kRatingLists; ++k) f.ratings[At(k)] = RatingListPosition(k, p.*kRatingFields[k]);
  // Choosing these three from the record runs their click handling, as a user's choice would:
  // the same values go back into the record and the position ratings are shown.
  ChoosePrimaryPosition(PositionOf(p.PrimaryPosition, 0, 5));
  ChooseRating(kDefenseOutsideList, f.ratings[kDefenseOutsideList]);
  ChooseRating(kDefenseInsideList, f.ratings[kDefenseInsideList]);

  f.startMonth = PositionOf(p.AvailableStartMonth, 1, 12);
  f.startDay = PositionOf(p.AvailableStartDay, 1, 31);
  f.endMonth = PositionOf(p.AvailableEndMonth, 1, 12);
  f.endDay = PositionOf(p.AvailableEndDay, 1, 31);
  for (std::size_t k = 0; k < f.inactive.size(); ++k) {
    // A period without a valid stop month is no period: it is cleared in the record.
    if (p.InactiveStopMonth[k] == 0 || p.InactiveStopMonth[k] > 12)
      p.InactiveStartMonth[k] = p.InactiveStartDay[k] = p.InactiveStopMonth[k] = p.InactiveStopDay[k] = 0;
    // The bounds start at 0 for "None", so Save stores these positions without an offset, unlike
    // the available dates above.
    f.inactive[k] = {PositionOf(p.InactiveStartMonth[k], 0, 12), PositionOf(p.InactiveStartDay[k], 0, 31),
                     PositionOf(p.InactiveStopMonth[k], 0, 12), PositionOf(p.InactiveStopDay[k], 0, 31)};
  }
  LoadStats();
}

// Works from the record alone. A new secondary or spot position, or a rating other than the two
// defensive ones, doesn't count until Save has written it and the labels are calculated again.
void PlayerEditorModel::DisplayOverallDefenseLabels() {
  const PlayerRecord& p = player();
  const int positions[3] = {p.PrimaryPosition, p.SecondaryPosition, p.SpotPosition};
  for (std::size_t i = 0; i < 3; ++i) overall_[i] = Trim(Format(CalculatePositionRating(p, positions[i]), "#0.0"));
}

// "None" is position 0 and is written to the record at once, whereas `kNoChoice` changes only the
// form. Save refuses both.
void PlayerEditorModel::ChoosePrimaryPosition(int position) {
  form_.primary = position;
  if (position != kNoChoice) player().PrimaryPosition = static_cast<std::uint8_t>(position);
  DisplayOverallDefenseLabels();
}

// For the two defensive lists the position is the byte itself, so it's written without
// `RatingByte`. The other lists change only the form until Save.
void PlayerEditorModel::ChooseRating(int list, int position) {
  if (list < 0 || list >= kRatingLists) return;
  form_.ratings[At(list)] = position;
  if (list != kDefenseOutsideList && list != kDefenseInsideList) return;
  if (position != kNoChoice) player().*kRatingFields[list] = static_cast<std::uint8_t>(position);
  DisplayOverallDefenseLabels();
}

void PlayerEditorModel::ClickPhoto(const std::string& name) { chosenPhoto_ = name; }

// ---- the statistics line ----

void PlayerEditorModel::LoadStats() {
  const StatLine& line = player().Stats[At(EditStatLine() - 1)];
  for (int k = 0; k < kStatBoxes; ++k) form_.stats[At(k)] = CStr(line.*kStatFields[k]);
}

// Save and ChooseStatType both run `StatsRangeProblem` first, which keeps the values small enough
// for the 16-bit fields. A new caller has to do the same.
void PlayerEditorModel::SaveStats() {
  StatLine& line = player().Stats[At(EditStatLine() - 1)];
  for (int k = 0; k < kStatBoxes; ++k) line.*kStatFields[k] = StoreRounded<std::int16_t>(CellNumber(form_.stats[At(k)]));
}

// The largest whole number accepted is 9998. With 300 in FGA and 301 in FGM the result is "Invalid
// FGM stats!".
std::string PlayerEditorModel::StatsRangeProblem() const {
  for (int k = 0; k < kStatBoxes; ++k) {
    const double v = CellNumber(form_.stats[At(k)]);
    const std::string message = std::string("Invalid ") + kStatCaptions[k] + " stats!";
    if (v < 0 || v >= 9999) return message;
    // Made is never more than attempted: FGM, 3PM and FTM against the box before each.
    if ((k == 4 || k == 6 || k == 8) && CellNumber(form_.stats[At(k - 1)]) < v) return message;
  }
  return {};
}

bool PlayerEditorModel::ChooseStatType(int index, RosterPrompt& prompt) {
  if (index != 1 && index != 2) return false;
  // The fields are 16-bit: what Save would refuse is not stored by the switch either.
  if (const std::string problem = StatsRangeProblem(); !problem.empty()) {
    prompt.Tell(problem, "", MessageKind::Warning);
    return false;
  }
  // The boxes have to be stored before the line number changes, since `SaveStats` picks its line
  // by that number. The other way round, the real figures would overwrite the replay line.
  SaveStats();
  s_.app.EditStatLine = index;
  form_.statType = index;
  LoadStats();
  return true;
}

// Empties the boxes only; the record keeps its figures until Save or a switch of line stores the
// boxes.
void PlayerEditorModel::ClearStats(RosterPrompt& prompt) {
  if (!form_.allowStatEditing) return;
  if (!prompt.Ask(kClearStatsQuestion, kClearStatsQuestion, true)) return;
  if (!prompt.Ask(kClearStatsConfirm, kClearStatsQuestion, true)) return;
  for (std::string& box : form_.stats) box.clear();
}

// Fills the form from the season's league averages and the chosen attributes. The tests use <= 0
// so that both an unchosen list and its item 0 are refused, and each refusal returns before the
// form is touched.
void PlayerEditorModel::CreateStats(RosterPrompt& prompt) {
  const PlayerEditorForm& f = form_;
  if (!f.allowStatEditing) return prompt.Tell(kStatEditingNotAllowed, kInvalidChoice, MessageKind::Warning);
  if (f.games <= 0) return prompt.Tell(kNoGames, kInvalidChoice, MessageKind::Warning);
  if (f.minutes <= 0) return prompt.Tell(kNoMinutes, kInvalidChoice, MessageKind::Warning);
  if (f.primary <= 0) return prompt.Tell(kNoPrimaryPosition, "", MessageKind::Warning);
  if (f.heightFeet <= 0) return prompt.Tell(kNoHeight, "", MessageKind::Warning);

  const PlayerRecord& p = player();
  // The college or pro table follows the team type of the side's current team, not the player's
  // own type.
  const bool college = Trim(TeamOf(s_, s_.SideTeams[At(target_.side)]).TeamType) == "C";
  const EraTable& table = college ? s_.league.CollegeEraTable : s_.league.ProEraTable;
  const int year = p.SeasonYear;
  const std::string noAverages = "There are no league averages to create stats from for the season " + CStr(year) +
                                 "! Stats can be created for the seasons 1946 to 2050 (the player's saved year).";
  // The year is tested before a row is fetched for it. The message names the seasons as text, so
  // it has to follow a change of these constants.
  if (year < kEraFirstSeason || year > kEraLastStoredSeason) return prompt.Tell(noAverages, "", MessageKind::Warning);
  const EraSeasonRecord& era = EraRow(table, year);
  // A season whose averages are all zero gives 0 - 0 and is refused here, so the projection gets a
  // season with two-point attempts.
  if (!(era.Fga - era.ThreesAttempted > 0)) return prompt.Tell(noAverages, "", MessageKind::Warning);

  ProjectionInputs in;
  in.games = f.games;
  in.minutes = f.minutes;
  in.attributes = f.attributes;
  in.collegeTable = college;
  // The record's position can stand in for the form's, since `ChoosePrimaryPosition` writes both.
  in.primaryPosition = p.PrimaryPosition;
  in.gamesStartedText = f.stats[1];
  const ProjectionResult made =
      CreateStatsFromProjections(in, era, EraRow(s_.league.ProEraTable, year).Games, s_.league.RulesRecord);
  form_.stats = made.boxes;
  // The results are list positions. Passing them through `ChooseRating` puts the two defensive
  // ones into the record and refreshes the position ratings.
  for (int k : {0, 6, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) ChooseRating(k, made.ratings[At(k)]);
}

// Replaces all boxes at once or, on a refusal, none; the record isn't touched.
void PlayerEditorModel::AdjustStats(bool raise, RosterPrompt& prompt) {
  if (!form_.allowStatEditing) return prompt.Tell(kAdjustingNotAllowed, kInvalidChoice, MessageKind::Warning);
  const AdjustmentResult adjusted = AdjustProjection(form_.stats, raise, form_.projection);
  if (!adjusted.refusal.empty()) return prompt.Tell(adjusted.refusal, "", MessageKind::Warning);
  form_.stats = adjusted.boxes;
}

// ---- Save ----

bool PlayerEditorModel::Save(RosterPrompt& prompt) {
  const PlayerEditorForm& f = form_;
  // Sex 1 is "W" and type 2 is "ABA", the one pair refused.
  if (f.sex == 1 && f.playerType == 2) {
    prompt.Tell(kInvalidPlayerType, kInvalidPlayerType, MessageKind::Warning);
    return false;
  }
  if (const std::string problem = StatsRangeProblem(); !problem.empty()) {
    prompt.Tell(problem, "", MessageKind::Warning);
    return false;
  }
  // Games started can't exceed games. Only Save tests this; a switch of line doesn't.
  if (CellNumber(f.stats[0]) < CellNumber(f.stats[1])) {
    prompt.Tell("Invalid GS stats!", "", MessageKind::Warning);
    return false;
  }
  if (f.primary <= 0) {
    prompt.Tell(kNoPrimaryPosition, "", MessageKind::Warning);
    return false;
  }
  // Checked before anything is written, so a refusal leaves the record as it was.
  const double debut = RoundHalfEven(CellNumber(Trim(f.debutYear)));
  // Tested after rounding, so the cast to 16 bits further down can't overflow: 32767.4 passes as
  // 32767, while 32767.5 rounds to 32768 and is refused.
  if (debut < -32768 || debut > 32767) {
    prompt.Tell(kInvalidDebutYear, "", MessageKind::Warning);
    return false;
  }
  const std::string photo = PlainFileName(chosenPhoto_);
  // Without a click, or with a clicked name that isn't a picture's, this is false and the stored
  // photo stays.
  const bool takePhoto = IsPictureName(photo);
  // A cut name would never find its file again.
  if (takePhoto && Len(photo) > kPhotoFileLength) {
    prompt.Tell("The photo file name " + photo + " is longer than 25 characters! Rename the file and choose it again.",
                "", MessageKind::Warning);
    return false;
  }

  // Every refusal lies above this point; from here on the writes run through to the end.
  PlayerRecord& p = player();
  p.PlayerType = f.playerType >= 0 && f.playerType <= 3 ? kPlayerTypeLetters[f.playerType] : "P";
  p.Sex = f.sex == 1 ? "W" : "M";
  // A number outside 0 to 99 is passed over without a message and the stored suspension stays.
  if (const double v = CellNumber(f.suspension); v >= 0 && v <= 99) p.SuspensionGames = StoreRounded<std::uint8_t>(v);
  p.UseFirstNameInPbp = f.useFirstName ? 1 : 0;
  p.OriginalTeam = FixedText(Trim(f.originalTeam), 3);
  SaveStats();
  // Written only when the box holds the contract salary. Under rule 0 it shows `Salary`, which
  // would otherwise end up in `ContractSalary`.
  if (const double v = CellNumber(f.salary); s_.league.RulesRecord.SalaryDisplay == 1 && v >= 0)
    p.ContractSalary = StoreRounded<std::int32_t>(v);
  p.FirstName = FixedText(Trim(f.firstName), 15);
  p.LastName = FixedText(Trim(f.lastName), 20);
  p.ShortName = FixedText(Trim(f.shortName), 15);
  // The reference makes this a write to the roster block. DisplayPlayer reads that copy, so
  // storing only the record's would bring the old nickname back on the next display.
  std::string& nickname = s_.Rosters[At(target_.side)].PlayerNicknames[At(target_.slot)];
  nickname = Trim(f.nickname);
  p.Nickname = FixedText(nickname, 30);
  p.School = FixedText(f.school, 25);
  p.Notes = FixedText(f.notes, 20);
  p.DebutYear = static_cast<std::int16_t>(debut);
  StoreChoice(p.FavoriteShotIndex, f.favoriteShot);
  p.FavoriteShot = FixedText(Trim(f.favoriteShotText), 20);
  p.Uniform = FixedText(Trim(f.uniform), 2);
  StoreChoice(p.HeightFeet, f.heightFeet);
  StoreChoice(p.HeightInches, f.heightInches);
  StoreChoice(p.Weight, f.weight);
  StoreChoice(p.Age, f.age, 1);
  StoreChoice(p.SeasonYear, f.year, 1900);
  if (takePhoto) p.PhotoFile = FixedText(photo, kPhotoFileLength);
  StoreChoice(p.AvailableStartMonth, f.startMonth, 1);
  StoreChoice(p.AvailableStartDay, f.startDay, 1);
  StoreChoice(p.AvailableEndMonth, f.endMonth, 1);
  StoreChoice(p.AvailableEndDay, f.endDay, 1);
  for (std::size_t k = 0; k < f.inactive.size(); ++k) {
    StoreChoice(p.InactiveStartMonth[k], f.inactive[k].startMonth);
    StoreChoice(p.InactiveStartDay[k], f.inactive[k].startDay);
    StoreChoice(p.InactiveStopMonth[k], f.inactive[k].stopMonth);
    StoreChoice(p.InactiveStopDay[k], f.inactive[k].stopDay);
  }
  StoreChoice(p.PrimaryPosition, f.primary);
  StoreChoice(p.SecondaryPosition, f.secondary);
  StoreChoice(p.SpotPosition, f.spot);
  for (int k = 0; k < kRatingLists; ++k) {
    // A rating list with nothing chosen is set to its first item first.
    if (form_.ratings[At(k)] == kNoChoice) form_.ratings[At(k)] = 0;
    p.*kRatingFields[k] = RatingByte(k, form_.ratings[At(k)]);
  }
  return true;
}

}  // namespace zo
