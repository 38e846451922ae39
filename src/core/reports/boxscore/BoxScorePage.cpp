/*
 * Turns a session into a drawn box score page. Plain values are first copied from the open game or
 * a stored box into a source, a frame is then laid out with the line score, viewport and page
 * buttons, and the page chosen there is drawn as placed cells. Drawing needs the frame's caption
 * and sizes, so the steps keep this order. The page routines share one draw state: each starts at
 * the layout top the one before left behind. In the source, side 1 is the visitor and side 2 the
 * home team, with slots counted from 1, while the stored record's arrays count from 0.
 */
#include "reports/boxscore/BoxScorePage.h"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "data/NumText.h"
#include "data/Paths.h"
#include "data/SettingsRecord.h"
#include "season/BoxScoreLines.h"
#include "narration/NarratorVoice.h"
#include "session/GameAccess.h"
#include "session/Session.h"
#include "reports/boxscore/BoxScorePages.h"

namespace zo {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Indexed by button number, with entry 0 unused. Entries 3 and 4 are blank because those buttons
// carry the teams' cities, which BoxPageCaption supplies.
const char* const kFixedCaptions[kBoxPageCount + 1] = {
    "", "Complete", "Player Statistics", "", "", "Scoring", "By Period", "Playing Time", "Analysis", "Game Film"};

std::string Upper(std::string_view s) { return UCase(s); }

// Compares without regard to case. "JPEG" is matched without its dot, and the length test keeps
// the subtraction from wrapping round on a name shorter than the ending.
bool PictureEnding(const std::string& name) {
  const std::string u = Upper(name);
  auto ends = [&](std::string_view e) { return u.size() >= e.size() && u.compare(u.size() - e.size(), e.size(), e) == 0; };
  return ends(".JPG") || ends("JPEG") || ends(".GIF") || ends(".BMP") || ends(".WMF");
}

// Record numbers below 1 or past the table give null, so callers must test the result before
// reading from it.
const PlayerRecord* DatabasePlayer(const Session& s, int record) {
  if (record < 1 || At(record) >= s.league.PlayerDatabase.size()) return nullptr;
  return &s.league.PlayerDatabase[At(record)];
}

// Copies the trimmed names and the colours only; the arena and logo files are added by
// BoxScoreSourceFromSession for the teams that need them.
BoxScoreTeam PageTeam(const TeamRecord& t) {
  BoxScoreTeam bt;
  bt.City = Trim(t.City);
  bt.Abbreviation = Trim(t.Abbreviation);
  bt.AwayBackColor = static_cast<std::uint32_t>(t.AwayBackColor);
  bt.AwayForeColor = static_cast<std::uint32_t>(t.AwayForeColor);
  bt.BackColor = static_cast<std::uint32_t>(t.BackColor);
  bt.ForeColor = static_cast<std::uint32_t>(t.ForeColor);
  return bt;
}

BoxRatedPlayer RatedPlayer(const PlayerRecord& p) {
  BoxRatedPlayer r;
  const StatLine& real = p.Stats[0];
  r.RealGames = real.Games;
  r.RealMinutes = real.Minutes;
  r.RealPoints = real.Points();
  r.Offense = p.OffenseRating;
  r.Inside = p.InsideRating;
  r.Outside = p.OutsideRating;
  r.Three = p.ThreeRating;
  r.Drive = p.DriveRating;
  r.Fastbreak = p.FastbreakRating;
  r.Passing = p.PassingRating;
  r.DefenseOutside = p.DefenseOutsideRating;
  r.DefenseInside = p.DefenseInsideRating;
  r.ForceTurnover = p.ForceTurnoverRating;
  r.DefensiveRebound = p.DefensiveReboundRating;
  r.OffensiveRebound = p.OffensiveReboundRating;
  r.HeightFeet = p.HeightFeet;
  r.HeightInches = p.HeightInches;
  r.Age = p.Age;
  r.SeasonYear = p.SeasonYear;
  r.DebutYear = p.DebutYear;
  return r;
}

// The figures of the pages past the player tables. While a game is open they are the game's
// own tallies, which it always keeps; a stored box shows what its record kept.
void FillPageFigures(BoxScoreSource& src, const Session& s) {
  const GameBoxRecord& box = s.box.BoxShown();
  const Game& g = s.game;
  // The same test as in BoxScoreSourceFromSession; the two must agree, or one page would mix the
  // open game with a stored box.
  const bool open = g.GameSessionOpen && !s.box.StoredBoxShown;
  src.PeriodsPerGame = Rules(s).PeriodsPerGame;
  src.MinutesPerPeriod = Rules(s).MinutesPerPeriod;
  src.FormatMark = box.FormatMark;
  // A stored box has these figures only if its marker is set; an open game needs no marker.
  src.PeriodShooting = open || box.PeriodShootingMarker == GameBoxRecord::kMarker;
  src.PositionTallies = open || box.PeriodTallyMarker == GameBoxRecord::kMarker;
  for (int p = 1; p <= 5; ++p)
    if (!Trim(s.league.PositionAbbreviations[At(p)]).empty()) src.PositionAbbreviations[At(p)] = s.league.PositionAbbreviations[At(p)];
  // Here and below, the game's arrays are read with the period itself, the record's with one less:
  // period 1 is entry 0 there.
  for (int side = 1; side <= 2; ++side) {
    const std::size_t i = At(side - 1);
    src.BoxTeams[At(side)] = PageTeam(open ? SideTeam(s, side) : TeamOf(s, box.Teams[i]));
    // The period shooting covers every slot the record keeps, while the per-player figures further
    // down stop at 5.
    for (int k = 1; k <= GameBoxRecord::kPeriodSlots; ++k) {
      src.PeriodFieldGoalsAttempted[At(side)][At(k)] =
          open ? g.Side(side).PeriodFieldGoalsAttempted[At(k)] : box.PeriodFieldGoalsAttempted[i][At(k - 1)];
      src.PeriodFieldGoalsMade[At(side)][At(k)] =
          open ? g.Side(side).PeriodFieldGoalsMade[At(k)] : box.PeriodFieldGoalsMade[i][At(k - 1)];
    }
    const TeamRecord& team = open ? SideTeam(s, side) : TeamOf(s, box.Teams[i]);
    for (int slot = 1; slot <= 30; ++slot) {
      const std::size_t k = At(slot - 1);
      const GamePlayer& gp = g.Player(side, slot);
      src.PlayingTimes[At(side)][At(slot)] = open ? gp.PlayingTimes : box.PlayingTimes[i][k];
      for (int p = 1; p <= 5; ++p) {
        // The record orders these tallies by p, side and slot, while the source orders them by
        // side, slot and p, so the indexes change places.
        src.PlayerPeriodPoints[At(side)][At(slot)][At(p)] =
            open ? SidePlayer(s, side, slot).GameMinutesByPosition[At(p - 1)] : box.GameMinutesByPosition[At(p - 1)][i][k];
        src.PositionPlayingTimes[At(side)][At(slot)][At(p)] =
            open ? gp.PeriodPlayingTimes[At(p)] : box.PeriodPlayingTimes[At(p - 1)][i][k];
        src.PositionPoints[At(side)][At(slot)][At(p)] = open ? gp.PeriodPoints[At(p)] : box.PeriodPoints[At(p - 1)][i][k];
      }
      const int id = team.Roster[k];
      // An id outside the database is not copied, and the analysis then passes over the slot.
      if (const PlayerRecord* r = DatabasePlayer(s, id)) {
        src.RosterIds[At(side)][At(slot)] = id;
        src.RosterPlayers[At(side)][At(slot)] = RatedPlayer(*r);
      }
    }
  }
}

}  // namespace

