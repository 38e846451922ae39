#include "ui/teams/RosterPages.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "teams/GridSort.h"
#include "ui/app/GridFit.h"
#include "ui/app/TeamColor.h"
#include "ui/game/CourtWidget.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

int Pixels(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }
int Twips(int pixels) { return pixels * kTwipsPerPixel; }

QString HeaderColours(std::int32_t fore, std::int32_t back) {
  return QStringLiteral("QHeaderView::section { color:%1; background:%2; }").arg(CssColor(fore), CssColor(back));
}

QTableWidget* ReadOnlyGrid(const char* name, QWidget* parent) {
  auto* grid = new QTableWidget(parent);
  grid->setObjectName(name);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(18);
  grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->setWordWrap(false);
  grid->setTextElideMode(Qt::ElideNone);  // texts padded with blanks are cut, not marked
  return grid;
}

// A cell of text; numbers stand to the right as the grids of the program show them.
QTableWidgetItem* Cell(const std::string& text) {
  auto* item = new QTableWidgetItem(Q(text));
  double number = 0;
  if (CellNumber(text, number)) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

template <std::size_t N>
void SetHeadings(QTableWidget* grid, const std::array<ShareColumn, N>& columns) {
  QStringList captions;
  for (const ShareColumn& c : columns) captions << c.caption;
  grid->setColumnCount(static_cast<int>(N));
  grid->setHorizontalHeaderLabels(captions);
}

template <std::size_t N>
void SizeByShares(QTableWidget* grid, const std::array<ShareColumn, N>& columns) {
  const int width = grid->viewport()->width();
  for (std::size_t c = 0; c < N; ++c) {
    const int w = static_cast<int>(std::lround(width * columns[c].share));
    grid->setColumnHidden(static_cast<int>(c), w == 0);
    if (w > 0) grid->setColumnWidth(static_cast<int>(c), w);
  }
}

// The picture in `file`, or a null image when it cannot be decoded here.
QImage Decoded(const std::filesystem::path& file) {
  if (file.empty()) return {};
  QImageReader reader(QString::fromStdString(file.string()));
  return reader.read();
}

QLabel* PictureLabel(const char* name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setScaledContents(true);
  label->hide();
  return label;
}

}  // namespace

// ---- Team page ----

RosterTeamPage::RosterTeamPage(QWidget* parent) : QWidget(parent) {
  setObjectName("TeamPage");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  recent_ = ReadOnlyGrid("RecentGamesGrid", this);
  upcoming_ = ReadOnlyGrid("UpcomingGamesGrid", this);
  ranks_ = ReadOnlyGrid("RankGrid", this);
  layout->addWidget(recent_, 5);
  layout->addWidget(upcoming_, 3);
  layout->addWidget(ranks_, 3);
  SetHeadings(recent_, kRecentGamesColumns);
  SetHeadings(upcoming_, kUpcomingGamesColumns);
  SetHeadings(ranks_, kRankColumns);
}

void RosterTeamPage::Paint(const RosterTeamTab& tab, std::int32_t fore, std::int32_t back) {
  const QString colours = HeaderColours(fore, back);
  for (QTableWidget* grid : {recent_, upcoming_, ranks_}) {
    grid->clearContents();
    grid->horizontalHeader()->setStyleSheet(colours);
  }
  recent_->setRowCount(static_cast<int>(tab.recent.size()));
  for (int r = 0; r < recent_->rowCount(); ++r) {
    const RecentGameRow& row = tab.recent[static_cast<std::size_t>(r)];
    int c = 0;
    for (const std::string* text : {&row.box, &row.date, &row.score, &row.leader})
      recent_->setItem(r, c++, new QTableWidgetItem(Q(*text)));
  }
  upcoming_->setRowCount(static_cast<int>(tab.upcoming.size()));
  for (int r = 0; r < upcoming_->rowCount(); ++r) {
    const UpcomingGameRow& row = tab.upcoming[static_cast<std::size_t>(r)];
    int c = 0;
    for (const std::string* text : {&row.date, &row.opponent, &row.line})
      upcoming_->setItem(r, c++, new QTableWidgetItem(Q(*text)));
  }
  ranks_->setHorizontalHeaderItem(0, new QTableWidgetItem(Q(tab.ranks.heading)));
  ranks_->setRowCount(static_cast<int>(tab.ranks.rows.size()));
  for (int r = 0; r < ranks_->rowCount(); ++r) {
    const TeamRankRow& row = tab.ranks.rows[static_cast<std::size_t>(r)];
    ranks_->setItem(r, 0, new QTableWidgetItem(Q(row.label)));
    ranks_->setItem(r, 1, Cell(row.value));
    ranks_->setItem(r, 2, Cell(row.rank));
  }
  SizeColumns();
}

