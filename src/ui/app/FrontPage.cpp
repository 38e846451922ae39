/*
 * Builds the program's opening page, with standings rows, logos and two games lists in the left
 * panel and the leader view with its list in the right one. SetNews rebuilds the page's data and
 * PaintNews reloads the league and lays everything out; both return at once while a game session
 * is open or rebuildNews_ is false, and a full PaintNews clears that flag. LayOutContents works
 * from the state already in memory, so a resize can repeat it without reloading the league.
 * Handlers that change what is shown set the flag again before they call Repaint. Places are
 * worked out in twips and become pixels when a widget is placed.
 */
#include "ui/app/FrontPage.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMetaMethod>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "app/FrontPagePaint.h"
#include "app/LeaderPanel.h"
#include "app/FrontPageRebuild.h"
#include "league/FolderMaintenance.h"
#include "league/PlayoffFolder.h"
#include "session/Session.h"
#include "data/LeagueLoad.h"
#include "data/NumText.h"
#include "data/PlayoffRecord.h"
#include "data/RecordFile.h"
#include "data/Scores.h"
#include "data/SettingsFile.h"
#include "rosters/TeamTableLoad.h"
#include "data/Schedule.h"
#include "ui/app/GridFit.h"
#include "ui/app/LeaderPanelWidget.h"

namespace zo::ui {

namespace {

// The page's measures are kept in twips; the screen has 15 of them to a pixel.
constexpr double kTwipsPerPixel = 15;
// Rounds to the nearest pixel: 100 twips are 6.67 pixels and give 7. A left edge and a width
// rounded apart can miss the rounded right edge by a pixel: 22 and 22 give 1 + 1, but 44 gives 3.
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
// Exact, so a pixel size turned into twips and back by Px is unchanged: 7 gives 105, which gives
// 7.
double Twips(int px) { return px * kTwipsPerPixel; }

constexpr int kGap = 6;  // pixels between the two panels

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Colours are kept as 24-bit values with red in the low byte.
QColor ColorOf(std::int32_t v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// The back colour shows only on a widget that fills its own background, so the panels and slabs
// passed here have autoFillBackground on.
void SetColors(QWidget* w, const QColor& back, const QColor& fore) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, back);
  p.setColor(QPalette::WindowText, fore);
  w->setPalette(p);
}

// The heading row of a games list: black, white text.
void StyleHeading(QTableWidget* grid) {
  for (int c = 0; c < grid->columnCount(); ++c) {
    QTableWidgetItem* item = grid->item(0, c);
    // A cell that was never filled has no item to colour, so one is made; the grid owns it from
    // then on.
    if (!item) grid->setItem(0, c, item = new QTableWidgetItem());
    item->setBackground(Qt::black);
    item->setForeground(Qt::white);
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
  }
}

// Gives a hidden, read-only list. Row 0 serves as its heading, so Qt's own headers are hidden and
// click handlers must skip that row. FillGrid brings the contents and PlaceGrids the geometry.
QTableWidget* MakeGrid(QWidget* parent, const char* name) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setWordWrap(false);
  // The lists use a slightly smaller type than the page, so a date fits its narrow column.
  QFont f = grid->font();
  f.setPointSizeF(f.pointSizeF() * 0.85);
  grid->setFont(f);
  // Must follow setFont, so the height is that of the smaller type. WrapLongLines reads this value
  // back as the height of a one-line row.
  grid->verticalHeader()->setDefaultSectionSize(grid->fontMetrics().height() + 4);
  grid->hide();
  return grid;
}

}  // namespace

FrontPage::FrontPage(Session& session, bool& rebuildNews, QWidget* parent)
    : QWidget(parent), s_(session), rebuildNews_(rebuildNews) {
  setObjectName("FrontPage");
  BuildControls();
}

