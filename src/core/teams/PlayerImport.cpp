/*
 * Copies players from another league folder into one team of the open league. Browse loads that
 * folder into a second Session and lists its teams, ChooseTeam reads one team into that session's
 * block 2 and lists its players, and Import takes positions in that list. Each step rests on the
 * one before, and a new Browse or team choice empties the player list. Import works on the target
 * session's block and files, one commit for each player, and reloads the team between players.
 */
#include "teams/PlayerImport.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "data/DataFolders.h"
#include "data/LeagueChoice.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "rosters/LeagueTeams.h"
#include "rosters/TeamLoad.h"
#include "session/Session.h"
#include "teams/PlayerTransactions.h"
#include "teams/RosterBooks.h"
#include "teams/RosterMoves.h"
#include "teams/RosterSession.h"

namespace zo {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
constexpr int kSourceSide = 2;  // the other league's team is read into its session's block 2

// Pads but never cuts: a text longer than the width pushes the rest of the line to the right.
std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

// Zero games is tested first to avoid a division by zero. 412 points in 20 games give 20.6, padded
// to " 20.6".
std::string AverageText(double total, int games) { return RightAligned(Format(games == 0 ? 0.0 : total / games, "#0.0"), 5); }

// Asks the file system instead of comparing text, so two spellings of one folder match. A path
// that cannot be resolved counts as different and nothing is thrown.
bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(fs::path(a), fs::path(b), ec) && !ec;
}

void Tell(RosterPrompt& prompt, const std::string& text, MessageKind kind) { prompt.Tell(text, text, kind); }

}  // namespace

void FixImportedLastName(PlayerRecord& p) {
  if (p.LongNameFixMarker != PlayerRecord::kLongNameFixDone && p.SeasonYear <= 2019) p.LastName = Trim(p.LastName15);
}

std::string ImportPlayerLine(const PlayerRecord& p, const League& league) {
  const int position = p.PrimaryPosition;
  // A position of 0 or beyond the table leaves the abbreviation column blank instead of indexing
  // outside it.
  const std::string abbreviation =
      position >= 1 && position < static_cast<int>(league.PositionAbbreviations.size())
          ? league.PositionAbbreviations[At(position)]
          : std::string();
  const StatLine& real = p.Stats[0];
  const int g = real.Games;
  std::string line = FixedText(abbreviation, 3);
  line += FixedText(Trim(p.LastName) + ", " + Trim(p.FirstName), 20);
  line += ' ';
  line += RightAligned(CStr(g), 4);
  line += AverageText(real.Assists, g);
  line += AverageText(real.Rebounds, g);
  line += AverageText(real.Points(), g);
  return line;
}

int ImportRosterSlot(const Session& s, int side, int team) {
  const RosterBlock& block = s.Rosters[At(side)];
  const TeamRecord& t = s.league.TeamTable[At(team)];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    const PlayerRecord& p = block[slot];
    const int number = p.TeamNumber;
    // Either side may call the slot empty: the team table's entry or the player in the block.
    // Block slots count from 1 and Roster from 0, hence slot - 1.
    if (t.Roster[At(slot - 1)] == 0 || number == 0) return slot;
    if (number != team && number != team + kReleasedMark) return slot;
    // Only the team's own number or its released form gets this far. For team 12, a player
    // numbered 1012 gives up his slot if Stats[1] has no games; with games he keeps it, as does a
    // player numbered 12.
    if (number == team + kReleasedMark && p.Stats[1].Games == 0) return slot;
  }
  return 0;
}

// The range and open-game checks come first, before anything is asked or indexed. Saving comes
// last and matters: Import rereads the team from the files before each player, so unsaved roster
// changes would be lost there. The free-slot test here is not the one Import uses, so Import still
// has to handle a full roster.
bool PrepareRosterImport(Session& s, RosterPrompt& prompt, int side, int team) {
  if (team < 1 || team > kLeagueTeamSlots || side < 1 || side > 3 || s.game.GameSessionOpen) return false;
  if (!RosterChangeAllowed(s, prompt)) return false;
  if (OpenRosterSlot(s, side, team) == 0) {
    Tell(prompt, "This team is full!", MessageKind::Warning);
    return false;
  }
  return SaveAndReloadTeam(s, prompt, side, team);
}

