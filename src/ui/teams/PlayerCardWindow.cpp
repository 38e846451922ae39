/*
 * Builds the modal player card, fills it with one player's data and opens it for other windows.
 * ShowPlayerCard finds or creates a card under the top window, Activate stores the request and
 * sets up the state for that opening, and DisplayPlayer repaints the card from the session and
 * request_. The labels are made once with their object names, and those names tie the building
 * code to the painting code and to the click handling in eventFilter. A click in the player list,
 * a change of tab and the end of the injury or photo dialog lead back to DisplayPlayer. The
 * filling_ flag keeps signals raised during a fill from starting another one.
 */
#include "ui/teams/PlayerCardWindow.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/WebPages.h"
#include "data/NameTables.h"
#include "data/NumText.h"
#include "reports/LeaderLists.h"
#include "session/Session.h"
#include "teams/PlayerReport.h"
#include "ui/app/Desktop.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/TeamColor.h"
#include "ui/teams/ChangeOriginalTeamDialog.h"
#include "ui/teams/EditInjuryStatusDialog.h"
#include "ui/teams/PlayerCardParts.h"
#include "ui/teams/PlayerPhotoAssignment.h"
#include "ui/teams/RosterWindow.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace player_card {

// The object name is more than a tag: Label() finds the widget by it, and eventFilter picks the
// action for a click by it.
QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

// The grid starts with no rows or columns. The rows argument only fixes the height, so whoever
// fills the grid has to set its real shape. With a font 13 pixels high a row takes 16, and five
// rows give 80 pixels plus the frame at top and bottom.
QTableWidget* NewStatGrid(const char* name, const QFont& font, int rows, QWidget* parent, bool wrapWords) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(QString::fromLatin1(name));
  grid->setFont(font);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setTextElideMode(Qt::ElideNone);
  // Word wrap is on by default in a Qt table, so there is nothing to set when wrapWords is true.
  if (!wrapWords) grid->setWordWrap(false);
  const int rowHeight = QFontMetrics(font).height() + 3;
  // A minimum of 1 lets a row be as short as rowHeight, whatever minimum the style would set. The
  // fixed height worked out below counts on exactly that row height.
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  grid->setFixedHeight(rows * rowHeight + 2 * grid->frameWidth());
  return grid;
}

}  // namespace player_card

using player_card::NamedLabel;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The stock picture of a position: a grey figure with the position's letters.
QPixmap StockPicture(int position) {
  // Entry 0 is blank and serves a position outside 1 to 5: position 3 draws "SF", position 7 draws
  // the figure with no letters.
  static const char* const kLetters[] = {"", "PG", "SG", "SF", "PF", "C"};
  // 80 by 120 has the same proportions as the 120 by 180 picture label, which stretches its
  // contents, so the figure grows by half without being distorted.
  QImage image(80, 120, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor(235, 235, 228));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(150, 150, 150));
  painter.drawEllipse(QRectF(26, 10, 28, 32));
  painter.drawRoundedRect(QRectF(10, 50, 60, 70), 12, 12);
  painter.setPen(Qt::white);
  QFont f;
  f.setPixelSize(24);
  f.setBold(true);
  painter.setFont(f);
  painter.drawText(QRectF(10, 60, 60, 40), Qt::AlignCenter, QString::fromLatin1(kLetters[position >= 1 && position <= 5 ? position : 0]));
  return QPixmap::fromImage(image);
}

}  // namespace

// No player is shown yet. The card stays empty until Activate hands it a request, so Activate has
// to run before exec.
PlayerCardWindow::PlayerCardWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName(QStringLiteral("ZOPLAYERCARD"));
  ApplyWindowTexture(this);
  setModal(true);
  Build();
  tabs_->setCurrentIndex(0);
}

