/*
 * Shows the report file already on disk in the style the settings choose for the session's report
 * kind. StatReportXXX picks between the report window, the text file itself and an HTML page, and
 * reaches the screen through the presenter. The file must be written and the kind set before it is
 * called.
 */
#include "reports/ReportOutput.h"

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/ReportFile.h"
#include "reports/HtmlText.h"
#include "reports/ReportLayout.h"

namespace zo {

namespace {

void ShowAsPage(Session& s, ReportPresenter& presenter) {
  const fs::path page = ReportPagePath(s.league);
  try {
    // Reading, converting and saving share one try, so a FileError from any of them is told to the
    // user and returns before a page left by an earlier report could be opened.
    const std::vector<std::string> lines = ReadReportLines(ReportFilePath(s.league), kReportLineTable);
    SaveWholeFile(page, ReportFileBytes(HtmlStatReport(lines)));
  } catch (const FileError& e) {
    presenter.Tell(std::string("The report page could not be written.\n\n") + e.what());
    return;
  }
  presenter.OpenDocument(page.string());
}

}  // namespace

int ReportStyleFor(const SettingsRecord& settings, std::string_view kind) {
  return IsBoxReportKind(kind) ? settings.BoxReportStyle : settings.ReportStyle;
}

void StatReportXXX(Session& s, ReportPresenter& presenter) {
  presenter.SetBusy(true);
  switch (ReportStyleFor(s.settings.SettingsRecord, s.game.ReportKind)) {
    case kReportStyleTraditional: presenter.ShowReportWindow(); break;
    case kReportStyleDocument: presenter.OpenDocument(ReportFilePath(s.league).string()); break;
    case kReportStyleHtml: ShowAsPage(s, presenter); break;
    default: break;  // an unknown style shows nothing
  }
  presenter.RepaintFrontPage();
  // Emptied last: the style is looked up from the kind, and it stays set while the modal report
  // window is open.
  s.game.ReportKind.clear();
  presenter.SetBusy(false);
}

std::vector<std::string> HtmlStatReport(const std::vector<std::string>& lines) {
  std::vector<std::string> page{"<HTML>", "<BASEFONT FACE=COURIER NEW>", "<BODY>", "<PRE>"};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Tested before the hidden check, so the rule follows the first line even when the second one
    // is hidden; a one-line report gets none.
    if (i == 1) page.emplace_back("<HR>");
    if (!IsHiddenReportLine(lines[i])) page.push_back(HtmlText(RTrim(lines[i])));
  }
  page.insert(page.end(), {"</PRE>", "</BODY>", "</HTML>"});
  return page;
}

}  // namespace zo
