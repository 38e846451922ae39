#pragma once
// The playoff window without its widgets ("ZoPlayoffs2011"): the bracket's seed lists, its
// fifteen series with their labels and buttons, the series panel with its games and dates, and
// the window's commands (seeding, pairings, series lengths, re-seeding, the final's home court,
// clearing). It works on `League::Playoffs` itself, the record the post-game update records a
// game into, and saves the record after every change through a league commit. What it asks or
// tells the user goes through `PlayoffPrompts`, which tests script.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/LeagueCommit.h"
#include "session/MessageKind.h"

namespace zo {

struct League;
struct PlayoffRecord;
struct Session;

inline constexpr const char* kPlayoffWindowCaption = "Zandor! PC Basketball Tournament";
inline constexpr const char* kFinalsBracketOnly = "This Bracket Is Only Used As A Finals Bracket!";
inline constexpr const char* kHigherSeedFirst = "The higher seed must be selected first!";
inline constexpr const char* kSeededOnceTitle = "A team may only be seeded once!";
inline constexpr const char* kSeededTwiceEnding = " is seeded more than once or in more than one bracket!";
inline constexpr const char* kPlayoffsStarted = "The playoffs have already started!";
inline constexpr const char* kNoClearingSeedings = "You may not clear seedings after playoffs have begun!";
inline constexpr const char* kClearSeedingsQuestion = "Clear all seedings?";
inline constexpr const char* kRoundStartedLength = "You may not change series length after the round has started!";
inline constexpr const char* kClearPlayoffsQuestion =
    "Clear all results and playoff statistics (pairings will not be deleted)?";
inline constexpr const char* kPreviousRoundNotFinished = "The Previous Round Has Not Finished!";
inline constexpr const char* kNoBoxFile = "Box file is not available!";
inline constexpr const char* kNoDateEntry = "----------------";

// What the window asks of its user and of the report viewer. Every message box's title
// repeats its text unless a title is given.
class PlayoffPrompts {
 public:
  enum class Icon { None, Critical, Stop };
  virtual ~PlayoffPrompts() = default;
  // A message with the icon of its kind.
  virtual void Tell(const std::string& text, const std::string& title, MessageKind kind) = 0;
  // Yes (true) or No; a question asked with the critical icon or the stop sign warns.
  virtual bool Ask(const std::string& text, const std::string& title, Icon icon = Icon::None) = 0;
  // Writes the lines as the report file, with the report kind, and shows it.
  virtual void ShowReport(const std::vector<std::string>& lines, const std::string& kind) = 0;
};

// The state of a series, derived from the record.
enum class SeriesState { NoTeam, Waiting, Ready, UnderWay, Decided };
SeriesState SeriesStateOf(const PlayoffRecord& p, int bracket, int series);
int SeriesGamesPlayed(const PlayoffRecord& p, int bracket, int series);
bool RoundStarted(const PlayoffRecord& p, int bracket, int round);
bool BracketBegun(const PlayoffRecord& p, int bracket);

// The overall seed shown for seed position 1..16 of a full bracket, two characters (" 1").
std::string OverallSeedText(int position);
// The series of a round: 1..8, 9..12, 13..14, 15.
int FirstSeriesOfRound(int round);
int LastSeriesOfRound(int round);
// The entries of a series-length list, "One Game" .. "Best Of 7".
const std::array<std::string, 4>& SeriesLengthEntries();

// Record 1 of ZoPlayoff written from `league.Playoffs` in one league commit.
void CommitPlayoffs(const League& league, const CommitOptions& options = {});

// Clears every series of every bracket (teams, wins, scores, results, box names, dates), keeping
// the seeds, the series lengths and the settings, and takes the playoff games out of SCORES; the
// record and the results file go in one commit. Then both are loaded again: `Playoffs` derived,
// `ScoresTable` holding the results kept. Throws FileError when a file cannot be read or the
// commit cannot be made; before the commit's mark nothing changes.
void ClearPlayoffs(League& league, const CommitOptions& options = {});
// The same writes added to `commit` (the league folder's), the results read as its earlier
// writes leave them; the caller makes it and loads both again.
void ClearPlayoffsInto(const League& league, LeagueCommit& commit);

// A team label of a series.
struct PlayoffLabel {
  std::string Text;
  bool HasTeam = false;
  std::int32_t Fore = 0;          // stored team colours, red in the low byte
  std::int32_t Back = 0xFFFFFF;   // white without a team
};

struct PlayoffSeriesRow {
  PlayoffLabel Road, Home;
  bool Play = false, Auto = false, Detail = false;
};

// What `DisplayGames` shows.
struct PlayoffDisplay {
  int Bracket = 1;
  bool ReSeed = false;
  bool SwapShown = false;
  bool SeedsEnabled = true;  // the sixteen seed lists and "Set Pairings"
  std::vector<std::string> SeedEntries;  // every seed list's entries: blank, then the cities
  std::array<int, 17> SeedSelections{};  // [position 1..16]: the entry shown, -1 none
  std::array<PlayoffSeriesRow, 16> Series{};  // [series 1..15]
  std::array<int, 5> RoundLengths{};     // [round 1..4]: the entry selected, -1 none
};

// The series panel of `ShowPlayoffDetail`.
struct PlayoffSeriesPanel {
  bool Shown = false;
  int Series = 0;
  std::string Caption;             // "Road vs Home"
  std::vector<std::string> Games;  // one line per game played
  int Rows = 0;                    // date rows shown, 1..7
  std::array<bool, 8> RowEnabled{};   // [game 1..7]: not played yet
  std::array<int, 8> MonthEntry{};    // [game]: 0 no date, 1..12 the season month, -1 none
  std::array<int, 8> DayEntry{};      // [game]: 0 no date, 1..31, -1 none
};

// Where the series panel goes: beside the road label, moved up to stay inside the window, or
// below the home label when it would reach past the window's right edge (moved up and left as
// far as it must to stay inside the window there too).
struct PanelRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const PanelRect&) const = default;
};
PanelRect PlacePlayoffPanel(const PanelRect& road, const PanelRect& home, int panelWidth, int panelHeight,
                            int windowWidth, int windowHeight, int bottomMargin, int belowGap);