// Hands out the next cell of the page with its height already set; the caller fills in the rest.
// The reserve is made before the first cell, so the vector never has to move its cells while it
// stays within the pool, and references held across later calls remain valid.
BoxCell& BoxPageDraw::NextCell() {
  // The pool is fixed: a cell taken stays where it is while the page takes more.
  if (Page.Cells.capacity() < At(kBoxCellPool)) Page.Cells.reserve(At(kBoxCellPool));
  // With the pool used up, callers get one spare cell, blanked on each call. They can write to it
  // as usual, but it never reaches the page.
  if (ScratchNumber() >= kBoxCellPool) {
    Overflow = BoxCell{};
    return Overflow;
  }
  BoxCell& c = Page.Cells.emplace_back();
  c.Height = Page.CellHeight;
  return c;
}

// Gathers all that the pages read, so that drawing needs no session. An open game supplies its own
// teams, scores and periods, otherwise the stored record does; the player ids and stat lines come
// from the box shown in either case.
BoxScoreSource BoxScoreSourceFromSession(const Session& s, std::vector<std::string> lines) {
  BoxScoreSource src;
  src.ReportLines = std::move(lines);
  const GameBoxRecord& box = s.box.BoxShown();
  const Game& g = s.game;
  // A finished game's box shown beside the game being played is drawn as a stored box.
  const bool open = g.GameSessionOpen && !s.box.StoredBoxShown;
  // In an exhibition the players are read from the game's sides instead of the database.
  const bool exhibitionOpen = open && g.GameMode == "E";
  for (int side = 1; side <= 2; ++side) {
    // A game under way shows its sides' teams; a finished game's box its own record's, whatever
    // the sides were set to since (the front page's rebuild after a game played at once).
    const TeamRecord& t = open ? SideTeam(s, side) : TeamOf(s, box.Teams[At(side - 1)]);
    BoxScoreTeam& bt = src.Teams[At(side)];
    bt = PageTeam(t);
    bt.ArenaPictureFile = Trim(t.ArenaPictureFile);
    bt.LogoFile = Trim(t.LogoFile);
    // While this holds, the line score takes the city of the team already chosen above; otherwise
    // it goes by the teams stored in the box.
    const bool liveNames = open && ((s.view && s.view->GameScreenVisible()) || g.GameMode == "E");
    src.LineScoreNames[At(side)] = liveNames ? bt.City : Trim(TeamOf(s, box.Teams[At(side - 1)]).City);
    if (open) {
      src.FinalScores[At(side)] = g.Side(side).GameScores;
      for (int k = 1; k <= 10; ++k) src.PeriodScores[At(side)][At(k)] = g.Side(side).PeriodScores[At(k)];
    } else {
      src.FinalScores[At(side)] = box.FinalScores[At(side - 1)];
      for (int k = 1; k <= GameBoxRecord::kPeriodSlots; ++k)
        src.PeriodScores[At(side)][At(k)] = box.PeriodScores[At(side - 1)][At(k - 1)];
    }
    for (int slot = 1; slot <= 30; ++slot) {
      const int id = box.PlayerIds[At(side - 1)][At(slot - 1)];
      src.PlayerIds[At(side)][At(slot)] = id;
      src.PlayerStats[At(side)][At(slot)] = box.PlayerStats[At(side - 1)][At(slot - 1)];
      // Null for an empty slot or an id outside the database, which leaves that player's entry as
      // it was created.
      const PlayerRecord* p = exhibitionOpen ? &SidePlayer(s, side, slot) : DatabasePlayer(s, id);
      if (p) {
        BoxScorePlayer& bp = src.Players[At(side)][At(slot)];
        bp.LastName = Trim(p->LastName);
        bp.PhotoFile = Trim(p->PhotoFile);
        bp.PrimaryPosition = p->PrimaryPosition;
        // The photo follows the database player; an exhibition's stock picture its game side.
        if (exhibitionOpen) {
          if (const PlayerRecord* d = DatabasePlayer(s, id)) bp.PhotoFile = Trim(d->PhotoFile);
        }
      }
      if (exhibitionOpen) {
        // Exhibition names come from the game side's last name, the others from the short name of
        // the player in the team's roster slot, which is not looked up by the box's id.
        src.BoxPlayerNames[At(side)][At(slot)] = SidePlayer(s, side, slot).LastName;
      } else if (const PlayerRecord* r = DatabasePlayer(s, t.Roster[At(slot - 1)])) {
        src.BoxPlayerNames[At(side)][At(slot)] = r->ShortName;
      }
    }
  }
  FillPageFigures(src, s);
  src.FinalPeriod = open ? g.Period : box.FinalPeriod;
  // Decides whether the line score heads its sum "Total" or "Final".
  src.Live = open && !g.GameOver;
  src.PhotoFolder = s.settings.PhotoFolder;
  src.ArenasFolder = s.settings.ArenasFolder;
  src.TeamLogosFolder = s.settings.TeamLogosFolder;
  src.LongSurnameCompletions = LoadLongSurnameCompletions(ProgramFolder() / "LongSurnames.txt");
  return src;
}

