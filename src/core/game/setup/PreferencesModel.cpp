/*
 * Holds the state of the preferences window and moves it between the controls, the settings record
 * and the game in hand. Activate reads the record through the binding table into arrays with one
 * element per row; SetValue and SetText then change those arrays, and RunHandler passes some
 * choices on at once. PressOk calls SaveChanges, which stores the remaining rows, applies coaches
 * and substitution flags to the game and writes the settings to disk. The play-calling editor
 * works on the record directly, without the arrays. Activate has to run before values are read or
 * saved, since the constructor leaves every control without a selection.
 */
#include "game/setup/PreferencesModel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "engine/GameInit.h"
#include "engine/GameTools.h"

namespace zo {

namespace {

using K = PrefKind;
using C = PrefClamp;
using W = PrefWrite;

// Only a word field can give a negative number. A text field has none of the three pointers set
// and would read as 0, so callers handle text rows first.
int Read(const SettingsRecord& r, const PrefField& f) {
  if (f.byte) return r.*f.byte;
  if (f.word) return r.*f.word;
  if (f.pair) return (r.*f.pair)[static_cast<std::size_t>(f.pairIndex)];
  return 0;
}

// The casts cut the value without a check: 300 in a byte field would become 44. Callers keep the
// number within the range of the field.
void Write(SettingsRecord& r, const PrefField& f, int value) {
  if (f.byte) r.*f.byte = static_cast<std::uint8_t>(value);
  if (f.word) r.*f.word = static_cast<std::int16_t>(value);
  if (f.pair) (r.*f.pair)[static_cast<std::size_t>(f.pairIndex)] = static_cast<std::uint8_t>(value);
}

// The lower end is 0 except for option groups: "HelpOption" with base 1 refuses 0, while a list
// accepts it as its first entry.
bool InControl(const PreferenceBinding& b, int value, int last) {
  const int first = b.kind == K::Options ? b.optionBase : 0;
  return value >= first && value <= last;
}

std::string Upper(std::string text) {
  // The cast to unsigned char is required, because toupper is undefined for negative values, which
  // a plain char may hold for accented letters.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Entry 0 of the team table is never a team, so an unset side number of 0 is refused as well.
bool ValidTeam(const Session& s, int team) {
  return team >= 1 && team < static_cast<int>(s.league.TeamTable.size());
}

// A whole number 0..255 written in decimal digits (blanks around it allowed), or -1.
int WholeNumber(std::string_view text) {
  const std::string_view t = TrimView(text);
  int value = -1;
  if (t.empty()) return -1;
  // from_chars stops at the first character that is no digit, so the end has to be compared too:
  // "12a" would otherwise pass as 12. "300" and "-3" are read in full and then refused by the
  // range test.
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (ec != std::errc() || end != t.data() + t.size() || value < 0 || value > 255) return -1;
  return value;
}

std::uintmax_t FileLength(const std::filesystem::path& path) {
  std::error_code ec;
  const auto length = std::filesystem::file_size(path, ec);
  // On an error the length counts as 0, so a missing file fails the minimum sizes asked for by the
  // picture functions.
  return ec ? 0 : length;
}

}  // namespace


// The numbers are tenths, as in the editor: 3 stands for 30%. The fifth column is overtime.
const PlayCallTable& DefaultPlayCallFrequencies() {
  // [band][period]: the columns of the default table read down.
  static const PlayCallTable table = {{
      {2, 2, 2, 3, 10},
      {2, 2, 2, 5, 10},
      {2, 10, 2, 10, 10},
  }};
  return table;
}

std::string PointSpreadCaption(Session& s) {
  const int visitor = s.SideTeams[1], home = s.SideTeams[2];
  if (!ValidTeam(s, visitor) || !ValidTeam(s, home)) return "No Line";
  TeamRecord& v = s.league.TeamTable[static_cast<std::size_t>(visitor)];
  TeamRecord& h = s.league.TeamTable[static_cast<std::size_t>(home)];
  const double spread = s.game.PointSpread;
  // A rating or spread that is not finite has a lasting effect: both ratings are set to 0 in the
  // league table, not just in this caption.
  if (!std::isfinite(v.PowerRating) || !std::isfinite(h.PowerRating) || !std::isfinite(spread)) {
    v.PowerRating = 0;
    h.PowerRating = 0;
    return "No Line";
  }
  const int favourite = s.game.SpreadFavorite;
  // A team rated 0 has no rating yet; one rated below 0 has a rating all the same (the front
  // page and the scheduled games give it a line).
  if (v.PowerRating == 0 || h.PowerRating == 0 || (favourite != 1 && favourite != 2)) return "No Line";
  // The sign of the spread is dropped, since SpreadFavorite alone decides whose city is named: a
  // spread of -6 with favourite 2 gives the home city "by 6".
  const long long points = CInt(std::fabs(spread));
  if (points == 0) return "No Line";
  const TeamRecord& fav = favourite == 1 ? v : h;
  return Trim(fav.City) + " by " + std::to_string(points);
}

// Gives an empty path whenever there is no usable picture, so the caller needs only one test.
std::filesystem::path ArenaPicturePath(Session& s) {
  const int home = s.SideTeams[2];
  if (!ValidTeam(s, home)) return {};
  const std::string name = Trim(s.league.TeamTable[static_cast<std::size_t>(home)].ArenaPictureFile);
  if (name.size() < 6) return {};
  // Four characters are compared, which is why "JPEG" stands without its dot. The upper-case copy
  // is only for this test; the path is made from the name as stored.
  const std::string tail = Upper(name.substr(name.size() - 4));
  if (tail != ".JPG" && tail != "JPEG" && tail != ".GIF" && tail != ".BMP" && tail != ".WMF") return {};
  const auto path = SafePathInFolder(s.settings.ArenasFolder, name);
  if (path.empty() || FileLength(path) < 50) return {};
  return path;
}

// Side 1 is the visitor and 2 the home team. The limits differ from the arena picture: no ".WMF",
// a name of at least 4 characters and a file of more than 10 bytes.
std::filesystem::path TeamLogoPath(Session& s, int side) {
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  if (!ValidTeam(s, team)) return {};
  const std::string name = Trim(s.league.TeamTable[static_cast<std::size_t>(team)].LogoFile);
  if (name.size() < 4) return {};
  const std::string tail = Upper(name.substr(name.size() - 4));
  if (tail != ".BMP" && tail != ".JPG" && tail != "JPEG" && tail != ".GIF") return {};
  const auto path = SafePathInFolder(s.settings.TeamLogosFolder, name);
  if (path.empty() || FileLength(path) <= 10) return {};
  return path;
}

// ---------------------------------------------------------------------------------------------

PreferencesModel::PreferencesModel(Session& s, PreferencesServices services)
    : s_(s), services_(std::move(services)) {
  const auto rows = PreferenceBindings();
  values_.assign(rows.size(), -1);
  texts_.assign(rows.size(), {});
  unshown_.assign(rows.size(), false);
}

// Throws for an unknown name, so a misspelt control fails at once instead of changing another row.
std::size_t PreferencesModel::Row(std::string_view control) const {
  const auto rows = PreferenceBindings();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (control == rows[i].control) return i;
  throw std::invalid_argument("no preference control " + std::string(control));
}

int PreferencesModel::Value(std::string_view control) const { return values_[Row(control)]; }
const std::string& PreferencesModel::Text(std::string_view control) const { return texts_[Row(control)]; }

// The last index a list can select; the voices are the installed ones.
static int LastIndex(const Session& s, const PreferenceBinding& b) {
  if (std::string_view(b.control) == "VoiceList") return static_cast<int>(s.app.VoiceList.size()) - 1;
  return b.maximum;
}

// Takes one row from the record to its control. A clamp may correct the record in memory on the
// way; a value that still does not fit is marked unshown, so that Store leaves it alone.
void PreferencesModel::Show(std::size_t row) {
  const PreferenceBinding& b = PreferenceBindings()[row];
  SettingsRecord& r = s_.settings.SettingsRecord;
  unshown_[row] = false;
  if (b.kind == K::Text) {
    texts_[row] = Trim(r.*b.field.text);
    return;
  }
  int stored = Read(r, b.field);
  const int last = LastIndex(s_, b);
  switch (b.clamp) {
    case C::OutOfRangeZero:
      if (!InControl(b, stored, last)) stored = 0;
      Write(r, b.field, stored);
      break;
    case C::AboveOneIsOne:
      if (stored > 1) Write(r, b.field, stored = 1);
      break;
    case C::AboveMaxIsMax:
      if (stored > last) Write(r, b.field, stored = last);
      break;
    // The record is left as it is for now, but the row is not marked unshown, so the next Store
    // writes the 0.
    case C::ShowZeroOrOne:
      if (stored != 0 && stored != 1) {
        values_[row] = 0;
        return;
      }
      break;
    case C::None:
      break;
  }
  // Not tested against the entries: a stored 40 shows as "40" although the list ends at 15.
  if (b.kind == K::Number) {
    texts_[row] = std::to_string(stored);
    values_[row] = stored;
    return;
  }
  // For example, 7 stored for a list of three entries gives -1 here and is still 7 after a save.
  if (!InControl(b, stored, last)) {
    // Kept as stored: the control shows nothing (a bar shows its nearest end).
    unshown_[row] = true;
    values_[row] = b.kind == K::Scroll ? std::clamp(stored, 0, b.maximum) : (b.kind == K::Check ? 0 : -1);
    return;
  }
  // Goes through SetValue so that the handler runs while filling too; the narrator boxes depend on
  // this to exclude each other.
  SetValue(b.control, stored);
  unshown_[row] = false;
}

// Clears the unshown mark, so from now on Store may overwrite the stored value. The value is not
// checked against the control's range; -1 means no selection.
void PreferencesModel::SetValue(std::string_view control, int value) {
  const std::size_t row = Row(control);
  values_[row] = value;
  unshown_[row] = false;
  RunHandler(row);
}

// The text is taken as typed; trimming, cutting and number checks wait until Store.
void PreferencesModel::SetText(std::string_view control, std::string text) {
  const std::size_t row = Row(control);
  texts_[row] = std::move(text);
  unshown_[row] = false;
}

void PreferencesModel::RunHandler(std::size_t row) {
  const PreferenceBinding& b = PreferenceBindings()[row];
  SettingsRecord& r = s_.settings.SettingsRecord;
  const std::string_view name = b.control;
  const int value = values_[row];
  // "HelpOption" is named apart because its write kind is HelpMode: it is written here at once and
  // again at the end of SaveChanges.
  if (b.write == W::OwnHandler || name == "HelpOption") {
    if (value >= 0) Write(r, b.field, value);
    // The font-size list saves the settings at once when the user picks a size.
    if (name == "OpeningFontList" && !filling_) SaveSetup(s_.settings, s_.league);
  }
  static constexpr std::array<const char*, 4> kNarratorParts = {
      "NarratorShotPlusResultCheck", "NarratorTurnoversCheck", "NarratorFoulsCheck", "NarratorReboundsCheck"};
  // The other boxes are changed directly in values_ and not by SetValue, so no handler calls
  // another in turn. Only ticking has an effect; clearing a box leaves the others alone.
  if (name == "NarratorFullPBPCheck" && value == 1) {
    for (const char* part : kNarratorParts) values_[Row(part)] = 0;
  } else if (value == 1 && std::find(kNarratorParts.begin(), kNarratorParts.end(), name) != kNarratorParts.end()) {
    values_[Row("NarratorFullPBPCheck")] = 0;
  }
}

// Kept out of RunHandler, so filling the window from a record with both flags at 1 shows both
// ticked; one is cleared only after a mouse click.
void PreferencesModel::MouseReleased(std::string_view control) {
  if (control == "BothOffensesCheck" && Value("BothDefensesCheck") == 1) SetValue("BothDefensesCheck", 0);
  if (control == "BothDefensesCheck" && Value("BothOffensesCheck") == 1) SetValue("BothOffensesCheck", 0);
}

bool PreferencesModel::ScreenNameWarning() const { return Upper(Trim(Text("ScreenNameText"))) == "MYNAME"; }
bool PreferencesModel::ScreenNameEmpty() const { return Trim(Text("ScreenNameText")).empty(); }

std::string PreferencesModel::GameFolderCaption() const {
  return "  Game Folder: " + ProgramFolder().string() + "  ";
}

std::string PreferencesModel::PlaySpeedLabel() const {
  return std::to_string(s_.settings.SettingsRecord.PlayByPlaySpeed);
}

std::string PreferencesModel::PausePlaySpeedLabel() const {
  return std::to_string(s_.settings.SettingsRecord.PlayByPlayPause);
}

// ---- the play-calling frequency editor ----

std::uint8_t& PreferencesModel::Cell() {
  // Clamping here lets the Select methods keep any index they are given and still guarantees that
  // the returned reference lies within the table.
  const int band = std::clamp(bandIndex_, 0, 2), period = std::clamp(periodIndex_, 0, 4);
  return s_.settings.SettingsRecord.PlayCallFrequency[static_cast<std::size_t>(band)][static_cast<std::size_t>(period)];
}

std::string PreferencesModel::PlayCallLabel() const { return std::to_string(playCallScroll_ * 10) + "%"; }

// The scroll value is a copy of the current cell, so it has to be read again after each change of
// period or band.
void PreferencesModel::SelectPeriod(int index) {
  periodIndex_ = index;
  playCallScroll_ = Cell();
}

void PreferencesModel::SelectBand(int index) {
  bandIndex_ = index;
  playCallScroll_ = Cell();
}

// Changes the record at once; the file follows with the next save.
void PreferencesModel::SetPlayCallScroll(int value) {
  playCallScroll_ = std::clamp(value, 0, 10);
  Cell() = static_cast<std::uint8_t>(playCallScroll_);
}

void PreferencesModel::CallNoPlays() {
  for (auto& band : s_.settings.SettingsRecord.PlayCallFrequency) band.fill(0);
  playCallScroll_ = 0;
}

void PreferencesModel::CallAllPlays() {
  for (auto& band : s_.settings.SettingsRecord.PlayCallFrequency) band.fill(10);
  playCallScroll_ = 10;
}

void PreferencesModel::UseDefault() {
  s_.settings.SettingsRecord.PlayCallFrequency = DefaultPlayCallFrequencies();
  playCallScroll_ = Cell();
}

// ---- the game in hand ----

void PreferencesModel::SetComputerCoach(int side, bool computer) { computerOption_[side] = computer; }

// The box, the league's rules and the scheduled game can each make the court neutral, and none of
// them can undo another. Schedule index 0 means no scheduled game.
void PreferencesModel::UpdateNeutralCourt() {
  Game& g = s_.game;
  const League& l = s_.league;
  bool neutral = neutralCheck_ || l.RulesRecord.NeutralCourts == 1;
  if (l.ScheduleIndex > 0 && l.ScheduleIndex < static_cast<int>(l.ScheduleTable.size()) &&
      l.ScheduleTable[static_cast<std::size_t>(l.ScheduleIndex)].NeutralCourt == 1)
    neutral = true;
  g.NeutralCourt = neutral;
}

void PreferencesModel::SetNeutralCheck(bool checked) {
  neutralCheck_ = checked;
  if (!s_.game.GameSessionOpen) return;
  // The order counts: the court is settled before the spread is calculated, and the caption only
  // reads the spread already in the game.
  UpdateNeutralCourt();
  CalculatePointSpread(s_);
  pointSpread_ = PointSpreadCaption(s_);
}

// Option 1 means no target. Any other option just enables the list; the target stays as it was
// until SelectZoom gets a valid index.
void PreferencesModel::SetZoomOption(int option) {
  zoomOption_ = option;
  if (option == 1) {
    s_.game.SimulateToTarget = "NONE";
    zoomListEnabled_ = false;
  } else {
    zoomListEnabled_ = true;
  }
}

void PreferencesModel::SelectZoom(int index) {
  zoomIndex_ = index;
  const auto& entries = ZoomListEntries();
  if (index >= 0 && index < static_cast<int>(entries.size())) s_.game.SimulateToTarget = entries[static_cast<std::size_t>(index)];
}

// ---- activation ----

void PreferencesModel::Activate() {
  Game& g = s_.game;
  SettingsRecord& r = s_.settings.SettingsRecord;
  // Set for the whole filling, so that handlers run by Show do not save to disk.
  filling_ = true;
  // The tab and the auto-substitution frame follow the game's state.
  if (g.GameSessionOpen && !g.GameStarted) tab_ = PrefTab::GameSetup;
  autoSubFrameEnabled_ = !(g.GameSessionOpen && g.GameStarted);

  // While a game is chosen or played the league's rules are read again: the neutral-court
  // rule below is the league's as it stands on disk.
  if (g.GameSessionOpen) LoadLeague(s_.settings, s_.league);

  const auto rows = PreferenceBindings();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].kind != K::Options || std::string_view(rows[i].control) != "HelpOption") Show(i);
  // The help option selects nothing for a value other than 1 or 2, and changes nothing.
  {
    const std::size_t help = Row("HelpOption");
    const int mode = r.PlayCallHelpMode;
    values_[help] = (mode == 1 || mode == 2) ? mode : -1;
    unshown_[help] = false;
  }