// These three lookups search all descendants and give null when no child has that name and type.
// PaintHeader uses the result unchecked, so a label renamed in BuildHeader must be renamed there
// and in eventFilter too.
QLabel* PlayerCardWindow::Label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name)); }
QCheckBox* PlayerCardWindow::Check(const char* name) const { return findChild<QCheckBox*>(QString::fromLatin1(name)); }
QComboBox* PlayerCardWindow::List(const char* name) const { return findChild<QComboBox*>(QString::fromLatin1(name)); }

// Lays out a grid four columns wide: the name strip in row 0, the accent line in row 1, the league
// rank in row 2, five pairs of facts below, then the usage warning and a second line. The texts
// start empty, and PaintHeader fills them for each player.
QWidget* PlayerCardWindow::BuildHeader() {
  auto* header = new QWidget(this);
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  auto* player = NamedLabel("PLAYERLabel", QString(), header);
  QFont big = player->font();
  big.setPointSize(16);
  big.setBold(true);
  player->setFont(big);
  top->addWidget(player);
  top->addWidget(NamedLabel("NicknameLabel", QString(), header));
  auto* position = NamedLabel("PositionLabel", QString(), header);
  QFont mid = position->font();
  mid.setPointSize(12);
  mid.setBold(true);
  position->setFont(mid);
  top->addWidget(position);
  top->addStretch(1);
  auto* city = NamedLabel("CITYLabel", QString(), header);
  city->setFont(mid);
  top->addWidget(city);
  auto* original = NamedLabel("OriginalTeamLabel", QString(), header);
  original->setToolTip(QStringLiteral(" Click to delete reference to original team. "));
  // A QLabel has no clicked signal, so a label that reacts to the mouse sends its events through
  // this window's eventFilter.
  original->installEventFilter(this);
  top->addWidget(original);
  logo_ = NamedLabel("LogoImage", QString(), header);
  logo_->setFixedSize(56, 56);
  logo_->setScaledContents(true);
  top->addWidget(logo_);
  grid->addLayout(top, 0, 0, 1, 4);

  accentLine_ = new QFrame(header);
  accentLine_->setObjectName(QStringLiteral("ThirdColorLine"));
  accentLine_->setFixedHeight(4);
  grid->addWidget(accentLine_, 1, 0, 1, 4);
  auto* rank = NamedLabel("LeagueRankLabel", QString(), header);
  rank->setToolTip(QStringLiteral(" League Rank"));
  rank->setAlignment(Qt::AlignCenter);
  grid->addWidget(rank, 2, 0, 1, 4);

  const char* left[] = {"CareerYearLabel", "CollegeLabel", "MiscInfoLabel", "MiscInfoLabel2", "PlayerTypeLabel"};
  const char* right[] = {"AgeLabel", "HeightWeightLabel", "YearLabel", "SalaryLabel", "InjuryLabel"};
  // The pairs take grid rows 3 to 7: i = 2 puts MiscInfoLabel beside YearLabel in row 5. The
  // warning sits in row 8, so a sixth pair would land on top of it unless the later rows move
  // down.
  for (int i = 0; i < 5; ++i) {
    grid->addWidget(NamedLabel(left[i], QString(), header), 3 + i, 0);
    grid->addWidget(NamedLabel(right[i], QString(), header), 3 + i, 1);
  }
  Label("PlayerTypeLabel")->setToolTip(QStringLiteral(" Player Type. To edit, select modify player from the roster screen. "));
  Label("InjuryLabel")->setToolTip(QStringLiteral(" Click to change injury return date. "));
  Label("InjuryLabel")->installEventFilter(this);
  auto* warning = NamedLabel("UsageWarningLabel", QString(), header);
  warning->setStyleSheet(QStringLiteral("color:red; font-weight:bold;"));
  grid->addWidget(warning, 8, 0, 1, 2);
  accentLine2_ = new QFrame(header);
  accentLine2_->setObjectName(QStringLiteral("ThirdColorLine2"));
  accentLine2_->setFixedHeight(2);
  grid->addWidget(accentLine2_, 9, 0, 1, 4);
  return header;
}

void PlayerCardWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  // The card scrolls when the screen is too short for it, so a small screen still shows its
  // buttons.
  auto* content = new QWidget(this);
  // Many widgets below are created with the window as parent, but Qt moves them under content once
  // their layout is attached to this one. That is what makes them scroll, and lookups by name
  // still reach them because findChild searches all levels.
  auto* main = new QVBoxLayout(content);
  main->setContentsMargins(0, 0, 0, 0);
  main->addWidget(BuildHeader());

  auto* body = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  picture_ = NamedLabel("PlayerImage", QString(), this);
  picture_->setToolTip(QStringLiteral(" Click To Assign New Photo "));
  picture_->installEventFilter(this);
  picture_->setFixedSize(120, 180);
  picture_->setScaledContents(true);
  picture_->setStyleSheet(QStringLiteral("border:2px solid black;"));
  left->addWidget(picture_, 0, Qt::AlignHCenter);
  injuryHistory_ = new QPushButton(QStringLiteral("Injury History"), this);
  injuryHistory_->setObjectName(QStringLiteral("InjuryHistoryCommand"));
  connect(injuryHistory_, &QPushButton::clicked, this, &PlayerCardWindow::ShowInjuryHistory);
  left->addWidget(injuryHistory_);
  seasonMode_ = NamedLabel("SeasonModeLabel", QStringLiteral("Regular Season"), this);
  seasonMode_->setAlignment(Qt::AlignCenter);
  left->addWidget(seasonMode_);
  playerList_ = new QListWidget(this);
  playerList_->setObjectName(QStringLiteral("PlayerList"));
  playerList_->setMaximumWidth(200);
  left->addWidget(playerList_, 1);
  // List rows and request_.rowSlots run in parallel, since Activate adds one item per slot in the
  // same order. With slots 4, 9, 2, a click on the second row shows slot 9. Only request_.slot
  // changes; the side and the rest of the request stay as they were.
  connect(playerList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int row = playerList_->row(item);
    if (row < 0 || row >= static_cast<int>(request_.rowSlots.size())) return;
    request_.slot = request_.rowSlots[static_cast<std::size_t>(row)];
    DisplayPlayer();
  });
  body->addLayout(left);

  auto* ratings = new QVBoxLayout;
  auto* keyLabel = NamedLabel("RatingsHelpLabel", QStringLiteral(" Ratings Key "), this);
  keyLabel->setCursor(Qt::PointingHandCursor);
  keyLabel->installEventFilter(this);
  ratings->addWidget(keyLabel);
  // The 25 rows are matched by the loop in PaintRatings, so the two numbers have to change
  // together.
  ratingsGrid_ = new QTableWidget(25, 3, this);
  ratingsGrid_->setObjectName(QStringLiteral("RatingsGrid"));
  ratingsGrid_->horizontalHeader()->hide();
  ratingsGrid_->verticalHeader()->hide();
  ratingsGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ratingsGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  ratingsGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ratingsGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont bold = ratingsGrid_->font();
  bold.setBold(true);
  ratingsGrid_->setFont(bold);
  ratingsGrid_->verticalHeader()->setDefaultSectionSize(QFontMetrics(bold).height() + 2);
  ratingsGrid_->setColumnWidth(0, 120);
  ratingsGrid_->setColumnWidth(1, 42);
  ratingsGrid_->setColumnWidth(2, 4);
  // The columns take 120 + 42 + 4 = 166 pixels, which leaves 6 over for the frame. With the scroll
  // bars off, a wider column would be cut off with no way to reach it.
  ratingsGrid_->setFixedWidth(172);
  ratingsGrid_->setMinimumHeight(26 * (QFontMetrics(bold).height() + 2));
  ratings->addWidget(ratingsGrid_, 1);
  body->addLayout(ratings);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->addTab(BuildStatisticsTab(), QStringLiteral("Statistics"));
  tabs_->addTab(BuildUsageTab(), QStringLiteral("Usage"));
  tabs_->addTab(BuildGameLogsTab(), QStringLiteral("Game Logs"));
  tabs_->addTab(BuildHistoryTab(), QStringLiteral("History"));
  // Connected only after the tabs are added, because adding the first tab already emits
  // currentChanged and would call DisplayPlayer before the card is fully built.
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    if (!filling_) DisplayPlayer();
  });
  auto* right = new QVBoxLayout;
  {
    // The season statistics grid, over the tabs.
    QFont small = font();
    small.setPointSizeF(8.25);
    small.setBold(true);
    right->addWidget(player_card::NewStatGrid("Grid", small, 5, this, true));
  }
  right->addWidget(tabs_, 1);
  body->addLayout(right, 1);
  main->addLayout(body, 1);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("PlayerCardScroll"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(content);
  outer->addWidget(scroll, 1);

  auto* buttons = new QHBoxLayout;
  reportButton_ = new QPushButton(QStringLiteral("View/Print Player Report"), this);
  reportButton_->setObjectName(QStringLiteral("ViewPrintPlayerReportCommand"));
  connect(reportButton_, &QPushButton::clicked, this, &PlayerCardWindow::PrintPlayerReport);
  internetButton_ = new QPushButton(QStringLiteral("Internet"), this);
  internetButton_->setObjectName(QStringLiteral("InternetCommand"));
  // With no search page configured the button stays visible but cannot be pressed.
  internetButton_->setEnabled(!LoadWebPages().PlayerSearchPage.empty());
  connect(internetButton_, &QPushButton::clicked, this, &PlayerCardWindow::SearchWeb);
  okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
  okButton_->setObjectName(QStringLiteral("Command1"));
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &PlayerCardWindow::OkClicked);
  buttons->addWidget(reportButton_);
  buttons->addWidget(internetButton_);
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  outer->addLayout(buttons);

  // The ratings key: a panel over the tabs, hidden until asked for.
  statKey_ = new QFrame(this);
  statKey_->setObjectName(QStringLiteral("StatKeyPicture"));
  // The selector names this one frame because a QLabel is a QFrame too: a plain QFrame rule would
  // also draw the border around each label inside the panel.
  statKey_->setStyleSheet(QStringLiteral("QFrame#StatKeyPicture{background:rgb(255,255,192); border:1px solid black;}"));
  auto* key = new QGridLayout(statKey_);
  key->addWidget(NamedLabel("Label25", QStringLiteral("Ratings Key"), statKey_), 0, 0);
  auto* close = NamedLabel("Label24", QStringLiteral("X"), statKey_);
  close->setCursor(Qt::PointingHandCursor);
  close->installEventFilter(this);
  key->addWidget(close, 0, 1, Qt::AlignRight);
  auto* text = NamedLabel("KeyText", QString(), statKey_);
  QFont courier(QStringLiteral("Courier New"), 9);
  courier.setBold(true);
  courier.setStyleHint(QFont::Monospace);
  text->setFont(courier);
  key->addWidget(text, 1, 0, 1, 2);
  auto* glossary = NamedLabel("Label26", QStringLiteral("Statistics glossary on the web"), statKey_);
  glossary->setStyleSheet(QStringLiteral("color:blue; text-decoration:underline;"));
  glossary->setCursor(Qt::PointingHandCursor);
  glossary->installEventFilter(this);
  key->addWidget(glossary, 2, 0, 1, 2);
  statKey_->hide();

  resize(SizeOnScreen(*this, QSize(1320, 900)));
}