std::string BoxPageCaption(const BoxScoreSource& src, int button) {
  // Buttons 3 and 4 are answered before the table is consulted, as its entries for them are blank.
  // Numbers outside the range give an empty caption.
  if (button == 3) return src.Teams[1].City;
  if (button == 4) return src.Teams[2].City;
  if (button < 1 || button > kBoxPageCount) return {};
  return kFixedCaptions[button];
}

// Lays out the line score, the viewport and the buttons, and settles which page is chosen. It may
// correct the stored view in the settings, in which case SettingsChanged tells the caller.
BoxScoreFrame SetupBoxScore2014(const BoxScoreSource& src, SettingsRecord& settings, const BoxScoreGeometry& geo) {
  BoxScoreFrame f;
  const double W = geo.WindowWidth;
  // A box keeps ten periods: a longer game shows the ten and the final.
  const int periods = std::clamp(src.FinalPeriod, 0, 10);
  // One column for the names, one per period, one for the sum and a narrow one to close the row:
  // four periods make seven columns, with the sum in column 5 and the closing one in column 6.
  const int columns = periods + 3;
  f.LineScore.resize(At(columns));
  for (int c = 0; c < columns; ++c) {
    BoxLineScoreColumn& col = f.LineScore[At(c)];
    if (c == 0) {
      // The widths are shares of the window's width, so the line score grows and shrinks with it.
      col.Width = 2300.0 / 17910.0 * W;
      for (int side = 1; side <= 2; ++side) col.Texts[At(side)] = "  " + src.LineScoreNames[At(side)];
    } else if (c == columns - 1) {
      col.Width = 150.0 / 17910.0 * W;
    } else if (c == columns - 2) {
      col.Width = 1000.0 / 17910.0 * W;
      col.Texts[0] = src.Live ? "   Total" : "   Final";
      for (int side = 1; side <= 2; ++side) col.Texts[At(side)] = RightAligned(CStr(src.FinalScores[At(side)]), 8);
    } else {
      col.Width = 500.0 / 17910.0 * W;
      col.Texts[0] = CStr(c);
      // Column c holds period c, because the names take column 0.
      for (int side = 1; side <= 2; ++side) col.Texts[At(side)] = RightAligned(CStr(src.PeriodScores[At(side)][At(c)]), 2);
    }
    f.LineScoreWidth += col.Width;
  }
  // The extra 100 is added before centring, so the left edge allows for it as well.
  f.LineScoreWidth += 100;
  f.LineScoreLeft = W / 2 - geo.ScrollBarWidth - f.LineScoreWidth / 2;
  f.LineScoreTop = geo.HeaderTop + geo.HeaderHeight - geo.LineScoreHeight - 60;

  const double scrollHeight = geo.WindowHeight + 50;
  f.ViewportLeft = geo.HeaderLeft;
  f.ViewportWidth = geo.HeaderWidth;
  f.ViewportTop = geo.HeaderTop + geo.HeaderHeight + 20;
  // What remains of the window below the header and above the button row.
  f.ViewportHeight = scrollHeight - geo.HeaderHeight - geo.HeaderTop - 110 - geo.ButtonHeight;
  f.SurfaceWidth = f.ViewportWidth;

  // Settings without the current marker get the default view once; the marker written here keeps
  // later choices from being reset again.
  if (settings.BoxScoreViewMarker != kBoxViewMarker) {
    settings.BoxScoreViewMarker = kBoxViewMarker;
    settings.BoxScoreView = kBoxDefaultView;
    f.SettingsChanged = true;
  }
  // After this check the view is a valid button number, which the lookup of the page caption at
  // the end relies on.
  if (settings.BoxScoreView < 1 || settings.BoxScoreView > kBoxPageCount) {
    settings.BoxScoreView = kBoxDefaultView;
    f.SettingsChanged = true;
  }
  const double buttonWidth = f.SurfaceWidth / kBoxPageCount;
  for (int b = 1; b <= kBoxPageCount; ++b) {
    BoxButton& button = f.Buttons[At(b)];
    button.Caption = BoxPageCaption(src, b);
    button.Width = buttonWidth;
    button.Left = (b - 1) * buttonWidth;
    button.Top = geo.WindowHeight - geo.ButtonHeight - 20;
    button.Chosen = b == settings.BoxScoreView;
  }
  f.ChosenButton = settings.BoxScoreView;
  f.PageCaption = f.Buttons[At(f.ChosenButton)].Caption;
  return f;
}

