/*
 * Chooses the picture files of the game window and hands them back as plain values; loading and
 * drawing are left to the caller. The court and coach choosers follow one path: team number from
 * the session, stored file name trimmed, path resolved inside its folder, then a length test on
 * disk, so a blank name, a missing file and a tiny file all end the same way. The court chooser
 * can write to the session, because SetCourtImageName has to run before the team's file name is
 * read.
 */
#include "game/court/CourtPictures.h"

#include "session/Session.h"
#include "rosters/CourtImages.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "game/setup/PreferencesModel.h"
#include "reports/ReportSave.h"

namespace zo {

namespace {

constexpr int kCourtNameSetMarker = 11;
constexpr std::uintmax_t kCourtPictureMinimum = 100;
constexpr std::uintmax_t kCoachPictureMinimum = 50;

}  // namespace

StockCourt StockCourtFor(int courtSize, int threePointShot) {
  if (threePointShot != 0 && threePointShot != 1) return StockCourt::None;
  const bool three = threePointShot == 1;
  if (courtSize == 0) return three ? StockCourt::Half3 : StockCourt::Half2;
  if (courtSize == 1) return three ? StockCourt::Full3 : StockCourt::Full2;
  return StockCourt::None;
}

CourtPictureChoice LoadCourtPictures(Session& s) {
  CourtPictureChoice choice;
  const int home = s.SideTeams[2];
  // The side's team number is range-checked before it indexes the team table; a game without a
  // valid home team keeps the picture it has.
  if (home < 1 || home > kLeagueTeamSlots) return choice;
  TeamRecord& team = s.league.TeamTable[static_cast<std::size_t>(home)];
  if (team.CourtImageMarker != kCourtNameSetMarker) SetCourtImageName(s, home);
  ShowGameArenaImage(s);
  const int courtSize = s.settings.SettingsRecord.CourtSize;
  if (courtSize != 0 && courtSize != 1) return choice;
  const std::string name = Trim(courtSize == 0 ? team.HalfCourtFile : team.FullCourtFile);
  choice.stock = StockCourtFor(courtSize, s.league.RulesRecord.ThreePointShot);
  // A missing file is tested first, so that nothing is created by looking.
  const std::filesystem::path path = SafePathInFolder(s.settings.CourtsFolder, name);
  // With the half court and the three-point rule on, a 99-byte file gives Stock with Half3, and a
  // 100-byte file passes on to the name test.
  if (path.empty() || ExistingFileLength(path) < kCourtPictureMinimum) {
    choice.kind = choice.stock == StockCourt::None ? CourtPictureChoice::Kind::Keep : CourtPictureChoice::Kind::Stock;
    return choice;
  }
  if (name.size() <= 6) return choice;
  choice.kind = CourtPictureChoice::Kind::File;
  // The stock court stays filled in beside the file, as the fall-back for a file that turns out to
  // be unreadable.
  choice.file = path;
  return choice;
}

ArenaPicture ShowGameArenaImage(Session& s) {
  ArenaPicture arena;
  arena.file = ArenaPicturePath(s);
  arena.shown = !arena.file.empty() && s.settings.SettingsRecord.ArenaIcon >= 1;
  return arena;
}

std::filesystem::path CheckPhotoFiles(const Session& s) {
  const int side = s.game.PromptedSide;
  if (side != 1 && side != 2) return {};
  const int team = s.SideTeams[static_cast<std::size_t>(side)];
  if (team < 1 || team >= static_cast<int>(s.league.GamePlans.size())) return {};
  const std::string name = Trim(s.league.GamePlans[static_cast<std::size_t>(team)].CoachPhotoFile);
  const std::filesystem::path path = SafePathInFolder(s.settings.PhotoFolder, name);
  if (path.empty() || ExistingFileLength(path) < kCoachPictureMinimum) return {};
  return path;
}

bool DeadBallPicturesShown(const GameCode& state) {
  return state.IsOneOf({"TIMEOUT-OFFENSE", "TIMEOUT-DEFENSE", "QUARTER-DEFENSE", "QUARTER-OFFENSE", "DEADBALL-DEFENSE",
                        "DEADBALL-OFFENSE", "FREETHROW-WAIT", "FREETHROW-SHOOT"});
}

}  // namespace zo