void RosterTeamPage::SizeColumns() {
  SizeByShares(recent_, kRecentGamesColumns);
  SizeByShares(upcoming_, kUpcomingGamesColumns);
  SizeByShares(ranks_, kRankColumns);
  // A game between two long names widens its column; the list then scrolls sideways.
  for (QTableWidget* grid : {recent_, upcoming_, ranks_}) {
    WidenColumnsToTheirTexts({grid});
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
}

void RosterTeamPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SizeColumns();
}

// ---- History page ----

RosterHistoryPage::RosterHistoryPage(QWidget* parent) : QWidget(parent) {
  setObjectName("HistoryPage");
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  grid_ = ReadOnlyGrid("Grid", this);
  layout->addWidget(grid_, 1);
  auto* frame = new QWidget(this);
  frame->setObjectName("HistoryFrame");
  auto* lists = new QVBoxLayout(frame);
  lists->setContentsMargins(0, 0, 0, 0);
  auto list = [frame](const char* name, std::initializer_list<const char*> items) {
    auto* l = new QListWidget(frame);
    l->setObjectName(name);
    for (const char* item : items) l->addItem(item);
    l->setFixedHeight(static_cast<int>(items.size()) * 18 + 6);
    return l;
  };
  auto* statsLabel = new QLabel("Stats", frame);
  statsLabel->setObjectName("StatsLabel");
  stats_ = list("TeamStatsTypeList", {kHistoryStatsTypes[0], kHistoryStatsTypes[1]});
  reports_ = list("TeamReportList", {kHistoryReports[0], kHistoryReports[1], kHistoryReports[2]});
  auto* encyclopediaLabel = new QLabel("Encyclopedia", frame);
  encyclopediaLabel->setObjectName("EncyclopediaLabel");
  encyclopedias_ = new QListWidget(frame);
  encyclopedias_->setObjectName("EncyclopediaList");
  lists->addWidget(statsLabel);
  lists->addWidget(stats_);
  lists->addWidget(reports_);
  lists->addWidget(encyclopediaLabel);
  lists->addWidget(encyclopedias_, 1);
  frame->setFixedWidth(150);
  layout->addWidget(frame);

  connect(reports_, &QListWidget::itemClicked, this, [this] { emit ChoiceChanged(); });
  connect(stats_, &QListWidget::itemClicked, this, [this] { emit ChoiceChanged(); });
  connect(encyclopedias_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!loading_ && row >= 0) emit EncyclopediaChosen(row);
  });
}

void RosterHistoryPage::SetEncyclopedias(const std::vector<std::string>& names, int current) {
  loading_ = true;
  encyclopedias_->clear();
  for (std::size_t k = 0; k < names.size() && k < 10; ++k) encyclopedias_->addItem(Q(names[k]));
  if (current >= 1 && current <= encyclopedias_->count()) encyclopedias_->setCurrentRow(current - 1);
  loading_ = false;
}

HistoryReport RosterHistoryPage::Report() const {
  if (reports_->currentRow() < 0) reports_->setCurrentRow(0);
  return static_cast<HistoryReport>(reports_->currentRow());
}

HistoryStats RosterHistoryPage::Stats() const {
  if (stats_->currentRow() < 0) stats_->setCurrentRow(0);
  return static_cast<HistoryStats>(stats_->currentRow());
}

void RosterHistoryPage::Paint(const TeamHistoryGrid& g, std::int32_t fore, std::int32_t back) {
  grid_->clear();
  grid_->horizontalHeader()->setStyleSheet(HeaderColours(fore, back));
  grid_->setColumnCount(static_cast<int>(g.columns.size()));
  grid_->setRowCount(static_cast<int>(g.rows.size()));
  QStringList captions;
  for (const HistoryColumn& c : g.columns) captions << Q(c.caption);
  grid_->setHorizontalHeaderLabels(captions);
  // The designed widths fit digits 6 pixels wide; this font's may be wider.
  const double scale = std::max(1.0, grid_->fontMetrics().horizontalAdvance(QLatin1Char('0')) / 6.0);
  for (std::size_t c = 0; c < g.columns.size(); ++c) {
    const int width = g.columns[c].width;
    grid_->setColumnHidden(static_cast<int>(c), width == 0);
    if (width > 0) grid_->setColumnWidth(static_cast<int>(c), static_cast<int>(std::lround(Pixels(width) * scale)) + 4);
  }
  for (std::size_t r = 0; r < g.rows.size(); ++r)
    for (std::size_t c = 0; c < g.rows[r].size() && c < g.columns.size(); ++c)
      grid_->setItem(static_cast<int>(r), static_cast<int>(c), Cell(g.rows[r][c]));
}

