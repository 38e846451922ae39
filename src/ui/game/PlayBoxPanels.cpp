#include "ui/game/PlayBoxPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <initializer_list>

#include "session/Session.h"
#include "session/GameAccess.h"
#include "game/GameScreenController.h"
#include "game/InGameDialogs.h"
#include "ui/game/CaptionFit.h"
#include "ui/game/CoachingDialogs.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

void Fill(QComboBox* box, const std::vector<ListItem>& items, int selection) {
  const QSignalBlocker block(box);
  box->clear();
  for (const ListItem& item : items) box->addItem(Q(item.text), item.value);
  box->setCurrentIndex(selection);
}

void SetChecked(QCheckBox* box, bool on) {
  const QSignalBlocker block(box);
  box->setChecked(on);
}

QFont Fixed() {
  QFont f("Monospace");
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace

PlayBoxPanels::PlayBoxPanels(QWidget* screen, Session& s, Desktop& desktop, GameScreenController& controller,
                             PlaceFn place, DriveFn drive)
    : QObject(screen), screen_(screen), s_(s), desktop_(desktop), c_(controller), drive_(std::move(drive)) {
  BuildOffense(place);
  BuildDefense(place);
  popup = new QLabel(screen);
  popup->setObjectName("PopupPlayResultLabel");
  popup->hide();

  coachButton = new QPushButton("Coach", screen);
  coachButton->setObjectName("CoachCommand");
  coachMenu = new QMenu(coachButton);
  coachMenu->addAction("Quick Sub", this, [this] { OpenQuickSub(); })->setObjectName("CoachMenuQuickSub");
  QMenu* one = coachMenu->addMenu("Sub At Position");
  for (int p = 1; p <= 5; ++p)
    one->addAction(QString::number(p), this, [this, p] { OpenOnePlayerSub(p); })
        ->setObjectName(QString("CoachMenuSubAt%1").arg(p));
  coachMenu->addAction("Quick Strategy", this, [this] { OpenQuickStrategy(); })->setObjectName("CoachMenuStrategy");
  coachMenu->addAction("Team Ratings", this, [this] { OpenTeamRatings(); })->setObjectName("CoachMenuRatings");
  coachButton->setMenu(coachMenu);
}

namespace {
// Between the narration panel and the box-score panels (twips).
constexpr int kPlayBoxTop = 3380;
// The play grid's heading: a label whose text moves sideways with the grid's rows when they
// scroll, so each column's name stays over its column.
class GridHeading : public QLabel {
 public:
  using QLabel::QLabel;
  void ScrollTo(int offset) {
    offset_ = offset;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (offset_ == 0) {
      QLabel::paintEvent(event);
      return;
    }
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect().adjusted(-offset_, 0, 0, 0), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
  }

 private:
  int offset_ = 0;
};

}  // namespace

PlayBoxPanels::~PlayBoxPanels() = default;

void PlayBoxPanels::BuildOffense(const PlaceFn& place) {
  offenseFrame = new QFrame(screen_);
  offenseFrame->setObjectName("OffensePlayFrame");
  offenseFrame->setFrameShape(QFrame::Box);
  offenseFrame->hide();
  place(offenseFrame, 120, kPlayBoxTop, 9000, 1680);
  playerLabel = new QLabel(offenseFrame);
  playerLabel->setObjectName("PlayerLabel");
  place(playerLabel, 30, 20, 6250, 240);
  auto* heading = new GridHeading("Location    Rate  Shot  FG%    To   Foul", offenseFrame);
  playCallHelpLabel = heading;
  playCallHelpLabel->setObjectName("PlayCallHelpLabel");
  playCallHelpLabel->setFont(Fixed());
  place(playCallHelpLabel, 30, 260, 4800, 200);
  playerChoiceList = new QListWidget(offenseFrame);
  playerChoiceList->setObjectName("PlayerChoiceList");
  playerChoiceList->setFont(Fixed());
  place(playerChoiceList, 30, 460, 4800, 1190);
  // On a narrow screen the rows scroll sideways; the heading goes with them, so each column's
  // name stays over its column.
  connect(playerChoiceList->horizontalScrollBar(), &QScrollBar::valueChanged, heading, &GridHeading::ScrollTo);
  connect(playerChoiceList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = playerChoiceList->row(item);
    drive_([this, row] { c_.PlayGridClicked(row); });
  });

  choosePlayList = new QComboBox(offenseFrame);
  choosePlayList->setObjectName("ChoosePlayList");
  place(choosePlayList, 6350, 20, 2600, 260);
  connect(choosePlayList, &QComboBox::activated, this,
          [this](int index) { c_.ChoosePlayListClicked(choosePlayList->itemText(index).toStdString()); });
  choosePlayerList = new QComboBox(offenseFrame);
  choosePlayerList->setObjectName("ChoosePlayerList");
  place(choosePlayerList, 6350, 290, 2600, 260);
  connect(choosePlayerList, &QComboBox::activated, this, [this](int index) { c_.ChoosePlayerListClicked(index); });
  callPlay = new QPushButton("Call Play!", offenseFrame);
  callPlay->setObjectName("CallPlayCommand");
  place(callPlay, 6350, 560, 2600, 260);
  connect(callPlay, &QPushButton::clicked, this, [this] {
    const int row = playerChoiceList->currentRow();  // -1: no grid line picked
    drive_([this, row] { c_.CallPlayClicked(row); });
  });
  paceList = new QComboBox(offenseFrame);
  paceList->setObjectName("PaceList");
  place(paceList, 6350, 830, 2600, 260);
  connect(paceList, &QComboBox::activated, this, [this](int index) {
    QuickStrategyChosen(s_, offenseSide_, StrategyList::Pace, paceList->itemData(index).toInt());
  });
  // The two boxes one over the other: side by side, the column is too narrow for their
  // captions on a window of 1280 pixels.
  timeoutOffenseCheck = new QCheckBox("TO After Score", offenseFrame);
  timeoutOffenseCheck->setObjectName("TimeoutOffenseCheck");
  place(timeoutOffenseCheck, 6350, 1110, 2600, 270);
  connect(timeoutOffenseCheck, &QCheckBox::clicked, this, [this](bool on) { c_.TimeoutOffenseChecked(on ? 1 : 0); });
  quickShotCheck = new QCheckBox("Quick Shot", offenseFrame);
  quickShotCheck->setObjectName("QuickShotCheck");
  place(quickShotCheck, 6350, 1390, 2600, 270);
  connect(quickShotCheck, &QCheckBox::clicked, this, [this](bool on) { c_.QuickShotChecked(on ? 1 : 0); });
  // The grid's head keeps its columns over the rows; the call lists and boxes fit on their own.
  // The rows are long: below 9 pixels they would not be read, and the grid scrolls instead.
  gridFit = new CaptionFitter(offenseFrame, 9);
  gridFit->Add(playCallHelpLabel);
  gridFit->Add(playerChoiceList, true);
  offenseFit = new CaptionFitter(offenseFrame);
  for (QWidget* control : std::initializer_list<QWidget*>{playerLabel, choosePlayList, choosePlayerList, callPlay,
                                                         paceList, timeoutOffenseCheck, quickShotCheck})
    offenseFit->Add(control);
}

