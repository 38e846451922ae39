#pragma once
// ZOLeaders2010, "Zandor! PC Basketball Leader Boards": the older leader boards. For the chosen
// tab it shows one primary ranked list of up to 35 players and the top five of each of the
// tab's secondary categories (two columns of six), from the real or replay statistics of all
// teams or one division, with the lines of one team in its colours; it writes the ticked tabs
// as the "LEADERS" report. The lists are ranked in core (reports/Leaders2010.h) from work lists
// filled from the league's player file each time the window is shown. Exit hides the window;
// its close box ends it.
#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "data/Top40Performances.h"
#include "reports/Leaders2010.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
}  // namespace zo

namespace zo::ui {

class Leaders2010Window : public QDialog {
 public:
  static constexpr int kMainLabels = 36;       // the heading and 35 rows
  static constexpr int kSecondaryLabels = 72;  // two columns of 36
  static constexpr int kReportChecks = 10;

  Leaders2010Window(Session& session, Desktop& desktop, QWidget* parent = nullptr);

  // What the window does each time it is shown: the work lists filled from the player file,
  // the team-dependent lists refilled, the stored choices corrected and restored, the current
  // tab displayed. False when the player file could not be read (the reason told).
  bool Activate();
  // Ranks the current tab and shows its lines.
  void DisplayLeadersByTab();
  // "Build/View Report": the ticked tabs into the report file, shown by the report viewer.
  void BuildReport();
  // Where the report is shown; without one the button only writes the file.
  void SetReportPresenter(ReportPresenter* presenter) { reports_ = presenter; }

  // The controls and what they show, for tests.
  QTabWidget* Tabs() const { return tabs_; }
  QLabel* MainLabel(int k) const { return main_[static_cast<std::size_t>(k)]; }
  QLabel* SecondaryLabel(int k) const { return secondary_[static_cast<std::size_t>(k)]; }
  QLabel* ComputerOnlyLabel() const { return computerOnly_; }
  QComboBox* Divisions() const { return conferenceList_; }
  QComboBox* Statistics() const { return statList_; }
  QComboBox* Highlight() const { return highlightList_; }
  QComboBox* PrimaryList() const { return primaryList_; }
  QComboBox* SecondaryList() const { return secondaryList_; }
  QCheckBox* ReportCheck(int k) const { return checks_[static_cast<std::size_t>(k - 1)]; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* ExitButton() const { return exit_; }
  QPushButton* ReportButton() const { return view_; }
  QPushButton* CustomButton() const { return custom_; }
  QPushButton* SelectAllButton() const { return selectAll_; }
  QPushButton* ClearButton() const { return clear_; }
  const LeaderLists& Lists() const { return lists_; }
  // The current tab's ranked lines and, by category, its secondary lines.
  const PrimaryBoard& Primary() const { return board_; }
  const std::vector<std::vector<std::string>>& SecondaryLines() const { return secondaryLines_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  LeaderChoices Choices() const;
  void StatisticsChosen(int position);
  void HighlightChosen();
  void SaveSettings();
  // The highlight rule on one label and its line.
  void Highlight(QLabel* label, const std::string& line, bool primary);
  void Paint(QLabel* label, std::int32_t fore, std::int32_t back, bool bold);
  void MovePicture(int tab);

  Session& s_;
  Desktop& desktop_;
  ReportPresenter* reports_ = nullptr;
  LeaderLists lists_;
  Top40Record top40_;
  PrimaryBoard board_;
  std::vector<std::vector<std::string>> secondaryLines_;
  bool loadingLists_ = false;

  QTabWidget* tabs_ = nullptr;
  QWidget* picture_ = nullptr;
  std::array<QLabel*, kMainLabels> main_{};
  std::array<QLabel*, kSecondaryLabels> secondary_{};
  QLabel* computerOnly_ = nullptr;
  std::array<QCheckBox*, kReportChecks> checks_{};
  QComboBox* primaryList_ = nullptr;
  QComboBox* secondaryList_ = nullptr;
  QComboBox* conferenceList_ = nullptr;
  QComboBox* statList_ = nullptr;
  QComboBox* highlightList_ = nullptr;
  QPushButton* selectAll_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* view_ = nullptr;
  QPushButton* custom_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* exit_ = nullptr;
};

// The league organisation window's Leaders menu: shows the older leader boards modally, made
// on first use as a child of `parent` and kept (hidden) after Exit. `reports` shows the
// window's report.
void ShowLeaders2010(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports = nullptr);

}  // namespace zo::ui