// Both sides use their away colours here. A side other than 2 is treated as the visitor.
void SetBoxHighlightColors(BoxCell& cell, const BoxScoreSource& src, int side) {
  const BoxScoreTeam& t = src.Teams[At(side == 2 ? 2 : 1)];
  cell.BackColor = t.AwayBackColor;
  cell.ForeColor = t.AwayForeColor;
}

// Lists the figures that reach their mark, from 10 points, 5 rebounds, assists or threes, and 3
// steals or blocks. 24 points, 11 rebounds and 6 assists give "24 Pts  11 Reb", a line break and
// the assists.
std::string TopPerformerSummary(const StatLine& l) {
  const int points = l.Points();
  std::string text;
  bool broken = false;
  auto breakLine = [&] {
    // Breaks once at most, at the first checkpoint where the text is longer than 12 characters. In
    // the example above "24 Pts  11 Reb" has 14, so the break comes before the assists.
    if (!broken && text.size() > 12) {
      text += '\n';
      broken = true;
    }
  };
  if (points > 9) text = CStr(points) + " Pts";
  if (l.Rebounds > 4) text += "  " + CStr(l.Rebounds) + " Reb";
  breakLine();
  if (l.Assists > 4) text += "  " + CStr(l.Assists) + " Ast";
  if (l.ThreesMade > 4) text += "  " + CStr(l.ThreesMade) + " 3-Pt";
  breakLine();
  if (l.Steals > 2) text += "  " + CStr(l.Steals) + " St";
  breakLine();
  if (l.Blocks > 2) text += "  " + CStr(l.Blocks) + " Bk";
  breakLine();
  // When nothing reached its mark the points are shown however few they are, such as "7 Pts".
  if (text.size() < 2) text = CStr(points) + " Pts";
  return Trim(text);
}

// Gives the full path of a picture that exists as a regular file, or an empty path for a refused
// name, an unknown ending, a missing folder or a missing file. Callers take an empty path as no
// picture.
std::filesystem::path UsablePictureFile(const std::filesystem::path& folder, const std::string& rawName) {
  const std::string name = Trim(rawName);
  // A plain name in its folder: a separator or ".." refuses it.
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return {};
  // Six characters are the least accepted: "ab.jpg" passes, "a.jpg" does not.
  if (name.size() < 6 || !PictureEnding(name) || folder.empty()) return {};
  std::error_code ec;
  const std::filesystem::path path = ResolveInFolder(folder, name);
  // The error code form reports a failed file lookup as no file instead of throwing.
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  return path;
}

// Fills in the photo path and the stock picture to fall back on. Unlike UsablePictureFile, it does
// not look whether the file exists.
void DisplayIndividualRosterPhoto(BoxPicture& picture, const BoxScoreSource& src, int side, int slot) {
  const BoxScorePlayer& p = src.Players[At(side)][At(slot)];
  // Both are cleared first, so each early way out leaves an empty place and nothing from an
  // earlier player.
  picture.PhotoPath.clear();
  picture.StockPosition = 0;
  const std::string name = p.PhotoFile;
  const std::string u = Upper(Right(name, 4));
  if (!(u == ".BMP" || u == ".GIF" || u == ".JPG" || u == "JPEG")) return;  // an empty place
  // A name with a separator or ".." gets no path, but the stock picture below can still stand in
  // for it.
  const bool plain = name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                     name.find("..") == std::string::npos;
  if (plain && !src.PhotoFolder.empty()) picture.PhotoPath = ResolveInFolder(src.PhotoFolder, name);
  // Shown when the photo does not load: the stock picture of the position, or an empty place.
  if (p.PrimaryPosition >= 1 && p.PrimaryPosition <= 5) picture.StockPosition = p.PrimaryPosition;
}

// Takes the home team's arena picture and sets its size, twice as wide as high. The caller works
// out its position, which depends on how far down the page was drawn.
BoxImagePlace StatReportDisplayArena(const BoxScoreSource& src, const BoxScoreGeometry& geo) {
  BoxImagePlace a;
  const std::string name = Trim(src.Teams[2].ArenaPictureFile);
  const std::string u = Upper(name);
  const bool ending = PictureEnding(name) || Right(u, 5) == ".JPEG";
  if (ending) {
    a.Path = UsablePictureFile(src.ArenasFolder, name);
    a.Visible = !a.Path.empty();
  }
  a.Height = (geo.HeaderHeight - 2 * geo.TeamImageTop) * 1.3;
  a.Width = 2 * a.Height;
  return a;
}

