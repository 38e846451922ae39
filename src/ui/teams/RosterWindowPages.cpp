// The roster window's Team and History pages, its photo bar and its header pictures.
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

#include "session/Session.h"
#include "teams/RosterTeamTab.h"
#include "ui/app/Desktop.h"
#include "ui/teams/RosterPages.h"
#include "ui/teams/RosterWindow.h"

namespace zo::ui {

// Both pages start hidden, because PaintPages shows one only while its tab is selected. They go in
// at positions 1 and 2 of `middle`, behind whatever it already holds at position 0.
void RosterWindow::BuildPages(QBoxLayout* middle, QBoxLayout* outer) {
  teamPage_ = new RosterTeamPage(this);
  historyPage_ = new RosterHistoryPage(this);
  teamPage_->hide();
  historyPage_->hide();
  middle->insertWidget(1, teamPage_, 1);
  middle->insertWidget(2, historyPage_, 1);
  photoBar_ = new RosterPhotoBar(this);
  photoBar_->hide();
  // `middle` must already be in `outer`: at index 2, say, the bar lands at 3, directly below it.
  // An absent `middle` would give -1 and put the bar at the top.
  outer->insertWidget(outer->indexOf(middle) + 1, photoBar_);

  connect(historyPage_, &RosterHistoryPage::ChoiceChanged, this, [this] { PaintHistory(); });
  connect(historyPage_, &RosterHistoryPage::EncyclopediaChosen, this, [this](int position) {
    const std::string problem = ChooseRosterEncyclopedia(s_, position);
    if (!problem.empty()) desktop_.Tell(this, QString::fromStdString(problem), "", Desktop::Icon::Critical);
    // Runs after a failed choice too, so the grid is rebuilt from whatever the session then holds.
    PaintHistory();
  });
}

void RosterWindow::PaintPages() {
  const int tab = roster_->tab();
  const RosterHeader& h = roster_->view().header;
  // `pictures_` is used here without a null test, so it must be created before the first paint.
  pictures_->Paint(h.pictures, s_.league.PhotoAspectRatio);
  PlacePictures();
  teamPage_->setVisible(tab == kRosterTabTeam);
  historyPage_->setVisible(tab == kRosterTabHistory);
  if (tab == kRosterTabTeam) {
    const RosterTeamTab page = BuildRosterTeamTab(s_, roster_->team());
    if (!page.problem.empty()) desktop_.Tell(this, QString::fromStdString(page.problem), "", Desktop::Icon::Critical);
    teamPage_->Paint(page, h.foreColor, h.backColor);
  }
  // Filled while the list is still empty, whatever tab is showing; later paints leave it alone.
  // The copy takes the first ten names, so the settings must hold at least that many.
  if (historyPage_->EncyclopediaList()->count() == 0) {
    const auto& names = s_.settings.SettingsRecord.EncyclopediaNames;
    historyPage_->SetEncyclopedias(std::vector<std::string>(names.begin(), names.begin() + 10),
                                   s_.settings.SettingsRecord.CurrentEncyclopedia);
  }
  if (tab == kRosterTabHistory) PaintHistory();
  PaintPhotoBar();
}

void RosterWindow::PaintHistory() {
  const RosterHeader& h = roster_->view().header;
  // The report and stats choices are read from the page on each call, which is why a changed
  // choice needs only a repaint.
  const TeamHistoryGrid grid = BuildRosterHistory(s_, roster_->team(), historyPage_->Report(), historyPage_->Stats());
  if (!grid.problem.empty()) desktop_.Tell(this, QString::fromStdString(grid.problem), "", Desktop::Icon::Critical);
  historyPage_->Paint(grid, h.foreColor, h.backColor);
}

void RosterWindow::PaintPhotoBar() {
  if (photoBar_ == nullptr || !roster_->view().drawn) return;
  const RosterHeader& h = roster_->view().header;
  // The bar spans the window's width whether it is shown or not.
  const int capacity = photoBar_->LayOut(contentsRect().width() - 8, s_.league.PhotoAspectRatio);
  // LayOut has to come first, since the capacity it returns limits what is built here. Contents
  // 1000 pixels wide give it 992 to work with.
  photoBar_->Paint(BuildPhotoBar(s_, roster_->view(), roster_->side(), roster_->team(), roster_->tab(), capacity),
                   h.foreColor, h.backColor);
}

void RosterWindow::PlacePictures() {
  if (pictures_ == nullptr) return;
  // Applies any pending layout now, so that the labels have their final positions before the
  // pictures are placed by them.
  if (layout() != nullptr) layout()->activate();
  pictures_->Place(teamLabel_, wlLabel_, coachLabel_, arenaLabel_, s_.league.PhotoAspectRatio);
}

}  // namespace zo::ui
