/*
 * Builds the manual-entry widgets over the play box and keeps them in step with the controller's
 * model. A user action goes to the controller, some by way of the drive function given to the
 * constructor, and `Apply` then copies the model into the widgets. `Show` asks the controller for
 * fresh choices first, then lays out, fills and raises the panel, and falls back to `Hide` when
 * the model says the panel is not visible. Geometry comes from `Layout`, which works in fractions
 * of the panel's size, so it must run again whenever the play box moves.
 */
#include "ui/game/ManualEntryPanel.h"

#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "data/NumText.h"
#include "game/manualentry/ManualEntryReset.h"
#include "session/GameAccess.h"
#include "session/Session.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Colours are RGB values with red in the low byte.
QString Css(std::uint32_t c) {
  // The low byte is printed first: 0x0000FF gives "rgb(255, 0, 0)", red, and 0xFF0000 gives
  // "rgb(0, 0, 255)", blue.
  return QString("rgb(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

// Over the play-by-play panel until the play box is known.
constexpr int kLeft = 120;
constexpr int kTop = 1200;
constexpr int kWidth = 9000;
constexpr int kHeight = 2460;

// The shares of the panel's width taken by labels 0 to 6 (label 1 is as wide as label 0).
constexpr std::array<double, kManualEntryLabels> kLabelShares = {0.155, 0.155, 0.145, 0.15, 0.15, 0.15, 0.115};

}  // namespace

// The session and the controller are kept as references, so both must outlive the panel object.
// The frame, the title, the switch and the shortcut are children of the screen, while the lists,
// labels and other buttons are children of the frame. Hiding the frame therefore hides the latter
// group but leaves the title and the switch to be handled on their own.
ManualEntryPanel::ManualEntryPanel(QWidget* screen, Session& s, ManualEntryController& controller, PlaceFn place,
                                   DriveFn drive, bool developer)
    : QObject(screen), s_(s), c_(controller), drive_(std::move(drive)) {
  panel = new QFrame(screen);
  panel->setObjectName("ManualEntryPicture");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  panel->setLineWidth(3);
  panel->setAutoFillBackground(true);
  // The frame has no click signal, so presses on its background are caught in `eventFilter`.
  panel->installEventFilter(this);
  panel->hide();
  place(panel, kLeft, kTop, kWidth, kHeight);

  title = new QLabel("Manual Play Entry", screen);
  title->setObjectName("ManualEntryTitle");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  title->setAlignment(Qt::AlignCenter);
  title->hide();

  for (int k = 0; k < kManualEntryLists; ++k) {
    auto* list = new QListWidget(panel);
    list->setObjectName(QString("ManualEntryList%1").arg(k));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only clicks choose: the model follows every choice, the keys would move behind it.
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lists[static_cast<std::size_t>(k)] = list;
    connect(list, &QListWidget::itemClicked, this, [this, k, list](QListWidgetItem* item) {
      // Qt has already moved the highlight when this signal arrives. While the engine is busy the
      // model is left alone, and `Apply` puts the highlight back on the model's row.
      if (Busy && Busy()) return Apply();
      c_.ListClicked(k, list->row(item));
      Apply();
    });
  }
  for (int k = 0; k < kManualEntryLabels; ++k) {
    auto* label = new QLabel(panel);
    label->setObjectName(QString("ManualEntryLabel%1").arg(k));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(bold);
    labels[static_cast<std::size_t>(k)] = label;
  }
  prompt = new QLabel(panel);
  prompt->setObjectName("ManualEntryPendingPlayboxLabel");
  prompt->setAlignment(Qt::AlignCenter);
  prompt->setFont(bold);
  moreChoices = new QLabel("More Choices Required", panel);
  moreChoices->setObjectName("ManualEntryMoreChoicesLabel");
  moreChoices->setAlignment(Qt::AlignCenter);
  moreChoices->setWordWrap(true);
  moreChoices->setStyleSheet("color: red;");

  timeText = new QLineEdit(panel);
  timeText->setObjectName("ManualEntryTimeText");
  timeText->setMaxLength(4);
  timeText->setPlaceholderText("Play Time");
  timeText->setToolTip("Play Time (sec)");
  // `textEdited` fires only for the user's typing, so the `setText` calls in `Apply` and
  // `TimeChanged` do not come back here as new edits.
  connect(timeText, &QLineEdit::textEdited, this, [this](const QString& text) { TimeChanged(text); });

  const char* captions[13] = {"GO", "", "Reset", "O/D", "Team Bench", "Team Bench", "TO",
                              "TO", "Rules", "-Sec", "+Sec", "Edit", "Edit"};
  for (int i = 0; i < 13; ++i) {
    // Slot 1 stays null, so a loop over all of `commands` has to test for it, as the font loop in
    // `Layout` does.
    if (i == 1) continue;
    auto* b = new QPushButton(captions[i], panel);
    b->setObjectName(QString("ManualEntryCommand%1").arg(i));
    commands[static_cast<std::size_t>(i)] = b;
  }
  for (int side = 1; side <= 2; ++side) {
    QLabel* label = new QLabel(panel);
    label->setObjectName(QString("ManualEntryTeamLabel%1").arg(side));
    teamLabels[static_cast<std::size_t>(side)] = label;
  }
  // GO waits for a complete entry, "Reset" for a game state that has one. "Rules" is the game
  // screen's (it opens the league rules window).
  for (const int i : {0, 2, 8}) commands[static_cast<std::size_t>(i)]->setEnabled(false);
  commands[2]->setToolTip("Reset Manual Play Entry Box");
  for (const int i : {11, 12}) commands[static_cast<std::size_t>(i)]->setToolTip("Edit Game Stats");
  commands[0]->setStyleSheet("background-color: rgb(255, 0, 0);");
  // Paired buttons are found by side: 3 + side gives the benches 4 and 5, 5 + side the timeouts 6
  // and 7, and 10 + side the edits 11 and 12.
  for (int side = 1; side <= 2; ++side)
    connect(commands[static_cast<std::size_t>(3 + side)], &QPushButton::clicked, this,
            [this, side] { c_.TeamBenchClicked(side); });

  // GO notes the play time and runs the entered play; the driver rebuilds the panel.
  connect(commands[0], &QPushButton::clicked, this, [this] {
    drive_([this] { c_.GoClicked(); });
    Apply();
  });
  connect(commands[2], &QPushButton::clicked, this, [this] { ResetClicked(); });
  for (int side = 1; side <= 2; ++side)
    connect(commands[static_cast<std::size_t>(10 + side)], &QPushButton::clicked, this, [this, side] {
      // The statistics dialog stays closed while the engine runs, and also when the screen has
      // given no opener.
      if ((Busy && Busy()) || !OpenEditStats) return;
      OpenEditStats(side);
    });
  connect(commands[3], &QPushButton::clicked, this, [this] { drive_([this] { c_.SwapClicked(); }); });
  for (int side = 1; side <= 2; ++side)
    connect(commands[static_cast<std::size_t>(5 + side)], &QPushButton::clicked, this,
            [this, side] { drive_([this, side] { c_.TimeoutClicked(side); }); });
  connect(commands[9], &QPushButton::clicked, this, [this] { drive_([this] { c_.MinusSecondClicked(); }); });
  connect(commands[10], &QPushButton::clicked, this, [this] { drive_([this] { c_.PlusSecondClicked(); }); });

  onOff = new QPushButton(screen);
  onOff->setObjectName("ManualEntryOnOffCommand");
  onOff->hide();
  connect(onOff, &QPushButton::clicked, this, [this] {
    drive_([this] { onOff->setText(Q(c_.SwitchClicked())); });
    // The caption and the visibility are taken again from the game's mode and the rules, so the
    // button ends up showing the state actually stored.
    ShowSwitch();
  });

  // Alt+L: the developer opens the panel whatever the rules and the switch say.
  altL = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_L), screen);
  altL->setObjectName("AltLCommand");
  altL->setEnabled(developer);
  connect(altL, &QShortcut::activated, this, [this] {
    if (c_.DeveloperOpenAllowed()) Show();
  });
}