  ActivateGameRules();

  // Play calling: the game's period (overtime for the fifth and later), the first band.
  periodIndex_ = 0;
  // Period 3 gives index 2 and period 6 gives 4; before the first period the index stays 0.
  if (g.Period >= 1 && g.Period <= 4) periodIndex_ = g.Period - 1;
  else if (g.Period >= 5) periodIndex_ = 4;
  bandIndex_ = 0;
  // A cell above 10 is more than 100% and becomes 0, not 10. This has to happen before the scroll
  // value is read from its cell below.
  for (auto& band : r.PlayCallFrequency)
    for (auto& cell : band)
      if (cell > 10) cell = 0;
  playCallScroll_ = Cell();
  filling_ = false;
}

void PreferencesModel::ActivateGameRules() {
  Game& g = s_.game;
  const bool open = g.GameSessionOpen;
  gameShown_ = open;
  coachOptionsEnabled_ = open;
  zoomOptionsEnabled_ = open;
  arenaName_.clear();
  if (open) {
    // Once true, the box stays true over later activations, even if the league's rule has been
    // switched off since.
    neutralCheck_ = neutralCheck_ || s_.league.RulesRecord.NeutralCourts == 1;
    UpdateNeutralCourt();
    CalculatePointSpread(s_);
    const int home = s_.SideTeams[2];
    if (ValidTeam(s_, home)) arenaName_ = Trim(s_.league.TeamTable[static_cast<std::size_t>(home)].ArenaName);
  }
  // Every activation drops a target chosen earlier, with or without an open game.
  g.SimulateToTarget = "NONE";
  pointSpread_ = PointSpreadCaption(s_);

  SetZoomOption(1);
  zoomIndex_ = -1;
  zoomFrameEnabled_ = !g.InternetClient && !s_.app.InternetClient;
  for (int side = 1; side <= 2; ++side) {
    const int team = s_.SideTeams[static_cast<std::size_t>(side)];
    teamLabel_[side].clear();
    teamBack_[side] = teamFore_[side] = 0;
    // Where this fails, the label stays empty and both colours 0, as set just above.
    if (team >= 1 && team <= 721 && ValidTeam(s_, team)) {
      const TeamRecord& t = s_.league.TeamTable[static_cast<std::size_t>(team)];
      teamLabel_[side] = RTrim(t.City);
      teamBack_[side] = t.BackColor;
      teamFore_[side] = t.ForeColor;
    }
    computerOption_[side] = g.Side(side).CoachTypes == "C";
  }
  const bool internet = g.InternetHost || g.InternetClient || s_.app.InternetHost || s_.app.InternetClient;
  coachFramesEnabled_ = !internet;
  zoomListEnabled_ = false;
  // Has the last word: it disables the coach options even when an open game enabled them above.
  if (g.LocalSide != 0) coachOptionsEnabled_ = false;
}