// The fixed widgets are made once, each with a parent that deletes it; later calls only fill,
// move, show or hide them. Widgets with the same parent stack in the order they are made. Only the
// slabs are made later, by SlabAt.
void FrontPage::BuildControls() {
  NewsPicture_ = new QFrame(this);
  NewsPicture_->setObjectName("NewsPicture");
  NewsPicture_->setFrameShape(QFrame::StyledPanel);
  NewsPicture_->setAutoFillBackground(true);
  SetColors(NewsPicture_, Qt::white, Qt::black);
  LeaderPicture_ = new QFrame(this);
  LeaderPicture_->setObjectName("LeaderPicture");
  LeaderPicture_->setFrameShape(QFrame::StyledPanel);
  LeaderPicture_->setAutoFillBackground(true);
  SetColors(LeaderPicture_, Qt::white, Qt::black);
  // A plain frame or label has no clicked signal, so the mouse release is caught in eventFilter.
  LeaderPicture_->installEventFilter(this);

  RealLifeStandingsLabel_ = new QLabel(QString::fromUtf8(" Real Life Standings "), this);
  RealLifeStandingsLabel_->setObjectName("RealLifeStandingsLabel");
  RealLifeStandingsLabel_->setCursor(Qt::PointingHandCursor);
  RealLifeStandingsLabel_->setFrameShape(QFrame::Panel);
  RealLifeStandingsLabel_->installEventFilter(this);

  NoTeamsLabel_ = new QLabel(NewsPicture_);
  NoTeamsLabel_->setObjectName("NoTeamsLabel");
  NoTeamsLabel_->setText(QString::fromStdString(NoTeamsMessage({})));
  NoTeamsLabel_->setAlignment(Qt::AlignCenter);
  NoTeamsLabel_->setWordWrap(true);
  NoTeamsLabel_->setAutoFillBackground(true);
  NoTeamsLabel_->hide();

  CreatePlayoffFolderCommand_ = new QPushButton(QStringLiteral("Create Playoff Folder"), NewsPicture_);
  CreatePlayoffFolderCommand_->setObjectName("CreatePlayoffFolderCommand");
  CreatePlayoffFolderCommand_->hide();
  connect(CreatePlayoffFolderCommand_, &QPushButton::clicked, this, &FrontPage::PlayoffFolderCommandClicked);
  PlayoffBracketsCommand_ = new QPushButton(QStringLiteral("Playoff Brackets"), NewsPicture_);
  PlayoffBracketsCommand_->setObjectName("PlayoffBracketsCommand");
  PlayoffBracketsCommand_->hide();
  connect(PlayoffBracketsCommand_, &QPushButton::clicked, this, &FrontPage::PlayoffBracketsRequested);
  SwitchToRegularSeasonCommand_ = new QPushButton(QStringLiteral("Switch To Regular Season"), NewsPicture_);
  SwitchToRegularSeasonCommand_->setObjectName("SwitchToRegularSeasonCommand");
  SwitchToRegularSeasonCommand_->hide();
  connect(SwitchToRegularSeasonCommand_, &QPushButton::clicked, this, &FrontPage::SeasonModeToggleRequested);

  StandingsScroll_ = new QScrollBar(Qt::Horizontal, NewsPicture_);
  StandingsScroll_->setObjectName("StandingsScroll");
  StandingsScroll_->setMinimum(0);
  StandingsScroll_->hide();
  // valueChanged also fires when code moves the bar. Without the scrollSyncing_ guard, ShowPanel's
  // own setMaximum and setValue would save the rules and start another repaint.
  connect(StandingsScroll_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!scrollSyncing_) StandingsScrollChanged(v);
  });

  // Groups count from 1 to 36 and index these lists directly. Slot 0 stays null, so every loop
  // over them must start at 1.
  StandingsBorder_.assign(37, nullptr);
  DivisionLeaderImage_.assign(37, nullptr);
  for (int g = 1; g <= 36; ++g) {
    auto* border = new QFrame(NewsPicture_);
    border->setObjectName(QStringLiteral("StandingsBorder%1").arg(g));
    border->setFrameShape(QFrame::Box);
    // ShowPanel raises the borders above the rows; without this they would take the clicks meant
    // for the slabs under them.
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->hide();
    StandingsBorder_[static_cast<std::size_t>(g)] = border;
    auto* logo = new QLabel(NewsPicture_);
    logo->setObjectName(QStringLiteral("DivisionLeaderImage%1").arg(g));
    logo->setScaledContents(true);
    logo->hide();
    DivisionLeaderImage_[static_cast<std::size_t>(g)] = logo;
  }

  RecentGamesGrid_ = MakeGrid(NewsPicture_, "RecentGamesGrid");
  UpcomingGamesGrid_ = MakeGrid(NewsPicture_, "UpcomingGamesGrid");
  connect(RecentGamesGrid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    // Row 0 is the heading. Column 0 holds the box's name and is hidden, as SetNews gives it a
    // width of 0, yet its text can still be read.
    if (GameSessionOpen() || row < 1) return;
    const QString box = RecentGamesGrid_->item(row, 0) ? RecentGamesGrid_->item(row, 0)->text() : QString();
    emit BoxScoreRequested(box);
  });
  connect(UpcomingGamesGrid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    // Rows are looked up by the grid's own row number, so entry 0 stands beside the heading. The
    // bound is checked against this list, not the grid, since the two are filled separately.
    const auto& rows = s_.frontPage.UpcomingGameRows;
    if (GameSessionOpen() || row < 1 || row >= static_cast<int>(rows.size())) return;
    emit UpcomingGameRequested(rows[static_cast<std::size_t>(row)]);
  });

  // Under the view list and its button, which are made after it.
  LeaderPanel_ = new LeaderPanelWidget(LeaderPicture_);
  // The panel widget covers the whole of LeaderPicture_, so clicks on it come through these
  // signals rather than through the filter on the frame.
  connect(LeaderPanel_, &LeaderPanelWidget::CellClicked, this, &FrontPage::LeaderCellClicked);
  connect(LeaderPanel_, &LeaderPanelWidget::BackgroundClicked, this, [this] { Repaint(); });

  LeaderPictureList_ = new QComboBox(LeaderPicture_);
  LeaderPictureList_->setObjectName("LeaderPictureList");
  // Clearing, filling and selecting in code change the index too; viewListSyncing_ keeps those
  // changes from being saved as the user's choice.
  connect(LeaderPictureList_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) {
    if (!viewListSyncing_) LeaderPictureListChosen(index);
  });
  LeaderTeamToggleCommand_ = new QPushButton(QStringLiteral(">"), LeaderPicture_);
  LeaderTeamToggleCommand_->setObjectName("LeaderTeamToggleCommand");
  connect(LeaderTeamToggleCommand_, &QPushButton::clicked, this, &FrontPage::LeaderTeamToggleClicked);
}

void FrontPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Goes first, because the contents are measured from the panels' new sizes.
  LayoutPanels();
  // The page scales with the window: a painted page is laid out again at the new size.
  if (painted_) LayOutContents();
}