// Places the child widgets in the frame's own coordinates and the title in the screen's. Nothing
// here reads the model, so an entry in progress survives a new layout.
void ManualEntryPanel::Layout() {
  if (PlayBoxRect) {
    const QRect box = PlayBoxRect();
    // A box of 40 pixels or less either way, such as an empty rectangle, is ignored and the frame
    // keeps its present geometry.
    if (box.width() > 40 && box.height() > 40) panel->setGeometry(box);
  }
  const double W = panel->width(), H = panel->height();
  const auto px = [](double v) { return static_cast<int>(std::lround(v)); };
  // With a panel of 1000 by 500, labels start at x = 10 with a gap of 5, and are 30 high at y = 2.
  // Label 0 is 155 wide, so label 2 starts at 10 + 155 + 5 = 170, and label 6 runs from 785 up to
  // 900.
  const double labelLeft = 0.01 * W, gap = labelLeft / 2, labelTop = 0.004 * H, labelHeight = 0.06 * H;
  std::array<QRect, kManualEntryLabels> l{};
  double left = labelLeft;
  for (int k = 0; k < kManualEntryLabels; ++k) {
    const double width = kLabelShares[static_cast<std::size_t>(k)] * W;
    // Label 1 goes below list 0 in the first column and must not advance `left`, or the later
    // columns would shift right. At a height of 500, list 0 covers y = 34 up to 209 and label 1
    // starts at 210.
    if (k == 1) {
      l[1] = QRect(px(labelLeft), px(0.42 * H), px(width), px(labelHeight));
      continue;
    }
    l[static_cast<std::size_t>(k)] = QRect(px(left), px(labelTop), px(width), px(labelHeight));
    left += width + gap;
  }
  const double reboundHeight = 1.15 * 0.45 * H;
  const std::array<double, kManualEntryLabels> heights = {0.35 * H,      0.45 * H,      0.87 * H,     reboundHeight,
                                                          reboundHeight, reboundHeight, reboundHeight};
  for (int k = 0; k < kManualEntryLabels; ++k) {
    const QRect& r = l[static_cast<std::size_t>(k)];
    labels[static_cast<std::size_t>(k)]->setGeometry(r);
    // `QRect::bottom()` is the last row inside the rectangle, hence the + 1 to get to the first
    // row below the label.
    lists[static_cast<std::size_t>(k)]->setGeometry(r.left(), r.bottom() + 1 + px(0.004 * H), r.width(),
                                                    px(heights[static_cast<std::size_t>(k)]));
  }
  // Fonts by the panel's height, so a list shows most of its items.
  const int listPixels = std::max(8, px(0.042 * H));
  for (QListWidget* list : lists) {
    QFont f = list->font();
    f.setPixelSize(listPixels);
    list->setFont(f);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{labels[0], labels[1], labels[2], labels[3], labels[4], labels[5],
                                                    labels[6], prompt, moreChoices, teamLabels[1], teamLabels[2]}) {
    QFont f = w->font();
    f.setPixelSize(std::max(8, px(0.04 * H)));
    w->setFont(f);
  }
  for (QPushButton* b : commands) {
    if (b == nullptr) continue;
    QFont f = b->font();
    f.setPixelSize(std::max(8, px(0.042 * H)));
    b->setFont(f);
  }
  const QRect list5 = lists[5]->geometry();
  // List 7 has no label of its own. It hangs under list 5 and takes its left edge and width, so it
  // can be placed only after the loop above has set list 5.
  lists[7]->setGeometry(list5.left(), list5.bottom() + 2, list5.width(), std::max(12, px(0.35 * list5.height())));

  // The buttons: a column right of the play list, and a row per side under the rebound lists.
  const QRect list6 = lists[6]->geometry();
  // At 1000 pixels wide, list 6 ends at 900, so the column starts at 905 and gets 1000 - 905 - 10
  // = 85 pixels.
  const int columnLeft = list6.right() + 1 + px(gap);
  const int columnWidth = std::max(20, px(W) - columnLeft - px(labelLeft));
  const int rowHeight = std::max(14, px(0.105 * H));
  // The first row is the switch's.
  int top = l[0].top() + rowHeight + 6;
  for (QWidget* w : std::initializer_list<QWidget*>{commands[0], timeText, commands[9], commands[10], commands[3],
                                                    commands[8], commands[2]}) {
    w->setGeometry(columnLeft, top, columnWidth, rowHeight);
    top += rowHeight + 3;
  }
  moreChoices->setGeometry(list6.left(), list6.bottom() + 4, list6.width(), std::max(14, px(0.16 * H)));
  const QRect list3 = lists[3]->geometry(), list4 = lists[4]->geometry();
  const int areaLeft = list3.left(), areaWidth = list4.right() - list3.left();
  int rowTop = list3.bottom() + 4;
  const int lineHeight = std::max(14, px(0.09 * H));
  prompt->setGeometry(areaLeft, rowTop, areaWidth, lineHeight);
  rowTop += lineHeight + 3;
  // The city, then "Team Bench" (the widest caption), "TO" and "Edit".
  const int inner = areaWidth - 9;
  const std::array<int, 4> widths = {px(0.2 * inner), px(0.36 * inner), px(0.2 * inner),
                                     inner - px(0.2 * inner) - px(0.36 * inner) - px(0.2 * inner)};
  for (int side = 1; side <= 2; ++side) {
    teamLabels[static_cast<std::size_t>(side)]->setGeometry(areaLeft, rowTop, widths[0], rowHeight);
    int x = areaLeft + widths[0] + 3;
    int k = 1;
    // For side 1 these are commands 4, 6 and 11. `k` starts at 1 because `widths[0]` went to the
    // city label.
    for (const int i : {3 + side, 5 + side, 10 + side}) {
      const int w = widths[static_cast<std::size_t>(k++)];
      commands[static_cast<std::size_t>(i)]->setGeometry(x, rowTop, w, rowHeight);
      x += w + 3;
    }
    rowTop += rowHeight + 3;
  }

  // "Manual Play Entry" at the foot of the play-by-play panel, centred.
  if (PlayByPlayRect) {
    const QRect pbp = PlayByPlayRect();
    // The label must have its natural size before it can be centred. Its top lies one and a half
    // label heights above the panel's foot, so a label 20 high leaves 10 pixels below it.
    title->adjustSize();
    const int h = title->height();
    title->setGeometry(pbp.left() + (pbp.width() - title->width()) / 2, pbp.top() + pbp.height() - px(1.5 * h),
                       title->width(), h);
  }
}