// ---- SAVECHANGES ----

void PreferencesModel::Store(std::size_t row) {
  const PreferenceBinding& b = PreferenceBindings()[row];
  SettingsRecord& r = s_.settings.SettingsRecord;
  // Rows with their own handler are already in the record, and unshown rows must keep a value the
  // control could not display.
  if (b.write == W::OwnHandler || unshown_[row]) return;
  const int value = values_[row];
  switch (b.write) {
    case W::Value:
    case W::KeptIfNone:
      if (value >= 0) Write(r, b.field, value);
      break;
    case W::MinusOneIfNone:
      Write(r, b.field, value >= 0 ? value : -1);
      break;
    case W::HelpMode:
      // No selection, -1, is stored as 2 as well, so a stored 0 turns into 2 on saving.
      r.PlayCallHelpMode = value == 1 ? 1 : 2;
      break;
    case W::TrimmedText: {
      std::string text = Trim(texts_[row]);
      if (static_cast<int>(text.size()) > b.field.textLength) text.resize(static_cast<std::size_t>(b.field.textLength));
      r.*b.field.text = std::move(text);
      break;
    }
    case W::NumberText: {
      // Text that is no number from 0 to 255 gives -1, and the old setting remains.
      const int number = WholeNumber(texts_[row]);
      if (number >= 0) Write(r, b.field, number);
      break;
    }
    case W::OwnHandler:
      break;
  }
}

