// The main window's page: the title strip, the bar buttons, the front page's panels and their
// layout, the splash picture and the league logo.
#include "ui/app/MainWindow.h"
#include "ui/app/MainWindowParts.h"
#include "teams/PlayerCardModel.h"
#include "ui/app/PathLabel.h"
#include "ui/teams/PlayerCardWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QShowEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "app/ButtonBar.h"
#include "app/DatabaseCorrection.h"
#include "app/GameLaunch.h"
#include "app/MainCommands.h"
#include "app/ResumeGame.h"
#include "app/FrontPagePaint.h"
#include "app/LeagueSwitch.h"
#include "app/RunStatus.h"
#include "session/Session.h"
#include "app/ProgramStartUp.h"
#include "app/WebPages.h"
#include "data/DataFolders.h"
#include "data/NumText.h"
#include "narration/NarratorVoice.h"
#include "data/Paths.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "session/GameAccess.h"
#include "game/setup/GameSetup.h"
#include "data/LeagueTables.h"
#include "reports/LeagueTextReports.h"
#include "reports/league/LeagueRankings.h"
#include "data/ReportFile.h"
#include "ui/game/GameTeamsWindow.h"
#include "season/BoxViewReport.h"
#include "ui/app/AboutBox.h"
#include "ui/app/FontWarmUp.h"
#include "ui/app/ActiveSeasonDialog.h"
#include "ui/app/Desktop.h"
#include "ui/league/AddressBookWindow.h"
#include "ui/league/DashboardWindow.h"
#include "ui/league/DraftEligibilityDialog.h"
#include "ui/league/DraftOrderWindow.h"
#include "ui/league/DraftWindow.h"
#include "ui/league/GeneralManagersWindow.h"
#include "ui/league/ImagePackWindows.h"
#include "ui/league/ModToolsWindow.h"
#include "ui/league/ImportCoachesWindow.h"
#include "ui/league/ImportTeamIdentityWindow.h"
#include "ui/league/NewLeagueDialog.h"
#include "ui/league/SeasonInstallWindow.h"
#include "league/MediaPacks.h"
#include "league/TeamRosters.h"
#include "ui/league/EraAveragesWindow.h"
#include "ui/league/LeagueToolsWindow.h"
#include "ui/league/LegacyRollWindow.h"
#include "ui/league/ModelLeagueDialog.h"
#include "ui/app/ResumeChoicesWindow.h"
#include "ui/league/RulesWindow.h"
#include "ui/league/TeamRostersWindow.h"
#include "ui/league/ZipLeagueFilesWindow.h"
#include "ui/app/FrontPage.h"
#include "ui/teams/PlayerEditorWindow.h"
#include "ui/teams/RosterWindow.h"
#include "ui/teams/TeamEditorWindow.h"
#include "ui/app/UpcomingGamePreview.h"
#include "ui/game/CustomSoundsWindow.h"
#include "ui/game/GameFilmsWindows.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/season/ExportGamesWindow.h"
#include "ui/season/ImportGamesWindow.h"
#include "ui/game/GameScreen.h"
#include "ui/season/GameDoneDialog.h"
#include "ui/game/PlayAnalysisWindow.h"
#include "ui/narration/PhraseEditorWindow.h"
#include "ui/narration/QtSpeechEngine.h"
#include "ui/teams/CreateFictionalPlayerDialog.h"
#include "ui/devtools/DeveloperToolsWindow.h"
#include "ui/narration/TranslationEditorWindow.h"
#include "ui/reports/DatabaseWindow.h"
#include "ui/reports/GameRecapsWindow.h"
#include "ui/reports/WebSiteWindow.h"
#include "ui/reports/PlayerSearchWindow.h"
#include "ui/reports/StandingsByDateWindow.h"
#include "ui/reports/EncyclopediaWindow.h"
#include "ui/reports/LeaderBoardsWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/reports/LeagueReportsWindow.h"
#include "ui/reports/TeamReportsWindow.h"
#include "ui/reports/PlayerGameLogsWindow.h"
#include "ui/reports/TeamGameLogsWindow.h"
#include "ui/reports/TeamVsTeamWindow.h"
#include "ui/season/PlayoffWindow.h"
#include "ui/net/InternetSession.h"
#include "ui/season/ScheduledGamesWindow.h"
#include "ui/season/ScheduleWindow.h"
#include "ui/teams/DefaultRatingsDialog.h"
#include "ui/teams/TeamStatsDialog.h"
#include "ui/teams/TransactionsWindow.h"