void FrontPage::LayoutPanels() {
  const int w = width(), h = height();
  // The standings label has a strip below the news panel unless a window has taken it over.
  const bool ownLabel = RealLifeStandingsLabel_->parentWidget() == this;
  const int strip = ownLabel ? RealLifeStandingsLabel_->sizeHint().height() + 4 : 0;
  // An odd pixel goes to the right panel: a width of 1001 gives 497 on the left, the gap of 6, and
  // 498 on the right.
  const int half = (w - kGap) / 2;
  NewsPicture_->setGeometry(0, 0, half, h - strip);
  LeaderPicture_->setGeometry(half + kGap, 0, w - half - kGap, h - strip);
  LeaderPanel_->setGeometry(0, 0, LeaderPicture_->width(), LeaderPicture_->height());
  if (ownLabel) {
    RealLifeStandingsLabel_->adjustSize();
    RealLifeStandingsLabel_->move(0, h - strip + 2);
  }
  PlaceViewList();
}

// Puts the view list in the leader panel's lower right corner with the toggle button to its left.
// The result depends on what the leader panel paints, so this runs again after each new model.
void FrontPage::PlaceViewList() {
  const double pw = Twips(LeaderPicture_->width()), ph = Twips(LeaderPicture_->height());
  const int listWidth = Px(0.23 * pw);
  // Starts again from the full width at each call, so the room given up to the button further down
  // does not add up. A panel 400 pixels wide gives a list of 92; one of 200 would give 46 and gets
  // the least width, 60.
  LeaderPictureList_->resize(std::max(listWidth, 60), LeaderPictureList_->sizeHint().height());
  const double lw = Twips(LeaderPictureList_->width()), lh = Twips(LeaderPictureList_->height());
  // Leaves 45 twips, 3 pixels, at the right. The gap at the foot follows the panel's width, not
  // its height: 400 pixels across leave 2 below.
  LeaderPictureList_->move(Px(pw - lw - 45), Px(ph - lh - 0.005 * pw));
  LeaderTeamToggleCommand_->resize(LeaderPictureList_->height(), LeaderPictureList_->height());
  LeaderTeamToggleCommand_->move(LeaderPictureList_->x() - LeaderTeamToggleCommand_->width() - 4, LeaderPictureList_->y());
  // Where the button would cover a box of the view (the Snapshot's power rankings end level
  // with the list) it takes the list's left end instead, and the list gives up that room.
  if (LeaderPanel_->Paints(LeaderTeamToggleCommand_->geometry())) {
    const int room = LeaderTeamToggleCommand_->width() + 4;
    LeaderTeamToggleCommand_->move(LeaderPictureList_->x(), LeaderPictureList_->y());
    // The list's right edge stays where it was: a list at 305, 92 wide, with a button of 24 moves
    // to 333 and is 64 wide.
    LeaderPictureList_->setGeometry(LeaderPictureList_->x() + room, LeaderPictureList_->y(),
                                    LeaderPictureList_->width() - room, LeaderPictureList_->height());
  }
}

bool FrontPage::GameSessionOpen() const { return s_.game.GameSessionOpen; }

// An empty text means there is nothing to tell, so a caller can pass on a result without testing
// it.
void FrontPage::Report(const std::string& problem, MessageKind kind) {
  if (!problem.empty()) emit ProblemFound(Q(problem), kind);
}

// Refreshes the page's data, the label, the view list and the games lists, but places nothing;
// PaintNews or a later layout does that. Returns whether the rebuild took place.
bool FrontPage::SetNews() {
  if (GameSessionOpen() || !rebuildNews_) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  FrontPageServices services;
  // The clean-up that older leagues get once, unasked; what it blanked is told.
  services.CleanLeagueFolderRoutine = [this](Session& session) {
    // A standard exception from the clean-up ends here as a message and does not pass into the
    // rebuild that called it.
    try {
      const CleanLeagueResult cleaned = CleanLeagueFolderRoutine(session);
      if (cleaned.RecordsBlanked > 0)
        Report("The league folder was cleaned: " + std::to_string(cleaned.RecordsBlanked) +
               " player records that belong to no roster (" + std::to_string(cleaned.DuplicatesRemoved) +
               " of them duplicates) were blanked.",
               MessageKind::Warning);
    } catch (const std::exception& e) {
      Report(std::string("The league folder could not be cleaned: ") + e.what(), MessageKind::Failure);
    }
  };
  services.TellDamage = [this](const std::string& damage) {
    // Told at once, while the damaged file is still as it was found.
    QApplication::restoreOverrideCursor();
    Report(damage, MessageKind::Failure);
    // Override cursors form a stack, so the one taken off for the message is put back to match the
    // restore after the rebuild.
    QApplication::setOverrideCursor(Qt::WaitCursor);
  };
  // The zo:: is needed: inside the class, the plain name finds the member SetNews and not the free
  // function.
  FrontPageRebuild done = zo::SetNews(s_, rebuildNews_, services);
  QApplication::restoreOverrideCursor();
  RealLifeStandingsLabel_->setText(Q(s_.frontPage.RealLifeStandingsCaption));
  RealLifeStandingsLabel_->adjustSize();
  // The view list: the seven views, then the teams by city.
  viewListSyncing_ = true;
  // Filling an emptied list selects its first entry; the saved view is selected again in
  // PaintNews.
  LeaderPictureList_->clear();
  for (const auto& item : s_.frontPage.LeaderPictureList) LeaderPictureList_->addItem(Q(item));
  viewListSyncing_ = false;
  // The numbers are shares of the grid's inner width, one per column, and 0 hides a column.
  FillGrid(RecentGamesGrid_, s_.frontPage.RecentGamesGrid, {0, 0.14, 0.86});
  // The second column, the game's line, takes whatever the others leave, so its share only has to
  // be above 0 and the shares need not add up to 1.
  FillGrid(UpcomingGamesGrid_, s_.frontPage.UpcomingGamesGrid, {0.13, 0.63, 0.25, 0, 0});
  // Damaged or unreadable files, and the schedule's notes with them.
  Report(done.problem, done.kind);
  return done.rebuilt;
}