// Acts on the release of a mouse button and returns true for the names it knows, which stops the
// event from reaching the label. All other events go on to QDialog. A new clickable label needs
// both installEventFilter and a branch here.
bool PlayerCardWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const QString name = watched->objectName();
    if (name == QLatin1String("RatingsHelpLabel") || name == QLatin1String("Label4") ||
        name == QLatin1String("EraAdjustedLabel")) {
      DisplayRatingsKey();
      return true;
    }
    if (name == QLatin1String("InjuryLabel")) {
      EditInjuryStatus();
      return true;
    }
    if (name == QLatin1String("OriginalTeamLabel")) {
      ChangeOriginalTeam();
      return true;
    }
    if (name == QLatin1String("PlayerImage")) {
      AssignPhoto();
      return true;
    }
    if (name == QLatin1String("Label24")) {
      statKey_->hide();
      return true;
    }
    if (name == QLatin1String("Label26")) {
      QApplication::setOverrideCursor(Qt::WaitCursor);
      const bool opened = desktop_.OpenWebPage(Q(LoadWebPages().GlossaryPage));
      // The normal cursor comes back before the warning box opens; otherwise the wait cursor would
      // stay on while the user has to answer it.
      QApplication::restoreOverrideCursor();
      if (!opened)
        desktop_.Tell(this, QStringLiteral("Unable To Find Find Page!"), QStringLiteral("Unable To Find Find Page!"),
                      Desktop::Icon::Warning);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A click does nothing while a game session is open. Otherwise the card is redrawn after the
// dialog closes, however it was closed, so the injury label follows the record.
void PlayerCardWindow::EditInjuryStatus() {
  PlayerRecord* p = Player();
  if (p == nullptr || s_.game.GameSessionOpen) return;
  EditInjuryStatusDialog dialog(*p, this);
  dialog.exec();
  DisplayPlayer();
}

void PlayerCardWindow::ChangeOriginalTeam() {
  PlayerRecord* p = Player();
  if (p == nullptr) return;
  ChangeOriginalTeamDialog dialog(*p, this);
  dialog.exec();
}

// A click on the picture has no effect unless a RosterWindow is among the visible top-level
// windows, even when the card itself was opened from another list.
void PlayerCardWindow::AssignPhoto() {
  PlayerRecord* p = Player();
  if (p == nullptr) return;
  // Only a roster's player: the roster window saves what the photo window changes.
  const QWidgetList windows = QApplication::topLevelWidgets();
  const bool rosterShown = std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
    return qobject_cast<RosterWindow*>(w) != nullptr && w->isVisible();
  });
  if (!rosterShown) return;
  PlayerPhotoAssignment dialog(s_, desktop_, *p, picture_->pixmap(), this);
  dialog.exec();
  // The card shows the new photo at once, as it does when it is active again.
  DisplayPlayer();
}

