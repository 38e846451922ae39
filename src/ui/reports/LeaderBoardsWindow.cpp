#include "ui/reports/LeaderBoardsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "session/Session.h"
#include "app/WebPages.h"
#include "data/NumText.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "reports/LeaderBoardReport.h"
#include "reports/Leaders2010.h"
#include "reports/ReportOutput.h"
#include "ui/app/Desktop.h"
#include "ui/app/TeamColor.h"
#include "ui/game/PlayerPopupCard.h"
#include "ui/reports/CustomLeaderBoardsWindow.h"
#include "ui/teams/PlayerCardWindow.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kTwipsPerPixel = 15;
// A name or team label's height and a list row's height, in pixels, on a panel as tall as the
// window was made for; a shorter panel (a 1366 x 768 screen's) takes rows as much shorter, since
// the lists and photos stand at shares of the panel's height and would run into each other.
constexpr int kRowPixels = 18;
constexpr int kDesignedFrameHeight = 690;
constexpr int kLeastRowPixels = 11;
constexpr const char* kGlossaryFailure = "Unable To Find Find Page!";

// The lists' columns are sized for a small type: a season's four-digit totals would be cut to
// "34…" in the window's own. A tab's lists take one type, the largest (down to 7 pixels) in which
// every cell and heading of every list fits its column.
int FittingListPixels(const QTableView* view, const QFont& base) {
  const auto* model = view->model();
  constexpr int kCellPadding = 8;
  QFont font = base;
  int pixels = QFontMetrics(base).height();
  for (; pixels > 7; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics fm(font);
    bool fits = true;
    for (int c = 0; c < model->columnCount() && fits; ++c) {
      const int room = view->columnWidth(c) - kCellPadding;
      if (fm.horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()) > room + kCellPadding / 2) fits = false;
      for (int r = 0; r < model->rowCount() && fits; ++r)
        if (fm.horizontalAdvance(model->index(r, c).data().toString()) > room) fits = false;
    }
    if (fits) break;
  }
  return pixels;
}

// The largest type, at most `base`'s, whose lines are no taller than `pixels`.
int LinePixels(const QFont& base, int pixels) {
  QFont font = base;
  int size = QFontInfo(base).pixelSize();
  for (; size > 7; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= pixels) break;
  }
  return size;
}

// A photo's name or team label in the largest type, at most `base`'s, in which its text fits the
// label; a name too long even in the smallest type ends in "..." with the whole name in its tip.
void FitCaption(QLabel* label, const QString& text, const QFont& base) {
  QFont font = base;
  int size = LinePixels(base, label->height());
  const int room = label->width() - 2;
  for (; size > 7; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).horizontalAdvance(text) <= room) break;
  }
  font.setPixelSize(size);
  label->setFont(font);
  const QFontMetrics fm(font);
  const bool whole = fm.horizontalAdvance(text) <= room;
  label->setText(whole ? text : fm.elidedText(text, Qt::ElideRight, room));
  label->setToolTip(whole ? QString() : text);
}

QString LabelStyle(std::int32_t fore, std::int32_t back) {
  return QStringLiteral("color:%1;background:%2;").arg(CssColor(fore), CssColor(back));
}

}  // namespace