void ManualEntryPanel::ShowSwitch() {
  const Game& g = s_.game;
  // The rule alone is not enough: the switch stays hidden for both the host and the client of an
  // internet game.
  const bool allowed = Rules(s_).AllowManualEntry == 1 && !g.InternetHost && !g.InternetClient;
  onOff->setText(Q(std::string(ManualEntryController::SwitchCaption(g.ManualEntryMode == 1))));
  onOff->setVisible(allowed);
  if (!allowed) return;
  const QRect box = PlayBoxRect ? PlayBoxRect() : panel->geometry();
  // The width is measured on "ME: Off" whatever the present caption, so the button does not change
  // size when it is toggled.
  const int w = std::max(60, onOff->fontMetrics().horizontalAdvance("ME: Off") + 16), h = std::max(18, onOff->sizeHint().height());
  onOff->setGeometry(box.left() + box.width() - static_cast<int>(1.05 * w), box.top() + static_cast<int>(0.2 * h), w, h);
  onOff->raise();
}

// Copies the whole model into the widgets, so it can be called after any handler and may be
// repeated. It keeps the fonts' pixel sizes from `Layout`, changing only the boldness of the
// lists.
void ManualEntryPanel::Apply() {
  const ManualEntryPanelModel& m = c_.Model();
  for (int k = 0; k < kManualEntryLists; ++k) {
    QListWidget* w = lists[static_cast<std::size_t>(k)];
    const ManualEntryList& l = m.lists[static_cast<std::size_t>(k)];
    const QSignalBlocker block(w);
    bool same = w->count() == l.Count();
    // The items are rebuilt only if the count or a text differs; clearing an unchanged list at
    // every click would lose its scroll position.
    for (int i = 0; same && i < l.Count(); ++i) same = w->item(i)->text() == Q(l.items[static_cast<std::size_t>(i)]);
    if (!same) {
      w->clear();
      for (const std::string& item : l.items) w->addItem(Q(item));
    }
    // A selected index outside the list, such as -1, means no choice, so both the highlight and
    // the current row are cleared.
    if (l.selected >= 0 && l.selected < w->count()) {
      w->setCurrentRow(l.selected);
    } else {
      w->clearSelection();
      w->setCurrentRow(-1);
    }
    w->setEnabled(l.enabled);
    w->setVisible(l.visible);
    QFont f = w->font();
    f.setBold(l.bold);
    w->setFont(f);
    w->setStyleSheet(QString("QListWidget { background-color: %1; }").arg(Css(l.backColor)));
  }
  for (int k = 0; k < kManualEntryLabels; ++k) {
    QLabel* label = labels[static_cast<std::size_t>(k)];
    const ManualEntryCaption& c = m.labels[static_cast<std::size_t>(k)];
    label->setText(Q(c.caption));
    label->setStyleSheet(QString("background-color: %1; color: %2;").arg(Css(c.backColor), Css(c.foreColor)));
    label->setVisible(c.visible);
  }
  prompt->setText(Q(m.prompt.caption));
  prompt->setStyleSheet(QString("background-color: %1; color: %2;").arg(Css(m.prompt.backColor), Css(m.prompt.foreColor)));
  prompt->setVisible(m.prompt.visible);
  moreChoices->setVisible(m.moreChoicesVisible);

  QPushButton* go = commands[0];
  go->setText(Q(m.goCaption));
  go->setEnabled(m.goEnabled);
  go->setStyleSheet(QString("background-color: %1; font-weight: bold;").arg(Css(m.goColor)));
  // Paints GO at once instead of at the next pass of the event loop, so its new state shows even
  // if long work follows.
  go->repaint();
  commands[2]->setEnabled(m.resetEnabled);
  commands[3]->setEnabled(m.swapEnabled);
  commands[9]->setEnabled(m.minusSecondEnabled);
  commands[10]->setEnabled(m.plusSecondEnabled);
  for (int side = 1; side <= 2; ++side) {
    QPushButton* bench = commands[static_cast<std::size_t>(3 + side)];
    const ManualEntryBenchButton& b = m.benchButtons[static_cast<std::size_t>(side)];
    bench->setText(Q(b.caption));
    bench->setStyleSheet(b.red ? "background-color: rgb(255, 0, 0);" : "");
    bench->setEnabled(b.enabled);
    teamLabels[static_cast<std::size_t>(side)]->setText(Q(Trim(SideTeam(s_, side).City)));
  }
  {
    const QSignalBlocker block(timeText);
    // `setText` moves the cursor to the end, so equal text is left alone and the user can go on
    // typing in the middle.
    if (timeText->text() != Q(m.timeText)) timeText->setText(Q(m.timeText));
  }
  timeText->setEnabled(m.timeEnabled);
  // The title is the screen's child and would stay visible without the frame, so the panel's own
  // visibility is tested too.
  title->setVisible(m.entryLabelVisible && m.panelVisible);
  ShowCard();
}