namespace zo::ui {

using namespace main_window;

// Builds the widgets of the page once, as children of page_ or of one of its panels, so that Qt
// deletes them with their parent. No layout manager is set: sizes and places come from LayoutPage.
// LayoutPage, PlaceCurrentLabel, LoadSplashScreen and DisplayLeagueLogo use these pointers without
// a null test, so this has to run before any of them.
void MainWindow::BuildPage() {
  page_ = new QWidget(this);
  page_->setObjectName("page");
  setCentralWidget(page_);

  // A button's index in MainCommand_ is its command number: the click handler captures i by value,
  // and LayoutPage pairs the same index with the place worked out for that caption. Keep the order
  // of creation equal to the order of MainCommandCaptions.
  for (int i = 0; i < MainCommandCount; ++i) {
    auto* b = new QPushButton(QString::fromLatin1(MainCommandCaptions[i]), page_);
    b->setObjectName(QStringLiteral("MainCommand%1").arg(i));
    // With tab focus only, a mouse click on the bar leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    b->installEventFilter(this);
    connect(b, &QPushButton::clicked, this, [this, i] { MainCommandClicked(i); });
    MainCommand_.push_back(b);
  }

  YearLabel_ = new QLabel(page_);
  YearLabel_->setObjectName("YearLabel");
  YearLabel_->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so the label's mouse events are caught by the window's own
  // event filter. The same holds for the other labels and the splash panel that install it.
  YearLabel_->installEventFilter(this);

  WinsockLabel_ = new QLabel(page_);
  WinsockLabel_->setObjectName("WinsockLabel");
  WinsockLabel_->setStyleSheet("color: #a00000; font-weight: bold;");
  WinsockLabel_->hide();

  ZandorImageShape_ = new QFrame(page_);
  ZandorImageShape_->setObjectName("ZandorImageShape");
  ZandorImageShape_->setFrameShape(QFrame::Box);
  ZandorImage_ = new QLabel(QStringLiteral("Zandor! PC Basketball"), page_);
  ZandorImage_->setObjectName("ZandorImage");
  QFont tf = ZandorImage_->font();
  tf.setPointSizeF(tf.pointSizeF() * 2.0);
  tf.setBold(true);
  tf.setItalic(true);
  ZandorImage_->setFont(tf);
  ZandorImage_->setStyleSheet("color: #8b2500;");
  ZandorImage_->adjustSize();
  // Index 0 stands left of the title and index 1 right of it. Both stay hidden until
  // DisplayLeagueLogo has a picture for them; scaled contents stretch that picture to the label's
  // square.
  for (int i = 0; i < 2; ++i) {
    LeagueLogoImage_[i] = new QLabel(page_);
    LeagueLogoImage_[i]->setObjectName(QStringLiteral("LeagueLogoImage%1").arg(i));
    LeagueLogoImage_[i]->setScaledContents(true);
    LeagueLogoImage_[i]->hide();
  }

  SeasonModeLabel_ = new QLabel(page_);
  SeasonModeLabel_->setObjectName("SeasonModeLabel");
  SeasonModeLabel_->setAlignment(Qt::AlignCenter);
  SeasonModeLabel_->installEventFilter(this);

  RecentList_ = new QComboBox(page_);
  RecentList_->setObjectName("RecentList");
  RecentList_->setToolTip(QStringLiteral("Recent leagues"));
  // The row number is passed on, and a choice that arrives while the lists are being filled is
  // dropped, so that refilling them cannot switch the league. The season list below has the same
  // guard.
  connect(RecentList_, qOverload<int>(&QComboBox::activated), this, [this](int p) {
    if (!fillingLists_) ChooseRecentLeague(p);
  });

  // The front page: the news panel (standings, games) and the leader panel.
  FrontPage_ = new FrontPage(s_, s_.app.RebuildNews, page_);
  // These three point to widgets obtained from the front page; they are shortcuts, not further
  // widgets to be deleted here.
  NewsPicture_ = FrontPage_->NewsPicture();
  LeaderPicture_ = FrontPage_->LeaderPicture();
  NoTeamsLabel_ = FrontPage_->NoTeamsLabel();
  // The standings switch moves from the front page to page_, because PlaceCurrentLabel puts it in
  // the bottom row beside the league folder. Both labels must have the same parent, or its
  // coordinates would refer to two different origins.
  FrontPage_->RealLifeStandingsLabel()->setParent(page_);
  connect(FrontPage_, &FrontPage::PaintRequested, this, &MainWindow::PaintNews);
  connect(FrontPage_, &FrontPage::UpcomingGameRequested, this, &MainWindow::PlayUpcomingGame);
  connect(FrontPage_, &FrontPage::TeamRosterRequested, this,
          [this](int team) { ShowRosterWindow(this, s_, desktop_, {1, team, false}, &ReportWindow()); });
  // Box scores asked for from the games list and from a leader's label take the same path; the
  // ListedGamePlace argument tells ShowListedGameBox which of the two was clicked.
  connect(FrontPage_, &FrontPage::BoxScoreRequested, this,
          [this](const QString& box) { ShowListedGameBox(ListedGamePlace::RecentGames, box.toStdString()); });
  connect(FrontPage_, &FrontPage::LeaderBoxRequested, this,
          [this](const QString& box) { ShowListedGameBox(ListedGamePlace::LeaderLabel, box.toStdString()); });
  // Button makes RunPlayoffFolderCommand read the caption the front page's button bears at that
  // moment, while Toggle, used by the next connection, does not depend on a caption.
  connect(FrontPage_, &FrontPage::PlayoffFolderCommandClicked, this,
          [this] { RunPlayoffFolderCommand(PlayoffFolderCommand::Button); });
  connect(FrontPage_, &FrontPage::SeasonModeToggleRequested, this,
          [this] { RunPlayoffFolderCommand(PlayoffFolderCommand::Toggle); });
  // The request goes through the menu's own action, so it runs what the menu item runs, and a
  // disabled item does nothing here as well. Without such an action the request is ignored.
  connect(FrontPage_, &FrontPage::PlayoffBracketsRequested, this, [this] {
    if (QAction* bracket = MenuCommand("TOURNAMENTGAMEMENU")) bracket->trigger();
  });
  // Row 0 is refused along with numbers past the end: a database of 500 entries accepts players 1
  // to 499. The test must come before the record is indexed.
  connect(FrontPage_, &FrontPage::PlayerCardRequested, this, [this](int player) {
    // A leader of the database: his record is copied into block 1 for the card.
    if (player < 1 || player >= static_cast<int>(s_.league.PlayerDatabase.size())) return;
    ShowPlayerCard(this, s_, desktop_, CardForCopiedPlayer(s_, s_.league.PlayerDatabase[static_cast<std::size_t>(player)], false));
  });
  connect(FrontPage_, &FrontPage::ProblemFound, this, [this](const QString& m, MessageKind kind) {
    desktop_.Tell(this, m, QStringLiteral("Zandor! PC Basketball"), Desktop::IconOf(kind));
  });

  CurrentLabel_ = new PathLabel(page_);
  CurrentLabel_->setObjectName("CurrentLabel");
  CurrentLabel_->setCursor(Qt::PointingHandCursor);
  CurrentLabel_->installEventFilter(this);
  CurrentLabel_->hide();

  // The caption and the season list share this frame, so LayoutPage can right-align the pair as
  // one block; their own positions are relative to the frame.
  OpeningPicture_ = new QFrame(page_);
  OpeningPicture_->setObjectName("OpeningPicture");
  SeasonsLabel_ = new QLabel(QStringLiteral("Seasons"), OpeningPicture_);
  SeasonsLabel_->setObjectName("Label1");
  SeasonsLabel_->installEventFilter(this);
  OpeningSeasonList_ = new QComboBox(OpeningPicture_);
  OpeningSeasonList_->setObjectName("OpeningSeasonList");
  OpeningSeasonList_->setMinimumContentsLength(16);
  // Unlike the recent leagues, the season is handed on by its text and not by its row, so the
  // wording of the items matters to ChooseOpeningSeason.
  connect(OpeningSeasonList_, qOverload<int>(&QComboBox::activated), this, [this](int p) {
    if (!fillingLists_) ChooseOpeningSeason(OpeningSeasonList_->itemText(p));
  });

  SplashPicture_ = new QFrame(page_);
  SplashPicture_->setObjectName("SplashPicture");
  SplashPicture_->setFrameShape(QFrame::Panel);
  SplashPicture_->setFrameShadow(QFrame::Raised);
  SplashPicture_->setAutoFillBackground(true);
  // The selector names the panel itself, which keeps the background colour from being applied to
  // the frame and labels inside it.
  SplashPicture_->setStyleSheet("#SplashPicture { background: #f5eeda; }");
  SplashPicture_->installEventFilter(this);
  MainMenuShape_ = new QFrame(SplashPicture_);
  MainMenuShape_->setObjectName("MainMenuShape0");
  MainMenuShape_->setFrameShape(QFrame::Box);
  SplashTZSImage_ = new QLabel(QStringLiteral("TZS Sports"), SplashPicture_);
  SplashTZSImage_->setObjectName("SplashTZSImage");
  SplashTZSImage_->setAlignment(Qt::AlignCenter);
  SplashTZSImage_->setStyleSheet("color: #8b2500; font-weight: bold; font-style: italic;");
  SplashLoadingLabel_ = new QLabel(QStringLiteral("  Loading.... "), SplashPicture_);
  SplashLoadingLabel_->setObjectName("SplashLoadingLabel");
  SplashLoadingLabel_->adjustSize();
  // The hidden flag is the splash's state: SplashShown, LayoutPage and HideSplashAfterWait all
  // read it.
  SplashPicture_->hide();
}

// Needs CurrentLabel_ already at its place in the bottom row, since the room is measured from its
// x and the standings switch takes its y. It sizes both labels anew, so it can be called again
// without a full layout when the folder text changes.
void MainWindow::PlaceCurrentLabel() {
  // The league folder whole when the standings' half of the row holds it, else cut in its
  // middle; the standings switch right of it, at its height.
  QLabel* standings = FrontPage_->RealLifeStandingsLabel();
  standings->adjustSize();
  CurrentLabel_->adjustSize();
  // The room ends at the middle of the page. With a page 1000 wide, the label at x 4 and a switch
  // 120 wide, 500 - 4 - 120 - 4 leaves 372.
  const int room = page_->width() / 2 - CurrentLabel_->x() - standings->width() - 4;
  const int whole = CurrentLabel_->fontMetrics().horizontalAdvance(CurrentLabel_->text()) + 2 * CurrentLabel_->frameWidth() + 4;
  // In that example a path needing 300 pixels gets 300 and one needing 500 gets 372, which puts
  // the switch at 380 to 500, just up to the middle. The width from adjustSize is the lower limit,
  // even when the room is smaller or negative.
  CurrentLabel_->resize(std::max(CurrentLabel_->width(), std::min(whole, room)), CurrentLabel_->height());
  standings->setFixedHeight(CurrentLabel_->height());
  standings->move(CurrentLabel_->x() + CurrentLabel_->width() + 4, CurrentLabel_->y());
}

// Places everything by hand from the page's size, from top to bottom: bar, title strip, front
// page, bottom row. Each part starts where the previous one ends, so the order of the steps
// matters. A page under 50 pixels either way is left as it is, which keeps the sums below from
// giving useless sizes.
void MainWindow::LayoutPage() {
  const double W = page_->width(), H = page_->height();
  if (W < 50 || H < 50) return;
  const double g = 0.007 * H;

  // The captions are read from the buttons themselves, so the bar fits the texts they show now.
  std::vector<std::string> captions;
  for (auto* b : MainCommand_) captions.push_back(b->text().toStdString());
  auto places = LayoutButtonBar(captions, W, H);
  for (std::size_t i = 0; i < places.size(); ++i)
    MainCommand_[i]->setGeometry(int(std::lround(places[i].Left)), int(std::lround(places[i].Top)),
                                 int(std::lround(places[i].Width)), kButtonHeight);

  // Title strip below the bar: edition on the left, title and league logos in the middle,
  // the recent leagues on the right.
  const int stripTop = int(places[0].Top + kButtonHeight + 0.5 * g);
  // The label is sized before it is placed because the line under it starts at its height.
  YearLabel_->adjustSize();
  YearLabel_->move(int(g), stripTop + 4);
  WinsockLabel_->adjustSize();
  WinsockLabel_->move(int(g), stripTop + 8 + YearLabel_->height());
  const int rw = int(0.23 * W);
  RecentList_->setGeometry(int(W - rw - g), stripTop + 4, rw, RecentList_->sizeHint().height());

  // The label is centred on 30 percent of the width: 100 pixels wide on a page of 1000, it starts
  // at 250. Its lower edge lies 6 pixels above the end of the strip.
  SeasonModeLabel_->adjustSize();
  SeasonModeLabel_->move(int(0.30 * W - SeasonModeLabel_->width() / 2.0), stripTop + kTitleHeight - SeasonModeLabel_->height() - 6);
  ZandorImage_->adjustSize();
  const int zw = ZandorImage_->width(), zh = ZandorImage_->height();
  const int zLeft = int(W / 2 - zw / 2.0);
  const int zTop = stripTop + (kTitleHeight - zh) / 2;
  ZandorImage_->move(zLeft, zTop);
  // The frame is a tenth larger than the title and shares its centre: a title of 300 by 40 gets a
  // frame of 330 by 44. DisplayLeagueLogo measures from this frame, so it must be set first.
  const int fw = int(1.1 * zw), fh = int(1.1 * zh);
  ZandorImageShape_->setGeometry(zLeft + zw / 2 - fw / 2, zTop + zh / 2 - fh / 2, fw, fh);

  const int picTop = stripTop + kTitleHeight;
  // The front page takes what the fixed rows leave. With H 700, g is 4.9; if the strip starts at
  // 32, picTop is 96 and the height is 700 - 96 - 28 - 7.35, cut to 568. The bottom row then
  // starts at 666 and its 28 pixels end at 694.
  const int picH = int(H - picTop - kBottomRowHeight - 1.5 * g);
  FrontPage_->setGeometry(int(g), picTop, int(W - 2 * g), picH);

  // Bottom row: the league folder under the standings, the season chooser under the leaders.
  const int rowTop = picTop + picH + int(0.5 * g);
  // The move comes first because PlaceCurrentLabel reads the label's x and y.
  CurrentLabel_->move(int(g), rowTop + 4);
  PlaceCurrentLabel();
  SeasonsLabel_->adjustSize();
  OpeningSeasonList_->adjustSize();
  const int ow = SeasonsLabel_->width() + 6 + OpeningSeasonList_->width();
  const int oh = std::max(SeasonsLabel_->height(), OpeningSeasonList_->height());
  OpeningPicture_->setGeometry(int(W - g - ow), rowTop, ow, oh);
  SeasonsLabel_->move(0, (oh - SeasonsLabel_->height()) / 2);
  OpeningSeasonList_->move(SeasonsLabel_->width() + 6, 0);

  // LoadSplashScreen ends by showing the panel, so it is called only while the panel is up;
  // otherwise any resize would bring the splash back.
  if (!SplashPicture_->isHidden()) LoadSplashScreen();
  DisplayLeagueLogo();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutPage();
}

// ---------------------------------------------------------------------------------------
// Reports

void MainWindow::LoadSplashScreen() {
  // The panel is 30 percent of the primary screen's width but at most 90 percent of the page's. On
  // a 1920 screen with a page of 1000 that is 576 by 403, starting at x 212. Without a screen to
  // ask, a width of 1280 is assumed.
  const double W = page_->width(), H = page_->height();
  SplashPicture_->hide();
  double screenW = 1280;
  if (QScreen* screen = QGuiApplication::primaryScreen()) screenW = screen->geometry().width();
  const double pw = std::min(0.3 * screenW, 0.9 * W), ph = 0.7 * pw;
  SplashPicture_->setGeometry(int(0.5 * W - pw / 2), int(0.47 * H - ph / 2), int(pw), int(ph));
  // The title box keeps a fixed ratio of 907 to 2754 between height and width: in a panel of 576
  // it is 432 wide and about 142 high. It is raised by the loading label's height to leave space
  // for that label below.
  const double lw = 0.75 * pw, lh = lw * 907 / 2754;
  const double ll = pw / 2 - lw / 2, lt = ph / 2 - lh / 2 - SplashLoadingLabel_->height();
  SplashTZSImage_->setGeometry(int(ll), int(lt), int(lw), int(lh));
  QFont f = SplashTZSImage_->font();
  f.setPixelSize(std::max(10, int(lh * 0.55)));
  // The text starts at 55 percent of the box's height and shrinks pixel by pixel until it fills at
  // most 85 percent of the width. The floor of 10 pixels ends the loop even if the text is still
  // too wide.
  while (f.pixelSize() > 10 && QFontMetrics(f).horizontalAdvance(SplashTZSImage_->text()) > 0.85 * lw)
    f.setPixelSize(f.pixelSize() - 1);
  SplashTZSImage_->setFont(f);
  // The frame reaches 0.05 of the title's height above it and 0.15 below, so the loading label,
  // 1.5 heights down, starts clear of it.
  MainMenuShape_->setGeometry(int(ll - 0.05 * lw), int(lt - 0.05 * lh), int(1.1 * lw), int(1.2 * lh));
  SplashLoadingLabel_->move(int(pw / 2 - SplashLoadingLabel_->width() / 2.0), int(lt + 1.5 * lh));
  SplashPicture_->raise();
  SplashPicture_->show();
}

// isHidden rather than isVisible: a child of a window not yet on the screen is not visible, though
// it has not been hidden itself.
bool MainWindow::SplashShown() const { return !SplashPicture_->isHidden(); }

// splashHiding_ lets one timer run at a time, so repeated calls neither prolong the wait nor queue
// more hides. The timer is bound to this window and does not fire once the window is destroyed.
void MainWindow::HideSplashAfterWait() {
  if (!!SplashPicture_->isHidden() || splashHiding_) return;
  // Leave the panel up for half a second without blocking the window.
  splashHiding_ = true;
  QTimer::singleShot(500, this, [this] {
    SplashPicture_->hide();
    splashHiding_ = false;
  });
}

// Sets a square logo on each side of the title's frame, a tenth of the frame's height away. For a
// frame 40 high and 200 wide at x 300, the left logo covers 256 to 296 and the right one starts at
// 504.
void MainWindow::DisplayLeagueLogo() {
  const int h = ZandorImageShape_->height();
  const QRect frame = ZandorImageShape_->geometry();
  LeagueLogoImage_[0]->setGeometry(int(frame.left() - 1.1 * h), frame.top(), h, h);
  LeagueLogoImage_[1]->setGeometry(int(frame.left() + frame.width() + 0.1 * h), frame.top(), h, h);
  QPixmap logo;
  std::string file = Trim(s_.league.RulesRecord.LeagueLogoFile);
  if (!file.empty() && !s_.settings.TeamLogosFolder.empty()) {
    // The file name comes from the league's rules, so it is resolved through SafePathInFolder, and
    // an empty result counts as no logo. The error code keeps a failing file test from throwing in
    // the middle of a layout.
    fs::path path = SafePathInFolder(fs::path(s_.settings.TeamLogosFolder), file);
    std::error_code ec;
    if (!path.empty() && fs::is_regular_file(path, ec)) logo.load(Q(path.string()));
  }
  // No name, no folder, no such file and an unreadable picture all leave the pixmap null. Both
  // labels are then cleared and hidden, so a previous league's logo does not remain.
  for (auto* image : LeagueLogoImage_) {
    image->setPixmap(logo);
    image->setVisible(!logo.isNull());
  }
}

// ---------------------------------------------------------------------------------------
// Activation and the front page

}  // namespace zo::ui