void PlayerCardWindow::DisplayRatingsKey() {
  QStringList lines;
  for (const std::string& line : RatingsKeyLines()) lines << Q(line);
  findChild<QLabel*>(QStringLiteral("KeyText"))->setText(lines.join(QLatin1Char('\n')));
  // The panel has to take the size of its new text before it is moved, because the centring below
  // uses its width.
  statKey_->adjustSize();
  // The tabs sit inside the scroll area while the panel is a child of the window, so the position
  // is translated first, which also takes in how far the card is scrolled. With the tabs at 400
  // and 800 wide, a panel 300 wide goes to 400 + 400 - 150 = 650.
  const QRect tabArea(tabs_->mapTo(this, QPoint(0, 0)), tabs_->size());
  statKey_->move(tabArea.left() + tabArea.width() / 2 - statKey_->width() / 2, tabArea.top() + tabs_->tabBar()->height());
  statKey_->raise();
  statKey_->show();
}

// Looked up afresh from request_ on each call, so the result follows request_.slot when a list
// click changes it. It can be null, which the click handlers and DisplayPlayer test for first.
PlayerRecord* PlayerCardWindow::Player() const { return CardPlayer(s_, request_); }

// Goes by object name and visibility: a draft window that exists but is hidden does not count.
bool PlayerCardWindow::DraftWindowShowing() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("ZODRAFTFORM") && w->isVisible()) return true;
  return false;
}