class PlayoffWindow {
 public:
  PlayoffWindow(Session& s, PlayoffPrompts& prompts, CommitOptions options = {});

  // Every activation: loads the record, sorts the league's teams, fills the length lists and
  // redraws.
  void Activate();
  const PlayoffDisplay& Display() const { return display_; }
  const PlayoffSeriesPanel& Panel() const { return panel_; }
  // Redraws from the record (also sets `PlayoffRound` to the round of the last series shown).
  void DisplayGames();

  void ChooseBracket(int bracket);
  // Seed list `position` (1..16) chose `entry` (0 blank, else a team of `SeedEntries`).
  void ChooseSeed(int position, int entry);
  // "Set Pairings": the duplicate check, the pairing, the default dates.
  void PairingsCommand();
  // The pairing of the selected bracket (also the tournament creator's). False when it refused
  // or found nothing to pair.
  bool SetPairings();
  void ClearSeedings();
  void SetReSeed(bool on);
  // Length list of round 1..4 chose entry `entry` (0 one game .. 3 best of seven).
  void ChooseRoundLength(int round, int entry);
  void SwapHomeCourt();
  void ClearPlayoffsCommand();

  // "Detail" of a series: the previous round's check, missing dates proposed, the panel shown.
  void Detail(int series);
  // The panel's date lists (in memory until the panel is closed), its "X" and the window's
  // background click.
  void ChooseGameMonth(int game, int entry);
  void ChooseGameDay(int game, int entry);
  void ClosePanel();
  void HidePanel();
  // A double-click on game `game` (1..) of the panel's list: its stored box text as a report.
  void ShowGameBox(int game);
  // Redraws the panel of the series shown.
  void ShowPlayoffDetail();

  // "E&xit": the record saved, the game session closed, the front page to be rebuilt.
  void Exit();

  bool SeedingConflict() const { return seedingConflict_; }
  const std::vector<int>& SeedTeamNumbers() const { return seedTeams_; }
  // The entry of a team in the seed lists, 0 for none.
  int EntryOfTeam(int team) const;

 private:
  void Save();
  void Reload();
  bool DuplicateCheck();
  bool PreviousRoundOpen(int series) const;
  // A message whose text is its title.
  void Tell(const std::string& text, MessageKind kind);

  Session& s_;
  PlayoffPrompts& prompts_;
  CommitOptions options_;
  std::vector<int> seedTeams_;  // the teams of entries 1.. of the seed lists
  PlayoffDisplay display_;
  PlayoffSeriesPanel panel_;
  bool seedingConflict_ = false;
};

}  // namespace zo
