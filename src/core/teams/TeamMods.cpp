/*
 * Turns a team's look into a one-record mod file and puts such files back onto teams. Export loads
 * each team, builds a `ModRecord` and a file name from it, and writes the file; a failure concerns
 * that team alone. Import picks files by the city at the start of their name, tests the record
 * inside, and copies it into the team and its plan in memory. Both ways of importing go through
 * `ChangeTeamsInOneCommit`, which saves all the teams together or puts the memory back. Teams are
 * worked on in roster block 1, so that block's content changes along the way.
 */
#include "teams/TeamMods.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>
#include <system_error>

#include "data/GamePlanRecord.h"
#include "data/NumText.h"
#include "data/FolderFiles.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/DataFolders.h"
#include "data/LeagueCommit.h"
#include "data/TeamRecord.h"
#include "rosters/TeamLoad.h"
#include "rosters/TeamSave.h"
#include "session/Session.h"
#include "teams/RosterBooks.h"

namespace zo {

namespace {

// Cuts or pads to exactly `width`, which keeps the parts of a file name in fixed columns. `Cut`
// below only shortens and never pads.
std::string Fixed(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, std::min(text.size(), width)));
  out.resize(width, ' ');
  return out;
}

std::string Cut(std::string_view text, std::size_t width) { return std::string(text.substr(0, std::min(text.size(), width))); }

// The clamp guarantees one to four digits without a sign, which the cutting in `ModFileName`
// relies on.
std::string Digits(int year) { return std::to_string(std::clamp(year, 0, 9999)); }

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The step through `unsigned char` is needed because `toupper` is undefined for negative values,
// which accented letters can have as plain `char`.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A year typed outside the range is pulled to its edge: "12000" gives 9999 and "-5" gives 0.
int YearOf(const std::string& text) { return std::clamp(static_cast<int>(Val(text)), 0, 9999); }

}  // namespace

// The city takes 20 columns and the abbreviation 3, each followed by a blank, then the years and
// the description. For Boston, BOS, 1985 and 1987 the name begins with "Boston" and 14 blanks,
// then " BOS 1985-1987 ". `ModNamesTeam` reads the city back from the first columns, so this
// layout must not shift.
std::string ModFileName(const TeamRecord& team, int firstYear, int lastYear, std::string_view description) {
  // Short years are filled to four digits from opposite sides: a first year of 87 becomes "0087",
  // a last year of 87 becomes "8799".
  const std::string first = "0000" + Digits(firstYear);
  const std::string last = Digits(lastYear) + "9999";
  const std::string raw = Fixed(team.City, 20) + " " + Fixed(team.Abbreviation, 3) + " " +
                          first.substr(first.size() - 4) + "-" + last.substr(0, 4) + " " + Trim(description) +
                          std::string(kModExtension);
  std::string name;
  for (char c : raw) {
    const auto u = static_cast<unsigned char>(c);
    // Path separators, the colon and control characters are dropped, not replaced, so a city
    // holding one of them moves the later columns one place to the left.
    if (c == '/' || c == '\\' || c == ':' || u < 32 || u == 127) continue;
    name += c;
  }
  return Trim(name);
}

// Each text is cut to the length given here, which for some fields is less than the team's own: a
// uniform name is cut to 30 characters though the import may store 50. The years come from the
// caller, not from the team.
ModRecord ModFromTeam(const TeamRecord& team, const GamePlanRecord& plan, const ModYears& years) {
  ModRecord m;
  m.City = Cut(team.City, 15);
  m.Nickname = Cut(team.Nickname, 15);
  m.Abbreviation = Cut(team.Abbreviation, 3);
  m.FirstYear = static_cast<std::int16_t>(std::clamp(years.first, 0, 9999));
  m.LastYear = static_cast<std::int16_t>(std::clamp(years.last, 0, 9999));
  for (std::size_t k = 0; k < 3; ++k) m.AlternateAbbreviations[k] = Cut(plan.AlternateAbbreviations[k], 3);
  // `AssignModToTeam` reads these by position, so the order of home background, home text, road
  // background and road text must stay the same in both places.
  m.Colors = {team.BackColor, team.ForeColor, team.AwayBackColor, team.AwayForeColor, team.AccentColor};
  m.FontName = Cut(plan.FontName, 30);
  m.LogoFile = Cut(team.LogoFile, 40);
  for (std::size_t k = 0; k < 2; ++k) m.UniformFiles[k] = Cut(plan.UniformFiles[k], 30);
  m.CoachPhotoFile = Cut(plan.CoachPhotoFile, 30);
  m.FightSongFile = Cut(plan.FightSongFile, 40);
  m.HalfCourtFile = Cut(team.HalfCourtFile, 40);
  m.FullCourtFile = Cut(team.FullCourtFile, 40);
  return m;
}

