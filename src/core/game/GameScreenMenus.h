#pragma once
// The game window's view menus without the window: the court size, the player icons and their
// size, the photo options, the animation switch, the tab kept, the play-by-play report, the
// rules and setup windows. Each handler applies the window's guards (nothing while the court's
// " Shoot" button waits; the other coach's turn in an internet game), changes and saves the
// settings, and says what the window does next. The check marks and changing captions come from
// `BuildMenuMarks` (game/GameDisplay.h) at every redraw.
#include <string>

namespace zo {

struct Session;
class ReportPresenter;

struct MenuOutcome {
  bool beep = false;
  // The settings were saved (`saveProblem` tells why they could not be).
  bool saved = false;
  std::string saveProblem;
  // The court pictures are reloaded and the window laid out again, before the redraw.
  bool relayout = false;
  bool redraw = false;
  // A window the item opens modally.
  enum class Open { None, Rules, Setup } open = Open::None;
  // A problem to tell the user (a report that could not be written).
  std::string problem;
};

// "Switch To Full Court" / "Switch To Half Court".
MenuOutcome FullHalfCourtClicked(Session& s);
// "Full Court Icons" item `index` (0 "Position" .. 4 "Photo").
MenuOutcome FullCourtIconClicked(Session& s, int index);
// "Icon Size" item `index` (0 "Very Small" .. 4 "Very Large"), for the court size in use.
MenuOutcome IconSizeClicked(Session& s, int index);
MenuOutcome GenericPhotoClicked(Session& s);
// "Uniform Instead Of Photo": switches the uniform preference itself (the one the player photos
// read), its check mark following it.
MenuOutcome UniformInsteadOfPhotoClicked(Session& s);
// "Video Chalkboard Icons" item `index`; it works while the " Shoot" button waits as well.
MenuOutcome VideoChalkboardIconClicked(Session& s, int index);
// "Ball Movement" (half court) / "Video Chalkboard" (full court).
MenuOutcome ShotVideoClicked(Session& s);
// The tab strip remembers the tab shown; the window opens on it next time.
MenuOutcome GameScreenTabClicked(Session& s, int tab);
// "Play-By-Play": writes the game's play-by-play into the report file and shows it.
MenuOutcome PlayByPlayClicked(Session& s, ReportPresenter& reports);
// "Rules": the league's rules window, except in an internet game (a beep).
MenuOutcome RulesClicked(const Session& s);
// "Setup": the game preferences; the window reloads the court, lays out and redraws after.
MenuOutcome SetupClicked(Session& s);


}  // namespace zo