void PlayBoxPanels::BuildDefense(const PlaceFn& place) {
  defenseFrame = new QFrame(screen_);
  defenseFrame->setObjectName("DefenseFrame");
  defenseFrame->setFrameShape(QFrame::Box);
  defenseFrame->hide();
  place(defenseFrame, 120, kPlayBoxTop, 9000, 1680);
  defCallLabel = new QLabel(defenseFrame);
  defCallLabel->setObjectName("DefCallLabel");
  place(defCallLabel, 30, 20, 8940, 300);
  shooterLabel = new QLabel(defenseFrame);
  shooterLabel->setObjectName("ShooterLabel");
  place(shooterLabel, 30, 340, 4400, 280);
  ratingLabel = new QLabel(defenseFrame);
  ratingLabel->setObjectName("RatingLabel");
  place(ratingLabel, 4500, 340, 4400, 280);
  defenseList = new QListWidget(defenseFrame);
  defenseList->setObjectName("DefenseList");
  for (const char* item : kDefenseListItems) defenseList->addItem(item);
  place(defenseList, 30, 640, 2200, 1010);
  connect(defenseList, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { c_.state().DefenseCallChoice = defenseList->row(item) + 1; });
  defenseHelpList = new QComboBox(defenseFrame);
  defenseHelpList->setObjectName("DefenseHelpList");
  for (const char* item : kHelpListItems) defenseHelpList->addItem(item);
  place(defenseHelpList, 2300, 640, 2200, 300);
  // The help choice goes with the call; the standing help defense stays as it is.
  connect(defenseHelpList, &QComboBox::activated, this, [this](int index) { c_.state().DefenseHelpChoice = index; });
  auto* quickFoulLabel = new QLabel("Quick Foul", defenseFrame);
  quickFoulLabel->setObjectName("QuickFoulLabel");
  place(quickFoulLabel, 2300, 980, 1000, 300);
  quickFoulList = new QComboBox(defenseFrame);
  quickFoulList->setObjectName("QuickFoulList");
  place(quickFoulList, 3300, 980, 2600, 300);
  connect(quickFoulList, &QComboBox::activated, this, [this](int index) { c_.QuickFoulChosen(index); });
  timeoutDefenseCheck = new QCheckBox("Timeout", defenseFrame);
  timeoutDefenseCheck->setObjectName("TimeoutDefenseCheck");
  place(timeoutDefenseCheck, 4600, 640, 1400, 300);
  connect(timeoutDefenseCheck, &QCheckBox::clicked, this, [this](bool on) { c_.TimeoutDefenseChecked(on ? 1 : 0); });
  stealFoulCheck = new QCheckBox("Steal/Foul", defenseFrame);
  stealFoulCheck->setObjectName("StealFoulCheck");
  place(stealFoulCheck, 6100, 640, 1600, 300);
  connect(stealFoulCheck, &QCheckBox::clicked, this, [this](bool on) { c_.StealFoulChecked(on ? 1 : 0); });
  defenseOk = new QPushButton("Ok", defenseFrame);
  defenseOk->setObjectName("DefenseShape");
  place(defenseOk, 7800, 1280, 1100, 360);
  connect(defenseOk, &QPushButton::clicked, this, [this] {
    const int call = std::max(defenseList->currentRow(), 0), help = std::max(defenseHelpList->currentIndex(), 0);
    drive_([this, call, help] { c_.DefenseOkClicked(call, help); });
  });
  // The call, shooter and rating lines change with each call: a long name makes them smaller,
  // not the controls under them.
  defenseLinesFit = new CaptionFitter(defenseFrame);
  for (QWidget* control : std::initializer_list<QWidget*>{defCallLabel, shooterLabel, ratingLabel})
    defenseLinesFit->Add(control);
  defenseFit = new CaptionFitter(defenseFrame);
  for (QWidget* control : std::initializer_list<QWidget*>{defenseHelpList, quickFoulLabel, quickFoulList,
                                                         timeoutDefenseCheck, stealFoulCheck, defenseOk})
    defenseFit->Add(control);
  // The list on its own: its six rows take a smaller type than the captions need.
  defenseListFit = new CaptionFitter(defenseFrame);
  defenseListFit->Add(defenseList, true);
}