LeaderBoardsWindow::LeaderBoardsWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), glossaryPage_(LoadWebPages().GlossaryPage) {
  setObjectName(QStringLiteral("ZoLeaders2023"));
  setWindowTitle(QStringLiteral("Zandor! PC Basketball Leaders"));
  if (parent) setWindowIcon(parent->windowIcon());
  resize(SizeOnScreen(*this, QSize(1280, 900)));
  auto* outer = new QVBoxLayout(this);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  for (const std::string& caption : LeaderTabCaptions()) {
    auto* page = new QWidget(tabs_);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pages_.push_back(page);
    tabs_->addTab(page, Q(caption));
  }
  outer->addWidget(tabs_, 1);

  // The leaders panel: made once, moved onto the selected tab's page.
  frame_ = new QWidget(pages_.front());
  frame_->setObjectName(QStringLiteral("LeaderFrame"));
  frame_->installEventFilter(this);
  static_cast<QVBoxLayout*>(pages_.front()->layout())->addWidget(frame_);
  for (int k = 0; k < kLists; ++k) {
    auto* view = new QTableView(frame_);
    view->setObjectName(QStringLiteral("Grid%1").arg(k + 1));
    auto* model = new QStandardItemModel(view);
    view->setModel(model);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(kRowPixels);
    view->horizontalHeader()->setFixedHeight(kRowPixels);
    view->horizontalHeader()->setHighlightSections(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrap(false);
    view->hide();
    connect(view, &QTableView::doubleClicked, this, [this, k](const QModelIndex& at) { OpenCard(k + 1, at.row()); });
    lists_[static_cast<std::size_t>(k)] = view;
    models_[static_cast<std::size_t>(k)] = model;
  }
  for (int i = 0; i < kPhotoSets; ++i) {
    PhotoSet& p = photos_[static_cast<std::size_t>(i)];
    p.picture = new QLabel(frame_);
    p.picture->setObjectName(QStringLiteral("GridLeaderImage%1").arg(i + 1));
    p.picture->setScaledContents(true);
    p.border = new QFrame(frame_);
    p.border->setObjectName(QStringLiteral("LeaderShape%1").arg(i + 1));
    p.border->setAttribute(Qt::WA_TransparentForMouseEvents);
    p.name = new QLabel(frame_);
    p.name->setObjectName(QStringLiteral("LeaderLabel%1").arg(i + 1));
    p.name->setAlignment(Qt::AlignCenter);
    p.team = new QLabel(frame_);
    p.team->setObjectName(QStringLiteral("TeamLabel%1").arg(i + 1));
    p.team->setAlignment(Qt::AlignCenter);
    for (QWidget* w : {static_cast<QWidget*>(p.picture), static_cast<QWidget*>(p.border),
                       static_cast<QWidget*>(p.name), static_cast<QWidget*>(p.team)})
      w->hide();
  }
  noGames_ = new QLabel(QStringLiteral("No Games Played"), frame_);
  noGames_->setObjectName(QStringLiteral("NoGamesPlayedLabel"));
  noGames_->setStyleSheet(QStringLiteral("font-size:20pt;"));
  noGames_->hide();

  // The ratings key and the glossary link, over the panel.
  keyPanel_ = new QFrame(this);
  keyPanel_->setObjectName(QStringLiteral("StatKeyPicture"));
  keyPanel_->setStyleSheet(QStringLiteral("#StatKeyPicture{background:white;border:1px solid black;}"));
  auto* keyLayout = new QVBoxLayout(keyPanel_);
  auto* keyTop = new QHBoxLayout;
  auto* keyTitle = new QLabel(QStringLiteral("Ratings Key"), keyPanel_);
  keyTitle->setStyleSheet(QStringLiteral("font-weight:bold;"));
  auto* keyClose = new QLabel(QStringLiteral("X"), keyPanel_);
  keyClose->setObjectName(QStringLiteral("Label24"));
  keyClose->setCursor(Qt::PointingHandCursor);
  keyClose->installEventFilter(this);
  keyTop->addWidget(keyTitle);
  keyTop->addStretch(1);
  keyTop->addWidget(keyClose);
  keyLayout->addLayout(keyTop);
  keyText_ = new QLabel(keyPanel_);
  keyText_->setTextFormat(Qt::PlainText);
  keyLayout->addWidget(keyText_);
  glossary_ = new QLabel(QStringLiteral("Statistics glossary on the web"), keyPanel_);
  glossary_->setObjectName(QStringLiteral("Label26"));
  glossary_->setStyleSheet(QStringLiteral("color:blue;text-decoration:underline;"));
  glossary_->setCursor(Qt::PointingHandCursor);
  glossary_->installEventFilter(this);
  keyLayout->addWidget(glossary_);
  keyPanel_->hide();

  pleaseWait_ = new QLabel(QStringLiteral("Building report.."), this);
  pleaseWait_->setObjectName(QStringLiteral("PleaseWaitFrame"));
  pleaseWait_->setAlignment(Qt::AlignCenter);
  pleaseWait_->setStyleSheet(QStringLiteral("background:white;border:2px solid black;font-size:16pt;padding:20px;"));
  pleaseWait_->hide();

  // The choices under the tabs.
  auto* bottom = new QHBoxLayout;
  auto* conference = new QGroupBox(QStringLiteral("Conference"), this);
  conference->setObjectName(QStringLiteral("Frame4"));
  // The choices in two rows, beside the report's: the leaders' panel keeps the window's height
  // on a short screen.
  auto* confLayout = new QGridLayout(conference);
  conferenceList_ = new QComboBox(conference);
  conferenceList_->setObjectName(QStringLiteral("ConferenceList"));
  statList_ = new QComboBox(conference);
  statList_->setObjectName(QStringLiteral("LeaderZlist"));
  statList_->addItems({QStringLiteral("Real Statistics"), QStringLiteral("Replay Statistics")});
  refresh_ = new QPushButton(QStringLiteral("Refresh"), conference);
  refresh_->setObjectName(QStringLiteral("Command6"));
  confLayout->addWidget(conferenceList_, 0, 0);
  confLayout->addWidget(statList_, 0, 1);
  confLayout->addWidget(refresh_, 1, 0, 1, 2);
  connect(refresh_, &QPushButton::clicked, this, [this] { DisplayLeaders(); });
  bottom->addWidget(conference);

  auto* report = new QGroupBox(QStringLiteral("Custom Report"), this);
  report->setObjectName(QStringLiteral("Frame1"));
  auto* reportLayout = new QHBoxLayout(report);
  customList_ = new QListWidget(report);
  customList_->setObjectName(QStringLiteral("CustomLeaderList"));
  customList_->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const std::string& caption : LeaderTabCaptions()) customList_->addItem(Q(caption));
  reportLayout->addWidget(customList_);
  auto* reportButtons = new QGridLayout;
  auto* selectAll = new QPushButton(QStringLiteral("Select All Categories"), report);
  selectAll->setObjectName(QStringLiteral("Command4"));
  auto* clear = new QPushButton(QStringLiteral("Clear Choices"), report);
  clear->setObjectName(QStringLiteral("Command5"));
  connect(selectAll, &QPushButton::clicked, customList_, &QListWidget::selectAll);
  connect(clear, &QPushButton::clicked, customList_, &QListWidget::clearSelection);
  view_ = new QPushButton(QStringLiteral("Build/View Report"), report);
  view_->setObjectName(QStringLiteral("VIEWCommand"));
  connect(view_, &QPushButton::clicked, this, &LeaderBoardsWindow::BuildReport);
  custom_ = new QPushButton(QStringLiteral("Custom Leaders"), report);
  custom_->setObjectName(QStringLiteral("CustomCommand"));
  connect(custom_, &QPushButton::clicked, this, &LeaderBoardsWindow::CustomLeaders);
  QPushButton* custom = custom_;
  reportButtons->addWidget(selectAll, 0, 0);
  reportButtons->addWidget(clear, 0, 1);
  reportButtons->addWidget(view_, 1, 0);
  reportButtons->addWidget(custom, 1, 1);
  reportLayout->addLayout(reportButtons);
  auto* lengths = new QGridLayout;
  lengths->addWidget(new QLabel(QStringLiteral("Primary Leaders"), report), 0, 0);
  primaryList_ = new QComboBox(report);
  primaryList_->setObjectName(QStringLiteral("PrimaryList"));
  for (int k = 1; k <= 10; ++k) primaryList_->addItem(QStringLiteral("Top %1").arg(5 * k));
  primaryList_->addItem(QStringLiteral("All"));
  lengths->addWidget(primaryList_, 0, 1);
  lengths->addWidget(new QLabel(QStringLiteral("Secondary Leaders"), report), 1, 0);
  secondaryList_ = new QComboBox(report);
  secondaryList_->setObjectName(QStringLiteral("SecondaryList"));
  secondaryList_->addItem(QStringLiteral("None"));
  for (int k = 1; k <= 10; ++k) secondaryList_->addItem(QStringLiteral("Top %1").arg(5 * k));
  lengths->addWidget(secondaryList_, 1, 1);
  reportLayout->addLayout(lengths);
  // The list as tall as the two rows of buttons beside it; it scrolls through the tabs.
  customList_->setMaximumHeight(reportButtons->sizeHint().height());
  connect(primaryList_, qOverload<int>(&QComboBox::activated), this, &LeaderBoardsWindow::PrimaryChanged);
  connect(secondaryList_, qOverload<int>(&QComboBox::activated), this, &LeaderBoardsWindow::SecondaryChanged);
  bottom->addWidget(report, 1);

  auto* side = new QVBoxLayout;
  keyOpen_ = new QLabel(QStringLiteral(" Ratings Key "), this);
  keyOpen_->setObjectName(QStringLiteral("RatingsHelpLabel0"));
  keyOpen_->setStyleSheet(QStringLiteral("color:blue;text-decoration:underline;"));
  keyOpen_->setCursor(Qt::PointingHandCursor);
  keyOpen_->installEventFilter(this);
  exit_ = new QPushButton(QStringLiteral("E&xit "), this);
  exit_->setObjectName(QStringLiteral("Command2"));
  connect(exit_, &QPushButton::clicked, this, &QDialog::hide);
  side->addWidget(keyOpen_);
  side->addStretch(1);
  side->addWidget(exit_);
  bottom->addLayout(side);
  outer->addLayout(bottom);

  // The stored tab, without drawing: the activation draws.
  if (CorrectLeaderSettings(s_.settings.SettingsRecord)) SaveSettings();
  settingTab_ = true;
  tabs_->setCurrentIndex(s_.settings.SettingsRecord.LeaderBoardTab);
  TabChanged(tabs_->currentIndex());
  settingTab_ = false;
  statList_->setCurrentIndex(s_.settings.SettingsRecord.LeaderStatSet - 1);
  connect(tabs_, &QTabWidget::currentChanged, this, &LeaderBoardsWindow::TabChanged);
}

