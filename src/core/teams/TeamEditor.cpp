/*
 * Holds one team's record, game plan and roster block while the team window is open, and turns the
 * window's texts and choices into changes to them. Activate picks the team, Display fills the
 * window from the records, and the Choose and Set methods change the records in memory. Typed
 * texts come in through StoreTexts, which Ok and Switch call before they save. Display must run
 * for a team before its texts are stored, since it notes the abbreviation that Relabel compares
 * with. The flag loading_ keeps the lists from asking questions while the window is being filled.
 */
#include "teams/TeamEditor.h"

#include <exception>
#include <string_view>

#include "data/GamePlanRecord.h"
#include "data/League.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "data/LeagueTables.h"
#include "data/NumText.h"
#include "data/PlayerRecord.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/TeamRecord.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "session/Session.h"

namespace zo {

namespace {

constexpr std::string_view kRefusedAbbreviationCharacters = "/\\*!@?#=";

bool Blank(const std::string& s) { return TrimView(s).empty(); }

std::string Letter(const char* entry) { return std::string(1, entry[0]); }

std::string SwitchQuestion(const char* entry) {
  return "Also switch all players on this team to " + UCase(entry) + "?";
}

}  // namespace

// Looks at the first three characters only, the width of the stored field: "A/B" is refused,
// "ABC/" passes.
bool AbbreviationRefused(const std::string& text) {
  const std::string first = Left(text, 3);
  return first.find_first_of(kRefusedAbbreviationCharacters) != std::string::npos;
}

// Takes the start of the city: "Boston" gives "Bos", and "La Crosse" gives "La" because the cut
// "La " is trimmed. The result may be empty.
std::string AbbreviationReplacement(const TeamRecord& team) {
  std::string r = Trim(Left(team.City, 3));
  // A city that begins with a refused character would be refused again, without end.
  if (AbbreviationRefused(r)) r.clear();
  return r;
}

// Turns a typed win or loss count into the record's one-byte field. A negative number keeps the
// stored value and a large one is held at 255, so "-4" changes nothing and "300" stores 255.
std::uint8_t RealRecordValue(const std::string& text, std::uint8_t stored) {
  const double v = Val(text);
  if (v < 0) return stored;
  const long long n = CInt(v);
  return static_cast<std::uint8_t>(n > 255 ? 255 : n);
}

// A side outside 0 to 3 becomes 1, so side_ can index the rosters. The league's Opening is kept as
// it was at construction, so that Ok can tell whether the league has been opened again since.
TeamEditor::TeamEditor(Session& s, TeamEditScope scope, int team, int side, FontNameCheck fonts)
    : s_(s),
      scope_(scope),
      team_(team),
      side_(side < 0 || side > 3 ? 1 : side),
      fonts_(std::move(fonts)),
      opening_(s.league.Opening) {}

// These accessors index without a check, so a caller must have made sure of the team first,
// through HasTeam() or the same range test.
TeamRecord& TeamEditor::Team() { return s_.league.TeamTable[static_cast<std::size_t>(team_)]; }
const TeamRecord& TeamEditor::Team() const { return s_.league.TeamTable[static_cast<std::size_t>(team_)]; }
GamePlanRecord& TeamEditor::Plan() { return s_.league.GamePlans[static_cast<std::size_t>(team_)]; }

// The range tests come before Team() on purpose: && stops at the first that fails, so a bad number
// never reaches the table.
bool TeamEditor::LeagueTeam() const {
  return team_ >= 1 && team_ <= kLeagueTeamSlots && team_ < static_cast<int>(s_.league.TeamTable.size()) &&
         Team().InLeague == 1;
}

// Both tables must reach the team, because callers go on to use Team() and Plan() alike. Slot 0
// does not count as a team.
bool TeamEditor::HasTeam() const {
  return team_ >= 1 && team_ <= kLeagueTeamSlots && team_ < static_cast<int>(s_.league.TeamTable.size()) &&
         team_ < static_cast<int>(s_.league.GamePlans.size());
}

// Runs the change on every slot of the side's block, with no test for an empty one. Only memory
// changes; saving is left to others.
void TeamEditor::ForPlayers(const std::function<void(PlayerRecord&)>& change) {
  RosterBlock& block = s_.Rosters[static_cast<std::size_t>(side_)];
  for (int k = RosterBlock::kFirstSlot; k <= RosterBlock::kLastSlot; ++k) change(block[k]);
}

// listIndex_ is -1 when the current team is not in the list.
void TeamEditor::BuildList() {
  listed_ = SortedTeamList(s_.league.TeamTable);
  listIndex_ = -1;
  for (std::size_t i = 0; i < listed_.size(); ++i)
    if (listed_[i].team == team_) listIndex_ = static_cast<int>(i);
}

void TeamEditor::Activate(TeamEditorHost& host, const TeamEditTexts& typed) {
  loading_ = true;
  if (team_ < 1) {
    yearIndex_ = 1999 - kFirstBaseYear;
  } else if (HasTeam()) {
    // A season outside the list's years gives -1, no choice, and SetBaseYear then only beeps.
    const int year = Team().SeasonYear;
    yearIndex_ = year >= kFirstBaseYear && year <= kLastBaseYear ? year - kFirstBaseYear : -1;
  }
  BuildList();
  if (!listed_.empty()) {
    // The league's directory opens on its first team; a team's own editor keeps its team, and
    // the list marks that team, not the first.
    if (scope_ == TeamEditScope::League) {
      listIndex_ = 0;
      Switch(0, typed, host);
    }
    // Switch clears the flag when it ends, so it has to be set again before Display runs.
    loading_ = true;
    if (team_ == 0) {
      listIndex_ = 0;
      team_ = listed_.front().team;
      side_ = 1;
      try {
        LoadTeam(s_, side_, team_);
      } catch (const std::exception& e) {
        host.Tell(std::string("The team could not be read: ") + e.what(), "", MessageKind::Failure);
      }
    }
  }
  // The window shows the team (`Display`) while the lists' own choices ask nothing.
  Display();
  loading_ = false;
  SettingsRecord& setup = s_.settings.SettingsRecord;
  if (setup.ModToolsTipMarker != 99) {
    // The marker is set before the save, so even if the save fails the tip does not show twice
    // while these settings stay in memory.
    setup.ModToolsTipMarker = 99;
    try {
      SaveSetup(s_.settings, s_.league);
    } catch (const std::exception&) {
      // The tip comes again at the next opening.
    }
    host.Tell(kTeamEditTipText, kTeamEditTipTitle, MessageKind::Information);
  }
}

// Copies the typed texts into the team and plan records, cut to their widths, in memory only. With
// `ok` false (a team switch) a blank nickname, abbreviation, alternate nickname or e-mail keeps
// the stored one; with `ok` true it clears it. Blank alternate abbreviations keep the stored ones
// either way, while city, coach and arena are always overwritten.
void TeamEditor::StoreTexts(const TeamEditTexts& typed, bool ok) {
  TeamRecord& t = Team();
  GamePlanRecord& plan = Plan();
  t.City = FixedText(Trim(typed.city), 20);
  for (std::size_t k = 0; k < 3; ++k)
    if (!Blank(typed.aka[k])) plan.AlternateAbbreviations[k] = FixedText(RTrim(typed.aka[k]), 3);
  if (ok || !Blank(typed.nickname)) t.Nickname = FixedText(RTrim(typed.nickname), 20);
  if (ok || !Blank(typed.abbreviation))
    t.Abbreviation = FixedText(ok ? RTrim(typed.abbreviation) : Trim(typed.abbreviation), 3);
  if (ok || !Blank(typed.alternateNickname)) plan.AlternateNickname = FixedText(Trim(typed.alternateNickname), 20);
  if (ok || !Blank(typed.email)) plan.CoachEmail = FixedText(Trim(typed.email), 40);
  // Must follow the new abbreviation's assignment, as it compares the record with the one last
  // shown.
  Relabel();
  // An index outside the list, such as -1 for no choice, leaves the stored value; the anthem below
  // works alike.
  if (typed.timeZone >= 0 && typed.timeZone < static_cast<int>(kTimeZoneEntries.size()))
    t.TimeZone = static_cast<std::uint8_t>(typed.timeZone);
  if (typed.anthem >= 0 && typed.anthem < static_cast<int>(kAnthemEntries.size()))
    t.AnthemIndex = static_cast<std::uint8_t>(typed.anthem);
  t.CoachName = FixedText(RTrim(typed.coach), 20);
  const std::string arena = RTrim(typed.arena);
  t.ArenaName = FixedText(arena, 40);
  t.RealWins = RealRecordValue(typed.wins, t.RealWins);
  t.RealLosses = RealRecordValue(typed.losses, t.RealLosses);
  t.ArenaShort = FixedText(RTrim(Left(arena, 30)), 30);
  t.ArenaNameMarker = TeamRecord::kArenaNameDone;
  // A team switch always keeps the team in the league; Ok only when it has a city.
  if (!ok || !RTrim(t.City).empty()) t.InLeague = 1;
  s_.SideTeams[static_cast<std::size_t>(side_)] = team_;
}

// Carries a changed abbreviation over to the players who bore the old one as their original team.
// If "BOS" was shown and "BST" is now stored, a player with "bos" gets "BST" and one with "NYK"
// keeps his. A change of letter case alone relabels nobody.
void TeamEditor::Relabel() {
  const TeamRecord& t = Team();
  if (UCase(Trim(t.Abbreviation)) == shownAbbreviation_) return;
  const std::string relabelled = FixedText(t.Abbreviation, 3);
  ForPlayers([&](PlayerRecord& p) {
    if (UCase(Trim(p.OriginalTeam)) == shownAbbreviation_) p.OriginalTeam = relabelled;
  });
}

// Saves the team on show, then loads the one at `index`. The order matters: StoreTexts and
// SaveTeam work on team_ and side_, so these move on only after the save has succeeded. It does
// not refill the window; that takes a call to Display.
void TeamEditor::Switch(int index, const TeamEditTexts& typed, TeamEditorHost& host) {
  if (scope_ != TeamEditScope::League) return;
  if (index < 0 || index >= static_cast<int>(listed_.size())) return;
  loading_ = true;
  if (team_ > 0 && HasTeam()) {
    StoreTexts(typed, false);
    std::string failed;
    MessageKind failedKind = MessageKind::Warning;  // a save refused, unless it failed
    try {
      const SaveTeamResult saved = SaveTeam(s_, side_, team_);
      if (!saved.saved()) failed = saved.message;
    } catch (const std::exception& e) {
      failed = SaveFailureText(e, "The team could not be saved: ");
      // A refusal because of a damaged league stays a warning; any other exception counts as a
      // failure.
      if (!IsDamagedLeagueRefusal(e)) failedKind = MessageKind::Failure;
    }
    // The team stays on show, with its changes in memory, rather than losing them.
    if (!failed.empty()) {
      host.Tell(failed, "", failedKind);
      // The stored city may have changed the sorted list, and this also puts listIndex_ back on
      // the team that stays.
      BuildList();
      loading_ = false;
      return;
    }
  }
  team_ = listed_[static_cast<std::size_t>(index)].team;
  listIndex_ = index;
  side_ = 1;
  try {
    LoadTeam(s_, side_, team_);
  } catch (const std::exception& e) {
    host.Tell(std::string("The team could not be read: ") + e.what(), "", MessageKind::Failure);
  }
  loading_ = false;
}

// Builds what the window shows, but is no plain read: it also brings out-of-range fields in the
// records back into range.
TeamEditView TeamEditor::Display() {
  TeamEditView v;
  v.typeIndex = typeIndex_;
  // With no team there is nothing to read, so only the list choices and the default font are
  // given.
  if (!HasTeam()) {
    v.sexIndex = sexIndex_;
    v.draftIndex = draftIndex_;
    v.yearIndex = yearIndex_;
    v.fontName = kDefaultTeamFont;
    return v;
  }
  TeamRecord& t = Team();
  GamePlanRecord& plan = Plan();
  SetTeamFont(s_.league, team_, fonts_);
  v.fontName = Trim(plan.FontName);
  shownAbbreviation_ = UCase(Trim(t.Abbreviation));
  v.caption = "Modify " + RTrim(t.City);
  // An unknown time zone falls back to the first entry (4 becomes 0), an unknown anthem to the
  // second (2 becomes 1).
  if (t.TimeZone > 3) t.TimeZone = 0;
  if (t.AnthemIndex > 1) t.AnthemIndex = 1;
  v.texts.timeZone = t.TimeZone;
  v.texts.anthem = t.AnthemIndex;
  v.texts.city = Trim(t.City);
  v.texts.nickname = RTrim(t.Nickname);
  v.texts.abbreviation = RTrim(t.Abbreviation);
  for (std::size_t k = 0; k < 3; ++k) v.texts.aka[k] = Trim(plan.AlternateAbbreviations[k]);
  v.texts.alternateNickname = RTrim(plan.AlternateNickname);
  v.texts.coach = RTrim(t.CoachName);
  v.texts.email = RTrim(plan.CoachEmail);
  v.texts.arena = RTrim(t.ArenaName);
  v.texts.wins = CStr(static_cast<int>(t.RealWins));
  v.texts.losses = CStr(static_cast<int>(t.RealLosses));

  const std::string song = UCase(Trim(plan.FightSongFile));
  const bool mp3 = song.size() >= 4 && song.compare(song.size() - 4, 4, ".MP3") == 0;
  // A fight song is kept only if its name ends in ".MP3", in any letter case, and its marker is
  // set; otherwise it becomes "NONE".
  if (!mp3 || plan.FightSongMarker != GamePlanRecord::kFightSongDone) {
    plan.FightSongMarker = GamePlanRecord::kFightSongDone;
    plan.FightSongFile = FixedText("NONE", 50);
  }

  v.leagueTeam = LeagueTeam();
  if (v.leagueTeam) {
    // Two zeros would show black on black, so the one used as the home background becomes white.
    if (t.BackColor == 0 && t.ForeColor == 0) t.ForeColor = 0xFFFFFF;
    v.labelCaption = RTrim(t.City);
    // The names run crosswise: BackColor is the text's colour and ForeColor the one behind it.
    // ColourOf and SetColour pair them the same way.
    v.homeText = t.BackColor;
    v.homeBack = t.ForeColor;
    v.roadText = t.AwayBackColor;
    v.roadBack = t.AwayForeColor;
    v.thirdText = t.AccentColor;
    // Tested here first because the setter would hold a too large value at the maximum instead of
    // returning it to 0.
    if (t.StrengthOfSchedule > kMaxScheduleStrength) t.StrengthOfSchedule = 0;
    // Also writes the strength into every roster slot, so showing the team is enough to bring its
    // players in line.
    SetScheduleStrength(t.StrengthOfSchedule);
  }
  v.sked = t.StrengthOfSchedule;

  // The lists' choices of the window's own: no question, no player changed.
  const int year = t.SeasonYear;
  yearIndex_ = year >= kFirstBaseYear && year <= kLastBaseYear ? year - kFirstBaseYear : -1;
  const std::string type = Trim(t.TeamType);
  for (std::size_t k = 0; k < kTeamTypeEntries.size(); ++k)
    if (type == Letter(kTeamTypeEntries[k])) typeIndex_ = static_cast<int>(k);
  // Anything but "D" counts as the first entry, and the letter is written back so that record and
  // list agree. Sex is treated the same with "W".
  draftIndex_ = Trim(t.DraftType) == "D" ? 1 : 0;
  t.DraftType = Letter(kTeamDraftEntries[static_cast<std::size_t>(draftIndex_)]);
  sexIndex_ = Trim(t.Sex) == "W" ? 1 : 0;
  t.Sex = Letter(kTeamSexEntries[static_cast<std::size_t>(sexIndex_)]);
  v.typeIndex = typeIndex_;
  v.sexIndex = sexIndex_;
  v.draftIndex = draftIndex_;
  v.yearIndex = yearIndex_;
  return v;
}

// Returns an empty text on success, otherwise the message to show, with its kind in
// okProblemKind_. The texts are stored before the checks, so after a refusal they are still in
// memory.
std::string TeamEditor::Ok(const TeamEditTexts& typed) {
  if (!HasTeam()) return {};
  StoreTexts(typed, true);
  okProblemKind_ = MessageKind::Warning;
  // The team table would carry another folder's team under this league's number.
  if (s_.game.CrossFolderExhibition) return kSaveRefusedCrossFolderMessage;
  // What the window shows was read before the league was opened again from its files.
  if (opening_ != s_.league.Opening) return kReadBeforeReopenMessage;
  try {
    LeagueCommit commit(std::filesystem::path(s_.league.LeagueFolder), WithCaches({}, s_.league.Commits.get()));
    // Only the league's directory adds the team's own save to the commit. In another scope just
    // the team file is written here, so player changes stay in memory.
    if (scope_ == TeamEditScope::League) {
      const SaveTeamResult saved = AddTeamSave(s_, side_, team_, commit);
      // Leaves before Commit() is reached.
      if (!saved.saved()) return saved.message;
    }
    // The team file: every slot as the table holds it.
    for (int t = 1; t <= kLeagueTeamSlots; ++t)
      commit.WriteSlotChanges(kTeamFile, TeamRecord::kFileLength, t,
                              EncodeRecord(s_.league.TeamTable[static_cast<std::size_t>(t)]));
    commit.Commit();
  } catch (const std::exception& e) {
    if (!IsDamagedLeagueRefusal(e)) okProblemKind_ = MessageKind::Failure;
    return SaveFailureText(e, "The team could not be saved: ");
  }
  return {};
}

std::int32_t TeamEditor::ColourOf(TeamColourButton button) const {
  if (!HasTeam()) return 0;
  const TeamRecord& t = Team();
  switch (button) {
    case TeamColourButton::HomeForeground: return t.BackColor;
    case TeamColourButton::HomeBackground: return t.ForeColor;
    case TeamColourButton::RoadForeground: return t.AwayBackColor;
    case TeamColourButton::RoadBackground: return t.AwayForeColor;
    case TeamColourButton::Third: return t.AccentColor;
  }
  return 0;
}

void TeamEditor::SetColour(TeamColourButton button, std::int32_t rgb) {
  if (!HasTeam()) return;
  TeamRecord& t = Team();
  // Keeps the 24 colour bits: 0xFF123456 is stored as 0x123456.
  rgb &= 0xFFFFFF;
  switch (button) {
    case TeamColourButton::HomeForeground: t.BackColor = rgb; break;
    case TeamColourButton::HomeBackground: t.ForeColor = rgb; break;
    case TeamColourButton::RoadForeground: t.AwayBackColor = rgb; break;
    case TeamColourButton::RoadBackground: t.AwayForeColor = rgb; break;
    case TeamColourButton::Third: t.AccentColor = rgb; break;
  }
}

// The third colour has no road counterpart and stays; a second call restores the first state.
void TeamEditor::ReverseHomeRoad() {
  if (!HasTeam()) return;
  TeamRecord& t = Team();
  std::swap(t.BackColor, t.AwayBackColor);
  std::swap(t.ForeColor, t.AwayForeColor);
}

std::string TeamEditor::SetFont(const std::string& name) {
  if (!HasTeam()) return kDefaultTeamFont;
  Plan().FontName = FixedText(Trim(name), 30);
  SetTeamFont(s_.league, team_, fonts_);
  // Read back from the record, as SetTeamFont may have put another name there than the one asked
  // for.
  return Trim(Plan().FontName);
}

std::string TeamEditor::FontName() const {
  if (!HasTeam()) return kDefaultTeamFont;
  return Trim(s_.league.GamePlans[static_cast<std::size_t>(team_)].FontName);
}

void TeamEditor::ChooseType(int index, TeamEditorHost& host) {
  if (index < 0 || index >= static_cast<int>(kTeamTypeEntries.size())) return;
  typeIndex_ = index;
  if (loading_ || !HasTeam()) return;
  if (index == 2 && sexIndex_ == 1) {
    host.Tell(kInvalidTeamType, kInvalidTeamType, MessageKind::Warning);
    ChooseSex(0, host);
    return;
  }
  const char* entry = kTeamTypeEntries[static_cast<std::size_t>(index)];
  const std::string code = Letter(entry);
  Team().TeamType = code;
  const std::string question = SwitchQuestion(entry);
  // The team has its new type by now; answering no only leaves the players as they are.
  if (host.Ask(question, question, false)) ForPlayers([&](PlayerRecord& p) { p.PlayerType = code; });
}

void TeamEditor::ChooseSex(int index, TeamEditorHost& host) {
  if (index < 0 || index >= static_cast<int>(kTeamSexEntries.size())) return;
  sexIndex_ = index;
  if (!HasTeam()) return;
  const char* entry = kTeamSexEntries[static_cast<std::size_t>(index)];
  const std::string code = Letter(entry);
  Team().Sex = code;
  // While the window fills, the letter is stored but nothing is asked.
  if (loading_) return;
  if (typeIndex_ == 2 && index == 1) {
    host.Tell(kInvalidTeamType, kInvalidTeamType, MessageKind::Warning);
    // Type entry 2 cannot go with sex entry 1. The nested call ends because index 0 fails this
    // test, and it goes on to ask about the players for entry 0.
    ChooseSex(0, host);
    return;
  }
  const std::string question = SwitchQuestion(entry);
  if (host.Ask(question, question, false)) ForPlayers([&](PlayerRecord& p) { p.Sex = code; });
}

void TeamEditor::ChooseDraft(int index) {
  if (index < 0 || index >= static_cast<int>(kTeamDraftEntries.size())) return;
  draftIndex_ = index;
  if (HasTeam()) Team().DraftType = Letter(kTeamDraftEntries[static_cast<std::size_t>(index)]);
}

// Gives the team the chosen year at once, before any question. The players follow only after two
// yes answers, and not at all for a team with draft type "D".
void TeamEditor::SetBaseYear(TeamEditorHost& host) {
  if (yearIndex_ < 0 || yearIndex_ > kLastBaseYear - kFirstBaseYear || !HasTeam()) {
    host.Beep();
    return;
  }
  const auto year = static_cast<std::int16_t>(kFirstBaseYear + yearIndex_);
  Team().SeasonYear = year;
  if (Trim(Team().DraftType) == "D") return;
  if (!host.Ask(kBaseYearQuestion, kBaseYearQuestion, false)) return;
  if (!host.Ask(kBaseYearConfirm, kBaseYearConfirmTitle, true)) return;
  ForPlayers([&](PlayerRecord& p) { p.SeasonYear = year; });
}

// Holds the value between 0 and the maximum and gives it to the team and all its roster slots
// without asking.
void TeamEditor::SetScheduleStrength(int value) {
  if (!HasTeam()) return;
  if (value < 0) value = 0;
  if (value > kMaxScheduleStrength) value = kMaxScheduleStrength;
  const auto v = static_cast<std::uint8_t>(value);
  Team().StrengthOfSchedule = v;
  ForPlayers([&](PlayerRecord& p) { p.StrengthOfSchedule = v; });
}

// Unlike Switch, this saves nothing first and lets an exception from LoadTeam reach the caller.
// team_ is set before the list is built so that its entry can be found.
void TeamEditor::ShowMovedTeam(int team) {
  team_ = team;
  side_ = 1;
  LoadTeam(s_, side_, team_);
  BuildList();
}

}  // namespace zo