// The rows are stored first because the steps after them read the record, both for the
// substitution flags and for ViewComputerGames. The file is written last, so if that fails
// everything in memory is already set.
void PreferencesModel::SaveChanges() {
  Game& g = s_.game;
  SettingsRecord& r = s_.settings.SettingsRecord;
  const auto rows = PreferenceBindings();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (std::string_view(rows[i].control) != "HelpOption") Store(i);

  // A game chosen but not begun takes the auto-substitution preferences for both sides.
  if (g.GameSessionOpen && !g.GameStarted)
    for (int side = 1; side <= 2; ++side) {
      g.Side(side).AutoSubTiredFlags = r.AutoSubWhenTired;
      g.Side(side).AutoSubFoulTroubleFlags = r.AutoSubInFoulTrouble;
      g.Side(side).UseRotationGridFlags = r.AutoSubRotationGrid;
    }
  Store(Row("HelpOption"));

  for (int side = 1; side <= 2; ++side) g.Side(side).CoachTypes = computerOption_[side] ? "C" : "H";
  g.QuickPlayMode = 0;
  // Two computer coaches with viewing turned off start quick play, which also clears the fouling
  // choices and every player's coverages and double teams.
  if (g.Side(1).CoachTypes == "C" && g.Side(2).CoachTypes == "C" && r.ViewComputerGames == 0) {
    g.QuickPlayMode = 1;
    for (int side = 1; side <= 2; ++side) {
      GameSide& gs = g.Side(side);
      gs.StealFoulFlags = 0;
      gs.QuickFoulChoices = 0;
      for (GamePlayer& p : gs.Players) {
        p.InsideCoverages = p.OutsideCoverages = p.ThreeCoverages = 0;
        p.InsideDoubleTeams = p.OutsideDoubleTeams = p.ThreeDoubleTeams = 0;
      }
    }
  }
  SaveSetup(s_.settings, s_.league);
}