LeaderBoardsWindow::~LeaderBoardsWindow() = default;

void LeaderBoardsWindow::SaveSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The settings could not be saved: ") + e.what(), windowTitle(),
                  Desktop::Icon::Critical);
  }
}

void LeaderBoardsWindow::Activate() {
  SettingsRecord& r = s_.settings.SettingsRecord;
  const bool corrected = CorrectLeaderSettings(r);
  {
    const QSignalBlocker block(conferenceList_);
    conferenceList_->clear();
    conferenceList_->addItem(QStringLiteral("All Teams"));
    for (int d = 1; d <= 24; ++d)
      conferenceList_->addItem(QStringLiteral("Div:") + Q(s_.league.RulesRecord.DivisionNames[static_cast<std::size_t>(d - 1)]));
    conferenceList_->setCurrentIndex(ShownDivision(r, s_.league.RulesRecord));
  }
  if (corrected) SaveSettings();
  {
    const QSignalBlocker a(primaryList_), b(secondaryList_);
    primaryList_->setCurrentIndex(r.LeaderBoardPrimary);
    secondaryList_->setCurrentIndex(r.LeaderBoardSecondary);
  }
  PrimaryChanged(primaryList_->currentIndex());
  SecondaryChanged(secondaryList_->currentIndex());
  if (s_.leaderBoards) {
    const auto captions = ShownLeaderTabCaptions(s_.leaderBoards->GameMinutes);
    tabs_->setTabText(kPerLengthTab, Q(captions[kPerLengthTab]));
  }
  DisplayLeaders();
}

