/*
 * Shows the dead-ball bench panel over the court and passes what the user does on it to the game.
 * Show is the centre: it builds view_ from the session, gives up if the panel may not show, and
 * otherwise lets LayOut place the controls and Fill copy the view into them. Quick lineups and
 * grid clicks that ask for a redraw run Show again. Mouse movement comes in through eventFilter,
 * which drives the player pop-up by HoverCell. The Team Bench button and its frame sit on the
 * screen, not on the panel, and SetBenchCommandColor keeps those two together.
 */
#include "ui/game/DeadBallBenchPanel.h"

#include <QFontMetrics>

#include <QCheckBox>
#include <QComboBox>
#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "session/Session.h"
#include "data/Random.h"
#include "game/benchpanel/BenchPanelLayout.h"
#include "game/GameDisplay.h"
#include "game/GameScreenController.h"
#include "ui/game/GameScreen.h"
#include "ui/game/GameScreenMenus.h"
#include "ui/game/CaptionFit.h"
#include "ui/game/StyleSheet.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Red is in the lowest byte and blue in the third, the reverse of the usual hex notation: 0x336699
// gives red 0x99, green 0x66 and blue 0x33, so "#996633".
QString ColorName(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF).name(); }

void SetChecked(QCheckBox* box, bool on) {
  const QSignalBlocker block(box);
  box->setChecked(on);
}

}  // namespace