// Replaces the whole contents of a grid, hidden meanwhile, and then gives it back its earlier
// visibility. Column widths are not set here, since they depend on the grid's size.
void FrontPage::FillGrid(QTableWidget* grid, const GridTable& table, const std::vector<double>& widths) {
  const bool shown = grid->isVisible();
  grid->hide();
  grid->clearContents();
  grid->setColumnCount(table.Cols());
  grid->setRowCount(table.Rows());
  for (int r = 0; r < table.Rows(); ++r)
    for (int c = 0; c < table.Cols(); ++c) grid->setItem(r, c, new QTableWidgetItem(Q(table.Text(r, c))));
  // After the loop, because setItem replaces the items and their style with them.
  StyleHeading(grid);
  for (int c = 0; c < grid->columnCount() && c < static_cast<int>(widths.size()); ++c)
    grid->setColumnHidden(c, widths[static_cast<std::size_t>(c)] == 0);
  // Kept on the grid itself so PlaceGrids can work out the column widths afresh at each new size.
  grid->setProperty("widths", QVariant::fromValue(QList<double>(widths.begin(), widths.end())));
  grid->setVisible(shown);
}

// Reads the widgets as they are now, so a result is good only until the panel's next resize.
// Everything is in twips: a font 16 pixels high gives h = 20 pixels, or 300, and L = 450.
NewsMeasures FrontPage::Measures() const {
  NewsMeasures m;
  m.W = Twips(NewsPicture_->width());
  m.H = Twips(NewsPicture_->height());
  m.h = Twips(fontMetrics().height() + 4);
  m.L = 1.5 * m.h;
  m.S = Twips(StandingsScroll_->sizeHint().height());
  m.ScrollWidth = 0.4 * m.W;
  m.ButtonHeight = Twips(CreatePlayoffFolderCommand_->sizeHint().height());
  return m;
}

// Indexes count from 1. Labels missing up to the index are made on the spot and then kept for
// reuse; Slab_ and SlabTeams_ grow together, so one index serves both.
QLabel* FrontPage::SlabAt(int index) {
  while (static_cast<int>(Slab_.size()) < index) {
    auto* label = new QLabel(NewsPicture_);
    label->setObjectName(QStringLiteral("Slab%1").arg(Slab_.size() + 1));
    label->setAutoFillBackground(true);
    label->installEventFilter(this);
    label->hide();
    Slab_.push_back(label);
    SlabTeams_.push_back(0);
  }
  return Slab_[static_cast<std::size_t>(index - 1)];
}

// Unlike SlabAt this makes nothing: an index out of range gives null.
QLabel* FrontPage::Slab(int index) const {
  return index >= 1 && index <= static_cast<int>(Slab_.size()) ? Slab_[static_cast<std::size_t>(index - 1)] : nullptr;
}

// 0 stands both for a row without a team and for an index out of range.
int FrontPage::SlabTeam(int index) const {
  return index >= 1 && index <= static_cast<int>(SlabTeams_.size()) ? SlabTeams_[static_cast<std::size_t>(index - 1)] : 0;
}

int FrontPage::LogosShown() const {
  // Skips the null slot 0. isHidden tells a logo's own state, so the count also holds while the
  // page itself is not on screen.
  return static_cast<int>(std::count_if(DivisionLeaderImage_.begin() + 1, DivisionLeaderImage_.end(),
                                        [](QLabel* l) { return !l->isHidden(); }));
}