void LeaderBoardsWindow::TabChanged(int tab) {
  if (tab < 0) return;
  QWidget* page = pages_[static_cast<std::size_t>(tab)];
  if (frame_->parentWidget() != page) {
    frame_->setParent(page);
    static_cast<QVBoxLayout*>(page->layout())->addWidget(frame_);
    frame_->show();
  }
  if (settingTab_) return;
  s_.settings.SettingsRecord.LeaderBoardTab = static_cast<std::uint8_t>(tab);
  SaveSettings();
  DisplayLeaders();
}

void LeaderBoardsWindow::PrimaryChanged(int position) {
  s_.settings.SettingsRecord.LeaderBoardPrimary = static_cast<std::uint8_t>(std::max(0, position));
  SaveSettings();
}

void LeaderBoardsWindow::SecondaryChanged(int position) {
  s_.settings.SettingsRecord.LeaderBoardSecondary = static_cast<std::uint8_t>(std::max(0, position));
  SaveSettings();
}

void LeaderBoardsWindow::ClearLists() {
  for (PhotoSet& p : photos_)
    for (QWidget* w : {static_cast<QWidget*>(p.picture), static_cast<QWidget*>(p.border),
                       static_cast<QWidget*>(p.name), static_cast<QWidget*>(p.team)})
      w->hide();
  for (int k = 0; k < kLists; ++k) {
    models_[static_cast<std::size_t>(k)]->clear();
    lists_[static_cast<std::size_t>(k)]->hide();
  }
  model_ = LeaderTabModel();
}