void ManualEntryPanel::ResetClicked() {
  if (Busy && Busy()) return;
  c_.ResetClicked();
  // Without a reset dialog the result is -1, the same as "Cancel": no situation is applied, but
  // the panel is still rebuilt below.
  const int choice = OpenReset ? OpenReset() : -1;
  if (choice >= 0) {
    drive_([this, choice] {
      // The driver runs only if the chosen index calls for it and a driver is set; the screen is
      // refreshed in either case.
      if (ManualEntryResetChosen(s_, choice) && c_.RunDriver) c_.RunDriver();
      s_.gameView().RefreshGameScreen(s_);
    });
  }
  // The panel again for the situation, with the default play time back.
  Show();
}

void ManualEntryPanel::ShowCard() {
  const ManualEntryPanelModel& m = c_.Model();
  // `Apply` runs often, so the request counter tells a new request from a repeat. If the counter
  // stays at 3, the open card is left alone; when it becomes 4, the card is closed and opened for
  // the player now in the model.
  if (m.MouseOverShown && m.MouseOverRequests != cardRequests_) {
    if (ClosePlayerCard) ClosePlayerCard();
    if (ShowPlayerCard) ShowPlayerCard(m.MouseOverPlayer[0], m.MouseOverPlayer[1]);
    cardShown_ = true;
  } else if (!m.MouseOverShown && cardShown_) {
    if (ClosePlayerCard) ClosePlayerCard();
    cardShown_ = false;
  }
  cardRequests_ = m.MouseOverRequests;
}