// The widgets belong to their Qt parents, the screen or the panel, so the raw pointers are not
// deleted here. `place` is used only during construction and is not kept; its numbers are left,
// top, width and height in twips.
DeadBallBenchPanel::DeadBallBenchPanel(QWidget* screen, Session& s, GameScreenController& controller, PlaceFn place)
    : QObject(screen), s_(s), c_(controller) {
  teamBenchFrame = new QFrame(screen);
  teamBenchFrame->setObjectName("BenchCommandShape");
  teamBenchFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
  teamBenchFrame->hide();
  teamBench = new QPushButton("Team Bench", screen);
  // A long city's caption takes a smaller type rather than being cut.
  benchFit_ = new CaptionFitter(screen);
  benchFit_->Add(teamBench);
  teamBench->setObjectName("BenchCommand");
  // The frame is a separate widget behind the button, so the filter has to tell it when the button
  // moves, resizes, shows or hides.
  teamBench->installEventFilter(this);
  connect(teamBench, &QPushButton::clicked, this, [this] { c_.TeamBenchClicked(); });
  benchMenu = FindOrCreateGameMenu(screen, "OptionsMenu", "Options")->addAction("Bench");
  benchMenu->setObjectName("BenchMenu");
  connect(benchMenu, &QAction::triggered, this, [this] { c_.BenchMenuClicked(); });

  // The panel takes the court picture's size (the screen's layout places it); its controls are
  // laid out for that size at each display.
  panel = new QFrame(screen);
  panel->setObjectName("DeadBallBenchPicture");
  panel->setFrameShape(QFrame::NoFrame);
  panel->setAutoFillBackground(true);
  // Without tracking, Qt sends move events only while a mouse button is held, and the pop-up would
  // not go away when the pointer leaves the grid for the panel.
  panel->setMouseTracking(true);
  panel->installEventFilter(this);
  panel->hide();
  place(panel, 600, 2400, 8000, 5000);

  frameShape = new QFrame(panel);
  frameShape->setObjectName("DeadballThirdColorShapeShape");
  frameShape->setAttribute(Qt::WA_TransparentForMouseEvents);
  teamLabel = new QLabel(panel);
  teamLabel->setObjectName("DeadBallTeamLabel");
  teamLabel->setAlignment(Qt::AlignCenter);
  bannerLine = new QFrame(panel);
  bannerLine->setObjectName("ThirdColorAccentLine1");
  close = new QPushButton(" X ", panel);
  close->setObjectName("DeadballBenchXlabel");
  connect(close, &QPushButton::clicked, this, [this] {
    // Clicked while the screen is being completed: closed once the game has started (which
    // shows the panel), not before.
    auto closeBench = [this] {
      if (BeforeClose) BeforeClose();
      c_.BenchCloseClicked();
    };
    // The cast gives null when the parent is some other widget than a GameScreen; there is then no
    // opening to wait for and the panel closes at once.
    if (auto* screen = qobject_cast<GameScreen*>(parent())) screen->WhenOpen(closeBench);
    else closeBench();
  });

  grid = new QTableWidget(kBenchGridRows, kBenchGridColumns, panel);
  grid->setObjectName("DeadBallBenchGrid");
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  // The style's own minimum section size would keep the narrow columns and low rows wider than
  // LayOut asks for.
  grid->horizontalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setFrameShape(QFrame::NoFrame);
  // The narrow energy columns show what fits rather than an ellipsis.
  grid->setTextElideMode(Qt::ElideNone);
  grid->setMouseTracking(true);
  grid->viewport()->setMouseTracking(true);
  // A table's mouse events go to its viewport, so the filter is installed there and not on the
  // grid itself.
  grid->viewport()->installEventFilter(this);
  connect(grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
    // model_ is the grid as last filled, so the row and column clicked mean the same cell to the
    // controller as to the user.
    const BenchGridResult result = c_.BenchGridClicked(model_, row, column);
    if (result == BenchGridResult::QuickSub && OpenQuickSub) OpenQuickSub(row);
    if (result == BenchGridResult::Redraw) {
      Show();
      // Show returns early when the panel may not show, so the manual entry choices are also
      // brought up to date here.
      if (s_.game.ManualEntryMode == 1) s_.gameView().DisplayManualEntryChoices(s_);
    }
  });

  // The index is both the button's place in quickLineups, which has room for eight, and the number
  // handed to ApplyQuickLineup.
  for (int index = 0; index < kQuickLineups; ++index) {
    auto* button = new QPushButton(Q(QuickLineupCaption(index)), panel);
    button->setObjectName(QString("QuickLineup%1").arg(index));
    quickLineups[static_cast<std::size_t>(index)] = button;
    connect(button, &QPushButton::clicked, this, [this, index] { QuickLineupClicked(index); });
  }

  autoSubFoulTrouble = new QCheckBox("Auto Sub When In Foul Trouble", panel);
  autoSubFoulTrouble->setObjectName("DeadballAutoSubWhenFoulTroubleCheck");
  autoSubTired = new QCheckBox("Auto Sub When Tired", panel);
  autoSubTired->setObjectName("DeadBallAutoSubWhenTiredCheck");
  useRotationGrid = new QCheckBox("Use Rotation Grid", panel);
  useRotationGrid->setObjectName("DeadballUseRotationGridCheck");
  // `clicked` comes from the user only, so Fill can set the three boxes without sending their
  // values back to the controller.
  connect(autoSubFoulTrouble, &QCheckBox::clicked, this,
          [this](bool on) { c_.BenchCheckClicked(BenchCheck::AutoSubFoulTrouble, on ? 1 : 0); });
  connect(autoSubTired, &QCheckBox::clicked, this,
          [this](bool on) { c_.BenchCheckClicked(BenchCheck::AutoSubTired, on ? 1 : 0); });
  connect(useRotationGrid, &QCheckBox::clicked, this,
          [this](bool on) { c_.BenchCheckClicked(BenchCheck::UseRotationGrid, on ? 1 : 0); });
  freeThrowLabel = new QLabel("Free Throw Shooter Sub:", panel);
  freeThrowLabel->setObjectName("FreeThrowShooterSubLabel");
  freeThrowSubs = new QComboBox(panel);
  freeThrowSubs->setObjectName("FreeThrowShooterSubList");
  connect(freeThrowSubs, &QComboBox::activated, this, [this](int index) { c_.FreeThrowSubChosen(model_, index); });
  timeoutFocusLabel = new QLabel("Timeout Focus:", panel);
  timeoutFocusLabel->setObjectName("TimeoutFocusLabel");
  timeoutFocus = new QComboBox(panel);
  timeoutFocus->setObjectName("TimeoutFocusList");
  for (const char* item : kTimeoutFocusItems) timeoutFocus->addItem(item);
  connect(timeoutFocus, &QComboBox::activated, this, [this](int) {
    const int side = s_.game.PromptedSide;
    // Stores the item's text, not its position. Fill finds the item again by that text, so the
    // stored string has to match an entry of kTimeoutFocusItems. Nothing is stored unless side 1
    // or 2 is prompted.
    if (side == 1 || side == 2) s_.game.Side(side).TimeoutFocuses = timeoutFocus->currentText().trimmed().toStdString();
  });
  fatigueWarning = new QLabel(panel);
  fatigueWarning->setObjectName("FatigueWarningLabel");

  // The strategy lists store the chosen position for the side that must decide.
  defenseFrame = new QFrame(panel);
  defenseFrame->setObjectName("Frame3");
  defenseFrame->setFrameShape(QFrame::StyledPanel);
  offenseFrame = new QFrame(panel);
  offenseFrame->setObjectName("Frame4");
  offenseFrame->setFrameShape(QFrame::StyledPanel);
  // The order is that of the BenchList values, because the loop index is cast to BenchList when a
  // choice is stored. Positions 0 to 2 go into the defense frame and 3 to 5 into the offense
  // frame; LayOut relies on the same split.
  const std::array<const char*, kBenchLists> names = {"TypeList",          "PressureList", "HelpList",
                                                         "InsideOffenseList", "OffPaceCombo", "CrashBoardsList"};
  const std::array<const char*, kBenchLists> captions = {"Type", "Pressure", "Help", "Inside", "Pace", "Crash Boards"};
  for (int list = 0; list < kBenchLists; ++list) {
    QFrame* frame = list < 3 ? defenseFrame : offenseFrame;
    auto* caption = new QLabel(captions[static_cast<std::size_t>(list)], frame);
    caption->setObjectName(QString(names[static_cast<std::size_t>(list)]) + "Caption");
    strategyCaptions[static_cast<std::size_t>(list)] = caption;
    auto* box = new QComboBox(frame);
    box->setObjectName(names[static_cast<std::size_t>(list)]);
    strategyLists[static_cast<std::size_t>(list)] = box;
    connect(box, &QComboBox::activated, this, [this, list](int index) {
      // The side is read when the choice is made, not when the list is built, so one set of lists
      // serves both sides.
      StoreStrategy(s_, s_.game.PromptedSide, static_cast<BenchList>(list), index);
      if (static_cast<BenchList>(list) == BenchList::Pace) s_.gameView().RefreshGameScreen(s_);
    });
  }
  defenseTitle = new QLabel("Defense", defenseFrame);
  defenseTitle->setObjectName("DefenseFrameTitle");
  offenseTitle = new QLabel("Offense", offenseFrame);
  offenseTitle->setObjectName("OffenseFrameTitle");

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
  // Labels count from 1, so element 0 of statLabels stays null. They stand in two columns of six:
  // label 7 starts the second column at left 3390, top 460, and label 12 ends it at top 1760.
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