LeaderTabInputs LeaderBoardsWindow::TabInputs() const {
  LeaderTabInputs in;
  LeaderLayoutInputs& l = in.layout;
  l.statLine = shownLine_;
  l.secondary = s_.settings.SettingsRecord.LeaderBoardSecondary;
  l.threePointShot = s_.league.RulesRecord.ThreePointShot == 1;
  l.gameMinutes = s_.leaderBoards ? s_.leaderBoards->GameMinutes : 48;
  l.frameWidth = static_cast<long>(frame_->width()) * kTwipsPerPixel;
  l.frameHeight = static_cast<long>(frame_->height()) * kTwipsPerPixel;
  l.labelHeight = RowPixels() * kTwipsPerPixel;
  const double aspect = s_.app.ScreenAspectRatio > 0 ? s_.app.ScreenAspectRatio : 16.0 / 9;
  l.imageHeight = PhotoHeight(l.frameHeight, aspect);
  in.photoAspectRatio = s_.league.PhotoAspectRatio > 0 ? s_.league.PhotoAspectRatio : 1.5;
  in.rowHeight = RowPixels() * kTwipsPerPixel;
  return in;
}

void LeaderBoardsWindow::DisplayLeaders() {
  shownLine_ = statList_->currentIndex() + 1;
  shownDivision_ = conferenceList_->currentIndex();
  ShowTab();
}