// Rebuilds one side's table from the fixed columns of the text report: it finds the side's header
// line, draws a row per player up to the TOTAL line, then the totals and the percentages below
// them. It starts at LayoutTop and leaves it below the table, so the second side follows the
// first.
void BoxscorePlayerStats(BoxPageDraw& d) {
  const std::vector<std::string>& lines = d.Source.ReportLines;
  const int count = static_cast<int>(lines.size());
  const double W = d.Page.SurfaceWidth;
  const int side = d.CurrentSide;
  // Lines count from 1, and a number outside the report reads as an empty line. The look at the
  // next line and the percentage line below rely on this at the end of the report.
  auto line = [&](int i) -> std::string_view {
    return i >= 1 && i <= count ? std::string_view(lines[At(i - 1)]) : std::string_view();
  };
  auto chars = [&](int i, int from, int n) { return Trim(Mid(line(i), from, n)); };

  d.LayoutLeft = static_cast<double>(CInt(0.21 * W));
  // The home side's search starts further down, as the visitor's header carries the same mark and
  // would otherwise be found first.
  const int searchStart = side == 2 ? kBoxHeaderSearchStartHome : 1;
  int H = 0;
  for (int i = searchStart; i <= count; ++i) {
    if (Mid(line(i), kBoxHeaderColumn, kBoxHeaderMark.size()) == kBoxHeaderMark) {
      H = i;
      break;
    }
  }
  // A side without its header line draws no table.
  if (H == 0) return;
  const std::string_view h = line(H);
  // Looked for past the side's name, which may hold any letters.
  auto begins = [&](std::string_view what, std::size_t lastColumn) {
    // The offset found counts from 0 and the limit from 1: "3PT" at offset 40 stands in column 41,
    // within the limit of 50.
    const std::size_t at = h.find(what, kBoxHeaderColumn - 1);
    return at != std::string_view::npos && at + 1 <= lastColumn;
  };
  const bool three = begins("3PT", 50);
  const bool plusMinus = begins("+/-", 100);
  const bool gameScore = begins(" GS", 99);
  // The figures from the free throws on shift with the threes column, so they are all read
  // relative to S.
  const int S = three ? kBoxFreeThrowColumnWithThree : kBoxFreeThrowColumnWithoutThree;

  double left = d.LayoutLeft;
  bool firstInRow = true;
  // Puts each cell to the right of the one before it, with the indent between them; the first of a
  // row returns to the table's left edge.
  auto place = [&](BoxCell& c, double width, BoxAlign align, std::string text) {
    if (firstInRow) {
      left = d.LayoutLeft;
      firstInRow = false;
    }
    c.Left = left;
    c.Top = d.LayoutTop;
    c.Width = width;
    c.Align = align;
    c.Text = std::move(text);
    left = c.Left + c.Width + d.CellIndent;
  };
  auto highlighted = [&](double width, BoxAlign align, std::string text) -> BoxCell& {
    BoxCell& c = d.NextCell();
    SetBoxHighlightColors(c, d.Source, side);
    place(c, width, align, std::move(text));
    return c;
  };
  auto plain = [&](double width, BoxAlign align, std::string text) -> BoxCell& {
    BoxCell& c = d.NextCell();
    place(c, width, align, std::move(text));
    return c;
  };
  // Only the top moves here. The left edge is reset when the next cell is placed, so left still
  // holds the end of the finished row until then.
  auto newRow = [&] {
    d.LayoutTop += d.Page.RowHeight;
    firstInRow = true;
  };

  // A city too long for the headings' line stands on the line above them in the box text, its
  // headings starting with blanks: it heads the table whole on a row of its own, over the names,
  // the minutes and the field goals.
  if (H > 1 && Trim(Mid(h, 1, 15)).empty()) {
    if (const std::string city = Trim(line(H - 1)); !city.empty()) {
      // As wide as the name, minutes and field goal cells with the two gaps between them: 0.12 +
      // 0.05 + 0.05 = 0.22.
      highlighted(0.22 * W + 2 * d.CellIndent, BoxAlign::Left, " " + city + " ");
      newRow();
    }
  }
  // Header row.
  highlighted(0.12 * W, BoxAlign::Left, " " + Mid(h, 1, 15) + " ");
  highlighted(0.05 * W, BoxAlign::Center, "Min");
  highlighted(0.05 * W, BoxAlign::Center, "FG");
  if (three) highlighted(0.045 * W, BoxAlign::Center, "3PT");
  for (const auto& [w, caption] : {std::pair{0.045, "FT"}, {0.045, "Reb"}, {0.03, "Ast"}, {0.027, "To"}, {0.027, "St"},
                                   {0.027, "Bk"}, {0.027, "Pf"}, {0.03, "Pts"}})
    highlighted(w * W, BoxAlign::Center, caption);
  if (plusMinus) highlighted(0.035 * W, BoxAlign::Center, "+/-");
  if (gameScore) highlighted(0.04 * W, BoxAlign::Center, "GS");
  newRow();

  // The figures from FT on, of a player line or the TOTAL line (its +/- one column left).
  auto figures = [&](int i, bool total, auto&& cell) {
    cell(0.045 * W, BoxAlign::Center, chars(i, S, 5));
    cell(0.045 * W, BoxAlign::Center, chars(i, S + 7, 5));
    cell(0.03 * W, BoxAlign::Right, chars(i, S + 13, 4) + " ");
    cell(0.027 * W, BoxAlign::Right, chars(i, S + 16, 4) + " ");
    cell(0.027 * W, BoxAlign::Right, chars(i, S + 19, 4) + " ");
    cell(0.027 * W, BoxAlign::Right, chars(i, S + 22, 4) + " ");
    cell(0.027 * W, BoxAlign::Right, chars(i, S + 26, 3) + " ");
    cell(0.03 * W, BoxAlign::Right, chars(i, S + 29, 5) + " ");
    if (plusMinus) cell(0.035 * W, BoxAlign::Center, chars(i, total ? S + 35 : S + 36, 5));
    if (gameScore) cell(0.04 * W, BoxAlign::Right, chars(i, S + 40, 5) + " ");
  };

  int T = 0;
  for (int i = H + 1; i <= count; ++i) {
    // Tested before a row begins, so a row is not cut short by this limit; the table then ends
    // without its totals.
    if (d.ScratchNumber() > kBoxCellRowLimit) return;
    // The line's distance from the header is passed on because PlayerNameCaption indents from the
    // sixth line.
    highlighted(0.12 * W, BoxAlign::Left, PlayerNameCaption(line(i), i - H, d.Source.LongSurnameCompletions));
    plain(0.05 * W, BoxAlign::Right, chars(i, kBoxMinutesColumn, 5) + " ");
    plain(0.05 * W, BoxAlign::Center, chars(i, kBoxFieldGoalColumn, 5));
    if (three) plain(0.045 * W, BoxAlign::Center, chars(i, kBoxThreeColumn, 5));
    figures(i, false, plain);
    newRow();
    // Looks one line ahead, so the line right after the header is drawn as a player without this
    // test.
    if (Trim(line(i + 1)).starts_with("TOTAL")) {
      T = i + 1;
      break;
    }
  }
  if (T == 0) return;  // no TOTAL line: the player rows ran to the last line

  highlighted(0.12 * W, BoxAlign::Left, "     TOTAL ");
  // The report gives no team minutes here; an empty cell in the canvas colour keeps the later
  // totals under their headings.
  BoxCell& min = plain(0.05 * W, BoxAlign::Center, "");
  min.BackColor = d.Page.CanvasColor;
  // The left edges of the shooting cells are kept, as the percentages below must line up with
  // them.
  const double fgLeft = highlighted(0.05 * W, BoxAlign::Center, chars(T, kBoxFieldGoalColumn, 6)).Left;
  const double threeLeft = three ? highlighted(0.045 * W, BoxAlign::Center, chars(T, kBoxThreeColumn, 5)).Left : 0;
  // No cell has been placed since, so left is already where the free throw total is about to go.
  const double ftLeft = left;
  figures(T, true, highlighted);
  newRow();

  const int P = T + 1;
  // Sets its cell at a given left edge instead of going through place, since this row has cells
  // under the shooting columns only.
  auto percentage = [&](double l, double width, int column) {
    BoxCell& c = d.NextCell();
    SetBoxHighlightColors(c, d.Source, side);
    c.Left = l;
    c.Top = d.LayoutTop;
    c.Width = width;
    c.Align = BoxAlign::Center;
    c.Text = chars(P, column, 5);
  };
  percentage(fgLeft, 0.05 * W, kBoxFieldGoalColumn);
  if (three) percentage(threeLeft, 0.045 * W, kBoxThreeColumn);
  percentage(ftLeft, 0.045 * W, S);
  // One row for the percentages and one left empty before whatever is drawn next.
  d.LayoutTop += 2 * d.Page.RowHeight;
}