OkOutcome PreferencesModel::PressOk(std::string* saveError) {
  Game& g = s_.game;
  g.GameOver = false;
  // Playing ahead to a target clears the same tactics as quick play and the defensive pressure
  // too.
  if (g.SimulateToTarget != "NONE")
    for (int side = 1; side <= 2; ++side) {
      GameSide& gs = g.Side(side);
      gs.StealFoulFlags = gs.DefensePressures = gs.QuickFoulChoices = 0;
      for (GamePlayer& p : gs.Players) {
        p.ThreeCoverages = p.OutsideCoverages = p.InsideCoverages = 0;
        p.ThreeDoubleTeams = p.OutsideDoubleTeams = p.InsideDoubleTeams = 0;
      }
    }
  try {
    SaveChanges();
  } catch (const FileError& e) {
    // The preferences are set in memory; the game's own steps below still run.
    if (!saveError) throw;
    *saveError = e.what();
  }

  const bool host = g.InternetHost || s_.app.InternetHost;
  const bool resumed = g.GameResumed || s_.app.GameResumed;
  // Only a game being set up goes to the client: the preferences opened from the main window
  // have none.
  if (host && g.GameSessionOpen && (!g.GameStarted || resumed)) {
    // Reset first, so that a side left from an earlier game is not taken for a choice. Without a
    // ChooseInternetOpponent service it stays 0 and the outcome is NoOpponent; the preferences
    // have been stored by then all the same.
    g.RemoteClientSide = 0;
    if (services_.ChooseInternetOpponent) services_.ChooseInternetOpponent(s_);
    if (g.RemoteClientSide == 0) {
      // The host changed his mind: no game starts (`PlayPreparedGame` refuses a closed session).
      g.GameSessionOpen = false;
      return OkOutcome::NoOpponent;
    }
    if (services_.SendGameToClient) services_.SendGameToClient(s_);
    // Cleared once the game is sent, so that a later OK does not send a started game again.
    g.GameResumed = false;
    s_.app.GameResumed = false;
  }
  if (neutralCheck_) g.NeutralCourt = true;
  // A playoff game not yet begun is prepared again: its neutral court and line come from the
  // league's rules and schedule.
  if (g.PlayoffGame && g.Period == 1 && g.GameClock == s_.league.RulesRecord.MinutesPerPeriod * 600)
    InitializeGame(s_);
  return OkOutcome::Done;
}

// Only reports what is due and starts or stops nothing itself. It reads the record, so a changed
// sound setting counts after SaveChanges.
AmbienceChange PreferencesModel::AmbienceDue() const {
  if (!s_.game.GameSessionOpen) return AmbienceChange::None;
  const SettingsRecord& set = s_.settings.SettingsRecord;
  return set.SoundEffects == 0 || set.CrowdBackgroundVolume == 0 ? AmbienceChange::Stop : AmbienceChange::Start;
}

}  // namespace zo