// With skipNewsPaint at 1 only the foot buttons, the placeholder team and the standings label are
// brought up to date. That path returns false and leaves rebuildNews_ set, so a full paint can
// still follow.
bool FrontPage::PaintNews(int skipNewsPaint) {
  if (GameSessionOpen() || !rebuildNews_) return false;
  League& league = s_.league;
  FrontPageState& news = s_.frontPage;
  const NewsMeasures before = Measures();

  // The playoff-folder button at the bottom of the news panel.
  const PlayoffFolderButton button = PlayoffFolderButtonOf(league);
  CreatePlayoffFolderCommand_->setVisible(button.Visible);
  if (button.Visible) CreatePlayoffFolderCommand_->setText(Q(button.Caption));
  // Sized after its caption is set, since PlaceFootButtons centres it by its width.
  CreatePlayoffFolderCommand_->adjustSize();

  // The placeholder of a team not yet decided.
  TeamRecord& tbd = league.TeamTable[kFreeAgentTeam];
  tbd.City = FixedText("TBD", 20);
  tbd.AwayForeColor = 0;
  tbd.AwayBackColor = 0xFFFFFF;

  // In a playoff folder the brackets are a click away, beside the playoff-folder button's place.
  PlayoffBracketsCommand_->setVisible(SeasonModeControlsOf(league).PlayoffCommandsShown);
  PlayoffBracketsCommand_->adjustSize();
  // isVisibleTo answers as if the panel were on screen; isVisible would be false on a hidden page
  // and the button would be lost.
  SwitchToRegularSeasonCommand_->setVisible(PlayoffBracketsCommand_->isVisibleTo(NewsPicture_));
  SwitchToRegularSeasonCommand_->adjustSize();
  // After the adjustSize calls above: the switch button's place depends on the width of the
  // brackets button.
  PlaceFootButtons(before);
  // Any other mode leaves the label as it is.
  if (league.RulesRecord.PlayoffMode == 1) RealLifeStandingsLabel_->hide();
  else if (league.RulesRecord.PlayoffMode == 0) RealLifeStandingsLabel_->show();
  if (skipNewsPaint == 1) return false;

  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    // The league afresh, as other windows may have changed it (the teams are copied from the
    // last load while their files are unchanged: the rebuild just before read them).
    RefreshTeams(league);
    LeagueLoadResult loaded = LoadLeague(s_.settings, league);
    // A failed load is told but does not stop the paint; the scores and the schedule are still
    // read.
    if (!loaded.loaded) Report(loaded.message, MessageKind::Failure);
    LoadScores(league);
    for (const auto& note : LoadSchedule(league, s_.rng())) Report(note, MessageKind::Warning);
  } catch (const FileError& e) {
    // The reads after the one that threw are skipped, and the page is laid out with what the
    // league holds by then.
    Report(std::string("The front page could not be painted: ") + e.what(), MessageKind::Failure);
  }
  // Named again after the reload above, which goes over the teams.
  tbd.City = FixedText("TBD", 20);

  // The view list shows the chosen view; its own handler stays out of it meanwhile.
  auto& chosen = s_.settings.SettingsRecord.OpeningLeaderPicture;
  // This is a reference into the settings, so a choice outside the list is corrected there too: 12
  // in a list of 10 entries becomes 0, the first view.
  if (chosen < 0 || chosen >= LeaderPictureList_->count()) chosen = 0;
  viewListSyncing_ = true;
  LeaderPictureList_->setCurrentIndex(chosen);
  viewListSyncing_ = false;
  PlaceViewList();

  // From here on SetNews and PaintNews return at once until something sets the flag again.
  rebuildNews_ = false;

  SetStandingsChoice(league, news);
  RealLifeStandingsLabel_->setText(Q(news.RealLifeStandingsCaption));
  RealLifeStandingsLabel_->adjustSize();

  news.TeamGrid.SortNumeric(2, true);
  // Dropped first, so figures from an earlier paint cannot remain when this folder has none;
  // PaintLeaderPanel then uses the open league.
  seasonFigures_.reset();
  if (league.RulesRecord.PlayoffMode == 1) {
    try {
      LoadPlayoffs(league);
    } catch (const FileError& e) {
      Report(std::string("The playoffs could not be read: ") + e.what(), MessageKind::Failure);
    }
    if (auto figures = RegularSeasonFigures(s_.settings, league, news))
      seasonFigures_ = std::make_shared<const PlayoffFolderSeasonFigures>(std::move(*figures));
  }
  LayOutContents();
  // From now on resizeEvent lays the contents out again as well.
  painted_ = true;
  QApplication::restoreOverrideCursor();
  return true;
}

void FrontPage::PlaceFootButtons(const NewsMeasures& m) {
  // Leaves a quarter of a button's height below: with buttons of 24 pixels in a panel of 600 the
  // top is at 570 and the foot at 594.
  const int top = Px(m.H - 1.25 * m.ButtonHeight);
  CreatePlayoffFolderCommand_->move(NewsPicture_->width() / 2 - CreatePlayoffFolderCommand_->width() / 2, top);
  PlayoffBracketsCommand_->move(Px(m.ButtonHeight), top);
  SwitchToRegularSeasonCommand_->move(PlayoffBracketsCommand_->x() + PlayoffBracketsCommand_->width() + Px(m.ButtonHeight) / 2,
                                      top);
}

// Clears the last layout, then places the rows, the games lists and the leader panel in that
// order, as each step reads what the one before it has placed.
void FrontPage::LayOutContents() {
  League& league = s_.league;
  FrontPageState& news = s_.frontPage;
  // A panel names only the groups it uses, so all 36 are hidden first and ShowPanel shows those it
  // needs.
  for (int g = 1; g <= 36; ++g) {
    StandingsBorder_[static_cast<std::size_t>(g)]->hide();
    DivisionLeaderImage_[static_cast<std::size_t>(g)]->hide();
    DivisionLeaderImage_[static_cast<std::size_t>(g)]->raise();
  }
  for (int i = 1; i <= static_cast<int>(Slab_.size()); ++i) {
    QLabel* l = Slab_[static_cast<std::size_t>(i - 1)];
    l->setText(QString());
    l->hide();
    // Labels are reused, so a team left here could still be reported for a row no longer shown.
    SlabTeams_[static_cast<std::size_t>(i - 1)] = 0;
  }
  slabCount_ = 0;

  const NewsMeasures m = Measures();
  // The foot buttons keep to the panel's foot at its new size (a window restored from maximized).
  PlaceFootButtons(m);
  const bool playoffFolder = league.RulesRecord.PlayoffMode == 1;
  const NewsPanel panel = playoffFolder ? PlayoffPanel(league, m)
                                        : StandingsPanel(league, s_.settings, news, ShownRecordsOf(league, news), m);
  ShowPanel(panel);
  // After ShowPanel, because the place of the lists comes from the first slab, the scroll bar and
  // the message as they now stand.
  PlaceGrids(panel.LastTop, playoffFolder);
  // Must come after PlaceGrids, which sets this list's visibility itself.
  if (playoffFolder) UpcomingGamesGrid_->hide();
  PlaceViewList();
  // The first row's corner lines the leader panel up with the standings; without rows it gets 0
  // and 298 twips, about 20 pixels.
  PaintLeaderPanel(panel.Slabs.empty() ? 0.0 : panel.Slabs.front().Left,
                   panel.Slabs.empty() ? 298.0 : panel.Slabs.front().Top);
}

