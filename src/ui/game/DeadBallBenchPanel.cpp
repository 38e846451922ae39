#include "ui/game/DeadBallBenchPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "app/Session.h"
#include "data/Random.h"
#include "game/GameScreenController.h"
#include "ui/game/StyleSheet.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString ColorName(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name(); }

void SetChecked(QCheckBox* box, bool on) {
  const QSignalBlocker block(box);
  box->setChecked(on);
}

}  // namespace

DeadBallBenchPanel::DeadBallBenchPanel(QWidget* screen, Session& s, GameScreenController& controller, PlaceFn place)
    : QObject(screen), s_(s), c_(controller) {
  teamBench = new QPushButton("Team Bench", screen);
  teamBench->setObjectName("BenchCommand");
  connect(teamBench, &QPushButton::clicked, this, [this] { c_.TeamBenchClicked(); });

  panel = new QFrame(screen);
  panel->setObjectName("DeadBallBenchPicture");
  panel->setFrameShape(QFrame::Box);
  panel->setAutoFillBackground(true);
  panel->setMouseTracking(true);
  panel->installEventFilter(this);
  panel->hide();
  place(panel, 600, 2400, 8000, 5000);

  teamLabel = new QLabel(panel);
  teamLabel->setObjectName("DeadBallTeamLabel");
  teamLabel->setAlignment(Qt::AlignCenter);
  place(teamLabel, 60, 60, 7400, 320);
  close = new QPushButton(" X ", panel);
  close->setObjectName("DeadballBenchXlabel");
  place(close, 7520, 60, 420, 320);
  connect(close, &QPushButton::clicked, this, [this] { c_.BenchCloseClicked(); });

  grid = new QTableWidget(kBenchGridRows, kBenchGridColumns, panel);
  grid->setObjectName("DeadBallBenchGrid");
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setMouseTracking(true);
  grid->viewport()->setMouseTracking(true);
  grid->viewport()->installEventFilter(this);
  place(grid, 60, 440, 7880, 2440);
  connect(grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
    const BenchGridResult result = c_.BenchGridClicked(model_, row, column);
    if (result == BenchGridResult::QuickSub && OpenQuickSub) OpenQuickSub(row);
    if (result == BenchGridResult::Redraw) Show();
  });

  autoSubFoulTrouble = new QCheckBox("Auto Sub When In Foul Trouble", panel);
  autoSubFoulTrouble->setObjectName("DeadballAutoSubWhenFoulTroubleCheck");
  autoSubTired = new QCheckBox("Auto Sub When Tired", panel);
  autoSubTired->setObjectName("DeadBallAutoSubWhenTiredCheck");
  useRotationGrid = new QCheckBox("Use Rotation Grid", panel);
  useRotationGrid->setObjectName("DeadballUseRotationGridCheck");
  place(autoSubFoulTrouble, 60, 2960, 3000, 300);
  place(autoSubTired, 60, 3260, 3000, 300);
  place(useRotationGrid, 60, 3560, 3000, 300);
  connect(autoSubFoulTrouble, &QCheckBox::clicked, this,
          [this](bool on) { c_.BenchCheckClicked(BenchCheck::AutoSubFoulTrouble, on ? 1 : 0); });
  connect(autoSubTired, &QCheckBox::clicked, this,
          [this](bool on) { c_.BenchCheckClicked(BenchCheck::AutoSubTired, on ? 1 : 0); });
  connect(useRotationGrid, &QCheckBox::clicked, this,
          [this](bool on) { c_.BenchCheckClicked(BenchCheck::UseRotationGrid, on ? 1 : 0); });
  auto* ftLabel = new QLabel("Free Throw Shooter Sub:", panel);
  ftLabel->setObjectName("FreeThrowShooterSubLabel");
  place(ftLabel, 3200, 2960, 2500, 300);
  freeThrowSubs = new QComboBox(panel);
  freeThrowSubs->setObjectName("FreeThrowShooterSubList");
  place(freeThrowSubs, 3200, 3260, 2500, 320);
  connect(freeThrowSubs, &QComboBox::activated, this, [this](int index) { c_.FreeThrowSubChosen(model_, index); });
  timeoutFocusLabel = new QLabel("Timeout Focus:", panel);
  timeoutFocusLabel->setObjectName("TimeoutFocusLabel");
  place(timeoutFocusLabel, 5900, 2960, 2000, 300);
  timeoutFocus = new QComboBox(panel);
  timeoutFocus->setObjectName("TimeoutFocusList");
  for (const char* item : kTimeoutFocusItems) timeoutFocus->addItem(item);
  place(timeoutFocus, 5900, 3260, 2000, 320);
  connect(timeoutFocus, &QComboBox::activated, this, [this](int) {
    const int side = s_.game.PromptedSide;
    if (side == 1 || side == 2) s_.game.Side(side).TimeoutFocuses = timeoutFocus->currentText().trimmed().toStdString();
  });
  fatigueWarning = new QLabel(panel);
  fatigueWarning->setObjectName("FatigueWarningLabel");
  place(fatigueWarning, 3200, 3640, 4700, 280);

  // The strategy lists store the chosen position for the side that must decide.
  defenseFrame = new QFrame(panel);
  defenseFrame->setObjectName("Frame3");
  offenseFrame = new QFrame(panel);
  offenseFrame->setObjectName("Frame4");
  place(defenseFrame, 60, 3960, 3900, 980);
  place(offenseFrame, 4040, 3960, 3900, 980);
  const std::array<const char*, kBenchLists> names = {"TypeList",          "PressureList", "HelpList",
                                                         "InsideOffenseList", "OffPaceCombo", "CrashBoardsList"};
  const std::array<const char*, kBenchLists> captions = {"Type", "Pressure", "Help", "Inside", "Pace", "Crash Boards"};
  for (int list = 0; list < kBenchLists; ++list) {
    QFrame* frame = list < 3 ? defenseFrame : offenseFrame;
    auto* caption = new QLabel(captions[static_cast<std::size_t>(list)], frame);
    caption->setObjectName(QString(names[static_cast<std::size_t>(list)]) + "Caption");
    auto* box = new QComboBox(frame);
    box->setObjectName(names[static_cast<std::size_t>(list)]);
    strategyLists[static_cast<std::size_t>(list)] = box;
    place(caption, 40 + (list % 3) * 1290, 320, 1250, 280);
    place(box, 40 + (list % 3) * 1290, 600, 1250, 320);
    connect(box, &QComboBox::activated, this, [this, list](int index) {
      StoreStrategy(s_, s_.game.PromptedSide, static_cast<BenchList>(list), index);
      if (static_cast<BenchList>(list) == BenchList::Pace) s_.gameView().RefreshGameScreen(s_);
    });
  }
  auto* defenseTitle = new QLabel("Defense", defenseFrame);
  defenseTitle->setObjectName("DefenseFrameTitle");
  place(defenseTitle, 40, 20, 2000, 280);
  auto* offenseTitle = new QLabel("Offense", offenseFrame);
  offenseTitle->setObjectName("OffenseFrameTitle");
  place(offenseTitle, 40, 20, 2000, 280);

  popup = new QFrame(panel);
  popup->setObjectName("MouseOverGridPicture");
  popup->setFrameShape(QFrame::Box);
  popup->setAutoFillBackground(true);
  popup->hide();
  place(popup, 1200, 440, 5600, 2500);
  photo = new QLabel(popup);
  photo->setObjectName("BenchGridImage");
  photo->setScaledContents(true);
  place(photo, 60, 60, 1100, 1500);
  popupName = new QLabel(popup);
  popupName->setObjectName("BenchMouseOverGridLabel");
  place(popupName, 1240, 60, 4300, 300);
  accentLine = new QFrame(popup);
  accentLine->setObjectName("BenchGridAccentLine");
  place(accentLine, 1240, 380, 4300, 40);
  for (int i = 1; i <= 12; ++i) {
    auto* label = new QLabel(popup);
    label->setObjectName(QString("BenchStatLabel%1").arg(i));
    statLabels[static_cast<std::size_t>(i)] = label;
    place(label, 1240 + ((i - 1) / 6) * 2150, 460 + ((i - 1) % 6) * 260, 2100, 250);
  }
  playingTime = new QLabel(popup);
  playingTime->setObjectName("BenchPlayingTimeLabel");
  place(playingTime, 60, 2100, 5480, 300);
}