// ---- photo bar ----

namespace {
// The designed places, in twips: the first caption's left edge and width, the photos' height.
constexpr int kCaptionLeft = 120;
constexpr int kCaptionWidth = 1080;
constexpr int kPhotoHeight = 1260;
constexpr int kPhotoTop = 60;
}  // namespace

RosterPhotoBar::RosterPhotoBar(QWidget* parent) : QWidget(parent) {
  setObjectName("PlayerPhotoBox");
  QFont small = font();
  small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1.5));
  // The photos, their three caption lines, and a strip for the "Generic" box below.
  captionHeight_ = 3 * QFontMetrics(small).lineSpacing() + 4;
  for (int k = 1; k <= kPhotoBarMax; ++k) {
    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("PlayerImage%1").arg(k));
    image->setScaledContents(true);
    image->hide();
    auto* caption = new QLabel(this);
    caption->setObjectName(QStringLiteral("PlayerImageLabel%1").arg(k));
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    caption->setFont(small);
    caption->setAutoFillBackground(true);
    caption->hide();
    images_[static_cast<std::size_t>(k - 1)] = image;
    captions_[static_cast<std::size_t>(k - 1)] = caption;
  }
  // Kept from the window's design; nothing reads it.
  generic_ = new QCheckBox("Generic", this);
  generic_->setObjectName("GenericCheck");
  const int strip = generic_->sizeHint().height();
  setFixedHeight(Pixels(kPhotoTop + kPhotoHeight) + 2 + captionHeight_ + strip + 2);
  generic_->move(2, height() - strip - 1);
}

int RosterPhotoBar::LayOut(int widthPixels, double photoAspectRatio) {
  const int imageWidth = static_cast<int>(std::lround(kPhotoHeight / (photoAspectRatio > 0 ? photoAspectRatio : 1.5)));
  const PhotoBarLayout layout = LayOutPhotoBar(Twips(widthPixels), kCaptionLeft, kCaptionWidth, imageWidth);
  capacity_ = layout.capacity;
  const int captionTop = Pixels(kPhotoTop + kPhotoHeight) + 2;
  for (int k = 1; k <= kPhotoBarMax; ++k) {
    QLabel* image = Image(k);
    QLabel* caption = Caption(k);
    image->hide();
    caption->hide();
    if (static_cast<std::size_t>(k) > layout.labelLefts.size()) continue;
    const auto i = static_cast<std::size_t>(k - 1);
    image->setGeometry(Pixels(layout.imageLefts[i]), Pixels(kPhotoTop), Pixels(imageWidth), Pixels(kPhotoHeight));
    caption->setGeometry(Pixels(layout.labelLefts[i]), captionTop, Pixels(kCaptionWidth), captionHeight_);
  }
  generic_->raise();
  return capacity_;
}

void RosterPhotoBar::Paint(const PhotoBar& bar, std::int32_t fore, std::int32_t back) {
  setVisible(bar.shown);
  if (!bar.shown) return;
  const QString colours = QStringLiteral("color:%1; background:%2;").arg(CssColor(fore), CssColor(back));
  for (std::size_t i = 0; i < bar.entries.size() && i < images_.size(); ++i) {
    const PhotoBarEntry& e = bar.entries[i];
    QLabel* caption = captions_[i];
    QString text = Q(e.caption);
    text.replace('\r', '\n');
    caption->setText(text);
    caption->setStyleSheet(colours);
    caption->show();
    QLabel* image = images_[i];
    image->clear();
    if (e.photoFound) {
      const QImage photo = Decoded(e.photo);  // an undecodable photo stays empty
      if (!photo.isNull()) image->setPixmap(QPixmap::fromImage(photo));
    } else if (e.stockPosition != 0) {
      image->setPixmap(QPixmap::fromImage(StockPositionPicture(e.stockPosition)));
    }
    image->show();
  }
}