void PlayBoxPanels::Show(const DecisionPrompt& prompt, const QWidget* court) {
  Hide();
  if (!prompt.shown) return;
  if (prompt.grid && prompt.grid->built && prompt.offenseFrameShown) {
    playerLabel->setText(Q(prompt.playerLabel));
    ShowOffense(*prompt.grid);
    playerChoiceList->setEnabled(prompt.playerChoiceListEnabled);
  }
  if (prompt.defenseCall) ShowDefense(*prompt.defenseCall);
  if (prompt.fastbreakPopup && court != nullptr) {
    ShowColored(popup, *prompt.fastbreakPopup, "font-weight: bold;");
    popup->adjustSize();
    const QRect area = court->geometry();
    const auto [x, y] = FastbreakPopupPlace(prompt.popupSide, area.width(), area.height(), popup->width(), popup->height());
    popup->move(area.left() + x, area.top() + y);
    popup->raise();
    popup->show();
  }
}

void PlayBoxPanels::Hide() {
  offenseFrame->hide();
  defenseFrame->hide();
  popup->hide();
}

void PlayBoxPanels::ShowOffense(const OffensePlayGrid& grid) {
  offenseSide_ = std::clamp<int>(s_.game.OffenseSide, 1, 2);
  {
    const QSignalBlocker block(playerChoiceList);
    playerChoiceList->clear();
    for (const std::string& row : grid.rows) playerChoiceList->addItem(Q(row));
    playCallHelpLabel->setText(Q(grid.heading));
    if (grid.ballRow >= 0) playerChoiceList->item(grid.ballRow)->setBackground(QColor(255, 200, 120));
  }
  Fill(choosePlayList, grid.playItems, grid.playItems.empty() ? -1 : 0);
  Fill(choosePlayerList, grid.playerItems, grid.playerItems.empty() ? -1 : 0);
  Fill(paceList, grid.paceItems, grid.paceSelection);
  SetChecked(timeoutOffenseCheck, grid.timeoutOffenseChecked);
  SetChecked(quickShotCheck, grid.quickShotChecked);
  offenseFrame->show();
  offenseFrame->raise();
  // The custom play's player panel, opened from this frame and laid over it, stays on top.
  if (auto* players = screen_->findChild<QWidget*>("CustomPlayerPicture", Qt::FindDirectChildrenOnly);
      players != nullptr && players->isVisible())
    players->raise();
  gridFit->Fit();
  offenseFit->Fit();
  if (playerChoiceList->count() > 0) playerChoiceList->setFocus();
}