bool DeadBallBenchPanel::Shown() const { return panel->isVisible(); }

void DeadBallBenchPanel::Show() {
  SeededRandom own;
  view_ = BuildBenchPanel(s_, displayRandom != nullptr ? *displayRandom : own);
  if (!view_.shows) return;
  Fill();
  panel->show();
  panel->raise();
  fatigueWarning->raise();
  if (!view_.music.empty()) s_.gameView().PlayTeamMusic(view_.music);
}

void DeadBallBenchPanel::Hide() {
  popup->hide();
  panel->hide();
}

void DeadBallBenchPanel::RefreshIfShown() {
  if (Shown()) Show();
}

void DeadBallBenchPanel::Fill() {
  model_ = view_.grid;
  teamLabel->setText(Q(model_.teamLabel));
  SetStyleSheetIfChanged(teamLabel, QString("color: %1; background-color: %2; font-weight: bold;")
                                        .arg(ColorName(model_.teamForeColor), ColorName(model_.teamBackColor)));
  for (int row = 0; row < kBenchGridRows; ++row)
    for (int column = 0; column < kBenchGridColumns; ++column) {
      auto* item = new QTableWidgetItem(Q(model_.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
      if (row == 0) {
        QFont bold = item->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      grid->setItem(row, column, item);
    }
  // The whole grid fits the panel; the narrow columns beside the names only take clicks.
  const int unit = std::max(4, (grid->width() - 2 * grid->frameWidth()) / 39);
  grid->setColumnWidth(0, unit * 3);
  grid->setColumnWidth(1, unit);
  for (int column = 2; column < kBenchGridColumns; ++column) grid->setColumnWidth(column, column % 2 == 0 ? unit * 5 : unit);
  const int rowHeight = std::max(12, grid->viewport()->height() / kBenchGridRows);
  for (int row = 0; row < kBenchGridRows; ++row) grid->setRowHeight(row, rowHeight);
  SetChecked(autoSubFoulTrouble, model_.autoSubFoulTrouble);
  SetChecked(autoSubTired, model_.autoSubTired);
  SetChecked(useRotationGrid, model_.useRotationGrid);
  {
    const QSignalBlocker block(freeThrowSubs);
    freeThrowSubs->clear();
    for (const std::string& item : model_.freeThrowItems) freeThrowSubs->addItem(Q(item));
    freeThrowSubs->setCurrentIndex(model_.freeThrowSelection);
  }
  freeThrowSubs->setEnabled(view_.freeThrowEnabled);
  for (int list = 0; list < kBenchLists; ++list) {
    QComboBox* box = strategyLists[static_cast<std::size_t>(list)];
    const BenchListView& l = view_.lists[static_cast<std::size_t>(list)];
    const QSignalBlocker block(box);
    box->clear();
    for (const std::string& item : l.items) box->addItem(Q(item));
    box->setCurrentIndex(l.selection);
  }
  timeoutFocusLabel->setVisible(view_.timeoutFocusShown);
  timeoutFocus->setVisible(view_.timeoutFocusShown);
  if (view_.timeoutFocusShown) {
    const QSignalBlocker block(timeoutFocus);
    timeoutFocus->setCurrentIndex(timeoutFocus->findText(Q(view_.timeoutFocus)));
  }
  fatigueWarning->setText(Q(view_.fatigueWarning));
  fatigueWarning->setVisible(view_.fatigueWarningShown);
  popup->hide();
  hoverSlot_ = 0;
  hoverSide_ = 0;
}

void DeadBallBenchPanel::HoverCell(int row, int column) {
  if (s_.game.SimulateToTarget != "NONE") return;
  std::optional<BenchPopup> shown;
  if (row >= 0) shown = BenchPopupAt(s_, model_, row, column);
  if (!shown) {
    hoverSlot_ = 0;
    hoverSide_ = model_.side;
    popup->hide();
    return;
  }
  if (shown->slot == hoverSlot_ && shown->side == hoverSide_) return;
  hoverSlot_ = shown->slot;
  hoverSide_ = shown->side;
  ShowPopup(*shown);
}

void DeadBallBenchPanel::ShowPopup(const BenchPopup& p) {
  popupName->setText(Q(p.nameLabel));
  // The pop-up takes the team label's colours; the name label shows them reversed.
  const QString fore = ColorName(model_.teamForeColor), back = ColorName(model_.teamBackColor);
  SetStyleSheetIfChanged(popup, QString("QFrame#MouseOverGridPicture { background-color: %1; } QLabel { color: %2; }")
                                    .arg(back, fore));
  SetStyleSheetIfChanged(popupName, QString("color: %1; background-color: %2; font-weight: bold;").arg(back, fore));
  SetStyleSheetIfChanged(accentLine, QString("background-color: %1;").arg(ColorName(p.accentColor)));
  for (int i = 1; i <= 12; ++i) statLabels[static_cast<std::size_t>(i)]->setText(Q(p.statLabels[static_cast<std::size_t>(i)]));
  playingTime->setText(Q(p.playingTime));
  QPixmap picture;
  if (!p.photoPath.empty() && picture.load(Q(p.photoPath))) {
    photo->setPixmap(picture);
    photo->show();
  } else {
    photo->hide();
  }
  // Centred across the panel, 80 twips above its foot.
  popup->move((panel->width() - popup->width()) / 2, panel->height() - popup->height() - 80 * panel->height() / 5000);
  popup->show();
  popup->raise();
}

bool DeadBallBenchPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    auto* move = static_cast<QMouseEvent*>(event);
    if (watched == grid->viewport()) {
      const QModelIndex index = grid->indexAt(move->position().toPoint());
      HoverCell(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
    } else if (watched == panel) {
      popup->hide();
      hoverSlot_ = 0;
      hoverSide_ = 0;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zo::ui
