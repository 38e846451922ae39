#pragma once
// The graphic box score as plain data: one page of cells, pictures, the line score and the page
// buttons, all in twips, worked out from a BoxScoreSource (the loaded box and the report's
// lines, or the game in progress). The window only paints what a page holds.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FilmRecord.h"
#include "data/LegacyFilmRecord.h"
#include "data/StatLine.h"

namespace zo {

struct SettingsRecord;
struct Session;
struct Game;

inline constexpr int kBoxCellPool = 5000;      // no page uses a cell past these
inline constexpr int kBoxCellRowLimit = 3000;  // a player row is not begun past these
inline constexpr int kBoxPictureCount = 20;    // 1..10 the visitor's column, 11..20 the home team's
inline constexpr int kBoxPageCount = 9;
inline constexpr int kBoxScrollStep = 300;
inline constexpr std::uint8_t kBoxViewMarker = 222;
inline constexpr int kBoxDefaultView = 2;  // "Player Statistics"
inline constexpr std::uint32_t kBoxButtonColor = 0xC0E0FF;
inline constexpr std::uint32_t kBoxWhite = 0xFFFFFF;
inline constexpr std::uint32_t kBoxCanvasColor = 0xF0F0F0;
// The home side's header line is looked for from this line of the text box score on.
inline constexpr int kBoxHeaderSearchStartHome = 10;

enum class BoxAlign { Left, Right, Center };

// One text cell (a BoxLabel). Colours are RGB with red in the low byte.
struct BoxCell {
  std::string Text;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  BoxAlign Align = BoxAlign::Right;
  bool Bold = false;
  bool Border = false;
  std::uint32_t BackColor = kBoxWhite;
  std::uint32_t ForeColor = 0;
  // The text breaks at blanks onto rows below the cell, which do not show: only its first row
  // is seen.
  bool Wrap = false;
  std::string ToolTip;
  bool operator==(const BoxCell&) const = default;
};

// A team's part of the source: what the pages and pictures read of its team record.
struct BoxScoreTeam {
  std::string City;  // trimmed
  std::string Abbreviation;
  std::uint32_t AwayBackColor = kBoxWhite;
  std::uint32_t AwayForeColor = 0;
  std::string ArenaPictureFile;
  std::string LogoFile;
  std::uint32_t BackColor = kBoxWhite;  // the home colours
  std::uint32_t ForeColor = 0;
};

// A game film as the film page reads it: the frames of one format (the other table empty).
struct BoxScoreFilm {
  std::string FilmFileName;
  std::int16_t FilmFormat = 0;  // 2017: FilmFrames; anything else: LegacyFilmFrames
  std::vector<FilmRecord> FilmFrames;              // [n-1]: frame n
  std::vector<LegacyFilmRecord> LegacyFilmFrames;  // [n-1]: frame n
  int FilmPlayCount = 0;
  bool CurrentFormat() const { return FilmFormat == FilmRecord::kCurrentFormat; }
};

// A roster player as the analysis page weighs him.
struct BoxRatedPlayer {
  int RealGames = 0, RealMinutes = 0, RealPoints = 0;  // the real season's line
  int Offense = 0, Inside = 0, Outside = 0, Three = 0, Drive = 0, Fastbreak = 0, Passing = 0;
  int DefenseOutside = 0, DefenseInside = 0, ForceTurnover = 0;
  int DefensiveRebound = 0, OffensiveRebound = 0;
  int HeightFeet = 0, HeightInches = 0, Age = 0, SeasonYear = 0, DebutYear = 0;
};

// A player in a box slot, as the top-performer pictures need him.
struct BoxScorePlayer {
  std::string LastName;
  std::string PhotoFile;
  int PrimaryPosition = 0;
};

// What a page is drawn from, passed in.
struct BoxScoreSource {
  std::vector<std::string> ReportLines;  // the text box score, line 1 first
  std::array<BoxScoreTeam, 3> Teams{};   // [1] visitor, [2] home (the side teams)
  std::array<std::string, 3> LineScoreNames{};
  // The line score: the periods played, the finals and each period's points (1-based periods).
  int FinalPeriod = 0;
  std::array<int, 3> FinalScores{};
  std::array<std::array<int, 11>, 3> PeriodScores{};
  bool Live = false;  // a game open and not over: the line score reads "Total"
  // Players by side and slot: record number (0 empty slot), figures, and who he is.
  std::array<std::array<int, 31>, 3> PlayerIds{};
  std::array<std::array<StatLine, 31>, 3> PlayerStats{};
  std::array<std::array<BoxScorePlayer, 31>, 3> Players{};
  std::array<std::array<std::string, 31>, 3> BoxPlayerNames{};
  std::filesystem::path PhotoFolder;
  std::filesystem::path ArenasFolder;
  std::filesystem::path TeamLogosFolder;
  // Cut surnames of the name column and the full ones they stand for.
  std::vector<std::pair<std::string, std::string>> LongSurnameCompletions;