void PlayBoxPanels::ShowDefense(const DefenseCallPanel& panel) {
  ShowColored(defCallLabel, panel.callLabel, "font-weight: bold;");
  ShowColored(shooterLabel, panel.shooterLabel);
  ratingLabel->setText(Q(panel.ratingLabel));
  {
    const QSignalBlocker block(defenseList);
    defenseList->setCurrentRow(panel.defenseSelection);
  }
  {
    const QSignalBlocker block(quickFoulList);
    quickFoulList->clear();
    for (const std::string& item : panel.quickFoulItems) quickFoulList->addItem(Q(item));
    quickFoulList->setCurrentIndex(panel.quickFoulSelection);
  }
  {
    const QSignalBlocker block(defenseHelpList);
    defenseHelpList->setCurrentIndex(panel.helpSelection);
  }
  SetChecked(timeoutDefenseCheck, panel.timeoutChecked);
  SetChecked(stealFoulCheck, panel.stealFoulChecked);
  defenseOk->setStyleSheet(panel.okGreen ? "background-color: rgb(0, 255, 0);" : "background-color: rgb(255, 0, 0);");
  defenseLinesFit->Fit();
  defenseFit->Fit();
  defenseListFit->Fit();
  defenseFrame->show();
  defenseFrame->raise();
}

int PlayBoxPanels::CoachedSide() const {
  const Game& g = s_.game;
  const auto human = [&g](int side) { return g.Side(side).CoachTypes == "H"; };
  if ((g.PromptedSide == 1 || g.PromptedSide == 2) && human(g.PromptedSide)) return g.PromptedSide;
  if (human(1)) return 1;
  if (human(2)) return 2;
  return g.PromptedSide == 2 ? 2 : 1;
}

template <class D>
void PlayBoxPanels::Opened(D* dialog) {
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->show();
  dialog->raise();
}

void PlayBoxPanels::OpenQuickSub() {
  if (quickSub_ == nullptr) {
    quickSub_ = new QuickSubDialog(s_, desktop_, screen_);
    connect(quickSub_, &QDialog::finished, this, [this] {
      if (AfterDialog) AfterDialog();
    });
  }
  quickSub_->Activate(CoachedSide());
  Opened(quickSub_);
}

void PlayBoxPanels::OpenOnePlayerSub(int position) {
  if (position < 1 || position > 5) return;
  if (onePlayerSub_ == nullptr) {
    onePlayerSub_ = new OnePlayerSubDialog(s_, desktop_, screen_);
    connect(onePlayerSub_, &QDialog::finished, this, [this] {
      if (c_.links().SendLineup) c_.links().SendLineup(s_);
      if (AfterDialog) AfterDialog();
    });
  }
  onePlayerSub_->Activate(CoachedSide(), position);
  Opened(onePlayerSub_);
}

void PlayBoxPanels::OpenQuickStrategy() {
  if (quickStrategy_ == nullptr) {
    quickStrategy_ = new QuickStrategyDialog(s_, screen_);
    connect(quickStrategy_, &QDialog::finished, this, [this] {
      if (AfterDialog) AfterDialog();
    });
  }
  quickStrategy_->Activate(CoachedSide());
  Opened(quickStrategy_);
}

void PlayBoxPanels::OpenTeamRatings() {
  if (teamRatings_ == nullptr) teamRatings_ = new TeamRatingsWindow(s_, screen_);
  teamRatings_->Activate();
  Opened(teamRatings_);
}

}  // namespace zo::ui