PlayerImport::PlayerImport(Session& target, int side, int team) : target_(target), side_(side), team_(team) {}

// Defined here because the header only forward-declares Session, and unique_ptr needs the complete
// type to delete it.
PlayerImport::~PlayerImport() = default;

std::string PlayerImport::Caption() const {
  return "Import A Player To " + RTrim(target_.league.TeamTable[At(team_)].City);
}

std::string PlayerImport::StartFolder() { return SeasonsFolder(); }

std::string PlayerImport::Browse(const std::string& folder) {
  // Emptied before anything can fail, so an early return leaves no rows of the folder shown
  // before.
  teams_.clear();
  slots_.clear();
  lines_.clear();
  sourceTeam_ = 0;
  folder_ = folder;
  NormalizeLeagueFolder(folder_);
  // A session of its own for the other folder, with the program's settings and era tables.
  source_ = std::make_unique<Session>();
  Session& src = *source_;
  src.settings = target_.settings;
  src.league.ProEraTable = target_.league.ProEraTable;
  src.league.CollegeEraTable = target_.league.CollegeEraTable;
  src.colleges = target_.colleges;
  src.league.LeagueFolder = folder_;
  // The active league browsed as another: its commits keep one set of caches.
  if (SameFolder(folder_, target_.league.LeagueFolder)) src.league.Commits = target_.league.Commits;
  if (!FolderHoldsLeague(fs::path(folder_))) return {};
  // A problem here does not end the load: the teams are still listed and the text is returned with
  // them, unless loading the teams reports a problem of its own, which replaces it.
  std::string problem = OpenLeagueFolder(folder_);
  const LeagueLoadResult rules = LoadLeague(src.settings, src.league);
  if (!rules.loaded) return rules.message;
  const std::string teams = LoadLeagueTeams(src);
  if (!teams.empty()) problem = teams;
  std::vector<std::pair<int, std::string>> rows;
  for (int team = 1; team <= kLeagueTeamSlots && team < static_cast<int>(src.league.TeamTable.size()); ++team) {
    const TeamRecord& t = src.league.TeamTable[At(team)];
    if (t.InLeague != 1) continue;
    rows.emplace_back(team, FixedText(t.City, 20));
  }
  // Sorts on the city alone, before the season year is put in front: "2010 Boston" comes before
  // "1996 Utah". Whole pairs are swapped, so each team number stays with its city.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i; j < rows.size(); ++j)
      if (rows[i].second > rows[j].second) std::swap(rows[i], rows[j]);
  for (const auto& [team, city] : rows)
    teams_.push_back({team, CStr(static_cast<int>(src.league.TeamTable[At(team)].SeasonYear)) + " " + RTrim(city)});
  return problem;
}

// The index is a position in teams_, not a team number. One out of range leaves the current choice
// and its list as they were.
void PlayerImport::ChooseTeam(int index) {
  if (!source_ || index < 0 || index >= static_cast<int>(teams_.size())) return;
  Session& src = *source_;
  sourceTeam_ = teams_[At(index)].team;
  slots_.clear();
  lines_.clear();
  src.SideTeams[kSourceSide] = sourceTeam_;
  try {
    LoadTeam(src, kSourceSide, sourceTeam_);
  } catch (const std::exception&) {
    return;  // a team that cannot be read lists no players
  }
  RosterBlock& block = src.Rosters[kSourceSide];
  for (int slot = RosterBlock::kFirstSlot; slot <= RosterBlock::kLastSlot; ++slot) {
    PlayerRecord& p = block[slot];
    // The exact match also passes over released players, whose number is the team's plus 1000.
    if (p.TeamNumber != sourceTeam_) continue;
    FixImportedLastName(p);  // in memory; it travels with an import
    // slots_ and lines_ grow together, so a list row leads back to its block slot: with players in
    // slots 1 and 3, row 1 means slot 3.
    slots_.push_back(slot);
    lines_.push_back(ImportPlayerLine(p, src.league));
  }
}