void PlayerCardWindow::Activate(const PlayerCardRequest& request) {
  request_ = request;
  // Holds off DisplayPlayer until the state below is complete, since it returns at once while this
  // flag is set.
  filling_ = true;
  const RulesRecord& rules = s_.league.RulesRecord;
  const bool dates = rules.UseTransactionDates != 0;
  transactionRule_->setVisible(!dates);
  frame2_->setEnabled(dates);
  frame5_->setEnabled(dates);
  // While the draft window shows, the card is a free agent's: black and white, no player list.
  // Every showing starts from that alone, however many players the league holds: a view kept
  // from an earlier free agent's card would head a club's player "Free Agent".
  request_.draftWindowShown = DraftWindowShowing();
  noTeamView_ = request_.draftWindowShown;
  if (rules.PlayoffMode == 1) {
    seasonMode_->setText(QStringLiteral("Playoffs"));
    seasonMode_->setStyleSheet(QStringLiteral("background:red; color:white;"));
  } else {
    seasonMode_->setText(QStringLiteral("Regular Season"));
    seasonMode_->setStyleSheet(QString());
  }
  playerList_->clear();
  // The list is for moving between players of one roster block, so it stays empty for a single row
  // or for a side other than 1 or 2.
  if (!request_.draftWindowShown && request_.rowSlots.size() > 1 && (request_.side == 1 || request_.side == 2)) {
    const RosterBlock& block = s_.Rosters[static_cast<std::size_t>(request_.side)];
    for (int slot : request_.rowSlots) {
      // A slot outside the block reads record 0 instead of memory past the end. The item is still
      // added, because leaving it out would shift later rows against rowSlots and a click would
      // open the wrong player.
      const PlayerRecord& p = block[slot >= 0 && slot < RosterBlock::kSlots ? slot : 0];
      const std::string first = Trim(p.FirstName);
      playerList_->addItem(Q(first.empty() ? Trim(p.LastName) : Trim(p.LastName) + ", " + first));
    }
  }
  // Must be cleared before the call below, or DisplayPlayer would return without painting
  // anything.
  filling_ = false;
  DisplayPlayer();
}

// Repaints the whole card for the player in request_. It does nothing during another fill or when
// the request leads to no player.
void PlayerCardWindow::DisplayPlayer() {
  if (filling_ || Player() == nullptr) return;
  filling_ = true;
  const CardHeader header = BuildCardHeader(s_, request_, noTeamView_);
  // Stored before the painting starts, because PaintRatings takes the label colours from here and
  // not from the header.
  colors_ = header.colors;
  PaintHeader(header);
  PaintPicture();
  if (PlayerRecord* p = Player()) PaintGrid(StatGrid("PlayoffSeriesGrid"), BuildPlayoffSeriesGrid(*p));
  PaintRatings();
  PaintStatistics();
  PaintUsage();
  injuryHistory_->setVisible(InjuryHistoryFound(s_, *Player(), request_.team));
  // Tabs 2 and 3 are Game Logs and History, by the order of addTab in Build. They are filled only
  // while in front; switching to one runs DisplayPlayer again, which fills it then. Reordering the
  // tabs means changing these numbers.
  if (tabs_->currentIndex() == 2) DisplayLogGrid();
  if (tabs_->currentIndex() == 3) DisplayHistory();
  // The labels' new texts take their room at once.
  if (layout() != nullptr) layout()->activate();
  filling_ = false;
}

