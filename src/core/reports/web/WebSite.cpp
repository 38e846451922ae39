#include "reports/web/WebSite.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <system_error>

#include "data/Cp1252.h"
#include "data/GameBoxRecord.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "data/Scores.h"
#include "rosters/TeamTableLoad.h"
#include "session/Session.h"
#include "data/SettingsFile.h"
#include "data/LeagueTables.h"

namespace zo {

namespace {

constexpr int kTeamSlots = 720;

// Pads `line` with blanks so the next text starts at `column` (1-based); a line already past
// it is left alone, so a field wider than its columns pushes the rest of the line right.
// Columns count characters: a city with an accented letter takes one column for it.
void PadTo(std::string& line, int column) {
  const std::size_t want = static_cast<std::size_t>(column - 1);
  const std::size_t have = Len(line);
  if (have < want) line.append(want - have, ' ');
}

// `text` right-aligned in `width` columns, whole when it is wider.
std::string RightIn(std::string_view text, std::size_t width) {
  std::string out;
  if (text.size() < width) out.assign(width - text.size(), ' ');
  out.append(text);
  return out;
}

std::string TwoDigits(int v) {
  std::string s = CStr(v);
  return s.size() < 2 ? "0" + s : s;
}

std::string PercentText(double pct) {
  if (pct == 1.0) return "1.000";
  return " " + Format(pct, "#.000");
}

std::string StreakText(int streak) {
  if (streak == 0) return "   ";
  const int length = std::abs(streak);
  return std::string(length < 10 ? " " : "") + (streak > 0 ? "W" : "L") + CStr(length);
}


std::string RecordText(int wins, int losses, std::size_t width) {
  return RightIn(CStr(wins), width) + "-" + CStr(losses);
}

// `nameWidth` columns for the city (13 at least), then the figures at their fixed places after it.
std::string TeamLine(const TeamRecord& t, double gamesBehind, int nameWidth) {
  const int shift = nameWidth - 13;
  std::string line = Left(RTrim(t.City), static_cast<std::size_t>(nameWidth));
  PadTo(line, 15 + shift);
  line += RightIn(CStr(static_cast<int>(t.Wins)), 3);
  PadTo(line, 19 + shift);
  line += RightIn(CStr(static_cast<int>(t.Losses)), 3);
  PadTo(line, 23 + shift);
  const int games = t.Wins + t.Losses;
  line += PercentText(games > 0 ? static_cast<double>(t.Wins) / games : 0.0);
  PadTo(line, 30 + shift);
  line += gamesBehind == 0.0 ? std::string("   -") : RightIn(Format(gamesBehind, "#0.0"), 4);
  PadTo(line, 36 + shift);
  line += StreakText(t.Streak);
  PadTo(line, 39 + shift);
  const double divisor = games > 0 ? games : 1;
  const double pts = static_cast<double>(t.Stats[0].Points()) / divisor;
  const double opp = static_cast<double>(t.Stats[1].Points()) / divisor;
  line += RightIn(Format(pts, "##0.0"), 6);
  PadTo(line, 45 + shift);
  line += RightIn(Format(opp, "##0.0"), 6);
  PadTo(line, 51 + shift);
  line += RightIn(Format(pts - opp, "#0.0"), 6);
  PadTo(line, 57 + shift);
  line += RecordText(t.HomeWins, t.HomeLosses, 4);
  PadTo(line, 64 + shift);
  line += RecordText(t.Wins - t.HomeWins, t.Losses - t.HomeLosses, 4);
  PadTo(line, 71 + shift);
  line += RecordText(t.DivisionWins, t.DivisionLosses, 4);
  PadTo(line, 78 + shift);
  return line;
}

// The index and the box pages list the same games: newest result first, unplayed ("U")
// records passed over, at most the choice's number of games.
template <class Visit>
void WalkRecentResults(const League& league, int choice, Visit visit) {
  const int limit = BoxscoreGameLimit(choice);
  if (limit == 0) return;
  const int count = std::min<int>(league.ScoresCount, static_cast<int>(league.ScoresTable.size()) - 1);
  int listed = 0;
  for (int i = count; i >= 1; --i) {
    if (listed == limit) break;
    const ScheduleGameRecord& r = league.ScoresTable[static_cast<std::size_t>(i)];
    if (r.Status == "U") continue;
    ++listed;
    visit(i, r);
  }
}

const TeamRecord* TeamAt(const League& league, int team) {
  if (team < 0 || team >= static_cast<int>(league.TeamTable.size())) return nullptr;
  return &league.TeamTable[static_cast<std::size_t>(team)];
}

std::string CityOf(const League& league, int team) {
  const TeamRecord* t = TeamAt(league, team);
  return t ? Trim(t->City) : std::string();
}

// A results record gets a page when its box name begins "BOX"; the page and the link are
// named after the record number, so neither ever takes a name from the file.
bool HasBoxPage(const ScheduleGameRecord& r) { return Trim(r.BoxFileName).starts_with("BOX"); }
std::string BoxPageName(int record) { return "BOX" + CStr(record) + ".htm"; }

std::string GameText(const League& league, const ScheduleGameRecord& r, std::string_view between) {
  return CityOf(league, r.Teams[0]) + Str(static_cast<int>(r.Scores[0])) + std::string(between) +
         CityOf(league, r.Teams[1]) + Str(static_cast<int>(r.Scores[1]));
}

constexpr const char* kCharsetLine = R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1252">)";
constexpr const char* kPageBaseFont = "<BASEFONT FACE=COURIER NEW>";
constexpr const char* kNavyBaseFont = "<BASEFONT FACE=COURIER NEW COLOR=NAVY>";

}  // namespace

int BoxscoreGameLimit(int choice) {
  if (choice >= 1 && choice <= 5) return 10 * choice;
  if (choice == 6) return 9999;
  return 0;
}

WebTimeStamp WebTimeStampNow() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string LogoSource(std::string_view logoFile) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : PlainFileName(Trim(logoFile))) {
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '.' ||
                       b == '-' || b == '_';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

// ---- standings ----

TextReport WebStandingsReport(const League& league) {
  std::vector<int> teams;
  std::vector<double> pct(kTeamSlots + 1, 0.0);
  std::array<bool, kDivisions + 1> hasTeam{};
  for (int t = 1; t <= kTeamSlots && t < static_cast<int>(league.TeamTable.size()); ++t) {
    const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(t)];
    if (r.InLeague != 1) continue;
    teams.push_back(t);
    const int games = r.Wins + r.Losses;
    if (games > 0) pct[static_cast<std::size_t>(t)] = static_cast<double>(r.Wins) / games;
    const int division = league.Structure.TeamDivisions[static_cast<std::size_t>(t)];
    if (division >= 1 && division <= kDivisions) hasTeam[static_cast<std::size_t>(division)] = true;
  }
  // The exchange sort of the standings: a later team moves up only when its percentage is higher.
  for (std::size_t i = 0; i < teams.size(); ++i)
    for (std::size_t j = i; j < teams.size(); ++j)
      if (pct[static_cast<std::size_t>(teams[i])] < pct[static_cast<std::size_t>(teams[j])]) std::swap(teams[i], teams[j]);

  // The name column is as wide as the longest city or division name shown (13 at least, the
  // 20 of the team file's field at most), so no name is cut.
  int nameWidth = 13;
  for (const int t : teams)
    nameWidth = std::max(nameWidth, static_cast<int>(Len(RTrim(league.TeamTable[static_cast<std::size_t>(t)].City))));
  for (int d = 1; d <= kDivisions; ++d)
    if (hasTeam[static_cast<std::size_t>(d)])
      nameWidth = std::max(nameWidth, static_cast<int>(Len(Trim(league.RulesRecord.DivisionNames[static_cast<std::size_t>(d - 1)]))));
  nameWidth = std::min(nameWidth, 20);

  TextReport report;
  report.kind = kWebStandingsReportKind;
  report.lines.push_back(RTrim(league.RulesRecord.LeagueName) + " Standings");
  report.lines.emplace_back();
  for (int d = 1; d <= kDivisions; ++d) {
    if (!hasTeam[static_cast<std::size_t>(d)]) continue;
    report.lines.emplace_back();
    std::string header = Left(Trim(league.RulesRecord.DivisionNames[static_cast<std::size_t>(d - 1)]), static_cast<std::size_t>(nameWidth));
    PadTo(header, nameWidth + 2);
    header += "  W   L   Pct    GB  Stk   Pts   Opp  Diff  Home   Road    Div";
    report.lines.push_back(header);
    bool first = true;
    int reference = 0;
    for (const int t : teams) {
      if (league.Structure.TeamDivisions[static_cast<std::size_t>(t)] != d) continue;
      const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(t)];
      const int difference = r.Wins - r.Losses;
      double gamesBehind = 0.0;
      if (first) {
        reference = difference;
        first = false;
      } else {
        gamesBehind = (reference - difference) / 2.0;
      }
      report.lines.push_back(TeamLine(r, gamesBehind, nameWidth));
    }
  }
  return report;
}