// isVisible also needs the parents to be visible, so this is false while the screen itself is
// hidden.
bool DeadBallBenchPanel::Shown() const { return panel->isVisible(); }

void DeadBallBenchPanel::Show() {
  SeededRandom own;
  // The caller's random stream is used when one is set; otherwise a new private one is made for
  // each call.
  view_ = BuildBenchPanel(s_, displayRandom != nullptr ? *displayRandom : own);
  // view_ is already replaced here, but model_ is not, so the click and hover handlers still match
  // the cells last drawn.
  if (!view_.shows) return;
  benchMenu->setEnabled(true);
  LayOut();
  Fill();
  // While the screen is hidden the panel is filled but not shown.
  if (panel->parentWidget()->isVisible()) {
    panel->show();
    panel->raise();
  }
  fatigueWarning->raise();
  if (!view_.music.empty()) s_.gameView().PlayTeamMusic(view_.music);
  if (s_.game.ManualEntryMode == 1) s_.gameView().DisplayManualEntryChoices(s_);
}

// An inch has 1440 twips: 96 dpi gives 15 twips per pixel and 144 dpi gives 10. An unusable dpi
// falls back to 15.
double DeadBallBenchPanel::TwipsPerPixel() const {
  const int dpi = panel->logicalDpiX();
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

// Turns the panel's pixel size into twips, lets BenchPanelLayout divide it, and turns the
// rectangles back into pixels. At 15 twips per pixel, a width of 8000 becomes 533 pixels. Sizes
// are held to at least one pixel, so a very small court still gives valid geometry.
void DeadBallBenchPanel::LayOut() {
  const double t = TwipsPerPixel();
  const auto px = [t](double twips) { return static_cast<int>(std::lround(twips / t)); };
  const auto set = [&](QWidget* w, const TwipRect& r) {
    w->setGeometry(px(r.left), px(r.top), std::max(1, px(r.width)), std::max(1, px(r.height)));
  };
  const BenchPanelLayoutResult r = BenchPanelLayout(panel->width() * t, panel->height() * t);
  set(frameShape, r.frameShape);
  set(teamLabel, r.banner);
  bannerLine->setGeometry(px(r.accentLeft), px(r.accentTop), std::max(1, px(r.accentRight - r.accentLeft)), 2);
  set(grid, r.grid);
  set(fatigueWarning, r.fatigueWarning);
  for (int index = 0; index < kQuickLineups; ++index)
    set(quickLineups[static_cast<std::size_t>(index)], r.quickLineups[static_cast<std::size_t>(index)]);
  set(useRotationGrid, r.checks[0]);
  set(autoSubFoulTrouble, r.checks[1]);
  set(autoSubTired, r.checks[2]);
  set(freeThrowLabel, r.freeThrowLabel);
  set(freeThrowSubs, r.freeThrowList);
  set(timeoutFocusLabel, r.timeoutFocusLabel);
  set(timeoutFocus, r.timeoutFocusList);
  set(defenseFrame, r.defenseFrame);
  set(offenseFrame, r.offenseFrame);
  set(close, r.close);
  // Inside each frame: its title, then three captioned lists side by side.
  for (QFrame* frame : {defenseFrame, offenseFrame}) {
    const int w = frame->width(), h = frame->height();
    const int column = std::max(1, (w - 12) / 3);
    const int line = std::max(1, h / 3);
    (frame == defenseFrame ? defenseTitle : offenseTitle)->setGeometry(6, 2, std::max(1, w - 12), line);
    for (int k = 0; k < 3; ++k) {
      const int list = (frame == defenseFrame ? 0 : 3) + k;
      strategyCaptions[static_cast<std::size_t>(list)]->setGeometry(6 + k * column, line, std::max(1, column - 4), line);
      strategyLists[static_cast<std::size_t>(list)]->setGeometry(6 + k * column, 2 * line, std::max(1, column - 4),
                                                                 std::max(1, h - 2 * line - 3));
    }
  }
  // The grid's columns and rows by its size (the grid has no frame of its own, and its viewport
  // takes its new size only once shown); the font follows the rows.
  for (int column = 0; column < kBenchGridColumns; ++column)
    grid->setColumnWidth(column, std::max(1, static_cast<int>(r.columnWidths[static_cast<std::size_t>(column)] / t)));
  // Cut down rather than rounded, like the column widths, so that the small excesses do not add up
  // past the grid's edge, where there are no scroll bars. A row of 6.67 pixels becomes 6.
  for (int row = 0; row < kBenchGridRows; ++row) grid->setRowHeight(row, std::max(1, static_cast<int>(r.rowHeight / t)));
  QFont font = panel->font();
  // As high as half a row, and narrow enough for a name column of a small court.
  font.setPixelSize(std::clamp(std::min(px(r.rowHeight) / 2, panel->width() / 48), 7, 16));
  // findChildren also goes into the frames, so the strategy lists and captions get the font too.
  // The pop-up and its labels are passed over and keep theirs.
  for (QWidget* w : panel->findChildren<QWidget*>()) {
    if (w->parentWidget() == popup || w == popup) continue;
    w->setFont(font);
  }
  // The border shape goes behind its siblings so that it does not cover the controls.
  frameShape->lower();
}

// QuickLineupSide decides whose lineup changes; a result other than 1 or 2 means nobody's. Show
// then rebuilds the grid, which still holds the players from before the change.
void DeadBallBenchPanel::QuickLineupClicked(int index) {
  const int side = QuickLineupSide(s_, model_.side);
  if (side != 1 && side != 2) return;
  ApplyQuickLineup(s_, side, index);
  Show();
}

// Takes the button's place in twips, asks BenchCommandFrame for the rectangle and colours around
// it, and converts the rectangle back to pixels.
void DeadBallBenchPanel::SetBenchCommandColor() {
  const double t = TwipsPerPixel();
  const QRect b = teamBench->geometry();
  const BenchCommandFrameView v = BenchCommandFrame(s_, TwipRect{b.x() * t, b.y() * t, b.width() * t, b.height() * t});
  teamBenchFrame->setGeometry(static_cast<int>(std::lround(v.rect.left / t)), static_cast<int>(std::lround(v.rect.top / t)),
                              std::max(1, static_cast<int>(std::lround(v.rect.width / t))),
                              std::max(1, static_cast<int>(std::lround(v.rect.height / t))));
  SetStyleSheetIfChanged(teamBenchFrame, QString("QFrame#BenchCommandShape { background-color: %1; border: 2px solid %2; }")
                                             .arg(ColorName(v.back), ColorName(v.border)));
  // Offered, the button names the deciding side's bench.
  if (teamBench->isEnabled() && teamBench->text() != Q(v.caption)) {
    teamBench->setText(Q(v.caption));
    // A new caption can be longer or shorter than the last, so the type size is worked out again.
    benchFit_->Fit();
  }
  // isHidden tells whether the button itself was hidden, whatever the screen's state, so the frame
  // is set correctly even before the screen appears.
  teamBenchFrame->setVisible(!teamBench->isHidden());
  teamBenchFrame->stackUnder(teamBench);
}

void DeadBallBenchPanel::Hide() {
  // Hidden by itself as well, or it would come back together with the panel.
  popup->hide();
  panel->hide();
}

void DeadBallBenchPanel::RefreshIfShown() {
  // This is a full Show, so the check whether the panel may show and the team music apply here
  // too.
  if (Shown()) Show();
}

void DeadBallBenchPanel::Fill() {
  // The handlers hand model_ back to the game code, so it is replaced together with the cells.
  model_ = view_.grid;
  const QString fore = ColorName(model_.teamForeColor), back = ColorName(model_.teamBackColor);
  const QString accent = ColorName(model_.teamAccentColor);
  teamLabel->setText(Q(model_.teamLabel));
  SetStyleSheetIfChanged(teamLabel, QString("color: %1; background-color: %2; font-weight: bold;").arg(fore, back));
  SetStyleSheetIfChanged(frameShape, QString("QFrame#DeadballThirdColorShapeShape { border: 3px solid %1; }").arg(accent));
  SetStyleSheetIfChanged(bannerLine, QString("background-color: %1;").arg(accent));
  // Outside the cells the grid shows the headings' colour.
  SetStyleSheetIfChanged(
      grid, QString("QTableWidget { background-color: %1; gridline-color: %2; } QTableWidget::item { padding: 0px; }")
                .arg(back, fore));
  for (int row = 0; row < kBenchGridRows; ++row)
    for (int column = 0; column < kBenchGridColumns; ++column) {
      auto* item = new QTableWidgetItem(Q(model_.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
      if (row == 0 || column == 0) {
        QFont bold = item->font();
        // Only the weight is set on the item, so the size still comes from the font LayOut gave
        // the grid.
        bold.setBold(true);
        item->setFont(bold);
        item->setForeground(QColor(fore));
        item->setBackground(QColor(back));
      } else {
        item->setForeground(Qt::black);
        item->setBackground(Qt::white);
      }
      // The table takes ownership and deletes the item that was in the cell, so refilling does not
      // leak.
      grid->setItem(row, column, item);
    }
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
    // findText gives -1 for a text that is not in the list, and the box then shows no choice.
    timeoutFocus->setCurrentIndex(timeoutFocus->findText(Q(view_.timeoutFocus)));
  }
  fatigueWarning->setText(Q(view_.fatigueWarning));
  fatigueWarning->setVisible(view_.fatigueWarningShown);
  popup->hide();
  // With the remembered player cleared, the next mouse move fills the pop-up again, even over the
  // same cell, and shows the new figures.
  hoverSlot_ = 0;
  hoverSide_ = 0;
}

void DeadBallBenchPanel::HoverCell(int row, int column) {
  // While a simulation runs towards a target, the pop-up is left as it is.
  if (s_.game.SimulateToTarget != "NONE") return;
  std::optional<BenchPopup> shown;
  if (row >= 0) shown = BenchPopupAt(s_, model_, row, column);
  if (!shown) {
    hoverSlot_ = 0;
    hoverSide_ = model_.side;
    popup->hide();
    return;
  }
  // Move events come in quick succession; as long as the slot and side stay the same, the pop-up
  // is not filled again and its photo is not reloaded.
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
  // A missing or unreadable photo hides the label, so the previous player's picture does not stay
  // beside the new name.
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

// Watches the button, the panel and the grid's viewport. It passes each event on to the base class
// and consumes none, so the widgets still react as usual.
bool DeadBallBenchPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == teamBench) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
      SetBenchCommandColor();
    return QObject::eventFilter(watched, event);
  }
  if (event->type() == QEvent::MouseMove) {
    auto* move = static_cast<QMouseEvent*>(event);
    if (watched == grid->viewport()) {
      // Between or beyond the cells the index is invalid, and row -1 makes HoverCell hide the
      // pop-up.
      const QModelIndex index = grid->indexAt(move->position().toPoint());
      HoverCell(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
    } else if (watched == panel) {
      // Done here and not through HoverCell, which returns early during a simulation and would
      // leave the pop-up standing.
      popup->hide();
      hoverSlot_ = 0;
      hoverSide_ = 0;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zo::ui
