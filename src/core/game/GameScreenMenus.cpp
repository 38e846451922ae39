/*
 * Carries out the game window's menu choices on the session and returns a MenuOutcome that tells
 * the window what to do next, so nothing here opens a window or lays one out. The display handlers
 * change one setting in memory, save the setup and ask for a redraw, with a new layout where the
 * court changes. A refused click returns an outcome with nothing set, or only a beep. The report,
 * rules and setup handlers save no settings themselves.
 */
#include "game/GameScreenMenus.h"

#include "session/Session.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "reports/ReportOutput.h"
#include "season/GameEventLogReport.h"

namespace zo {

namespace {

bool ShootWaiting(Session& s) { return s.gameView().ClickToShootShown(); }

// The other coach decides in an internet game.
bool OtherCoachsTurn(const Session& s) { return s.game.LocalSide > 0 && s.game.LocalSide != s.game.PromptedSide; }

// A file error is turned into text in the outcome instead of leaving the handler. The changed
// setting stays in memory, so it still applies to the running game.
void Save(Session& s, MenuOutcome& out) {
  try {
    SaveSetup(s.settings, s.league);
    out.saved = true;
  } catch (const FileError& e) {
    out.saveProblem = e.what();
  }
}

MenuOutcome SavedAndRedrawn(Session& s, bool relayout = false) {
  MenuOutcome out;
  Save(s, out);
  out.relayout = relayout;
  // Set whether or not the save worked, because the screen must follow the setting in memory.
  out.redraw = true;
  return out;
}

// Any value other than 0 becomes 0. Callers that must preserve values beyond 0 and 1 test for them
// first.
std::uint8_t Flipped(std::uint8_t v) { return v == 0 ? 1 : 0; }

}  // namespace

MenuOutcome FullHalfCourtClicked(Session& s) {
  if (ShootWaiting(s)) return {};
  std::uint8_t& size = s.settings.SettingsRecord.CourtSize;
  if (size == 0 || size == 1) size = Flipped(size);
  return SavedAndRedrawn(s, true);
}

MenuOutcome FullCourtIconClicked(Session& s, int index) {
  if (ShootWaiting(s) || index < 0 || index > 4) return {};
  s.settings.SettingsRecord.FullCourtIcons = static_cast<std::uint8_t>(index);
  return SavedAndRedrawn(s);
}

MenuOutcome IconSizeClicked(Session& s, int index) {
  if (ShootWaiting(s) || index < 0 || index > 4) return {};
  SettingsRecord& r = s.settings.SettingsRecord;
  // Each court size keeps its own icon size, so choosing one on the half court leaves the full
  // court's choice alone.
  if (r.CourtSize == 0) r.PlayerFontHalfCourt = static_cast<std::uint8_t>(index);
  if (r.CourtSize == 1) r.PlayerFontFullCourt = static_cast<std::uint8_t>(index);
  return SavedAndRedrawn(s);
}

MenuOutcome GenericPhotoClicked(Session& s) {
  if (ShootWaiting(s)) return {};
  std::uint8_t& v = s.settings.SettingsRecord.GenericPhoto;
  v = Flipped(v);
  return SavedAndRedrawn(s);
}

MenuOutcome UniformInsteadOfPhotoClicked(Session& s) {
  if (ShootWaiting(s)) return {};
  std::uint8_t& v = s.settings.SettingsRecord.UniformInsteadOfPhoto;
  v = Flipped(v);
  return SavedAndRedrawn(s);
}

MenuOutcome VideoChalkboardIconClicked(Session& s, int index) {
  if (index < 0 || index > 4) return {};
  s.settings.SettingsRecord.ChalkboardIcons = static_cast<std::uint8_t>(index);
  return SavedAndRedrawn(s);
}

MenuOutcome ShotVideoClicked(Session& s) {
  if (ShootWaiting(s)) return {};
  SettingsRecord& r = s.settings.SettingsRecord;
  // One menu item serves two settings, picked by court size: 0 flips the ball movement, 1 the
  // video chalkboard. Any other size gives a null pointer and flips nothing, though the save and
  // redraw still follow.
  std::uint8_t* v = r.CourtSize == 0 ? &r.BallMovement : r.CourtSize == 1 ? &r.VideoChalkboard : nullptr;
  if (v != nullptr && (*v == 0 || *v == 1)) *v = Flipped(*v);
  return SavedAndRedrawn(s, true);
}

MenuOutcome GameScreenTabClicked(Session& s, int tab) {
  MenuOutcome out;
  // The tab is stored in one byte, so a number outside 0 to 255 is refused rather than cut to a
  // different tab.
  if (tab < 0 || tab > 255) return out;
  s.settings.SettingsRecord.GameScreenTab = static_cast<std::uint8_t>(tab);
  Save(s, out);
  return out;
}

MenuOutcome PlayByPlayClicked(Session& s, ReportPresenter& reports) {
  MenuOutcome out;
  if (ShootWaiting(s)) return out;
  // No starting line-up yet: no game to report.
  if (s.game.Side(1).StartingLineups[1] == 0) {
    out.beep = true;
    return out;
  }
  // A game not yet started, or the other coach's turn, ends quietly; only the absent line-up above
  // beeps.
  if (!s.game.GameStarted || OtherCoachsTurn(s)) return out;
  const ReportWriteResult written = WriteGameEventLog(s);
  // A report file that could not be written is told, never shown stale.
  if (!written.Written) {
    out.problem = written.Message;
    return out;
  }
  StatReportXXX(s, reports);
  return out;
}

MenuOutcome RulesClicked(const Session& s) {
  MenuOutcome out;
  if (s.game.RemoteHostSide > 0 || s.game.RemoteClientSide > 0)
    out.beep = true;
  else
    out.open = MenuOutcome::Open::Rules;
  return out;
}

MenuOutcome SetupClicked(Session& s) {
  MenuOutcome out;
  if (ShootWaiting(s) || OtherCoachsTurn(s)) return out;
  // The turn test comes first, so the beep is heard only by the coach whose turn it is, in an
  // internet game that has not started.
  if (s.game.LocalSide > 0 && !s.game.GameStarted) {
    out.beep = true;
    return out;
  }
  out.open = MenuOutcome::Open::Setup;
  out.relayout = true;
  out.redraw = true;
  return out;
}

}  // namespace zo
