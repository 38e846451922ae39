#pragma once
// What the presentation of one shown play does, line by line, decided in the core before
// anything is shown: the waits, each line's panel row, text, colours and icon, its sounds,
// animation and spoken words, the result pop-up and the announcer's sentences. The game
// screen plays it through a PlayPresenter (narration/Presentation.h).
//
// Colours are 24-bit RGB values with red in the low byte, as the team records keep them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zo {

constexpr std::int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }
inline constexpr std::int32_t kBlack = Rgb(0, 0, 0);
inline constexpr std::int32_t kWhite = Rgb(255, 255, 255);
// Stands for the main window's highlight colour (the screen knows it).
inline constexpr std::int32_t kHighlightColor = -1;

// The small result icon beside a row.
struct LineIcon {
  bool Shown = false;
  std::string Caption;
  std::int32_t Back = 0;
  std::int32_t Text = 0;
  bool operator==(const LineIcon&) const = default;
};

// One line of the play as it is shown.
struct PresentedLine {
  std::int16_t Line = 0;    // its number in the play's lines
  std::int16_t Row = 0;     // the panel row it is written at
  bool ScrollFirst = false;  // the rows move up by one before it is written
  std::string Caption;      // " " and the first 90 characters of the line
  std::string Tooltip;      // the trimmed line between two blanks each side
  std::int32_t TextColor = kBlack;
  std::int32_t BackColor = kWhite;
  LineIcon Icon;
  // Fight song of a side that starts with the line (a plain file name inside the sounds
  // folder) and how long it may play.
  std::string FightSongPath;
  std::int16_t FightSongSeconds = 0;
  bool PlayActionSound = false;  // the line's sound code is played
  bool PlayCrowdSound = false;   // the line's crowd reaction is played
  // Court animation of the line's moment, in this order.
  bool AnimateHalfCourtPlay = false;
  bool AnimateFastBreakTransition = false;
  bool AnimatePlayersToSet = false;
  bool AnimateSteal = false;  // the closing-in defenders' decision is asked (on the full court)
  bool AnimateShot = false;
  // An internet host's play with a shot that may wait for a coach's click on his own screen:
  // the client's shot, before which the host holds until the client has clicked; the host's
  // own, after whose click the play goes to the client (`PresentationPlan::SendAfterOwnClick`).
  bool HoldForClientsShot = false;
  bool SendsHeldPlay = false;
  int PaceMs = 0;  // the wait after the line is written
  // The narrator's words for the line (empty: nothing is said); they cut off what is still
  // being said. `AfterCrowd`: the words wait for a crowd sound to finish (at most ~0.5 s).
  std::string Speech;
  bool AfterCrowd = false;
  bool operator==(const PresentedLine&) const = default;
};

// The result pop-up over the full court; no caption, no pop-up.
struct ResultPopup {
  std::string Caption;
  // 0: the fixed colours below; 1 or 2: the colours of that side's score label.
  std::int16_t ColorSide = 0;
  std::int32_t Back = kBlack;
  std::int32_t Text = kWhite;
  bool operator==(const ResultPopup&) const = default;
};

// One announcer sentence, spoken without waiting, then a wait of about 35 ms a character.
struct Announcement {
  std::string Text;
  int WaitMs = 0;
  bool operator==(const Announcement&) const = default;
};

struct PresentationPlan {
  bool Shown = false;       // false: the play was only recorded (film, history of the screen)
  bool ClearPanel = false;  // a fresh panel: the rows are cleared first
  bool ManualEntryFont = false;  // the fixed-width font of manual-entry result lines
  int PreLinesWaitMs = 0;
  int VisibleRows = 13;
  int LineCount = 0;  // Lines[0..LineCount-1] are the play's lines
  std::vector<PresentedLine> Lines = std::vector<PresentedLine>(50);
  bool ClockReadsZero = false;  // the period is over: the clock reads "0.0"
  ResultPopup Popup;
  int PopupRounds = 0;
  int PopupRoundMs = 0;
  bool RefreshBeforeAnnouncer = false;
  bool BallRed = false;  // an offensive foul: the ball turns red for the refresh
  int AnnouncementCount = 0;
  std::array<Announcement, 6> Announcements{};
  int PauseMs = 0;  // between plays
  int ChalkboardRestRounds = 0;  // rounds of 50 ms when no line moved the chalkboard
  // An internet host's play not yet sent: its coach may have to click one of its shots first.
  bool SendAfterOwnClick = false;

  bool operator==(const PresentationPlan&) const = default;
};

}  // namespace zo