void FrontPage::PaintLeaderPanel(double slabLeft, double slabTop) {
  PanelGeometry g;
  g.W = Twips(NewsPicture_->width());
  g.PanelWidth = Twips(LeaderPicture_->width());
  g.PanelHeight = Twips(LeaderPicture_->height());
  g.Slab1Left = slabLeft;
  g.Slab1Top = slabTop;
  g.PhotoAspectRatio = s_.league.PhotoAspectRatio;
  // Read from the placed list, so PlaceViewList must have run before this.
  g.ViewListTop = Twips(LeaderPictureList_->y());
  // In a playoff folder whose regular season could be read, the view is made from that season's
  // news and league instead of the open ones.
  if (seasonFigures_) LeaderPanel_->SetModel(LeaderPanelView(seasonFigures_->news, *seasonFigures_->league, s_.settings, g));
  else LeaderPanel_->SetModel(LeaderPanelView(s_.frontPage, s_.league, s_.settings, g));
  // Once more, as the new model decides whether the toggle button would cover a box.
  PlaceViewList();
}

void FrontPage::LeaderCellClicked(int kind, int target, const QString& boxName) {
  if (GameSessionOpen()) return;
  switch (static_cast<CellClick>(kind)) {
    case CellClick::Team:
      emit TeamRosterRequested(target);
      break;
    case CellClick::Player:
      if (target != 0) emit PlayerCardRequested(target);
      break;
    case CellClick::Box: {
      const QString name = boxName.trimmed();
      // The name is trimmed first, since trailing blanks would hide its ending. Upper and lower
      // case count the same, and a name with another ending opens nothing.
      if (name.right(4).toUpper() == QLatin1String(".BOX")) emit LeaderBoxRequested(name);
      break;
    }
    case CellClick::None:
      break;
  }
}