TextReport BuildWebStandings(League& league) {
  LoadTeams(league);
  TextReport report = WebStandingsReport(league);
  WriteReportFile(league, report.lines);
  return report;
}

// ---- page text ----

WebPageText& WebPageText::Put(std::string_view text) {
  text_.append(text);
  return *this;
}

WebPageText& WebPageText::Line(std::string_view text) {
  text_.append(text);
  text_ += '\n';
  return *this;
}

WebPageText& WebPageText::Lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) TextLine(line);
  return *this;
}

std::string PageBytes(std::string_view text) {
  std::string withCrLf;
  withCrLf.reserve(text.size() + text.size() / 40);
  for (const char c : text) {
    if (c == '\n') withCrLf += '\r';
    withCrLf += c;
  }
  return Utf8ToCp1252(withCrLf);
}

void PageFrame::OpenTo(WebPageText& page) const {
  const std::string title = HtmlText(Title);
  // The pages are single-byte text: saying which code page keeps a browser from guessing.
  page.Line("<htmL>").Line("<HEAD>").Line(kCharsetLine);
  switch (kind) {
    case Kind::Index:
      page.Line("<TITLE>" + title + "</TITLE>").Line("</HEAD>").Line("<HR>").Line("<FONT  COLOR=BLUE>");
      page.Line("<H1>" + title + "</H1>").Line("</FONT>").Line("<HR>");
      break;
    case Kind::Records:
    case Kind::Leaders:
    case Kind::TeamCharts: {
      const char* what = kind == Kind::Records ? " Records" : kind == Kind::Leaders ? " Leaders" : " Team Charts";
      page.Line("<TITLE>" + title + "</TITLE>").Line("</HEAD>").Line("<FONT  COLOR=BLUE>");
      page.Line("<H1>" + title + what + "</H1>").Line("</FONT>");
      if (kind == Kind::Records) page.Line("<HR>");
      break;
    }
    case Kind::Team:
      page.Line("<TITLE>" + title + "</TITLE>" + "</HEAD>");
      page.Line("<IMG SRC=" + LogoSource(LogoFile) + " Align = RIGHT HEIGHT = 100>");
      page.Line("<FONT  COLOR=BLUE>").Line("<H1>" + title + "    </H1></FONT>");
      page.Line("<H1>" + HtmlText(Coach) + "</H1>").Line("<HR>");
      break;
    case Kind::BoxScore:
      page.Line("<H1>" + title + "</H1>").Line("<HR>");
      break;
  }
  page.Line("<FONT   FACE=COURIER NEW>").Line("<BODY>").Line("<PRE>");
}