// Errors are not caught here; they reach the `catch` in `CreateMods`, which notes them against the
// team.
void WriteModFile(const fs::path& path, const ModRecord& mod) {
  const std::vector<std::uint8_t> bytes = EncodeRecord(mod);
  SaveWholeFile(path, bytes);
}

// Either `mod` is set or `problem` says why not. A read that threw is marked as a failure, while a
// file that is merely too short keeps the result's default kind.
ModFileRead ReadModFile(const fs::path& path) {
  ModFileRead out;
  const std::string name = path.filename().string();
  std::string bytes;
  try {
    bytes = ReadWholeFile(path, kModRecordBytes);
  } catch (const std::exception& e) {
    out.problem = e.what();
    out.problemKind = MessageKind::Failure;
    return out;
  }
  // The size is the only test made of the content, and it must come before decoding, which is
  // handed the bytes as a whole record.
  if (bytes.size() < kModRecordBytes) {
    out.problem = name + " is not a ZOM MOD file!";
    return out;
  }
  ModRecord m;
  DecodeRecord(m, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  out.mod = std::move(m);
  return out;
}

// With `teamYear` both ends are the team's own season, so a team in 1996 gets 1996 to 1996; the
// typed texts are then ignored.
ModYears ModYearsFor(const ModYearChoice& choice, int seasonYear) {
  if (choice.teamYear) return {seasonYear, seasonYear};
  return {YearOf(choice.first), YearOf(choice.last)};
}

ModsMade CreateMods(Session& s, const fs::path& folder, const std::vector<int>& teams, const ModYearChoice& years,
                    std::string_view description) {
  ModsMade out;
  if (teams.empty()) {
    out.message = std::string(kNoTeamsSelected);
    return out;
  }
  for (int t : teams) {
    // Numbers outside the league's slots are passed over without a message, before they are used
    // as an index.
    if (t < 1 || t > kLeagueTeamSlots) continue;
    try {
      // Block 1 is pointed at the team and loaded first, since the record read below comes from
      // the league's table in memory. The block is not put back afterwards: the last team loaded
      // stays there.
      s.SideTeams[1] = t;
      LoadTeam(s, 1, t);
      const TeamRecord& team = s.league.TeamTable[At(t)];
      // Worked out anew for each team, because teams may stand in different seasons.
      const ModYears y = ModYearsFor(years, team.SeasonYear);
      const std::string name = ModFileName(team, y.first, y.last, description);
      // The name holds the description the user typed. If reducing it to a plain file name changes
      // it, the team is reported and skipped, so no file is written under another name.
      if (PlainFileName(name) != name) {
        out.problems.push_back("\"" + name + "\" cannot name a file.");
        continue;
      }
      WriteModFile(folder / name, ModFromTeam(team, s.league.GamePlans[At(t)], y));
      out.written.push_back(name);
    } catch (const std::exception& e) {
      // Caught inside the loop, so that one team's failure leaves the files already written in
      // place and the next teams still get their turn.
      out.problems.push_back(RTrim(s.league.TeamTable[At(t)].City) + ": " + e.what());
    }
  }
  return out;
}

bool ModNamesTeam(std::string_view fileName, const TeamRecord& team) {
  // The name is padded after the city, so its first 15 characters hold the city and blanks, and
  // trimming leaves the city alone. The comparison is exact, letter case included, unlike those in
  // `ModApplies`.
  return Trim(fileName.substr(0, std::min<std::size_t>(fileName.size(), 15))) == Trim(team.City);
}

// The city must match in any case; the other tests count only when asked for, and then all of them
// must pass. Both ends of the year range belong to it: a mod for 1985 to 1987 fits a team of 1987
// but not one of 1988.
bool ModApplies(const ModRecord& mod, std::string_view fileName, const TeamRecord& team, const ModMustMatch& must) {
  if (!ModNamesTeam(fileName, team)) return false;
  if (must.abbreviation && Upper(Trim(team.Abbreviation)) != Upper(Trim(mod.Abbreviation))) return false;
  if (must.nickname && Upper(Trim(team.Nickname)) != Upper(Trim(mod.Nickname))) return false;
  if (must.year && (team.SeasonYear < mod.FirstYear || team.SeasonYear > mod.LastYear)) return false;
  return true;
}

// Colours, nickname and alternate abbreviations are overwritten outright, but a media name only
// when its file is there, so a missing file leaves the team's present picture or song in force.
// `missing` is appended to and never cleared, which lets several mods for one team add up.
void AssignModToTeam(TeamRecord& team, GamePlanRecord& plan, const ModRecord& mod, bool fontUsable,
                     const ModMediaFolders& folders, std::string& missing) {
  team.BackColor = mod.Colors[0];
  team.ForeColor = mod.Colors[1];
  team.AwayBackColor = mod.Colors[2];
  team.AwayForeColor = mod.Colors[3];
  team.Nickname = Cut(mod.Nickname, 20);
  for (std::size_t k = 0; k < 3; ++k) plan.AlternateAbbreviations[k] = Cut(mod.AlternateAbbreviations[k], 3);
  // The mod comes from another user: a media name is a plain name in its folder, or nothing.
  auto present = [](const fs::path& folder, const std::string& raw, std::string& plain) {
    // Leaves the reduced name in `plain`, which both lambdas below then store; it is valid only
    // right after a call that returned true.
    plain = PlainFileName(Trim(raw));
    return !plain.empty() && ModFileExists(folder, plain);
  };
  std::string plain;
  auto named = [&](const std::string& raw, const fs::path& folder, std::string& target, std::size_t width) {
    if (present(folder, raw, plain))
      target = Cut(plain, width);
    else
      missing += " *" + Trim(raw) + "* ";
  };
  named(mod.LogoFile, folders.logos, team.LogoFile, 40);
  named(mod.UniformFiles[1], folders.uniforms, plan.UniformFiles[1], 50);
  named(mod.UniformFiles[0], folders.uniforms, plan.UniformFiles[0], 50);
  named(mod.FightSongFile, folders.sounds, plan.FightSongFile, 50);
  if (fontUsable)
    plan.FontName = Cut(mod.FontName, 30);
  else
    missing += " *" + Trim(mod.FontName) + "* ";
  // Works as `named` does, but a missing file is noted by a fixed word, for example " *Coach* ",
  // instead of by its name.
  auto tagged = [&](const std::string& raw, const fs::path& folder, std::string& target, std::size_t width,
                    const char* tag) {
    if (present(folder, raw, plain))
      target = Cut(plain, width);
    else
      missing += std::string(" *") + tag + "* ";
  };
  tagged(mod.CoachPhotoFile, folders.photos, plan.CoachPhotoFile, 40, "Coach");
  tagged(mod.HalfCourtFile, folders.courts, team.HalfCourtFile, 40, "Court");
  tagged(mod.FullCourtFile, folders.courts, team.FullCourtFile, 40, "Fullcourt");
}

std::vector<std::string> ModFilesIn(const fs::path& folder) {
  // The extension constant must be in capitals and four characters long, since the upper-cased end
  // of the name is compared with it.
  const auto keep = [](const std::string& name) {
    return name.size() >= 4 && Upper(name.substr(name.size() - 4)) == kModExtension;
  };
  return FolderFileNames(folder, keep, Upper);
}

// Returns an empty text for success and the reason otherwise. The `change` callback runs once per
// valid team, after its load and before its records are added to the commit, so its edits are what
// gets saved.
std::string ChangeTeamsInOneCommit(Session& s, const std::vector<int>& teams, const CommitOptions& options,
                                   const std::function<void(int, TeamRecord&, GamePlanRecord&)>& change) {
  // The snapshots are taken before the first load, because `LoadTeam` and `change` both alter
  // memory. The two tables are copied whole, so a restore also undoes teams handled earlier in the
  // loop.
  RosterUndo undo(s, {1}, {});
  const std::vector<TeamRecord> teamsBefore = s.league.TeamTable;
  const GamePlanTable plansBefore = s.league.GamePlans;
  auto putBack = [&] {
    undo.Restore();
    s.league.TeamTable = teamsBefore;
    s.league.GamePlans = plansBefore;
  };
  // Held outside the `try` so that the handler can still ask how far the commit got; it is empty
  // if its construction threw.
  std::optional<LeagueCommit> commit;
  try {
    commit.emplace(fs::path(s.league.LeagueFolder), WithCaches(options, s.league.Commits.get()));
    for (int t : teams) {
      if (t < 1 || t > kLeagueTeamSlots) continue;
      s.SideTeams[1] = t;
      LoadTeam(s, 1, t);
      change(t, s.league.TeamTable[At(t)], s.league.GamePlans[At(t)]);
      const SaveTeamResult saved = AddTeamSave(s, 1, t, *commit);
      // One refused team ends the whole run: memory is restored and the function leaves before
      // `Commit`, so the teams already added are not committed either.
      if (!saved.saved()) {
        putBack();
        return saved.message;
      }
    }
    commit->Commit();
  } catch (const std::exception& e) {
    // Memory is put back only if the commit was never marked. Once it is marked, an error falls
    // through to the empty result: the changes stay in memory and the caller treats the teams as
    // saved.
    if (!(commit && commit->Marked())) {
      putBack();
      if (IsDamagedLeagueRefusal(e)) return e.what();
      return std::string("The teams could not be saved: ") + e.what() + "\n\nNothing was changed.";
    }
  }
  return {};
}


ModsImported ImportMods(Session& s, const fs::path& folder, const std::vector<int>& teams, const ModMustMatch& must,
                        const std::function<bool(std::string_view)>& fontUsable, const ModMediaFolders& folders,
                        const CommitOptions& options) {
  ModsImported out;
  const std::vector<std::string> files = ModFilesIn(folder);
  if (files.empty()) {
    out.message = "No ZOM MOD files Available in " + Upper(folder.string()) + "!";
    return out;
  }
  if (teams.empty()) {
    out.message = std::string(kNoTeamsSelected);
    return out;
  }
  out.report = {"ZOM MOD Import Summary", ""};
  // The callback runs while the commit is being gathered, and the mod files are read inside it,
  // again for each team they name. When several fit one team they are applied in list order, so
  // the later file's colours and nickname win.
  out.message = ChangeTeamsInOneCommit(s, teams, options, [&](int, TeamRecord& team, GamePlanRecord& plan) {
    const std::string city = Trim(team.City);
    int found = 0;
    std::string missing;
    for (const std::string& file : files) {
      if (!ModNamesTeam(file, team)) continue;
      const ModFileRead read = ReadModFile(folder / file);
      // A file that could not be read has no `mod` and is passed over like one that does not
      // apply.
      if (read.mod && ModApplies(*read.mod, file, team, must)) {
        ++found;
        // An empty `fontUsable` function counts as a refusal of the font, and is tested first
        // because calling it would throw.
        AssignModToTeam(team, plan, *read.mod, fontUsable && fontUsable(Trim(read.mod->FontName)), folders, missing);
      }
      out.report.push_back("");
      out.report.push_back(city + (found == 0   ? std::string(": No files found")
                                   : found == 1 ? std::string(": 1 file found")
                                                : ": " + std::to_string(found) + " files found"));
    }
    if (!missing.empty()) out.report.push_back(city + " missing files: " + missing);
  });
  // The message is empty only when `ChangeTeamsInOneCommit` succeeded. The report lines were
  // gathered before the commit, so they are there even when `saved` is false.
  out.saved = out.message.empty();
  return out;
}

// Puts one chosen record on one team without the city, nickname or year tests of `ModApplies`: the
// user's choice of team decides.
ModAssigned AssignModAndSave(Session& s, int team, const ModRecord& mod, bool fontUsable,
                             const ModMediaFolders& folders, const CommitOptions& options) {
  ModAssigned out;
  if (team < 1 || team > kLeagueTeamSlots) {
    out.message = "You must highlight a TEAM!";
    return out;
  }
  out.message = ChangeTeamsInOneCommit(s, {team}, options, [&](int, TeamRecord& t, GamePlanRecord& plan) {
    AssignModToTeam(t, plan, mod, fontUsable, folders, out.missing);
  });
  out.saved = out.message.empty();
  // After a failure the team has its old values again, so a list of files missing from the mod
  // would describe a change that did not take place.
  if (!out.saved) out.missing.clear();
  return out;
}

}  // namespace zo