void FrontPage::ShowPanel(const NewsPanel& panel) {
  // Set before the rows are filled: FitSlabRows and eventFilter use it to tell the labels in use
  // from the spare ones.
  slabCount_ = static_cast<int>(panel.Slabs.size());
  for (int i = 1; i <= slabCount_; ++i) {
    const SlabLabel& s = panel.Slabs[static_cast<std::size_t>(i - 1)];
    QLabel* l = SlabAt(i);
    l->setText(Q(s.Caption));
    l->setGeometry(Px(s.Left), Px(s.Top), Px(s.Width), Px(s.Height));
    l->setAlignment((s.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // From the page's type, not the label's: a label that held a row in smaller type (a long
    // playoff series) may hold a heading now.
    QFont f = font();
    f.setBold(s.Heading);
    l->setFont(f);
    if (s.Heading) SetColors(l, Qt::black, Qt::white);
    else if (s.TeamColors) SetColors(l, ColorOf(s.BackColor), ColorOf(s.ForeColor));
    else SetColors(l, Qt::white, Qt::black);
    l->setCursor(s.Team != 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    SlabTeams_[static_cast<std::size_t>(i - 1)] = s.Team;
    l->show();
  }
  // Needs every row's text and width in place, as it compares the two.
  FitSlabRows(panel);
  for (const GroupBorder& b : panel.Borders) {
    QFrame* f = StandingsBorder_[static_cast<std::size_t>(b.Group)];
    // The frame lies one pixel outside its group on each side: a group from 10 to 110 gets a frame
    // at 9 that is 102 wide.
    f->setGeometry(Px(b.Left) - 1, Px(b.Top) - 1, Px(b.Right - b.Left) + 2, Px(b.Bottom - b.Top) + 2);
    f->show();
    // Slabs made later than the borders would otherwise lie over them.
    f->raise();
  }
  for (const LeaderLogoPlace& p : panel.Logos) {
    QLabel* logo = DivisionLeaderImage_[static_cast<std::size_t>(p.Group)];
    logo->setGeometry(Px(p.Left), Px(p.Top), Px(p.Width), Px(p.Height));
    const auto file = UsableLogoFile(s_.league, s_.settings, p.Team);
    QPixmap picture;
    // A file that is not a picture this program can read leaves the logo hidden.
    if (!file.empty() && picture.load(QString::fromStdString(file.string()))) {
      logo->setPixmap(picture);
      logo->show();
      logo->raise();
    } else {
      logo->hide();
    }
  }
  // A panel without this flag leaves the message, the scroll bar and the row count as they were.
  if (panel.SetsMessageAndScroll) {
    // As wide as its longest line, but never wider than most of the panel.
    NoTeamsLabel_->setWordWrap(false);
    // Measured with wrapping off, since a wrapping label would suggest a narrower width.
    const int natural = NoTeamsLabel_->sizeHint().width();
    NoTeamsLabel_->setWordWrap(true);
    // In a panel of 600 pixels the limit is 510: a line of 300 keeps its width, and one of 700
    // wraps at 510.
    const int width = std::min(natural, static_cast<int>(0.85 * NewsPicture_->width()));
    NoTeamsLabel_->resize(width, NoTeamsLabel_->heightForWidth(width));
    NoTeamsLabel_->move(NewsPicture_->width() / 2 - NoTeamsLabel_->width() / 2, Px(0.2 * Twips(NewsPicture_->height())));
    NoTeamsLabel_->setVisible(panel.NoTeamsShown);
    // The recent-games grid stays shown under the message; keep the message readable over it.
    NoTeamsLabel_->raise();
    if (panel.NoTeamsShown) {
      RecentGamesGrid_->hide();
      UpcomingGamesGrid_->hide();
    }
    scrollSyncing_ = true;
    StandingsScroll_->hide();
    StandingsScroll_->setGeometry(Px(panel.ScrollLeft), Px(panel.ScrollTop), Px(Measures().ScrollWidth),
                                  StandingsScroll_->sizeHint().height());
    StandingsScroll_->setMaximum(panel.ScrollMax);
    // The maximum has to be set first, as a scroll bar cuts its value to the range it has at that
    // moment.
    StandingsScroll_->setValue(s_.league.RulesRecord.StandingsScroll);
    StandingsScroll_->setVisible(panel.ScrollShown);
    scrollSyncing_ = false;
  }
  s_.frontPage.RowCounter = panel.SetsMessageAndScroll ? panel.RowCounter : s_.frontPage.RowCounter;
}

// Must run after the column widths are set, because it compares each text with its column's width.
void FrontPage::WrapLongLines(QTableWidget* grid, int lineColumn) {
  // A game between two long names takes two lines of its row rather than end in "...".
  grid->setWordWrap(true);
  const int line = grid->verticalHeader()->defaultSectionSize();
  const int room = grid->columnWidth(lineColumn) - ColumnTextMargins(*grid);
  const QFontMetricsF fm(grid->font());
  for (int r = 0; r < grid->rowCount(); ++r) {
    const QTableWidgetItem* item = grid->item(r, lineColumn);
    const bool wraps = item != nullptr && fm.horizontalAdvance(item->text()) > room;
    // The 4 spare pixels count once for the two lines: type 16 high gives 20 for one line and 36
    // for two.
    grid->setRowHeight(r, wraps ? 2 * line - 4 : line);
  }
}

void FrontPage::FitSlabRows(const NewsPanel& panel) {
  // A long city ("West Palm Beach Isle") sets the rows' type smaller, every row alike, rather
  // than be cut at its column's edge; the headings keep theirs.
  const QFont page = font();
  // A font set in points reports a pixel size of -1; QFontInfo gives the size really used.
  const int natural = QFontInfo(page).pixelSize();
  const auto rowsFit = [&](int pixels) {
    QFont f = page;
    f.setPixelSize(pixels);
    const QFontMetricsF fm(f);
    for (int i = 1; i <= slabCount_; ++i) {
      if (panel.Slabs[static_cast<std::size_t>(i - 1)].Heading) continue;
      // Only the text and the width come from the label; the size on trial is measured without
      // changing its font.
      const QLabel* l = SlabAt(i);
      if (fm.horizontalAdvance(l->text()) > l->contentsRect().width()) return false;
    }
    return true;
  };
  // Goes down a pixel at a time until every row fits: if 11 is the first size that does, 13 tries
  // 13, 12 and 11. It stops at 7 even if a row is still too long.
  int pixels = natural;
  while (pixels > 7 && !rowsFit(pixels)) --pixels;
  for (int i = 1; i <= slabCount_; ++i) {
    if (panel.Slabs[static_cast<std::size_t>(i - 1)].Heading) continue;
    QFont f = page;
    // At the natural size the page's font is kept untouched instead of being fixed in pixels.
    if (pixels != natural) f.setPixelSize(pixels);
    SlabAt(i)->setFont(f);
  }
}

// Places both games lists and shares out their columns. It reads the state of the other widgets
// through isHidden, which is right even before the page is on screen.
void FrontPage::PlaceGrids(double lastTop, bool playoffFolder) {
  const NewsMeasures m = Measures();
  GamesGridsInput in;
  in.LastTop = lastTop;
  in.Slab1Left = slabCount_ > 0 ? Twips(Slab_[0]->x()) : 0.013 * m.W;
  in.ScrollShown = !StandingsScroll_->isHidden();
  in.ScrollTop = Twips(StandingsScroll_->y());
  in.NoTeamsShown = !NoTeamsLabel_->isHidden();
  in.RowCounter = s_.frontPage.RowCounter;
  in.ButtonVisible = !CreatePlayoffFolderCommand_->isHidden();
  in.ButtonCaption = CreatePlayoffFolderCommand_->text().toStdString();
  in.UpcomingRows = UpcomingGamesGrid_->rowCount();
  in.PlayoffFolder = playoffFolder;
  in.FootButtonsShown = !CreatePlayoffFolderCommand_->isHidden() || !PlayoffBracketsCommand_->isHidden() ||
                        !SwitchToRegularSeasonCommand_->isHidden();
  const GamesGridsPlace place = PlaceGamesGrids(in, m);
  // Runs from the first slab's left edge to 51 percent of the panel, less the gap: with 600 pixels
  // and a left edge of 8 that is 298 - 6 = 292.
  const int width = Px(0.51 * m.W - in.Slab1Left) - kGap;
  RecentGamesGrid_->setGeometry(Px(place.RecentLeft), Px(place.Top), width, Px(place.Height));
  // Leaves the same margin at the right as the first slab has at the left.
  UpcomingGamesGrid_->setGeometry(Px(place.UpcomingLeft), Px(place.Top), NewsPicture_->width() - Px(place.UpcomingLeft) - Px(in.Slab1Left),
                                  Px(place.Height));
  for (QTableWidget* grid : {RecentGamesGrid_, UpcomingGamesGrid_}) {
    const QList<double> widths = grid->property("widths").value<QList<double>>();
    // Room inside the frame and beside a vertical scroll bar.
    const int inner = grid->width() - 2 * grid->frameWidth() - grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The date column is never narrower than a date; the game's line column takes what is left.
    const int dateColumn = grid == RecentGamesGrid_ ? 1 : 0;
    const int lineColumn = grid == RecentGamesGrid_ ? 2 : 1;
    const int date = grid->fontMetrics().horizontalAdvance(QStringLiteral("Mmm 00")) + 8;
    int used = 0;
    for (int c = 0; c < grid->columnCount() && c < widths.size(); ++c) {
      // Hidden columns take no room, and the line column must wait until the others are known.
      if (widths[c] <= 0 || c == lineColumn) continue;
      int w = static_cast<int>(std::lround(inner * widths[c]));
      if (c == dateColumn) w = std::max(w, date);
      grid->setColumnWidth(c, w);
      used += w;
    }
    // With 280 pixels inside and a date that needs 48, the date's share of 39 is raised to 48 and
    // the line gets 232. It never gets less than 20.
    if (lineColumn < grid->columnCount()) grid->setColumnWidth(lineColumn, std::max(inner - used, 20));
    WrapLongLines(grid, lineColumn);
  }
  // A league without teams has played no game: an empty list would only cover the message.
  const bool emptyUnderMessage = !NoTeamsLabel_->isHidden() && RecentGamesGrid_->rowCount() < 2;
  // Decides the visibility anew, whatever ShowPanel did to the list under the message.
  RecentGamesGrid_->setVisible(place.RecentShown && !emptyUnderMessage);
  UpcomingGamesGrid_->setVisible(place.UpcomingShown);
  // In a panel too short for the grids' least height they still reach the foot: the buttons
  // stay on top, so they can be clicked.
  for (QPushButton* b : {CreatePlayoffFolderCommand_, PlayoffBracketsCommand_, SwitchToRegularSeasonCommand_}) b->raise();
}

// Changes only the text; the label is sized and centred to it at the next layout that sets the
// message.
void FrontPage::SetNoTeamsMessage(const QString& text) { NoTeamsLabel_->setText(text); }

void FrontPage::Repaint() {
  // A connected receiver is left to do the painting, perhaps with steps of its own; with none the
  // page paints itself.
  if (isSignalConnected(QMetaMethod::fromSignal(&FrontPage::PaintRequested))) emit PaintRequested();
  else PaintNews();
}

bool FrontPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == RealLifeStandingsLabel_) {
      RealLifeStandingsClicked();
      return true;
    }
    if (watched == LeaderPicture_) {
      Repaint();
      return true;
    }
    // Only the rows in use count. The loop ends right after a hit, so nothing is read once the
    // click has been handled.
    for (int i = 1; i <= slabCount_; ++i)
      if (watched == Slab_[static_cast<std::size_t>(i - 1)]) {
        SlabClicked(i);
        return true;
      }
  }
  return QWidget::eventFilter(watched, event);
}