// ---- header pictures ----

RosterHeaderPictures::RosterHeaderPictures(QWidget* window, QWidget* room, QWidget* leagueRoom)
    : window_(window), room_(room), leagueRoom_(leagueRoom) {
  logo_ = PictureLabel("LogoImage", window);
  logo_->setFixedSize(48, 48);
  coach_ = PictureLabel("CoachImage", window);
  road_ = PictureLabel("UniformImage1", window);
  home_ = PictureLabel("UniformImage2", window);
  arena_ = PictureLabel("ArenaImage", window);
  league_ = PictureLabel("LeagueLogoImage", window);
}

QLabel* RosterHeaderPictures::Picture(const char* name) const { return window_->findChild<QLabel*>(name); }

void RosterHeaderPictures::Paint(const TeamPictures& p, double photoAspectRatio) {
  struct Entry {
    QLabel* label;
    const PictureChoice& choice;
    bool keptWhenUndecodable;
  };
  for (const Entry& e : {Entry{logo_, p.logo, true}, Entry{coach_, p.coach, false}, Entry{road_, p.roadUniform, false},
                         Entry{home_, p.homeUniform, false}, Entry{arena_, p.arena, false},
                         Entry{league_, p.leagueLogo, false}}) {
    e.label->clear();
    bool shown = e.choice.shown;
    if (shown) {
      const QImage image = Decoded(e.choice.file);
      if (!image.isNull()) e.label->setPixmap(QPixmap::fromImage(image));
      else shown = e.keptWhenUndecodable;  // the logo stays, empty
    }
    e.label->setVisible(shown);
  }
  // The room after the name holds what is shown; the league logo's room is 1.5 of its widths.
  HeaderPictureInputs in;
  in.teamLabel = {0, 0, 0, Twips(logo_->height())};
  in.logoWidth = Twips(logo_->width());
  in.logoShown = !logo_->isHidden();
  in.homeShown = !home_->isHidden();
  in.roadShown = !road_->isHidden();
  in.coachShown = !coach_->isHidden();
  in.photoAspectRatio = photoAspectRatio;
  const HeaderPicturePlaces places = PlaceHeaderPictures(in);
  int right = 0;
  for (const auto& [label, r] : {std::pair{home_, places.home}, std::pair{road_, places.road},
                                 std::pair{coach_, places.coach}, std::pair{arena_, places.arena}})
    if (!label->isHidden()) right = std::max(right, r.left + r.width);
  room_->setFixedWidth(right > 0 ? Pixels(right) + 4 : 0);
  leagueRoom_->setFixedWidth(!league_->isHidden() ? logo_->height() * 3 / 2 : 0);
}

void RosterHeaderPictures::Place(const QWidget* teamLabel, const QWidget* recordLabel, const QWidget* coachLabel,
                                 const QWidget* arenaLabel, double photoAspectRatio) {
  auto rect = [this](const QWidget* w) {
    const QPoint at = w->mapTo(window_, QPoint(0, 0));
    return PictureRect{Twips(at.x()), Twips(at.y()), Twips(w->width()), Twips(w->height())};
  };
  // A hidden label keeps the place it would take: the left of the labels beside it.
  const int labelsLeft = rect(coachLabel).left;
  auto leftOf = [&](const QWidget* w) { return !w->isHidden() ? rect(w).left : labelsLeft; };
  HeaderPictureInputs in;
  in.teamLabel = rect(teamLabel);
  in.logoWidth = Twips(logo_->width());
  in.logoShown = !logo_->isHidden();
  in.homeShown = !home_->isHidden();
  in.roadShown = !road_->isHidden();
  in.coachShown = !coach_->isHidden();
  in.photoAspectRatio = photoAspectRatio;
  in.recordLabelLeft = leftOf(recordLabel);
  in.coachLabelLeft = leftOf(coachLabel);
  in.arenaLabelLeft = leftOf(arenaLabel);
  const HeaderPicturePlaces places = PlaceHeaderPictures(in);
  auto put = [](QLabel* label, const PictureRect& r) {
    label->setGeometry(Pixels(r.left), Pixels(r.top), Pixels(r.width), Pixels(r.height));
    label->raise();
  };
  put(home_, places.home);
  put(road_, places.road);
  put(coach_, places.coach);
  put(arena_, places.arena);
  put(league_, places.leagueLogo);
}

}  // namespace zo::ui