void PageFrame::CloseTo(WebPageText& page, const WebTimeStamp& now) const {
  page.Line("</PRE>").Line("</FONT>").Line("<HR>").Line("<ADDRESS>");
  if (kind == Kind::Index) {
    page.Line();
    page.Line("           Last Updated:" + TwoDigits(now.Month) + "-" + TwoDigits(now.Day) + "-" + CStr(now.Year) + " " +
              TwoDigits(now.Hour) + ":" + TwoDigits(now.Minute) + ":" + TwoDigits(now.Second));
  }
  page.Line("</ADDRESS>").Line("</BODY>").Line("</HEAD>").Line("</htmL>");
}

std::string WebSiteTitle(const League& league) {
  const std::string name = Trim(league.RulesRecord.LeagueName);
  return name.empty() ? Trim(league.LeagueFolderName) : name;
}

// ---- index page ----

std::string IndexPage(const League& league, const std::vector<std::string>& standings, const WebSiteOptions& options,
                      const WebTimeStamp& now) {
  WebPageText page;
  PageFrame frame;
  frame.kind = PageFrame::Kind::Index;
  frame.Title = WebSiteTitle(league);
  frame.OpenTo(page);
  page.Line(kPageBaseFont);
  const std::size_t shown = std::min(standings.size(), kReportLineTable);
  for (std::size_t k = 0; k < shown; ++k) page.TextLine(standings[k]);

  // The links are one stream: only the line ends written here end a line, and the next
  // block continues the last one.
  if (options.Records) page.Line("<HR>").Line("<A HREF=").Put("RECORDS.htm>League Record Book</A>");
  page.Put(std::string(7, ' '));
  if (options.Leaders) page.Line("<A HREF=").Put("LEADERS.htm>League Leaders</A>");
  page.Put(std::string(7, ' '));
  if (options.TeamCompare) page.Line("<A HREF=").Put("TeamCharts.htm>Team Charts</A><HR>");

  if (options.Boxscores != 0) {
    page.Line("<FONT  COLOR=BLUE FACE=ARIAL>").Line("<H1>Recent Games</H1>").Line("</FONT>");
    WalkRecentResults(league, options.Boxscores, [&](int record, const ScheduleGameRecord& r) {
      const std::string text = HtmlText(GameText(league, r, " @ "));
      if (HasBoxPage(r)) page.Line("<A HREF=").Line(BoxPageName(record) + ">" + text + "</A>");
      else page.Line(text);  // no box, so no page to link
    });
    page.Line("<HR>");
  }

  if (options.TeamPages) {
    struct Entry {
      int team;
      std::string key;  // the trimmed city in the file's code page: ordered by character code
    };
    std::vector<Entry> list;
    for (int t = 1; t <= kTeamSlots && t < static_cast<int>(league.TeamTable.size()); ++t)
      if (league.TeamTable[static_cast<std::size_t>(t)].InLeague == 1)
        list.push_back({t, Utf8ToCp1252(Trim(league.TeamTable[static_cast<std::size_t>(t)].City))});
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = i; j < list.size(); ++j)
        if (list[i].key > list[j].key) std::swap(list[i], list[j]);
    for (const Entry& e : list) {
      const TeamRecord& r = league.TeamTable[static_cast<std::size_t>(e.team)];
      const std::string city = Trim(r.City), nickname = Trim(r.Nickname);
      std::string text = city + " ";
      if (city != nickname) text += " " + nickname;
      text += "  " + Trim(r.CoachName);
      page.Line("<A HREF=").Line("TeamPage" + CStr(e.team) + ".htm>" + HtmlText(text)).Line("</A>");
    }
  }

  frame.CloseTo(page, now);
  return page.Text();
}