void PlayerCardWindow::PaintHeader(const CardHeader& h) {
  setWindowTitle(Q(h.windowTitle));
  const QString colours = QStringLiteral("color:%1; background:%2;").arg(CssColor(h.colors.text), CssColor(h.colors.back));
  const QString framed = colours + QStringLiteral(" border:1px solid %1;").arg(CssColor(h.colors.text));
  QString family = Q(h.fontName);
  // A team font that is not installed is replaced by Arial here, so the choice is not left to the
  // font matching of the system.
  if (!QFontDatabase::families().contains(family)) family = QStringLiteral("Arial");
  for (const char* name : {"PLAYERLabel", "PositionLabel", "CITYLabel", "OriginalTeamLabel"}) {
    // Starts from the label's present font, so the size and weight given in BuildHeader survive
    // and only the family changes.
    QFont f = Label(name)->font();
    f.setFamily(family);
    Label(name)->setFont(f);
  }
  Label("PLAYERLabel")->setText(Q(h.player));
  Label("PLAYERLabel")->setStyleSheet(framed);
  Label("NicknameLabel")->setText(Q(h.nickname));
  Label("NicknameLabel")->setStyleSheet(QStringLiteral("color:%1;").arg(CssColor(h.colors.back)));
  Label("PositionLabel")->setText(Q(h.position));
  Label("PositionLabel")->setStyleSheet(framed);
  Label("CITYLabel")->setText(Q(h.city));
  Label("CITYLabel")->setStyleSheet(framed);
  Label("OriginalTeamLabel")->setText(Q(h.originalTeam));
  Label("LeagueRankLabel")->setText(Q(h.leagueRank));
  Label("LeagueRankLabel")->setVisible(!h.leagueRank.empty());
  Label("CareerYearLabel")->setText(Q(h.careerYear));
  Label("CollegeLabel")->setText(Q(h.college));
  Label("MiscInfoLabel")->setText(Q(h.misc));
  Label("MiscInfoLabel2")->setText(Q(h.misc2));
  Label("PlayerTypeLabel")->setText(Q(h.playerType));
  Label("AgeLabel")->setText(Q(h.age));
  Label("HeightWeightLabel")->setText(Q(h.heightWeight));
  Label("YearLabel")->setText(Q(h.seasonYears));
  Label("SalaryLabel")->setText(Q(h.salary));
  Label("InjuryLabel")->setText(Q(h.injury));
  Label("InjuryLabel")->setStyleSheet(h.injured ? QStringLiteral("color:black; background:red; border:1px solid black;")
                                                : QStringLiteral("color:black;"));
  Label("UsageWarningLabel")->setText(Q(h.usageWarning));
  Label("UsageWarningLabel")->setVisible(!h.usageWarning.empty());
  // The framed labels keep room for their whole text in their own type.
  for (const char* name : {"PLAYERLabel", "PositionLabel", "CITYLabel"}) {
    // Runs after the fonts and texts are set, since both decide the width. A text 140 pixels wide
    // gets a minimum of 152, which leaves room for the border.
    QLabel* l = Label(name);
    l->setMinimumWidth(QFontMetrics(l->font()).horizontalAdvance(l->text()) + 12);
  }
  reportButton_->setText(Q(h.reportCaption));
  internetButton_->setText(Q(h.internetCaption));
  const QString accent = QStringLiteral("background:%1;").arg(CssColor(h.colors.accent));
  accentLine_->setStyleSheet(accent);
  accentLine2_->setStyleSheet(accent);
  picture_->setStyleSheet(QStringLiteral("border:2px solid %1;").arg(CssColor(h.colors.back)));
  // The fixed label column and the grid's empty area take the player label's colours.
  ratingsGrid_->setStyleSheet(QStringLiteral("QTableWidget{background:%1;}").arg(CssColor(h.colors.back)));
}

void PlayerCardWindow::PaintPicture() {
  // The chooser gets this test so that it can tell whether a file is a readable image. The reader
  // checks the format without decoding the whole picture; the file chosen is loaded further down.
  const CardPicture pic = ChooseCardPicture(s_, request_, [](const std::string& path) {
    QImageReader reader(QString::fromStdString(path));
    return reader.canRead();
  });
  switch (pic.kind) {
    case CardPictureKind::Photo:
    case CardPictureKind::Uniform:
      picture_->setPixmap(QPixmap(Q(pic.file)));
      picture_->show();
      break;
    case CardPictureKind::Stock:
      picture_->setPixmap(StockPicture(pic.position));
      picture_->show();
      break;
    case CardPictureKind::None:
      picture_->clear();
      // The label is reused for the next player, which is why the other cases call show() again.
      picture_->hide();
      break;
  }
  const std::string logo = CardLogoFile(s_, request_.team);
  // A missing logo file and one that fails to load both end as a null pixmap. That clears the
  // previous team's logo and hides the label.
  const QPixmap logoPicture = logo.empty() ? QPixmap() : QPixmap(Q(logo));
  logo_->setPixmap(logoPicture);
  logo_->setVisible(!logoPicture.isNull());
}