std::string PlayerNameCaption(std::string_view line, int lineAfterHeader,
                              const std::vector<std::pair<std::string, std::string>>& completions) {
  std::string n = Mid(line, 1, 13);
  // The key is at most 11 characters, the length LoadLongSurnameCompletions requires of its cut
  // names.
  std::string key = Left(Trim(n), 11);
  for (const auto& [cut, full] : completions) {
    if (!cut.empty() && key == cut) {
      // The full name replaces the whole field but keeps its leading blank if it had one; the
      // first matching entry wins.
      n = (n.starts_with(' ') ? " " : "") + full;
      break;
    }
  }
  if (!n.starts_with(' ')) n = " " + n;
  const std::string indent = lineAfterHeader >= 6 ? "  " : "";
  return " " + indent + n + " ";
}

// Reads pairs of a cut name and its full form, one per row with a tab between them. Rows that are
// empty, start with # or have no tab are skipped. A missing or unreadable file gives an empty
// table, and names then stay as the report has them.
std::vector<std::pair<std::string, std::string>> LoadLongSurnameCompletions(const std::filesystem::path& file) {
  std::vector<std::pair<std::string, std::string>> table;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return table;
  std::string text;
  try {
    text = ReadWholeFile(file, 64 * 1024);
  } catch (...) {
    return table;
  }
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // The last row may end without a line break.
    if (end == std::string::npos) end = text.size();
    const std::string row = RTrim(std::string_view(text).substr(at, end - at));
    at = end + 1;
    const std::size_t tab = row.find('\t');
    if (row.empty() || row.starts_with('#') || tab == std::string::npos) continue;
    const std::string cut = Trim(row.substr(0, tab));
    const std::string full = Trim(row.substr(tab + 1));
    // Only cuts of exactly 11 characters are kept: a shorter one could match a surname that was
    // never cut and replace it.
    if (cut.size() == 11 && !full.empty()) table.emplace_back(cut, full);
  }
  return table;
}

