/*
 * Turns the picture names stored in team, game plan, league and player records into files below
 * the settings' folders, and works out where the pictures go. A name passes through a kind rule,
 * then a folder lookup, then a test that the file exists; a failure at any step leaves the picture
 * unshown. The placement functions are pure arithmetic on what they are given, so the caller
 * carries the shown flags and the bar's capacity from one step to the next. BuildPhotoBar also
 * changes the session, since it sets the photo folder that the coach's picture is read from as
 * well.
 */
#include "teams/RosterPictures.h"

#include <algorithm>
#include <system_error>

#include "data/DataFolders.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/Session.h"
#include "teams/RosterView.h"

namespace zo {

namespace {

namespace fs = std::filesystem;

// Four characters are compared so that "x.jpeg" yields "JPEG" and "x.jpg" yields ".JPG". Trimming
// comes first, or trailing blanks would push the extension out of the four.
std::string Kind(std::string_view name) { return UCase(Right(Trim(name), 4)); }

// The file `name` in `folder`, looked up ignoring case; empty when the name reduces to nothing.
fs::path InFolder(const std::string& folder, std::string_view name) {
  if (folder.empty()) return {};
  return SafePathInFolder(folder, Trim(name));
}

// Present and decodable here: a regular file that is not a metafile.
bool Present(const fs::path& file) {
  if (file.empty() || IsMetafileName(file.filename().string())) return false;
  std::error_code ec;
  // The error code overload makes an unreadable path count as missing instead of throwing.
  return fs::is_regular_file(file, ec);
}

// The coach, a uniform and the arena: the kind rule, the file present, at least 6 characters.
PictureChoice Judged(const std::string& folder, const std::string& field) {
  PictureChoice c;
  const std::string name = Trim(field);
  // "a.jpg" has five characters and is refused, "ab.jpg" has six and passes.
  if (!IsTeamPictureName(name) || Len(name) < 6) return c;
  c.file = InFolder(folder, name);
  c.shown = Present(c.file);
  return c;
}

int Rounded(double twips) { return static_cast<int>(CInt(twips)); }

}  // namespace

bool IsTeamPictureName(std::string_view name) {
  const std::string k = Kind(name);
  return k == ".JPG" || k == "JPEG" || k == ".GIF" || k == ".BMP" || k == ".WMF";
}

bool IsPlayerPhotoName(std::string_view name) {
  const std::string k = Kind(name);
  return k == ".BMP" || k == ".GIF" || k == ".JPG" || k == "JPEG";
}

bool IsMetafileName(std::string_view name) { return Kind(name) == ".WMF"; }

TeamPictures ChooseTeamPictures(const Settings& settings, const League& league, int team) {
  TeamPictures p;
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return p;
  const TeamRecord& record = league.TeamTable[static_cast<std::size_t>(team)];

  // The logo's length is read without opening the file: a missing logo stays missing.
  const std::string logo = Trim(record.LogoFile);
  if (IsTeamPictureName(logo) && Len(logo) >= 6) {
    p.logo.file = InFolder(settings.TeamLogosFolder, logo);
    std::error_code ec;
    if (Present(p.logo.file)) {
      const auto bytes = fs::file_size(p.logo.file, ec);
      // The error has to be tested as well as the size: on failure file_size returns the largest
      // possible value, which would pass the minimum.
      p.logo.shown = !ec && bytes >= kMinLogoBytes;
    }
  }

  // The game plans cover the league's slots; the free-agent pool and others have no coach.
  if (team <= kLeagueTeamSlots && team < static_cast<int>(league.GamePlans.size())) {
    const GamePlanRecord& plan = league.GamePlans[static_cast<std::size_t>(team)];
    p.coach = Judged(settings.PhotoFolder, plan.CoachPhotoFile);
    // Entry 0 is the road uniform and entry 1 the home uniform.
    p.roadUniform = Judged(settings.UniformsFolder, plan.UniformFiles[0]);
    p.homeUniform = Judged(settings.UniformsFolder, plan.UniformFiles[1]);
  }
  p.arena = Judged(settings.ArenasFolder, record.ArenaPictureFile);

  const std::string leagueLogo = Trim(league.RulesRecord.LeagueLogoFile);
  // The league logo skips the kind and length rules; Present still turns metafiles down.
  if (!leagueLogo.empty()) {
    p.leagueLogo.file = InFolder(settings.TeamLogosFolder, leagueLogo);
    p.leagueLogo.shown = Present(p.leagueLogo.file);
  }
  return p;
}

// Each place is found by walking right from the label and skipping only the pictures that are
// shown, so a hidden one leaves no gap. With a label at 1000, 3000 wide and 900 high, and a ratio
// of 1.5, photos are 600 wide: home stands at 4100, road at 4800 after a shown home, and the coach
// at 5500 after both.
HeaderPicturePlaces PlaceHeaderPictures(const HeaderPictureInputs& in) {
  HeaderPicturePlaces out;
  const int top = in.teamLabel.top;
  const int height = in.teamLabel.height;
  // A ratio of zero or less falls back to 1.5, which also avoids dividing by zero.
  const int photoWidth = Rounded(height / (in.photoAspectRatio > 0 ? in.photoAspectRatio : 1.5));
  const int start = Rounded(static_cast<double>(in.teamLabel.left) + in.teamLabel.width + 100);
  auto at = [&](int left, int width) { return PictureRect{left, top, width, height}; };
  auto after = [](int left, bool shown, int width) { return shown ? Rounded(static_cast<double>(left) + width + 100) : left; };

  out.home = at(start, photoWidth);
  out.road = at(after(start, in.homeShown, photoWidth), photoWidth);
  int coach = after(start, in.roadShown, photoWidth);
  coach = after(coach, in.homeShown, photoWidth);
  out.coach = at(coach, photoWidth);
  int arena = after(start, in.roadShown, photoWidth);
  arena = after(arena, in.homeShown, photoWidth);
  arena = after(arena, in.coachShown, photoWidth);
  arena = after(arena, in.logoShown, in.logoWidth);
  out.arena = at(arena, 2 * height);
  const int leftmost = std::min({in.recordLabelLeft, in.coachLabelLeft, in.arenaLabelLeft});
  // With the leftmost label at 9000 and a height of 900, the logo starts at 7650 and ends at 8550,
  // half its width short of the label.
  out.leagueLogo = at(Rounded(leftmost - 1.5 * height), height);
  return out;
}

PhotoBarLayout LayOutPhotoBar(int boxWidth, int labelLeft, int labelWidth, int imageWidth) {
  PhotoBarLayout layout;
  const double pitch = 1.5 * labelLeft + labelWidth;
  // With a box of 10000, labelLeft 100 and labelWidth 850, the pitch is 1000 and Int(10.5) gives
  // 10 positions. The lefts computed below advance by 940, a little less than the pitch.
  layout.capacity = pitch > 0 ? static_cast<int>(Int(boxWidth / pitch + 0.5)) : 0;
  layout.capacity = std::clamp(layout.capacity, 0, kPhotoBarMax);
  int left = labelLeft;
  // One position is laid out even at capacity 0, because BuildPhotoBar still delivers one entry.
  for (int k = 1; k <= std::max(layout.capacity, 1); ++k) {
    if (k > 1) left = Rounded(left + labelWidth + 0.9 * labelLeft);
    layout.labelLefts.push_back(left);
    layout.imageLefts.push_back(Rounded(left + labelWidth / 2.0 - imageWidth / 2.0));
  }
  return layout;
}

PhotoBar BuildPhotoBar(Session& s, const RosterView& view, int side, int team, int tab, int capacity) {
  PhotoBar bar;
  bar.shown = tab >= 0 && tab <= 10 && s.settings.SettingsRecord.RosterShowPhotos != 0 && !view.rows.empty();
  if (!bar.shown || side < 0 || side >= static_cast<int>(s.Rosters.size())) {
    bar.shown = false;
    return bar;
  }
  try {
    SetPlayerPhotoFolder(s.settings, s.league);
  } catch (const std::exception&) {
    // A photos folder that cannot be made shows stock pictures.
  }
  const RosterBlock& block = s.Rosters[static_cast<std::size_t>(side)];
  const League& league = s.league;
  // A team number below 0 reads entry 0, and one past the end reads the last entry.
  const TeamRecord& record = league.TeamTable[static_cast<std::size_t>(std::clamp(team, 0, kTeamTableSize - 1))];
  const bool teamPlayed = record.Wins > 0 || record.Losses > 0;
  const auto& abbreviations = league.PositionAbbreviations;
  auto abbreviation = [&](int position) {
    return position >= 1 && position <= 5 ? abbreviations[static_cast<std::size_t>(position)] : std::string();
  };
  for (const RosterRow& row : view.rows) {
    const PlayerRecord& p = block[row.slot];
    PhotoBarEntry e;
    e.slot = row.slot;
    std::string positions = abbreviation(p.PrimaryPosition);
    if (p.SecondaryPosition != 0) positions += " " + abbreviation(p.SecondaryPosition);
    if (p.SpotPosition != 0) positions += " " + abbreviation(p.SpotPosition);
    // Decided player by player: before the team's first result, someone with replay games already
    // shows them while a teammate without any shows real ones.
    const bool replay = teamPlayed || p.Stats[1].Games > 0 || league.RulesRecord.HideRealStats == 1;
    const StatLine& line = p.Stats[replay ? 1 : 0];
    // 250 points in 20 games give "12.5". Without games the text is empty, but the caption keeps
    // its three parts.
    const std::string points = line.Games != 0 ? Format(static_cast<double>(line.Points()) / line.Games, "##0.0") : "";
    e.caption = Trim(p.ShortName) + "\r" + Trim(positions) + "\r" + points;
    const std::string photo = Trim(p.PhotoFile);
    if (IsPlayerPhotoName(photo)) {
      const fs::path file = InFolder(s.settings.PhotoFolder, photo);
      std::error_code ec;
      if (!file.empty() && fs::is_regular_file(file, ec)) {
        e.photo = file;
        e.photoFound = true;
      }
    }
    if (!e.photoFound && p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5) e.stockPosition = p.PrimaryPosition;
    bar.entries.push_back(std::move(e));
    if (static_cast<int>(bar.entries.size()) >= capacity) break;  // tested after the drawing: one at least
  }
  return bar;
}

}  // namespace zo