void PlayerCardWindow::PaintRatings() {
  const auto rows = BuildCardRatings(s_, request_);
  // The colour number keeps red in its lowest byte: 0x00FF8040 gives red 64, green 128, blue 255.
  // Passing it straight to QColor would swap red and blue.
  const auto colour = [](std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); };
  const QColor text = colour(colors_.text);
  const QColor back = colour(colors_.back);
  for (int r = 0; r < 25; ++r) {
    // New items are made on each repaint. setItem takes ownership and deletes the item it
    // replaces, so nothing piles up.
    auto* label = new QTableWidgetItem(Q(rows[static_cast<std::size_t>(r)].label));
    label->setForeground(text);
    label->setBackground(back);
    ratingsGrid_->setItem(r, 0, label);
    auto* value = new QTableWidgetItem(Q(rows[static_cast<std::size_t>(r)].value));
    value->setForeground(Qt::black);
    value->setBackground(palette().color(QPalette::Base));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ratingsGrid_->setItem(r, 1, value);
    ratingsGrid_->setItem(r, 2, new QTableWidgetItem);
  }
}

void PlayerCardWindow::OkClicked() {
  // The card object is kept for the next opening, so a ratings key left open would still cover the
  // tabs then.
  statKey_->hide();
  accept();
}

void ShowPlayerCard(QWidget* owner, Session& session, Desktop& desktop, const PlayerCardRequest& request) {
  // The card lives under the program's top window, so it is kept between openings from any list.
  QWidget* root = owner;
  while (root != nullptr && root->parentWidget() != nullptr) root = root->parentWidget();
  PlayerCardWindow* card = nullptr;
  if (root != nullptr)
    for (PlayerCardWindow* c : root->findChildren<PlayerCardWindow*>())
      if (&c->session() == &session) card = c;
  if (card == nullptr) card = new PlayerCardWindow(session, desktop, root);
  // The flag holds for this one showing: exec blocks until the card closes, and only then is it
  // set back to 0.
  session.app.CardFromLeaders = request.fromLeaders ? 1 : 0;
  card->Activate(request);
  card->exec();
  session.app.CardFromLeaders = 0;
}

void OpenPlayerCard(QWidget* owner, Session& session, Desktop& desktop, int side, int slot, const RosterView& view) {
  // The row count is held between 0 and the size of the slot array before it is used to copy. For
  // an array of 20, a count of 15 copies 15 slots, 30 copies 20 and -1 copies none.
  const auto count = static_cast<std::size_t>(std::clamp(view.RosterRowCount, 0, static_cast<int>(view.RosterRowSlots.size())));
  std::vector<int> rows(view.RosterRowSlots.begin(), view.RosterRowSlots.begin() + static_cast<std::ptrdiff_t>(count));
  ShowPlayerCard(owner, session, desktop, CardForLeaguePlayer(session, side, slot, std::move(rows)));
}

// For callers without a roster view, so no row slots are passed along. A slot outside the block's
// first and last player slots opens no card.
void OpenPlayerCard(QWidget* owner, Session& session, Desktop& desktop, int side, int slot) {
  if (slot < RosterBlock::kFirstSlot || slot > RosterBlock::kLastSlot) return;
  ShowPlayerCard(owner, session, desktop, CardForLeaguePlayer(session, side, slot));
}

}  // namespace zo::ui