namespace {

// The lowest edge of all cells, with a fifth of the cell's height added as space below it; 0 when
// the page has none.
double ShownBottom(const BoxScorePage& page) {
  double bottom = 0;
  for (const BoxCell& c : page.Cells) bottom = std::max(bottom, c.Top + 1.2 * c.Height);
  return bottom;
}

// Lays out the picture places in two columns, then fills up to three per side with the best game
// scores. Places 1 to 3 serve the visitor and 11 to 13 the home team; places not filled stay
// invisible.
void TopPerformers(BoxScorePage& page, const BoxScoreSource& src, const BoxScoreGeometry& geo,
                   const BoxScoreFrame& frame, int chosenButton, bool complete) {
  const double P = page.SurfaceWidth;
  const double V = frame.ViewportHeight;
  const double photoHeight = (V - geo.HeaderHeight - 2 * geo.ButtonHeight) * 0.3;
  const double photoWidth = 0.66 * photoHeight;
  const double captionHeight = 2.4 * page.CellHeight;
  const double columnTop = complete ? 2 * page.CellHeight + 100 : 100 + 100;
  for (int k = 1; k <= kBoxPictureCount; ++k) {
    BoxPicture& pic = page.Pictures[At(k)];
    pic = BoxPicture{};
    pic.Height = photoHeight;
    pic.Width = photoWidth;
    pic.CaptionHeight = captionHeight;
    if (k == 1 || k == 11) {
      pic.Left = k == 1 ? 0.04 * P : 0.96 * P - photoWidth;
      pic.Top = columnTop;
    } else {
      // Each place hangs under the caption of the one before, so they must be laid out in rising
      // order.
      const BoxPicture& before = page.Pictures[At(k - 1)];
      pic.Left = before.Left;
      pic.Top = before.CaptionTop + captionHeight + 100;
    }
    pic.CaptionTop = pic.Top + pic.Height + 20;
  }
  // A 0 leaves a side out: the visitor's page (button 3) drops the home side, the home page
  // (button 4) the visitor. Other values, -1 among them, keep both.
  const int pageSides[3] = {0, chosenButton == 4 ? 0 : 1, chosenButton == 3 ? 0 : 2};
  for (int side : pageSides) {
    if (side == 0) continue;
    int index = side == 1 ? 0 : 10;
    const int stop = side == 1 ? 3 : 13;
    const BoxScoreTeam& team = src.Teams[At(side)];
    // Counting the score down ranks the players without sorting them. Those with equal scores come
    // in slot order, and rounded scores outside 1 to 150 are never met.
    for (int score = 150; score >= 1 && index < stop; --score) {
      for (int slot = 1; slot <= 30 && index < stop; ++slot) {
        if (src.PlayerIds[At(side)][At(slot)] < 1) continue;
        const StatLine& l = src.PlayerStats[At(side)][At(slot)];
        // Halves round up: 17.5 counts as 18 and 17.4 as 17.
        if (static_cast<int>(std::floor(BoxGameScore(l) + 0.5)) != score) continue;
        BoxPicture& pic = page.Pictures[At(++index)];
        pic.Caption = src.Players[At(side)][At(slot)].LastName + "\n" + TopPerformerSummary(l);
        DisplayIndividualRosterPhoto(pic, src, side, slot);
        pic.CaptionFore = team.AwayForeColor;
        pic.CaptionBack = team.AwayBackColor;
        pic.FrameColor = team.AwayBackColor;
        pic.Visible = true;
      }
    }
  }
}

}  // namespace


