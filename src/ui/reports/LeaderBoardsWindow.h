#pragma once
// ZoLeaders2023, "Zandor! PC Basketball Leaders": ranked leader lists with their leaders' photos
// on thirteen tabs, for the real or the replay statistics of the whole league or one division,
// from the leader boards the session built (reports/LeaderBoardBuilder.h). What each list holds
// and where it stands is worked out in core (reports/LeaderLists.h); this window only shows it.
// Exit hides the window: the main window keeps it for the run.
#include <QDialog>
#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reports/LeaderTabs.h"
#include "ui/app/WindowDeclarations.h"

namespace zo {
class ReportPresenter;
struct PlayerRecord;
}

namespace zo::ui {

class LeaderBoardsWindow : public QDialog {
 public:
  static constexpr int kLists = 20;
  static constexpr int kPhotoSets = 45;

  LeaderBoardsWindow(Session& session, Desktop& desktop, QWidget* parent = nullptr);
  ~LeaderBoardsWindow() override;

  // What the window does each time it is shown: the stored choices restored and corrected,
  // the lists of the selected tab rebuilt.
  void Activate();
  // Rebuilds the selected tab's lists.
  void DisplayLeaders();

  // Opens the player card on roster block 1, slot 1 (the leader's record, copied there) for his
  // team. Until one is set a double-click does nothing.
  using CardOpener = std::function<void(Session&, const PlayerRecord&, int team)>;
  void SetCardOpener(CardOpener opener) { cardOpener_ = std::move(opener); }
  void SetGlossaryPage(std::string address) { glossaryPage_ = std::move(address); }
  // Where "Build/View Report" shows its report; without one the button only writes the file.
  void SetReportPresenter(ReportPresenter* presenter) { reports_ = presenter; }

  // The controls, for tests.
  QTabWidget* Tabs() const { return tabs_; }
  QTableView* List(int k) const { return lists_[static_cast<std::size_t>(k - 1)]; }
  QLabel* LeaderName(int k) const { return photos_[static_cast<std::size_t>(k - 1)].name; }
  QLabel* LeaderPicture(int k) const { return photos_[static_cast<std::size_t>(k - 1)].picture; }
  QComboBox* Divisions() const { return conferenceList_; }
  QComboBox* Statistics() const { return statList_; }
  QComboBox* PrimaryList() const { return primaryList_; }
  QComboBox* SecondaryList() const { return secondaryList_; }
  QPushButton* RefreshButton() const { return refresh_; }
  QPushButton* ExitButton() const { return exit_; }
  QLabel* NoGamesLabel() const { return noGames_; }
  QLabel* GlossaryLabel() const { return glossary_; }
  QWidget* RatingsKey() const { return keyPanel_; }
  QLabel* RatingsKeyLabel() const { return keyOpen_; }
  QWidget* Frame() const { return frame_; }
  QListWidget* CustomList() const { return customList_; }
  QPushButton* ReportButton() const { return view_; }
  QPushButton* CustomButton() const { return custom_; }
  // What the selected tab shows, in twips of the panel.
  const LeaderTabModel& Shown() const { return model_; }
  // Double-clicks row `row` (0-based) of list k.
  void OpenCard(int k, int row);
  void OpenGlossary();
  void ShowRatingsKey();
  // "Build/View Report": the chosen tabs written into the report file and shown.
  void BuildReport();
  // "Custom Leaders": the custom leader boards over the players the leader lists accept.
  void CustomLeaders();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct PhotoSet {
    QLabel* name = nullptr;
    QLabel* picture = nullptr;
    QLabel* team = nullptr;
    QFrame* border = nullptr;
    // The name's and the team's texts and the name's type, before they are fitted to their labels.
    QString nameText, teamText;
    QFont nameFont;
  };
  void TabChanged(int tab);
  void PrimaryChanged(int position);
  void SecondaryChanged(int position);
  void SaveSettings();
  void ClearLists();
  LeaderTabInputs TabInputs() const;
  // Builds the selected tab for the statistics line and division last chosen and shows it.
  void ShowTab();
  // Puts the shown lists and photo sets where the model puts them.
  void Place();
  // The height of a list's row and of a photo's label, for the panel's height.
  int RowPixels() const;
  void FillPhotoSet(PhotoSet& set, const LeaderImage& image);

  Session& s_;
  Desktop& desktop_;
  CardOpener cardOpener_;
  ReportPresenter* reports_ = nullptr;
  std::string glossaryPage_;
  QTabWidget* tabs_ = nullptr;
  std::vector<QWidget*> pages_;
  QWidget* frame_ = nullptr;
  std::array<QTableView*, kLists> lists_{};
  std::array<QStandardItemModel*, kLists> models_{};
  std::array<PhotoSet, kPhotoSets> photos_{};
  QLabel* noGames_ = nullptr;
  QComboBox* conferenceList_ = nullptr;
  QComboBox* statList_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QListWidget* customList_ = nullptr;
  QComboBox* primaryList_ = nullptr;
  QComboBox* secondaryList_ = nullptr;
  QPushButton* exit_ = nullptr;
  QPushButton* view_ = nullptr;
  QPushButton* custom_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
  QLabel* keyOpen_ = nullptr;
  QWidget* keyPanel_ = nullptr;
  QLabel* keyText_ = nullptr;
  QLabel* glossary_ = nullptr;
  LeaderTabModel model_;
  int shownLine_ = 1, shownDivision_ = 0;  // the choices the shown lists were built for
  bool settingTab_ = false;
};

// The main window's "Leader Boards" and "Leaders": builds the boards under the busy pointer (at
// once when they are built already) and shows the window modally, making it on first use as a
// child of `parent`. False when the boards could not be built (the reason told).
// `reports` shows the window's report (kept for the run).
bool ShowLeaderBoards(QWidget* parent, Session& session, Desktop& desktop, LeaderBoardsWindow*& window,
                      ReportPresenter* reports = nullptr);

}  // namespace zo::ui