  // ---- the pages past the player tables: the game in progress while a game is open, the
  // box record otherwise ----
  int PeriodsPerGame = 4;
  int MinutesPerPeriod = 12;
  std::int16_t FormatMark = 0;  // the box record's; 2018 the current format
  // The teams stored in the box record ([1] visitor, [2] home).
  std::array<BoxScoreTeam, 3> BoxTeams{};
  // Field goals by period slot (1..4 the regulation periods, 5 all overtime), when kept.
  bool PeriodShooting = false;
  std::array<std::array<int, 11>, 3> PeriodFieldGoalsAttempted{};
  std::array<std::array<int, 11>, 3> PeriodFieldGoalsMade{};
  // [side][slot][period slot 1..5]
  std::array<std::array<std::array<int, 6>, 31>, 3> PlayerPeriodPoints{};
  // The time played, in tenths, and by court position with the points scored there, when kept.
  bool PositionTallies = false;
  std::array<std::array<int, 31>, 3> PlayingTimes{};
  std::array<std::array<std::array<int, 6>, 31>, 3> PositionPlayingTimes{};  // [side][slot][position]
  std::array<std::array<std::array<int, 6>, 31>, 3> PositionPoints{};
  std::array<std::string, 6> PositionAbbreviations{"", "PG", "SG", "SF", "PF", "C"};
  // The teams' roster players by slot (record number 0: an empty slot).
  std::array<std::array<int, 31>, 3> RosterIds{};
  std::array<std::array<BoxRatedPlayer, 31>, 3> RosterPlayers{};
  // The game film: the one being recorded during a game, else the stored one found for the box
  // (LoadBoxScoreFilm of game/films/BoxScoreFilm.h, read afresh for each drawing of the film page).
  BoxScoreFilm Film;
  std::string FilmSearchText;  // the film page's search box
};

// The window's sizes the layout needs, in twips.
struct BoxScoreGeometry {
  double WindowWidth = 17910;
  double WindowHeight = 11000;
  double ScrollBarWidth = 255;
  double HeaderTop = 0;
  double HeaderHeight = 1900;
  double HeaderLeft = 0;
  double HeaderWidth = 14678;
  double ButtonHeight = 330;
  double LogoWidth = 1500;  // TzsImage
  double LogoHeight = 600;
  double TeamImageTop = 100;
  double LineScoreHeight = 1300;
};

struct BoxLineScoreColumn {
  double Width = 0;
  std::array<std::string, 4> Texts{};  // rows 0 (heading) to 3
};

struct BoxButton {
  std::string Caption;
  double Left = 0, Top = 0, Width = 0;
  bool Chosen = false;
};

// What SetupBoxScore2014 prepares once per box.
struct BoxScoreFrame {
  std::vector<BoxLineScoreColumn> LineScore;
  double LineScoreWidth = 0, LineScoreLeft = 0, LineScoreTop = 0;
  double ViewportLeft = 0, ViewportTop = 0, ViewportWidth = 0, ViewportHeight = 0;
  double SurfaceWidth = 0;
  std::array<BoxButton, kBoxPageCount + 1> Buttons{};  // 1..9
  int ChosenButton = kBoxDefaultView;
  std::string PageCaption;
  bool SettingsChanged = false;  // the marker or the view was set: save the settings
};

struct BoxPicture {
  bool Visible = false;
  std::filesystem::path PhotoPath;  // empty: no photo to load
  int StockPosition = 0;            // the stock picture when the photo does not load; 0 none
  std::string Caption;              // surname, a line break, the summary
  std::uint32_t CaptionFore = 0, CaptionBack = kBoxWhite, FrameColor = 0;
  double Left = 0, Top = 0, Width = 0, Height = 0;
  double CaptionTop = 0, CaptionHeight = 0;
};

struct BoxImagePlace {
  bool Visible = false;
  std::filesystem::path Path;
  double Left = 0, Top = 0, Width = 0, Height = 0;
};

// One drawn page.
struct BoxScorePage {
  std::string Caption;
  double FontPoints = 0;  // the cells' font size
  double CellHeight = 0;
  double RowHeight = 0;
  std::vector<BoxCell> Cells;  // the shown cells, 1 to ScratchNumber
  std::array<BoxPicture, kBoxPictureCount + 1> Pictures{};  // 1..20
  BoxImagePlace Arena;
  BoxImagePlace Logo;
  double SurfaceWidth = 0;
  double SurfaceHeight = 0;
  int ScrollMaximum = 1;
  bool SearchFrameShown = false;
  std::uint32_t CanvasColor = kBoxCanvasColor;
};

// The cells a page routine fills, and where it draws.
struct BoxPageDraw {
  const BoxScoreSource& Source;
  BoxScorePage& Page;
  double LayoutTop = 0;
  double LayoutLeft = 0;
  double CellIndent = 45;
  int CurrentSide = 1;
  BoxCell Overflow;  // a cell asked for past the pool goes nowhere
  int FontSize = 1;  // 0 small, 1 medium, 2 large
  double ScoreGridLeft = 0, ScoreGridWidth = 0;  // the line score, which centres the notices
  int ScratchNumber() const { return static_cast<int>(Page.Cells.size()); }
  // The next cell of the pool, reset.
  BoxCell& NextCell();
};

// The page routines that draw into the pool; an empty entry draws nothing.
struct BoxPageRoutines {
  std::function<void(BoxPageDraw&)> BoxScoreMisc;
  std::function<void(BoxPageDraw&)> BoxScoreScoring;
  std::function<void(BoxPageDraw&)> BoxScoreByQuarter;
  std::function<void(BoxPageDraw&)> BoxScorePlayingTime;
  std::function<void(BoxPageDraw&)> DisplayBoxAnalysis2024;
  std::function<void(BoxPageDraw&)> BoxScoreGameFilm;
};

// The source of the box the session holds: its loaded box record and `lines`, or the game in
// progress while a game is open.
BoxScoreSource BoxScoreSourceFromSession(const Session& s, std::vector<std::string> lines);

// The caption of page button k (1..9).
std::string BoxPageCaption(const BoxScoreSource& src, int button);

// The line score, the viewport and the buttons. A first run (marker not 222) and a stored view
// outside 1..9 both choose page 2 and store it.
BoxScoreFrame SetupBoxScore2014(const BoxScoreSource& src, SettingsRecord& settings, const BoxScoreGeometry& geo);

// Draws the page of `frame.PageCaption`. `chosenButton` is the button shown as chosen.
// The routines of every page (BoxScorePages.h).
const BoxPageRoutines& BoxPageBuilders();

BoxScorePage DisplayBoxScore2014(const BoxScoreSource& src, SettingsRecord& settings, const BoxScoreGeometry& geo,
                                 const BoxScoreFrame& frame, const BoxPageRoutines& routines = BoxPageBuilders());

// Gives the cell the road colours of the side's team.
void SetBoxHighlightColors(BoxCell& cell, const BoxScoreSource& src, int side);

// One side's player statistics table from the text box score.
void BoxscorePlayerStats(BoxPageDraw& d);

// The Name cell of a player line `lineAfterHeader` lines below the header (1 the first
// starter): the cut name, completed from the table, indented from the sixth line on.
std::string PlayerNameCaption(std::string_view line, int lineAfterHeader,
                              const std::vector<std::pair<std::string, std::string>>& completions);

// The completions table: one "cut form<TAB>full surname" a line; "#" starts a comment. A
// missing or unreadable file is an empty table.
std::vector<std::pair<std::string, std::string>> LoadLongSurnameCompletions(const std::filesystem::path& file);

// The summary under a top performer's surname, with at most one line break.
std::string TopPerformerSummary(const StatLine& line);

// Photo place `index` for the player of side/slot: the photo to load and the stock position.
void DisplayIndividualRosterPhoto(BoxPicture& picture, const BoxScoreSource& src, int side, int slot);

// The home team's arena picture, or hidden; sized in every case.
BoxImagePlace StatReportDisplayArena(const BoxScoreSource& src, const BoxScoreGeometry& geo);

// A league file's picture name, usable when it is a plain name of at least six characters with
// a picture ending, and a file of it is in the folder. Empty path when not.
std::filesystem::path UsablePictureFile(const std::filesystem::path& folder, const std::string& name);

// The team image heading a box report: the logo to load, else the abbreviation box.
struct BoxTeamImage {
  std::filesystem::path LogoPath;  // empty: the abbreviation box
  std::string Abbreviation;
  std::uint32_t ForeColor = 0, BackColor = kBoxWhite;
  double Left = 0, Top = 100, Width = 0, Height = 0;
};
BoxTeamImage DisplayBoxTeamImage(const BoxScoreSource& src, double windowWidth, double scrollBarWidth,
                                 double logoHeight, int side);

// The final score's sentence, once per game: the text to speak (cutting off speech), empty when
// there is nothing to say. Marks it spoken.
std::string TakeFinalScoreSpeech(Game& g);
// Speaks it (cutting off what is being said) and stops the game screen's sounds.
void SpeakBoxFinalScore(Session& s);

// The report kinds shown as the graphic box score: "BOX", "BOXSCORE", ".BOXSCORE" and
// "BOXSCORE--" followed by anything.
bool IsGraphicBoxKind(std::string_view kind);

}  // namespace zo