void FrontPage::SlabClicked(int index) {
  if (GameSessionOpen()) return;
  const int team = SlabTeam(index);
  // The roster window opens from the connected window; a heading opens nothing.
  if (team != 0) emit TeamRosterRequested(team);
  QApplication::restoreOverrideCursor();
}

// The flag is set before SetNews, which would otherwise return at once. While a game session is
// open it does so anyway, and the flag stays set for later.
void FrontPage::RealLifeStandingsClicked() {
  ToggleRealStandings(s_.frontPage);
  rebuildNews_ = true;
  SetNews();
  Repaint();
}

void FrontPage::LeaderPictureListChosen(int index) {
  if (viewListSyncing_ || index < 0) return;
  // Stored first, as PaintNews takes the view from the settings. If the save fails, the choice
  // still holds in memory and only the message tells of it.
  s_.settings.SettingsRecord.OpeningLeaderPicture = static_cast<std::int16_t>(index);
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    Report(std::string("The settings could not be saved: ") + e.what(), MessageKind::Failure);
  }
  rebuildNews_ = true;
  // No SetNews here: the choice changes the leader view alone, and PaintNews reads it by itself.
  Repaint();
}

void FrontPage::LeaderTeamToggleClicked() {
  auto& toggle = s_.settings.SettingsRecord.FrontPageLeaderToggle;
  // Any value other than 0 goes back to 0, so the setting holds 0 or 1 afterwards.
  toggle = toggle == 0 ? 1 : 0;
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    Report(std::string("The settings could not be saved: ") + e.what(), MessageKind::Failure);
  }
  rebuildNews_ = true;
  SetNews();
  Repaint();
}

// Reached only when the user moves the bar. The position is kept in the league's rules, and
// ShowPanel puts the bar back to it after the repaint.
void FrontPage::StandingsScrollChanged(int value) {
  if (GameSessionOpen()) return;
  // The rules keep the position in one byte, so the bar's wider value is fitted to it.
  s_.league.RulesRecord.StandingsScroll = Saturate<std::uint8_t>(value);
  try {
    SaveRules(s_.league);
  } catch (const FileError& e) {
    Report(std::string("The league's rules could not be saved: ") + e.what(), MessageKind::Failure);
  }
  rebuildNews_ = true;
  SetNews();
  Repaint();
}

}  // namespace zo::ui