// Draws the page named by the frame's caption, then sets the arena, the logo and the photos around
// it and works out the scroll range. The frame must come from SetupBoxScore2014 for the same
// source, as both are matched by caption.
BoxScorePage DisplayBoxScore2014(const BoxScoreSource& src, SettingsRecord& settings, const BoxScoreGeometry& geo,
                                 const BoxScoreFrame& frame, const BoxPageRoutines& routines) {
  BoxScorePage page;
  page.Caption = frame.PageCaption;
  page.SurfaceWidth = frame.SurfaceWidth;
  if (settings.BoxScoreFontSize > 2) settings.BoxScoreFontSize = 0;
  const double P = page.SurfaceWidth;
  // The font follows the page's width: where 0.96 of it is 14678, sizes 0, 1 and 2 give 8, 10 and
  // 12 points. The cell height follows the font.
  const double F = P * 0.96 / 14678.0 * 10.0 + 2.0 * (settings.BoxScoreFontSize - 1);
  const double H = 23.75 * 1.1 * F;
  const double f = page.Caption == "Game Film" ? 0.7 : 1.0;
  page.FontPoints = f * F;
  page.CellHeight = f * H;
  page.RowHeight = page.CellHeight + 30;
  const double V = frame.ViewportHeight;
  page.Logo.Width = geo.LogoWidth;
  page.Logo.Height = geo.LogoHeight;

  BoxPageDraw d{src, page, 0, 0, 45, 1, BoxCell{}};
  d.FontSize = settings.BoxScoreFontSize;
  d.ScoreGridLeft = frame.LineScoreLeft;
  d.ScoreGridWidth = frame.LineScoreWidth;
  const bool drawn = !src.ReportLines.empty();
  int chosen = frame.ChosenButton;
  if (drawn) {
    const std::string& caption = page.Caption;
    auto run = [&](const std::function<void(BoxPageDraw&)>& routine) {
      // A routine that was not supplied is skipped, leaving its part of the page empty.
      if (routine) routine(d);
    };
    auto stats = [&](int side) {
      d.CurrentSide = side;
      BoxscorePlayerStats(d);
    };
    d.LayoutTop = 2 * 100;
    // Compared in this order: two teams of one name show the visitor on both team pages.
    if (caption == "Complete") {
      BoxCell& head = d.NextCell();
      head.Align = BoxAlign::Center;
      head.Width = P - 2 * 100;
      head.Text = Trim(src.ReportLines[0]);
      head.Bold = true;
      head.Border = true;
      head.Left = 100;
      head.Top = 0;
      // The tables start below the heading; from here each part continues where the one before it
      // stopped.
      d.LayoutTop = 100 + head.Height + page.RowHeight;
      stats(1);
      stats(2);
      run(routines.BoxScoreMisc);
      run(routines.BoxScoreScoring);
    } else if (caption == "Player Statistics") {
      stats(1);
      stats(2);
    } else if (caption == src.Teams[1].City) {
      stats(1);
    } else if (caption == src.Teams[2].City) {
      stats(2);
    } else if (caption == "Scoring") {
      run(routines.BoxScoreScoring);
    } else if (caption == "By Period") {
      run(routines.BoxScoreByQuarter);
    } else if (caption == "Playing Time") {
      run(routines.BoxScorePlayingTime);
    } else if (caption == "Analysis") {
      run(routines.DisplayBoxAnalysis2024);
    } else if (caption == "Game Film") {
      page.SearchFrameShown = true;
      run(routines.BoxScoreGameFilm);
    }
  }
  // The routines passed in can reach the page's cells themselves, so the limit is enforced once
  // more here.
  if (page.Cells.size() > At(kBoxCellPool)) page.Cells.resize(At(kBoxCellPool));

  double layoutTop = ShownBottom(page);
  const double L = page.Logo.Height;
  if (drawn) {
    page.Arena = StatReportDisplayArena(src, geo);
    page.Arena.Left = (P - page.Arena.Width) / 2;
    page.Arena.Top = layoutTop + 0.2 * L;
    // An arena that is not shown takes no room, and the logo moves up to the cells.
    if (page.Arena.Visible) layoutTop = page.Arena.Top + page.Arena.Height + 60;
    double top = layoutTop + 0.2 * L;
    // On a short page the logo drops towards the bottom of the viewport. With V at 9000 and L at
    // 1000 the line is 7800: a top of 6000 moves to 7800, while one of 6700 stays, as 6700 + 1200
    // is past it.
    if (top + 1.2 * L < V - 1.2 * L) top = V - 1.2 * L;
    page.Logo.Left = (P - page.Logo.Width) / 2;
    page.Logo.Top = top;
    page.Logo.Visible = true;
    layoutTop = top + L;
    page.SurfaceHeight = layoutTop + L;
    // At least 1, even when the whole page fits the viewport.
    page.ScrollMaximum = static_cast<int>(CInt(std::max(1.0, (page.SurfaceHeight - V) / kBoxScrollStep)));
    // The photos stand on the pages that name their teams.
    const std::string& c = page.Caption;
    const bool pictures = c == "Complete" || c == "Player Statistics" || c == "Scoring" || chosen == 3 || chosen == 4;
    // Run on the other pages too, so that the places have their sizes and positions; the loop
    // below then hides them.
    TopPerformers(page, src, geo, frame, pictures ? chosen : -1, c == "Complete");
    if (!pictures)
      for (BoxPicture& pic : page.Pictures) pic.Visible = false;
  } else {
    page.SurfaceHeight = 5 * V;
  }
  return page;
}

// Places a square team logo with the abbreviation and colours beside it. The path stays empty when
// the picture cannot be used, while the rest is filled in regardless.
BoxTeamImage DisplayBoxTeamImage(const BoxScoreSource& src, double V, double S, double logoHeight, int side) {
  BoxTeamImage img;
  const BoxScoreTeam& t = src.Teams[At(side == 2 ? 2 : 1)];
  img.Height = logoHeight;
  img.Width = logoHeight;
  img.Top = 100;
  if (side == 2) {
    // Rounded in two stages. With V 10000, S 200 and a height of 1000, the inner part is 8650 and
    // the left edge 8650 - 1700 - 200 = 6750; the visitor's stands at 1850.
    img.Left = static_cast<double>(CInt(static_cast<double>(CInt(V - S - img.Width - 150)) - V * 0.17 - S));
  } else {
    img.Left = V * 0.17 + 150;
  }
  img.Abbreviation = t.Abbreviation;
  img.ForeColor = t.AwayForeColor;
  img.BackColor = t.AwayBackColor;
  const std::string name = Trim(t.LogoFile);
  const bool ending = PictureEnding(name) || Right(UCase(name), 5) == ".JPEG";
  if (ending) img.LogoPath = UsablePictureFile(src.TeamLogosFolder, name);
  return img;
}

// Hands out the final score text once per game: it is empty when no game is open, when the text
// was already taken or when there is none.
std::string TakeFinalScoreSpeech(Game& g) {
  if (!g.GameSessionOpen || g.FinalScoreSpoken == 1 || g.FinalScoreSpeech.empty()) return {};
  std::string text = std::move(g.FinalScoreSpeech);
  // A string that was moved from holds an unspecified value, so it is cleared explicitly.
  g.FinalScoreSpeech.clear();
  g.FinalScoreSpoken = 1;
  return text;
}

void SpeakBoxFinalScore(Session& s) {
  // Taking the text marks it as spoken before the speech starts, so a second call stays silent.
  std::string text = TakeFinalScoreSpeech(s.game);
  if (text.empty()) return;
  SpeakText(s, text, kSpeakPurgeFirst);
  if (s.view) s.view->TurnOffAllSounds();
}

// The comparison is exact and case-sensitive; beyond the three plain names, whatever begins with
// "BOXSCORE--" counts.
bool IsGraphicBoxKind(std::string_view kind) {
  return kind == "BOX" || kind == "BOXSCORE" || kind == ".BOXSCORE" || kind.starts_with("BOXSCORE--");
}

}  // namespace zo
