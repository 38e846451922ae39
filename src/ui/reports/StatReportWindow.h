#pragma once
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "reports/ReportOutput.h"
#include "reports/ReportSave.h"
#include "ui/app/WindowDeclarations.h"

class QPlainTextEdit;

namespace zo::ui {

// ZOSTATREPORT, the Stat Report window: shows the report file, laid out by the report kind,
// and prints and saves it. It is built once and kept: closing it only hides it, and the next
// report shows in it again. As the program's report presenter it is what StatReportXXX shows
// reports through, in all three report styles.
//
// The box kinds of the graphic box score show as its pages (GraphicBoxScoreView); "Box Info"
// tells how the box shown was played. A one-team report of the Team Reports window shows the
// team's logo and its label in the team's colours above the rows.
class GraphicBoxScoreView;

class StatReportWindow : public QDialog, public ReportPresenter {
  Q_OBJECT
 public:
  // `repaintFrontPage` repaints the main window's front page after each showing.
  StatReportWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr,
                   std::function<void()> repaintFrontPage = {});

  // ---- ReportPresenter ----
  void ShowReportWindow() override;
  void OpenDocument(const std::string& path) override;
  void RepaintFrontPage() override;
  void Tell(const std::string& message) override;
  void SetBusy(bool busy) override;

  // Reads the report file and shows it from its first line (each time the window is shown).
  void Activate();
  // Reads the report file and fills and draws the window hidden, ahead of its showing (a slow
  // first paint kept out of the turn that shows it): the next showing shows these rows.
  void Prefill();
  // Fills the text view with the report's rows and their styles.
  void ShowReport();
  // Hides the window, after the one-time advice on closing it.
  void ExitForm();

  // The menu commands.
  void PrintReport();
  void SaveReportAsText();
  void SaveReportAsHtml();
  // Report Font Size entry k (1 to 9, the sizes 6 to 14).
  void ChooseFontSize(int k);

  // 1 while the window shows a report (other code looks at it).
  bool StatReportShowing() const { return showing_; }
  const std::vector<std::string>& ReportLines() const { return lines_; }
  QPlainTextEdit* TextView() const { return text_; }
  GraphicBoxScoreView* BoxView() const { return box_; }
  // The team images over a text box score: 1 visitor, 2 home; over a one-team report, 1 is the
  // team's logo beside the headline.
  QLabel* TeamImage(int side) const { return teamImages_[side == 2 ? 1 : 0]; }
  QLabel* Headline() const { return headline_; }
  // "Box Info": the message of the box shown, when the menu is enabled.
  void ShowBoxInfo();
  QAction* MenuCommand(const char* name) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  // DisplayBoxTeamImage for both sides, over a text box score.
  void ShowTeamImages(bool shown);
  // The team's logo and headline over a one-team report.
  void ShowTeamReportHeader();
  void ReadAndFill();
  // Saves the settings at once, telling the user when that fails.
  void SaveSettings();
  // The file a save writes to, asked of the user; empty when the user cancelled.
  fs::path ChooseSaveFile(const QString& filter, std::string_view extension);
  // Writes the lines to the chosen file, asking first about a file of 20 bytes or more.
  void SaveLines(const std::vector<std::string>& lines, const QString& filter, std::string_view extension);

  Session& s_;
  Desktop& desktop_;
  std::function<void()> repaintFrontPage_;
  QPlainTextEdit* text_ = nullptr;
  GraphicBoxScoreView* box_ = nullptr;
  QMenu* boxSizes_ = nullptr;
  QWidget* teamBand_ = nullptr;
  QLabel* teamImages_[2] = {nullptr, nullptr};
  QLabel* headline_ = nullptr;
  QAction* boxInfo_ = nullptr;
  std::vector<QAction*> fontSizeActions_;
  std::vector<std::string> lines_;
  bool showing_ = false;
  bool prefilled_ = false;  // by `Prefill`, for the next showing
  bool toldNoViewer_ = false;
};

}  // namespace zo::ui
