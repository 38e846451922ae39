#pragma once
// DEVUDUVAZUVADU, "Zandor! PC Encyclopedia": the encyclopedias of past seasons. The choice of
// the current encyclopedia and its season list, four tabs (player seasons, team seasons, the
// two record books), the filter frame shared by all four, the report choices, the lists, and
// the Tools and Edit menus. Everything it shows or changes is reports/Encyclopedia.h; the
// window only collects the filter and shows the results.
//
// Made at its first opening and then only hidden ("E&xit") and shown again, so the filters and
// the found list last for the program run. Opening it reads the encyclopedia and writes
// nothing but the settings (the current encyclopedia); its files are made only by a command
// that writes them.
#include <QColor>
#include <QDialog>
#include <array>
#include <functional>

#include "reports/Encyclopedia.h"
#include "reports/EncyclopediaBooks.h"
#include "ui/app/WindowDeclarations.h"

class QMenuBar;

namespace zo {
class ReportPresenter;
}

namespace zo::ui {

class EncyclopediaAddWindow;
class EncyclopediaAbbreviationEditor;
class EncyclopediaNamesEditor;
class EncyclopediaPlayerNamesEditor;

struct EncyclopediaWindowHooks {
  // The background of the main window's league-folder label, for the grids' heading cells.
  QColor headingColor;
  // Where "View/Print" shows its report; none, no report is shown.
  ReportPresenter* reports = nullptr;
};

class EncyclopediaWindow : public QDialog {
  Q_OBJECT
 public:
  EncyclopediaWindow(Session& session, Desktop& desktop, EncyclopediaWindowHooks hooks = {}, QWidget* parent = nullptr);
  ~EncyclopediaWindow() override;

  // Each showing, and each return from a window it opened: the names list filled again and the
  // current encyclopedia chosen (which rebuilds the season list).
  void Activate();

  // The user's inputs, also for tests.
  void ChooseEncyclopedia(int entry);  // 1..30
  void ChooseSeason(int position);
  void ChooseMaxRecords(int position);
  void ChoosePlayerList(int position);
  void ChooseTab(int tab);
  void PressRefresh();
  void ClearFilter();
  void PressHeading(int column);
  void AddDataToEncyclopedia();
  void DeleteFoundRecords();
  void EraseEncyclopedia();
  void CleanEncyclopedia();
  void ViewPrint();
  void ExportCsv();
  void EditNames();
  void EditTeamAbbreviations();
  void EditPlayerNames();
  void ExitWindow();

  // `DisplayData`: the grids of the current tab shown and its producer run (unless suspended).
  void DisplayData();
  // `BuildSeasonsIncludedList`: the names repaired, the marks and the season list rebuilt.
  void BuildSeasonsIncludedList();

  const EncyclopediaMarks& Marks() const { return marks_; }
  const FoundRecords& Found() const { return found_; }
  bool DisplaySuspended() const { return displaySuspended_; }
  EncyclopediaFiles Files() const;

  // The controls, for tests.
  QComboBox* List(const char* name) const;
  QLineEdit* Text(const char* name) const;
  QCheckBox* Check(const char* name) const;
  QPushButton* Button(const char* name) const;
  QTableWidget* Grid() const { return grid_; }
  QTableWidget* HeaderGrid() const { return headerGrid_; }
  QTableWidget* RecordGrid(int k) const { return recordGrids_[static_cast<std::size_t>(k)]; }
  QLabel* RecordsFoundLabel() const { return recordsFound_; }
  QLabel* Label(const char* name) const;
  QTabWidget* Tabs() const { return tabs_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  EncyclopediaAddWindow* AddWindow() const { return addWindow_; }
  EncyclopediaNamesEditor* NamesEditor() const { return namesEditor_; }
  EncyclopediaAbbreviationEditor* AbbreviationEditor() const { return abbreviationEditor_; }
  EncyclopediaPlayerNamesEditor* PlayerNamesEditor() const { return playerNamesEditor_; }
  const RecordBook& Book() const { return book_; }

 protected:
  void reject() override;

 private:
  void Build();
  void PlaceGrids(int tab);
  PlayerSearchFilter Filter() const;
  void ShowPlayerResult(const PlayerSearchResult& result);
  void ShowTeamResult(const TeamSearchResult& result);
  void ShowTotals(const std::vector<std::string>& totals);
  void ShowBook(const RecordBook& book);
  TeamSearchFilter TeamFilter() const;
  void ShowRows();
  void FitColumns();
  void ClearGrid();
  void SetFoundLabel(const QString& text, bool red);
  void SaveSettings();
  EncyclopediaProgress Progress(const QString& label);

  Session& s_;
  Desktop& desktop_;
  EncyclopediaWindowHooks hooks_;
  NameCompletionTable completions_;
  EncyclopediaMarks marks_;
  FoundRecords found_;
  // The main list as found, in its shown order, with its heads and widths.
  std::vector<std::string> heads_;
  std::vector<int> widths_;
  std::vector<std::vector<std::string>> rows_;
  RecordBook book_;
  bool displaySuspended_ = true;
  int lastSortOrder_ = 0;
  bool filling_ = false;  // lists filled from code: no choice of their own

  QMenuBar* menuBar_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  std::array<QWidget*, 4> pages_{};
  QWidget* listArea_ = nullptr;
  QWidget* recordArea_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QTableWidget* headerGrid_ = nullptr;
  std::array<QTableWidget*, 3> recordGrids_{};
  QComboBox* encyclopediaList_ = nullptr;
  QComboBox* seasonsList_ = nullptr;
  QComboBox* maxRecordList_ = nullptr;
  QComboBox* playerZList_ = nullptr;
  QComboBox* singleCareerList_ = nullptr;
  QComboBox* teamReportList_ = nullptr;
  QComboBox* teamStatsTypeList_ = nullptr;
  QComboBox* positionList_ = nullptr;
  QLabel* recordsFound_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* label4_ = nullptr;
  QLineEdit* firstText_ = nullptr;
  QLineEdit* lastText_ = nullptr;
  QLineEdit* startYearText_ = nullptr;
  QLineEdit* lastYearText_ = nullptr;
  std::array<QLineEdit*, 4> abbrevText_{};
  // G, Min, Pts, Avg, Reb, Ast, To, St, Bk
  std::array<QLineEdit*, 9> minimums_{};
  std::array<QCheckBox*, 3> playerTypeCheck_{};
  EncyclopediaAddWindow* addWindow_ = nullptr;
  EncyclopediaNamesEditor* namesEditor_ = nullptr;
  EncyclopediaAbbreviationEditor* abbreviationEditor_ = nullptr;
  EncyclopediaPlayerNamesEditor* playerNamesEditor_ = nullptr;
};

// The main window's opener: the window, made at its first opening and kept in `window`, is
// activated and shown modally under the busy pointer while it loads.
void ShowEncyclopediaWindow(QWidget* owner, Session& session, Desktop& desktop, EncyclopediaWindow*& window,
                            EncyclopediaWindowHooks hooks = {});

}  // namespace zo::ui
