#pragma once
// ZoTibosToolForm, the developer tools window: its tabs and frames of tool buttons and the test
// panel. Built once per run and hidden on Exit, so its lists keep what the developer chose; the
// lists and boxes mirror the session's test panel (session/DevTools.h), which is what the
// engine reads. Opened from the main window's Alt+D, only when developer tools are allowed.
#include <QDialog>

#include <functional>
#include <string>

#include "devtools/DevPaths.h"
#include "devtools/SeasonArchives.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
struct TextReport;
class ReportPresenter;
}

namespace zo::ui {

class PlayerBioImportWindow;

class DeveloperToolsWindow : public QDialog {
  Q_OBJECT
 public:
  DeveloperToolsWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // The folders the imports use (the paths file's, unless a test sets its own).
  void SetPaths(const DevPaths& paths) { paths_ = paths; }
  // Where the tools' reports are shown (the main window's report window; without one the
  // window makes its own).
  void SetReports(ReportPresenter* reports) { reports_ = reports; }

  QPushButton* Button(const char* name) const;
  // The list of row 1..5, column 1..6 of the test panel.
  QComboBox* TestList(int row, int column) const;

  void DefaultTestDefaultCommand();
  // "&Import Player Bio": shows the bio import window (built the first time).
  PlayerBioImportWindow* ShowBioImport();

 private:
  // The tool button of this name, added to `layout` when one is given.
  QPushButton* AddButton(class QLayout* layout, const char* name);
  // The rookies, catalog and history collection buttons.
  void ConnectArchiveBuilders();
  ArchiveProgress Progress();
  void ShowPanel();
  void ImportLeagueRosterCSVCommandClick();
  void ImportLeaguePlayerStatsCSVCommandClick();
  void CorrectGSCommandClick();
  void FbFictionOnePlayerCommandClick();
  void FictionLeagueAveragesCommandClick();
  void ImportPositionEstimatesCommandClick();
  void ImportPlayerPositionsCommandClick();
  void ConnectSeasonTools();
  // A check list written to the report file and shown.
  void ShowCheckList(const std::function<TextReport()>& make);
  // The imports' Yes/No questions, asked on this window.
  std::function<bool(const std::string&, bool)> Questions();
  ReportPresenter& Reports();

  Session& s_;
  Desktop& desktop_;
  DevPaths paths_;
  ReportPresenter* reports_ = nullptr;
  QComboBox* lists_[5][6] = {};
  bool showing_ = false;  // the panel is being shown: list changes are not the developer's
};

// Alt+D of the main window: shows the window modally (building it the first time) when the
// developer tools are allowed; otherwise does nothing. Gives the window, or null.
DeveloperToolsWindow* ShowDeveloperTools(QWidget* owner, Session& session, Desktop& desktop,
                                         ReportPresenter* reports = nullptr);

// Alt+L of the main window, the calibration report: gathers the league's teams, writes the
// report file and shows it as "ALT-L", only when the developer tools are allowed (otherwise
// nothing happens). A league file or the report file that cannot be used is told.
bool RunCalibrationReport(QWidget* owner, Session& session, Desktop& desktop, ReportPresenter& reports);

}  // namespace zo::ui
