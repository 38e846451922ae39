/*
 * Prepares what the mod windows show and carries out their file work, leaving the drawing to the
 * caller. Most functions are pure: they turn records, settings or a selection into captions,
 * colours, sizes and sorted rows. The exceptions are the font test, which rewrites the record it
 * is given, the deletion of mod files, and the import report, which writes a file and then
 * presents it. The font test has to run before the display is built, because the display copies
 * the record's font as it then stands.
 */
#include "league/ModWindows.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <system_error>

#include "data/DataFolders.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/ReportFile.h"
#include "data/Settings.h"
#include "reports/ReportOutput.h"
#include "session/Session.h"

namespace zo {

std::vector<CityTeam> TeamsByCity(const League& league) {
  struct Keyed {
    std::string key;  // the city as stored: 20 characters, blank-padded
    CityTeam row;
  };
  std::vector<Keyed> teams;
  for (int t = 1; t <= kLeagueTeamSlots && t < static_cast<int>(league.TeamTable.size()); ++t) {
    const TeamRecord& rec = league.TeamTable[static_cast<std::size_t>(t)];
    if (rec.InLeague != 1) continue;
    std::string key = rec.City.substr(0, std::min<std::size_t>(rec.City.size(), 20));
    // Padding makes "Boston" stored short and "Boston" stored with trailing blanks the same key,
    // so their order falls to the team number.
    key.resize(20, ' ');
    teams.push_back({key, {t, RTrim(rec.City)}});
  }
  // Teams were collected in number order, and the stable sort keeps that order for equal keys.
  std::stable_sort(teams.begin(), teams.end(), [](const Keyed& a, const Keyed& b) {
    return std::lexicographical_compare(a.key.begin(), a.key.end(), b.key.begin(), b.key.end(),
                                        [](char x, char y) {
                                          // Plain char may be signed; without the casts a letter
                                          // with a code above 127 would sort before "A".
                                          return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                        });
  });
  std::vector<CityTeam> out;
  for (Keyed& k : teams) out.push_back(std::move(k.row));
  return out;
}

// A designed 800 x 600 on a 1920 x 1080 screen gives height 972 and width 972 * 800 / 600 = 1296.
// On 3440 x 1440 the width passes 2.1 * 1440 = 3024, so the height is 80%, 1152, and the width
// 1536. A zero or negative size returns the designed size, which also avoids dividing by zero.
WindowSize ModWindowSize(WindowSize designed, WindowSize screen) {
  if (designed.width <= 0 || designed.height <= 0 || screen.width <= 0 || screen.height <= 0) return designed;
  const bool wide = screen.width > 2.1 * screen.height;
  WindowSize out;
  out.height = static_cast<int>(screen.height * (wide ? 0.8 : 0.9));
  out.width = static_cast<int>(static_cast<double>(out.height) * designed.width / designed.height);
  // The height fits by its share of the screen, so in practice it is a broad design on a narrow
  // screen that ends here.
  if (out.height > screen.height || out.width > screen.width) return designed;
  return out;
}

namespace {

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

ModPicture Picture(const std::filesystem::path& folder, const std::string& raw, const char* found,
                   const char* missing) {
  ModPicture p;
  const std::string name = Trim(raw);
  // A mod comes from other users: its name is looked for as a plain name inside the media
  // folder, as the assignment takes it.
  const std::string plain = PlainFileName(name);
  const bool there = !plain.empty() && ModFileExists(folder, plain);
  if (there) p.file = folder / plain;
  // The captions show the trimmed name as the mod gives it, even when the plain name used for the
  // lookup differs or is empty. The missing caption is filled in even for a found file, so the
  // window can fall back on it if the picture will not load.
  p.missingCaption = std::string(missing) + "\n" + name;
  p.caption = there ? std::string(found) + "\n" + name : p.missingCaption;
  return p;
}

}  // namespace

ModMediaFolders ModMediaFoldersOf(const Settings& settings) {
  return {settings.TeamLogosFolder, settings.UniformsFolder, settings.SoundsFolder, settings.PhotoFolder,
          settings.CourtsFolder};
}

bool TestModFont(ModRecord& mod, const std::function<bool(std::string_view)>& fontUsable) {
  const std::string font = Trim(mod.FontName);
  if (!font.empty() && fontUsable && fontUsable(font)) return true;
  // The replacement is made in the caller's record, so whatever uses the record afterwards sees
  // Arial, not the font that failed.
  mod.FontName = "Arial";
  return false;
}

AssignButtonState AssignButtonFor(int selectedRows, std::string_view city, bool modsListed) {
  AssignButtonState b;
  // With no row or several rows selected the defaults stand: disabled, not bold, and the "No Team
  // Selected" caption.
  if (selectedRows == 1) {
    b.enabled = b.bold = true;
    b.caption = "Assign Mod To " + Upper(Trim(city));
  }
  // Only the enabled flag is taken back; the caption still names the selected team.
  if (!modsListed) b.enabled = false;
  return b;
}

ModDisplay DisplayModFor(const ModRecord& mod, const ModMediaFolders& folders) {
  ModDisplay d;
  d.city = Trim(mod.City);
  d.font = Trim(mod.FontName);
  // The home label shows the background colour as its text and the text colour behind it.
  d.homeText = mod.Colors[0];
  d.homeBack = mod.Colors[1];
  d.roadText = mod.Colors[2];
  d.roadBack = mod.Colors[3];
  d.thirdText = mod.Colors[4];
  // Cut or padded to exactly three characters, so the label keeps one length: "BO" becomes "BO ".
  std::string abbreviation = mod.Abbreviation.substr(0, std::min<std::size_t>(mod.Abbreviation.size(), 3));
  abbreviation.resize(3, ' ');
  d.abbreviation = "Abbreviation: " + abbreviation;
  std::string aka;
  for (const std::string& a : mod.AlternateAbbreviations) aka += Trim(a) + " ";
  // The outer trim matters when there are no alternates: the label is then "AKA:" without a
  // trailing blank.
  d.aka = Trim("AKA: " + Trim(aka));
  d.pictures[0] = Picture(folders.logos, mod.LogoFile, "Logo", "Logo Not Available");
  d.pictures[1] = Picture(folders.photos, mod.CoachPhotoFile, "Coach Photo", "Coach NA");
  // The record keeps the road uniform at index 0 and the home one at index 1, while the display
  // lists home first.
  d.pictures[2] = Picture(folders.uniforms, mod.UniformFiles[1], "Home Uniform Photo", "Home Uniform NA");
  d.pictures[3] = Picture(folders.uniforms, mod.UniformFiles[0], "Road Uniform Photo", "Road Uniform NA");
  return d;
}

std::string DeleteModQuestion(std::string_view fileName) { return "Delete " + std::string(fileName); }

std::string DeleteAllModsQuestion(std::string_view folder) {
  return "Delete all ZOM MOD files in " + std::string(folder) + "?";
}

std::string AssignModQuestion(std::string_view fileName, std::string_view city) {
  return "Assign " + std::string(fileName) + " to:\n\n" + Trim(city) + "?";
}

std::string DeleteMods(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  std::string problems;
  for (const std::string& name : names) {
    std::error_code ec;
    // A name that changes when reduced to a plain file name could point outside the folder, so it
    // is refused. The loop goes on, and one bad name does not stop the other deletions.
    if (name.empty() || PlainFileName(name) != name) {
      problems += name + ": not a file of this folder\n";
      continue;
    }
    // remove returns false without an error when the file does not exist; that is turned into an
    // error here so the user hears about it.
    if (!std::filesystem::remove(folder / name, ec) && !ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
    if (ec) problems += name + ": " + ec.message() + "\n";
  }
  if (!problems.empty()) problems = "These mods could not be deleted:\n" + problems;
  return problems;
}

std::string ShowModImportReport(Session& s, ReportPresenter& presenter, const std::vector<std::string>& lines) {
  try {
    WriteReportFile(s.league, lines);
  } catch (const std::exception& e) {
    return std::string("The import summary could not be written: ") + e.what();
  }
  // The kind is set only once the file is written, and before the report call, so a failed write
  // leaves the previous kind in place.
  s.game.ReportKind = kDatabaseReportKind;
  StatReportXXX(s, presenter);
  return {};
}

}  // namespace zo
