#pragma once
// The game-finished window (ZOGAMEDONE) without its window: what it shows after the final
// buzzer (both teams with their points in their road colours, the game's MVP, which buttons
// work) and the reports its views write. It reads the game still in memory.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zo {

struct Session;

struct GameDoneWindowModel {
  // [0] visitor, [1] home: " " and the team name; the points in four characters and a blank
  // ("  98 ", " 105 "); the road text and background colours (RGB, red in the low byte).
  std::array<std::string, 2> TeamLabels{};
  std::array<std::string, 2> PointsLabels{};
  std::array<std::int32_t, 2> TextColors{};
  std::array<std::int32_t, 2> BackColors{};
  // "Game MVP", an empty line, the first name and the last name on lines of their own ("\n"
  // between them); "Game MVP" alone when no player of the winning side earned it.
  std::string MvpLabel;
  // The MVP's photo to try (empty: none); when it cannot be read, the stock picture of his
  // position 1..5 is shown, and with position 0 no picture at all.
  std::string MvpPhotoPath;
  int MvpStockPosition = 0;
  bool EmailFrameEnabled = false;
  bool SendBoxEnabled = false;
  bool StatisticianEnabled = false;
  bool FilmEnabled = false;
};

// The points label: two blanks and the points, its last four characters, and a blank.
std::string GameDonePointsText(int points);

// The length of the game's film file in the league folder: 0 for an exhibition or a missing
// file. The Film button works from 1001 bytes on.
std::uint64_t GameDoneFilmLength(const Session& s);

// The window's activation (each time it is shown or regains the focus): its content, and
// `GameDoneFormShown` set; an internet client's game is no longer started or over.
GameDoneWindowModel ActivateGameDoneWindow(Session& s);

// Exit: the news is rebuilt after a league game; the game's incident notes are emptied.
void ExitGameDoneWindow(Session& s);

// The report file anew: the box record's text lines (at most 65, trailing blanks removed),
// then `scoringSummary`. A failed write is noted in the box log and returned ("" when written).
std::string WriteBoxReport(Session& s, const std::vector<std::string>& scoringSummary);

// The views. Each writes the report file and sets `ReportKind` for the report viewer, and
// returns why the report could not be written ("" when it was).
// View Box: the box score saved as "TempBox" and the report of its text, with the box's
// scoring list when the settings ask for scoring plays ("BOX").
std::string WriteGameDoneBoxView(Session& s);
// PBP: the game's event log ("PLAY-BY-PLAY").
std::string WriteGameDoneEventLog(Session& s);
// Scoring: the scoring list alone, always with tenths ("BOX-OLD").
std::string WriteGameDoneScoring(Session& s);

}  // namespace zo