ImportOutcome PlayerImport::Import(const std::vector<int>& rows, RosterPrompt& prompt, const CommitOptions& options) {
  ImportOutcome out;
  for (int row : rows) {
    if (!source_ || row < 0 || row >= static_cast<int>(slots_.size())) continue;
    // The record carried over: an in-memory copy of the other league's player.
    const PlayerRecord carried = source_->Rosters[kSourceSide][slots_[At(row)]];
    // The team read again from the files before each player.
    if (!ReloadTeam(target_, prompt, side_, team_)) {
      out.stopped = true;
      return out;
    }
    long long number = 0;
    try {
      // Worked out anew for each player, since the one saved before him has lengthened the file.
      number = CopyRecordNumber(PlayerFileLength(target_));
    } catch (const std::exception& e) {
      prompt.Tell(std::string("The player file could not be read: ") + e.what(), "", MessageKind::Failure);
      out.stopped = true;
      return out;
    }
    // The limit also keeps the number within the 16-bit fields it is cast to below; 32000 itself
    // is still accepted.
    if (number > kPlayerImportLimit) {
      Tell(prompt, "Data base is full!", MessageKind::Warning);
      out.stopped = true;
      return out;
    }
    const int slot = ImportRosterSlot(target_, side_, team_);
    if (slot == 0) {
      Tell(prompt, "Roster is full! Players imported: " + CStr(out.imported), MessageKind::Warning);
      out.stopped = true;
      return out;
    }
    RosterUndo undo(target_, {side_}, {team_});
    const CommitMade made = MakeRosterCommit(target_, prompt, undo, options, [&](LeagueCommit& commit) {
      RosterBlock& block = target_.Rosters[At(side_)];
      // The whole record is copied, statistics included; the fields that tie him to the other
      // league are then overwritten.
      block[slot] = carried;
      PlayerRecord& p = block[slot];
      p.RecordNumber = static_cast<std::int16_t>(number);
      p.TeamNumber = static_cast<std::int16_t>(team_);
      p.DepthChart.fill(0);
      // His daily record starts empty: no other player's inactive dates.
      block.DailyRecords[At(slot)] = DailyRecord{};
      // These arrays lie beside the record and still describe the slot's former player, so each is
      // reset or derived again from the new one.
      block.InactivePlayerFlags[At(slot)] = p.InactiveStatus == 99 ? 1 : 0;
      block.DateUnavailable[At(slot)] = 0;
      block.PlayerNicknames[At(slot)] = Trim(p.Nickname);
      block.ShootingForms[At(slot)] = 0;
      // The table must hold the same number as the record; a 0 left here would make the slot look
      // free to ImportRosterSlot.
      target_.league.TeamTable[At(team_)].Roster[At(slot - 1)] = static_cast<std::int16_t>(number);
      target_.SideTeams[At(side_)] = team_;
      return AddTeamSaveStep(target_, side_, team_, commit);
    });
    if (made == CommitMade::No) {
      out.stopped = true;
      return out;
    }
    // Counted before the check for Marked, so a player whose commit stopped past its mark is
    // included.
    ++out.imported;
    // Stopped past its mark: the files are finished when the league is next opened, so no
    // further player is read against them now.
    if (made == CommitMade::Marked) {
      out.stopped = true;
      return out;
    }
  }
  // Leaves the block as the files now hold it. The closing messages are reached only when no
  // player stopped the loop.
  ReloadTeam(target_, prompt, side_, team_);
  if (out.imported == 0) Tell(prompt, "No players have been imported!", MessageKind::Information);
  else if (out.imported == 1) Tell(prompt, "One player has been imported!", MessageKind::Information);
  else Tell(prompt, CStr(out.imported) + " players have been imported!", MessageKind::Information);
  return out;
}

}  // namespace zo