// The order matters: `DisplayChoices` settles the model that the visibility test and `Apply` read,
// and `ShowSwitch` comes last because it raises the switch above the frame just raised.
void ManualEntryPanel::Show() {
  c_.DisplayChoices();
  if (!c_.Model().panelVisible) return Hide();
  Layout();
  Apply();
  panel->show();
  panel->raise();
  ShowSwitch();
}

void ManualEntryPanel::Hide() {
  panel->hide();
  title->hide();
  // The card is not part of the frame, so it has to be closed separately, and only if this panel
  // opened it.
  if (cardShown_ && ClosePlayerCard) ClosePlayerCard();
  cardShown_ = false;
  ShowSwitch();
}

bool ManualEntryPanel::Shown() const { return panel->isVisible(); }

void ManualEntryPanel::FollowPlayBox() {
  if (!panel->isVisible()) return;
  Layout();
  panel->raise();
}

// The controller may replace what was typed. `Apply` shows the model first, then the replacement
// text is written if the controller reports one.
void ManualEntryPanel::TimeChanged(const QString& text) {
  const PlayTimeEdit edit = c_.PlayTimeChanged(text.toStdString());
  Apply();
  if (!edit.changed) return;
  const QSignalBlocker block(timeText);
  timeText->setText(Q(edit.text));
}

bool ManualEntryPanel::eventFilter(QObject* watched, QEvent* e) {
  // The press is noted but not consumed; the base class's answer lets the frame handle it as
  // usual.
  if (watched == panel && e->type() == QEvent::MouseButtonPress) c_.BackgroundClicked();
  return QObject::eventFilter(watched, e);
}

}  // namespace zo::ui