void LeaderBoardsWindow::ShowTab() {
  ClearLists();
  noGames_->hide();
  if (!s_.leaderBoards) return;  // the boards were never built
  const LeaderBoardGrids& boards = *s_.leaderBoards;
  LeaderTabRequest request;
  request.tab = tabs_->currentIndex();
  request.caption = tabs_->tabText(request.tab).toStdString();
  request.statLine = shownLine_;
  request.division = std::max(0, shownDivision_);
  request.inputs = TabInputs();
  model_ = DisplayLeaderTab(boards, s_.league, request);
  if (model_.NoGames) {
    noGames_->adjustSize();
    noGames_->move((frame_->width() - noGames_->width()) / 2, frame_->height() / 3);
    noGames_->show();
    return;
  }
  for (const TabListModel& shown : model_.Lists) {
    if (!shown.Placed || shown.Index < 1 || shown.Index > kLists) continue;
    QStandardItemModel* model = models_[static_cast<std::size_t>(shown.Index - 1)];
    const int columns = shown.Columns();
    const int rows = static_cast<int>(shown.List.Rows.size());
    model->setColumnCount(columns);
    model->setRowCount(rows);
    for (int c = 0; c < columns; ++c) model->setHeaderData(c, Qt::Horizontal, Q(shown.Cell(0, c)));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) {
        auto* item = new QStandardItem(Q(shown.Cell(r + 1, c)));
        // Names and game texts read from the left, figures from the right.
        const bool text = c == 1 || c == 2;
        item->setTextAlignment((text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        model->setItem(r, c, item);
      }
  }
  for (const LeaderPhotoPlace& photo : model_.Photos) {
    if (photo.Set < 1 || photo.Set > kPhotoSets) continue;
    FillPhotoSet(photos_[static_cast<std::size_t>(photo.Set - 1)],
                 DisplayLeaderImage(boards, s_.league, s_.settings.PhotoFolder, photo.Player));
  }
  Place();
  for (const TabListModel& shown : model_.Lists)
    if (shown.Placed && shown.Index >= 1 && shown.Index <= kLists) lists_[static_cast<std::size_t>(shown.Index - 1)]->show();
}

void LeaderBoardsWindow::FillPhotoSet(PhotoSet& set, const LeaderImage& image) {
  if (!image.Shown) return;
  const QString style = LabelStyle(image.ForeColor, image.BackColor);
  QFont nameFont = set.team->parentWidget()->font();
  if (image.SmallName) nameFont.setPointSizeF(nameFont.pointSizeF() * 0.8);
  set.nameFont = nameFont;
  set.nameText = Q(image.Name);
  set.name->setStyleSheet(style);
  set.teamText = Q(image.Team);
  set.team->setStyleSheet(style);
  set.border->setStyleSheet(QStringLiteral("border:2px solid %1;").arg(CssColor(image.BackColor)));
  QPixmap photo;
  // A picture Qt cannot read (a Windows metafile, a damaged file) shows the stock picture.
  if (!image.Photo.empty()) photo.load(QString::fromStdString(image.Photo.string()));
  set.picture->setProperty("stockPosition", photo.isNull() ? image.Position : 0);
  if (photo.isNull()) photo = StockPlayerPicture(image.Position, QSize(120, 160));
  set.picture->setPixmap(photo);
  set.picture->setProperty("filled", true);
}

int LeaderBoardsWindow::RowPixels() const {
  return std::clamp(frame_->height() * kRowPixels / kDesignedFrameHeight, kLeastRowPixels, kRowPixels);
}

void LeaderBoardsWindow::Place() {
  const LeaderTabInputs in = TabInputs();
  const int rows = RowPixels();
  const int imageH = static_cast<int>(in.layout.imageHeight / kTwipsPerPixel);
  const int imageW = static_cast<int>(in.ImageWidth() / kTwipsPerPixel);
  for (const LeaderPhotoPlace& photo : model_.Photos) {
    if (photo.Set < 1 || photo.Set > kPhotoSets) continue;
    PhotoSet& set = photos_[static_cast<std::size_t>(photo.Set - 1)];
    const int left = static_cast<int>(photo.Left / kTwipsPerPixel);
    const int top = static_cast<int>(photo.Top / kTwipsPerPixel);
    set.name->setGeometry(left, top, imageW, rows);
    set.picture->setGeometry(left, top + rows, imageW, imageH);
    set.border->setGeometry(set.picture->geometry());
    set.team->setGeometry(left, top + rows + imageH, imageW, rows);
    FitCaption(set.name, set.nameText, set.nameFont);
    FitCaption(set.team, set.teamText, set.team->parentWidget()->font());
    for (QWidget* w : {static_cast<QWidget*>(set.picture), static_cast<QWidget*>(set.name),
                       static_cast<QWidget*>(set.team), static_cast<QWidget*>(set.border)})
      w->show();
    set.border->raise();
    set.team->raise();
  }
  int listPixels = LinePixels(font(), rows);
  for (const TabListModel& shown : model_.Lists) {
    if (!shown.Placed || shown.Index < 1 || shown.Index > kLists) continue;
    QTableView* view = lists_[static_cast<std::size_t>(shown.Index - 1)];
    view->verticalHeader()->setMinimumSectionSize(rows);
    view->verticalHeader()->setDefaultSectionSize(rows);
    view->horizontalHeader()->setFixedHeight(rows);
    for (int c = 0; c < static_cast<int>(shown.Widths.Columns.size()); ++c)
      view->setColumnWidth(c, static_cast<int>(shown.Widths.Columns[static_cast<std::size_t>(c)] / kTwipsPerPixel));
    // A list that would reach past the panel's foot ends there (it scrolls).
    const int top = static_cast<int>(shown.Top / kTwipsPerPixel);
    view->setGeometry(static_cast<int>(shown.Left / kTwipsPerPixel), top, static_cast<int>(shown.Widths.Width / kTwipsPerPixel),
                      std::min(rows * (shown.VisibleRows + 1) + 2, frame_->height() - top));
    listPixels = std::min(listPixels, FittingListPixels(view, font()));
  }
  QFont listFont = font();
  listFont.setPixelSize(listPixels);
  for (const TabListModel& shown : model_.Lists) {
    if (!shown.Placed || shown.Index < 1 || shown.Index > kLists) continue;
    QTableView* view = lists_[static_cast<std::size_t>(shown.Index - 1)];
    view->setFont(listFont);
    view->horizontalHeader()->setFont(listFont);
  }
}

void LeaderBoardsWindow::BuildReport() {
  std::vector<int> chosen;
  for (int i = 0; i < customList_->count(); ++i)
    if (customList_->item(i)->isSelected()) chosen.push_back(i);
  if (chosen.empty()) {
    desktop_.Tell(this, QString::fromLatin1(kNoStatCategoryMessage), QString::fromLatin1(kNoStatCategoryMessage),
                  Desktop::Icon::Warning);
    return;
  }
  LeaderReportRequest request;
  request.tabs = chosen;
  for (int t = 0; t < tabs_->count(); ++t) request.captions.push_back(tabs_->tabText(t).toStdString());
  request.statLine = statList_->currentIndex() + 1;
  request.division = std::max(0, conferenceList_->currentIndex());
  request.inputs = TabInputs();
  pleaseWait_->adjustSize();
  const QRect strip = tabs_->geometry();
  pleaseWait_->move(strip.center() - QPoint(pleaseWait_->width() / 2, pleaseWait_->height() / 2));
  pleaseWait_->raise();
  pleaseWait_->show();
  frame_->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString failure;
  try {
    WriteLeaderBoardReport(s_, request);
  } catch (const std::exception& e) {
    failure = QString::fromUtf8(e.what());
  }
  QApplication::restoreOverrideCursor();
  pleaseWait_->hide();
  frame_->show();
  // The shown tab again, for the choices the report was built with.
  DisplayLeaders();
  if (!failure.isEmpty()) {
    desktop_.Tell(this, QStringLiteral("The report could not be written.\n\n") + failure, windowTitle(),
                  Desktop::Icon::Critical);
    return;
  }
  if (reports_) StatReportXXX(s_, *reports_);
}

void LeaderBoardsWindow::CustomLeaders() {
  // The custom boards rank the players the leader lists accept, without replacing the
  // league's database, so the lists of this window keep pointing at the same records.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const LeaderLists lists = FillLeaderLists(s_.league);
  QApplication::restoreOverrideCursor();
  ShowCustomLeaders(this, s_, desktop_, BoardPlayers(lists.Players).subspan(1), reports_);
  DisplayLeaders();
}

bool LeaderBoardsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frame_ && event->type() == QEvent::Resize) {
    // The places are shares of the panel's size: the shown tab again, for the same choices.
    if (!model_.Lists.empty()) ShowTab();
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == keyOpen_) ShowRatingsKey();
    else if (watched == glossary_) OpenGlossary();
    else if (watched->objectName() == QLatin1String("Label24")) keyPanel_->hide();
  }
  return QDialog::eventFilter(watched, event);
}

