/*
 * Decides whether a star play opens its pop-up, fills in what the window shows, finds its place on
 * the screen and ends it by countdown or closing. The view is built fresh from the session on each
 * call, while the window's place lives in the settings record: opening may correct it in memory,
 * closing overwrites it and writes the settings out. StarPlayer holds the slot first and the side
 * second.
 */
#include "narration/StarPlayPopup.h"

#include <filesystem>
#include <system_error>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "session/GameAccess.h"

namespace zo {

namespace {

bool IsSide(int side) { return side == 1 || side == 2; }

// A name like "Smith_.jpg" or "Smith_.jpeg" marks a player without a photo of his own.
bool MarkedNoPhoto(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  // Needs a character before the dot, because the test below reads name[dot - 1].
  if (dot == std::string::npos || dot == 0) return false;
  const std::size_t extension = name.size() - dot - 1;
  return (extension == 3 || extension == 4) && name[dot - 1] == '_';
}

int ClampedTwips(double twips) {
  // Limited while still a long long, so the cast to int cannot overflow.
  const long long v = CInt(twips);
  if (v > 2000000000LL) return 2000000000;
  if (v < -2000000000LL) return -2000000000;
  return static_cast<int>(v);
}

}  // namespace

bool StarPlayPopupDue(const Session& s) {
  const Game& g = s.game;
  const bool humanCoach = g.Side(1).CoachTypes == "H" || g.Side(2).CoachTypes == "H";
  return humanCoach && Setup(s).NotablesPause != 0 && g.Play.StarPlayer[0] > 0 && g.Play.StarPlayer[1] > 0;
}

std::string StarPlayPhotoPath(const std::string& photoFolder, const std::string& storedName) {
  const std::string name = Trim(storedName);
  if (name.empty() || MarkedNoPhoto(name)) return {};
  // Four characters are compared, so the longer extension appears without its dot: "a.jpeg" gives
  // "JPEG".
  const std::string kind = UCase(Right(name, 4));
  if (kind != ".BMP" && kind != ".GIF" && kind != ".JPG" && kind != "JPEG") return {};
  if (PlainFileName(name).empty()) return {};
  const std::filesystem::path path = SafePathInFolder(photoFolder, name);
  if (path.empty()) return {};
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error || length <= 50) return {};
  return path.string();
}

StarPlayPopupView BuildStarPlayPopup(const Session& s) {
  StarPlayPopupView view;
  const Game& g = s.game;
  view.slot = g.Play.StarPlayer[0];
  view.side = g.Play.StarPlayer[1];
  view.starText = Trim(g.Play.StarPlayerText);
  view.textLabel = "\n" + view.starText;
  // A star named outside the two rosters shows its text and nothing of a player.
  if (!IsSide(view.side) || view.slot < 1 || view.slot >= kGameSlots) return view;

  const PlayerRecord& p = SidePlayer(s, view.side, view.slot);
  view.caption = Trim(p.FirstName) + " " + Trim(p.LastName);
  const TeamRecord& team = SideTeam(s, view.side);
  view.nameFore = team.BackColor;
  view.nameBack = team.ForeColor;
  view.textFore = team.ForeColor;
  view.textBack = team.BackColor;
  view.barBorder = team.ForeColor;
  view.barFill = team.AccentColor;
  view.photoPath = StarPlayPhotoPath(s.settings.PhotoFolder, p.PhotoFile);
  // The stock picture stands in whatever the generic-photo preference says.
  if (p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5) view.genericPosition = p.PrimaryPosition;
  return view;
}

StarPlayArea PlaceStarPlayPopup(Session& s, int width, int height, const StarPlayArea& screenArea) {
  SettingsRecord& set = s.settings.SettingsRecord;
  // A place that would put the window past an edge of the screen (another, smaller screen
  // since) goes back to that screen's left or top edge.
  if (set.StarPlayerLeft < screenArea.left ||
      static_cast<long long>(set.StarPlayerLeft) + width > static_cast<long long>(screenArea.left) + screenArea.width)
    set.StarPlayerLeft = screenArea.left;
  if (set.StarPlayerTop < screenArea.top ||
      static_cast<long long>(set.StarPlayerTop) + height > static_cast<long long>(screenArea.top) + screenArea.height)
    set.StarPlayerTop = screenArea.top;
  return {set.StarPlayerLeft, set.StarPlayerTop, width, height};
}

bool StarPlayCountdown::Tick(bool visible, int pause) {
  if (!visible || pause == kStarPlayClickOnly) return false;
  ++seconds_;
  // A pause of 3 gives true on the third tick and on later ones, until Start sets the count back.
  return seconds_ >= pause;
}

std::string CloseStarPlayPopup(Session& s, double leftTwips, double topTwips) {
  SettingsRecord& set = s.settings.SettingsRecord;
  set.StarPlayerLeft = ClampedTwips(leftTwips);
  set.StarPlayerTop = ClampedTwips(topTwips);
  // The new place is already in memory, so it holds for this session even when writing fails; the
  // caller gets the error text.
  try {
    SaveSetup(s.settings, s.league);
  } catch (const FileError& e) {
    return e.what();
  }
  return {};
}

bool StarPlayFrameCloseRefused(const Session& s) { return s.game.InternetHost || s.game.InternetClient; }

bool PlayCallingGuideAllowed(const Session& s) {
  return s.game.LocalSide == 0 || s.game.LocalSide == s.game.PromptedSide;
}

}  // namespace zo