// ---- box pages ----

std::vector<BoxPagePlan> BoxScorePages(const League& league, int boxscoreChoice) {
  std::vector<BoxPagePlan> plans;
  WalkRecentResults(league, boxscoreChoice, [&](int record, const ScheduleGameRecord& r) {
    if (!HasBoxPage(r)) return;  // counted toward the limit, but no page
    plans.push_back({record, BoxPageName(record), PlainFileName(Trim(r.BoxFileName)), GameText(league, r, " ")});
  });
  return plans;
}

std::string BoxScorePageText(const League& league, const BoxPagePlan& plan, std::string& note) {
  note.clear();
  GameBoxRecord box;
  bool read = false;
  const fs::path path = plan.BoxFileName.empty() ? fs::path() : SafePathInFolder(league.LeagueFolder, plan.BoxFileName);
  std::error_code ec;
  if (!path.empty() && fs::is_regular_file(path, ec)) {
    try {
      const std::string bytes = ReadWholeFile(path, GameBoxRecord::kFileLength);
      box = DecodeGameBox(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      read = true;
    } catch (const std::exception& e) {
      note = plan.PageName + ": the box score " + plan.BoxFileName + " could not be read (" + e.what() + ").";
    }
  } else {
    note = plan.PageName + ": the box score " + plan.BoxFileName + " is missing.";
  }

  WebPageText page;
  PageFrame frame;
  frame.kind = PageFrame::Kind::BoxScore;
  frame.Title = plan.Heading;
  frame.OpenTo(page);
  page.Line(kNavyBaseFont);
  if (read) {
    const int lines = std::min<int>(box.TextLineCount, GameBoxRecord::kTextLines);
    for (int k = 0; k < lines; ++k) page.TextLine(box.TextLines[static_cast<std::size_t>(k)]);
  }
  frame.CloseTo(page, {});
  return page.Text();
}

// ---- the build ----

namespace {

// A page written whole: a temporary file beside it, then a rename, so a page cut short never
// replaces a whole one. The pages are an export built again at will, so each one is not flushed
// to the disk on its own (a thousand flushes would take most of the build); the folder is
// flushed once at the end. A read-only page is refused, as every whole-file save refuses one.
void WritePageWhole(const fs::path& path, const std::string& bytes) {
  if (IsReadOnlyFile(path)) throw FileError(path.filename().string() + " is read-only.");
  const fs::path temporary = TemporaryPathFor(path);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw FileError("The page " + path.string() + " could not be written.");
    }
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    throw FileError("The page " + path.string() + " could not be written: " + ec.message() + ".");
  }
}