void LeaderBoardsWindow::ShowRatingsKey() {
  QString text;
  for (const std::string& line : RatingsKeyLines()) text += Q(line) + QLatin1Char('\n');
  keyText_->setText(text);
  keyPanel_->adjustSize();
  const QRect strip = tabs_->geometry();
  keyPanel_->move(strip.left() + strip.width() / 2 - keyPanel_->width() / 2, strip.top() + 2 * tabs_->tabBar()->height());
  keyPanel_->raise();
  keyPanel_->show();
}

void LeaderBoardsWindow::OpenGlossary() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = IsWebAddress(glossaryPage_) && desktop_.OpenWebPage(Q(glossaryPage_));
  QApplication::restoreOverrideCursor();
  if (!opened)
    desktop_.Tell(this, QString::fromLatin1(kGlossaryFailure), QString::fromLatin1(kGlossaryFailure),
                  Desktop::Icon::Warning);
}

void LeaderBoardsWindow::OpenCard(int k, int row) {
  if (!cardOpener_) return;
  const TabListModel* shown = model_.List(k);
  if (!shown || row < 0 || row >= static_cast<int>(shown->List.Rows.size())) return;
  // A highs row names a game, not a player of the database.
  const int player = shown->List.Rows[static_cast<std::size_t>(row)].PlayerIndex;
  if (player < 1) return;
  const int team = PrepareLeaderCard(s_, player);
  s_.app.CardFromLeaders = 1;
  cardOpener_(s_, s_.Rosters[1][1], team);
  s_.app.CardFromLeaders = 0;
}

bool ShowLeaderBoards(QWidget* parent, Session& session, Desktop& desktop, LeaderBoardsWindow*& window,
                      ReportPresenter* reports) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    LoadLeaderBoards(session);
  } catch (const std::exception& e) {
    QApplication::restoreOverrideCursor();
    desktop.Tell(parent, QStringLiteral("The leader boards could not be built: ") + e.what(),
                 QStringLiteral("Zandor! PC Basketball Leaders"), Desktop::Icon::Critical);
    return false;
  }
  if (!window) {
    window = new LeaderBoardsWindow(session, desktop, parent);
    // The leader's record is in block 1, slot 1 already.
    window->SetCardOpener([window, &desktop](Session& s, const PlayerRecord&, int team) {
      ShowPlayerCard(window, s, desktop, {.side = 1, .slot = 1, .team = team, .rowSlots = {}, .fromLeaders = true});
    });
  }
  if (reports) window->SetReportPresenter(reports);
  QApplication::restoreOverrideCursor();
  window->Activate();
  window->exec();
  return true;
}

}  // namespace zo::ui
