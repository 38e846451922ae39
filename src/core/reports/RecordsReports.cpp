// The records reports: the league's or the all-time records book, individual or team.
#include "data/League.h"
#include "data/NumText.h"
#include "reports/LeagueTextReports.h"
#include "data/ReportFile.h"
#include "season/BoxScoreLines.h"

namespace zo {

namespace {

const char* const kRecordsTitle = "Zandor! PC Basketball Records";

// Looks at first place only: a named category is printed when its game or its season list has a
// first value above 0, so one filled list is enough to bring in both.
bool Printed(const League& league, int category, const std::string& name) {
  return !name.empty() && (league.RecordsBook(category, kGameScope).Values[0] > 0 ||
                           league.RecordsBook(category, kSeasonScope).Values[0] > 0);
}

TextReport Finish(ReportWriter& out) {
  return {SplitReportText(out.Take()), kRecordsReportKind};
}

}  // namespace

// Game records stand on the left and season records from column 45, five places each. Reads the
// book as it is in memory, so whichever book was loaded last is the one printed.
TextReport IndividualRecordsReport(const League& league) {
  ReportWriter out;
  out.Print(kRecordsTitle).EndLine().EndLine();
  for (int c = 1; c <= 200; ++c) {
    const std::string& name = league.RecordCategoryNames[static_cast<std::size_t>(c)];
    if (!Printed(league, c, name)) continue;
    const RecordsBookRecord& game = league.RecordsBook(c, kGameScope);
    const RecordsBookRecord& season = league.RecordsBook(c, kSeasonScope);
    out.Print("    ").Print(name);
    // The in-a-quarter and in-a-half records name no scope.
    if (c <= 179) {
      out.Print(" (Game)").Tab(45).Print("     ");
      // The season heading appears only when its first place is filled, since `Printed` may have
      // let the category in for its game records alone.
      if (season.Values[0] > 0) out.Print(name).Print(" (Season)");
    }
    out.EndLine();
    for (std::size_t i = 0; i < 5; ++i) {
      // An empty game place ends the line at once, so a season entry of the same place stands on
      // the following line, still at column 45. With both empty the place takes two line ends.
      if (game.Values[i] <= 0) {
        out.EndLine();
      } else {
        out.Print(RightAligned(game.Values[i], 3)).Print(" ").Print(RTrim(game.Holders[i]));
        out.Print("(").Print(RTrim(game.Teams[i])).Print(" vs ").Print(RTrim(game.Opponents[i])).Print(")");
        out.Tab(30).Print(FixedText(game.Dates[i], 12));
      }
      out.Tab(45);
      if (season.Values[i] <= 0) {
        out.EndLine();
      } else {
        out.Print(RightAligned(season.Values[i], 4)).Print(" ").Print(FixedText(season.Holders[i], 20));
        out.Print("(").Print(FixedText(season.Teams[i], 3)).Print(")");
        out.Tab(70).Print(FixedText(season.Dates[i], 12)).EndLine();
      }
    }
    out.EndLine();
  }
  return Finish(out);
}

TextReport TeamRecordsReport(const League& league) {
  ReportWriter out;
  out.Print(kRecordsTitle).EndLine().EndLine();
  for (int c = 201; c <= 400; ++c) {
    // Team categories reuse the names of 1 to 200: category 201 takes name 1 and category 400 name
    // 200. The book itself is still read with the full number.
    const std::string& name = league.RecordCategoryNames[static_cast<std::size_t>(c - 200)];
    if (!Printed(league, c, name)) continue;
    const RecordsBookRecord& game = league.RecordsBook(c, kGameScope);
    const RecordsBookRecord& season = league.RecordsBook(c, kSeasonScope);
    // Unlike the individual report, every category here names its scope.
    out.Print("    ").Print(name).Print(" (Game)").Tab(51);
    if (season.Values[0] > 0) out.Print("     ").Print(name).Print(" (Season)");
    out.EndLine();
    for (std::size_t i = 0; i < 5; ++i) {
      if (game.Values[i] <= 0) {
        out.EndLine();
      } else {
        // The holder fills a fixed 20 characters, which lines up the " vs " parts; the record's
        // `Teams` field is not printed in this report.
        out.Print(RightAligned(game.Values[i], 3)).Print(" ").Print(FixedText(game.Holders[i], 20));
        out.Print(" vs ").Print(FixedText(game.Opponents[i], 3));
        out.Tab(35).Print(FixedText(game.Dates[i], 12));
      }
      out.Tab(50);
      if (season.Values[i] <= 0) {
        out.EndLine();
      } else {
        out.Print(RightAligned(season.Values[i], 5)).Print(" ").Print(FixedText(season.Holders[i], 20));
        out.Tab(83).Print(FixedText(season.Dates[i], 12)).EndLine();
      }
    }
    out.EndLine();
  }
  return Finish(out);
}

namespace {

// The folder must be set before the load, because `LoadRecords` is given only the league and no
// scope. The choice outlasts the report: the league keeps this folder and book until they are set
// again, and keeps the new folder even if the load throws.
void LoadBook(League& league, RecordsBookScope scope) {
  league.RecordsFolder = scope == RecordsBookScope::AllTime ? AllTimeRecordsFolder() : league.LeagueFolder;
  LoadRecords(league);
}

}  // namespace

TextReport IndividualRecords(League& league, RecordsBookScope scope) {
  LoadBook(league, scope);
  return IndividualRecordsReport(league);
}

// Loads individual and team categories alike through `LoadBook`, so the report never depends on
// which records command ran before it.
TextReport TeamRecords(League& league, RecordsBookScope scope) {
  LoadBook(league, scope);
  return TeamRecordsReport(league);
}

}  // namespace zo
