#pragma once
// Showing a report: a producer writes the report file (ReportFile.h), sets the session's
// `Game::ReportKind` and calls StatReportXXX, which shows the file in the way the settings
// choose: in the program's report window, as a text document opened by the desktop, or as an
// HTML page. Afterwards the front page is repainted and the report kind emptied.
#include <string>
#include <string_view>
#include <vector>

namespace zo {

struct Session;
struct SettingsRecord;

// The kind of the league reports' grids and the player database list printed as text.
inline constexpr const char* kDatabaseReportKind = "DATABASE";

// The three ways of showing a report (`SettingsRecord.ReportStyle`, `BoxReportStyle`).
enum ReportStyleCode : int { kReportStyleTraditional = 0, kReportStyleDocument = 1, kReportStyleHtml = 2 };

// The style for a report of `kind`: box-score kinds take the box style, every other kind the
// general one.
int ReportStyleFor(const SettingsRecord& settings, std::string_view kind);

// What StatReportXXX asks of the screen. The report window implements it; tests fake it.
class ReportPresenter {
 public:
  virtual ~ReportPresenter() = default;
  // Shows the report window over the report file, modally; returns once it is closed.
  virtual void ShowReportWindow() = 0;
  // Hands a file to the program the desktop associates with its type; the outcome is not
  // looked at (with nothing associated, nothing is shown).
  virtual void OpenDocument(const std::string& path) = 0;
  // Repaints the main window's front page.
  virtual void RepaintFrontPage() = 0;
  // A failure to tell the user (the HTML page could not be written).
  virtual void Tell(const std::string& message) = 0;
  // The busy pointer while a report is being shown.
  virtual void SetBusy(bool busy) {}
};

// The one routine every report producer calls to show the report file.
void StatReportXXX(Session& session, ReportPresenter& presenter);

// The HTML page of a report: the lines inside a preformatted block, a rule after the title
// (when there is a second line), hidden lines left out, trailing blanks dropped, and "&", "<"
// and ">" written as entities so that names from league files cannot make markup.
std::vector<std::string> HtmlStatReport(const std::vector<std::string>& lines);

}  // namespace zo