struct PageWriter {
  fs::path folder;
  WebSiteResult& result;
  const WebSiteProgress& progress;
  int done = 0;
  int total = 0;

  // False when the build is to stop (a failed write, or the user's Cancel).
  bool Write(const std::string& name, const std::string& text) {
    if (progress && !progress(done, total, name)) {
      result.Cancelled = true;
      return false;
    }
    try {
      WritePageWhole(folder / name, PageBytes(text));
    } catch (const std::exception& e) {
      result.Failed.push_back(name + " could not be written: " + e.what());
      return false;
    }
    result.Written.push_back(name);
    ++done;
    return true;
  }
};

}  // namespace

WebSiteResult BuildWebSite(Session& session, const WebSiteOptions& options, const WebTimeStamp& now,
                           const WebSiteProgress& progress) {
  WebSiteResult result;
  League& league = session.league;
  if (league.LeagueFolder.empty()) {
    result.Failed.push_back("No league is open.");
    return result;
  }
  const fs::path folder = fs::path(league.LeagueFolder) / kWebFolderName;
  TextReport standings;
  try {
    LoadScores(league);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder)) {
      result.Failed.push_back("The web site folder " + folder.string() + " could not be made" +
                              (ec ? ": " + ec.message() : std::string()) + ".");
      return result;
    }
    standings = BuildWebStandings(league);
  } catch (const std::exception& e) {
    result.Failed.push_back(e.what());
    return result;
  }

  const std::vector<BoxPagePlan> boxes = BoxScorePages(league, options.Boxscores);
  PageWriter writer{folder, result, progress};
  writer.total = 1 + static_cast<int>(boxes.size());
  if (!writer.Write(std::string(kIndexPageName), IndexPage(league, standings.lines, options, now))) return result;

  // The later pages, in the build's order; each one only when chosen.
  const struct {
    bool chosen;
    const WebPagesBuilder* builder;
    const char* name;
  } later[] = {{options.Records, &options.RecordsBuilder, "RECORDS.htm"},
               {options.Leaders, &options.LeadersBuilder, "LEADERS.htm"},
               {options.TeamCompare, &options.TeamCompareBuilder, "TeamCharts.htm"},
               {options.TeamPages, &options.TeamPagesBuilder, "team pages"}};
  for (const auto& step : later) {
    if (!step.chosen) continue;
    if (!*step.builder) {
      result.NotBuilt.push_back(step.name);
      continue;
    }
    std::vector<WebPage> pages;
    try {
      pages = (*step.builder)(session);
    } catch (const std::exception& e) {
      result.Failed.push_back(std::string(step.name) + " could not be built: " + e.what());
      return result;
    }
    writer.total += static_cast<int>(pages.size());
    for (const WebPage& page : pages) {
      const std::string name = PlainFileName(page.FileName);
      if (name.empty() || name != page.FileName) {
        result.Failed.push_back("\"" + page.FileName + "\" is not a plain page name.");
        return result;
      }
      if (!writer.Write(name, page.Text)) return result;
    }
  }

  for (const BoxPagePlan& plan : boxes) {
    std::string note;
    const std::string text = BoxScorePageText(league, plan, note);
    if (!note.empty()) result.Notes.push_back(note);
    if (!writer.Write(plan.PageName, text)) return result;
  }
  if (progress) progress(writer.done, writer.total, {});
  if (SyncToDisk()) {
    try {
      SyncFolder(folder);
    } catch (const std::exception&) {
      // Every page is written; only the flush to the disk was refused.
    }
  }
  return result;
}

std::vector<std::string> ReloadForWebSite(Session& session) {
  // The settings alone: the load's league side works on a scratch league, so the active
  // league (its folder among it) stays as it is.
  League scratch;
  scratch.LeagueFolder = session.league.LeagueFolder;
  std::vector<std::string> problems =
      LoadSetup(session.settings, scratch, session.fictionNames, session.rng(), SetupLeague::None);
  try {
    LoadPlayerDatabase(session.league);
  } catch (const std::exception& e) {
    problems.push_back(e.what());
  }
  return problems;
}

}  // namespace zo
