#include "ui/reports/PlayerSearchWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "data/NumText.h"
#include "data/RecordFile.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"
#include "ui/teams/PlayerCardWindow.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kTwipsPerPixel = 15;
// The grid's designed width, in twips.
constexpr int kGridWidthTwips = 11400;

struct BoxName {
  const char* control;
  const char* label;
};
// In the order of PlayerSearchBoxes.
constexpr std::array<BoxName, 12> kBoxes{{{"FirstText", "First Name"},
                                         {"LastText", "Last Name"},
                                         {"CollegeText", "College"},
                                         {"YearStartText", "Year"},
                                         {"YearEndText", "-"},
                                         {"AgeStartText", "Age"},
                                         {"AgeEndText", "-"},
                                         {"GText", "G"},
                                         {"MinText", "Min"},
                                         {"RebText", "Reb"},
                                         {"AstText", "Ast"},
                                         {"PtsText", "Pts"}}};

}  // namespace

PlayerSearchWindow::PlayerSearchWindow(Session& session, Desktop& desktop,
                                       std::function<void(const PlayerCardRequest&)> openCard, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), openCard_(std::move(openCard)) {
  setObjectName("ZOPLAYERSEARCH");
  setWindowTitle(QStringLiteral("Player Search"));
  if (parent) setWindowIcon(parent->windowIcon());
  ApplyWindowTexture(this);

  auto* frame = new QGroupBox(QStringLiteral("Search Filter"), this);
  frame->setObjectName("Frame1");
  auto* boxes = new QGridLayout(frame);
  auto box = [&](std::size_t i, int row, int column, int span, int width) {
    auto* label = new QLabel(QString::fromLatin1(kBoxes[i].label), frame);
    auto* edit = new QLineEdit(frame);
    edit->setObjectName(QString::fromLatin1(kBoxes[i].control));
    if (width > 0) edit->setFixedWidth(width);
    label->setBuddy(edit);
    boxes->addWidget(label, row, column, Qt::AlignRight);
    boxes->addWidget(edit, row, column + 1, 1, span);
    boxes_[i] = edit;
  };
  box(0, 0, 0, 3, 0);
  box(1, 1, 0, 3, 0);
  box(2, 2, 0, 3, 0);
  box(3, 0, 4, 1, 50);
  box(4, 0, 6, 1, 50);
  box(5, 1, 4, 1, 50);
  box(6, 1, 6, 1, 50);
  // The minimums: G, Min and Reb in one column, Ast and Pts in the next.
  for (std::size_t i = 7; i < kBoxes.size(); ++i) {
    const int k = static_cast<int>(i) - 7;
    box(i, k % 3, 8 + 2 * (k / 3), 1, 50);
  }
  auto* search = new QPushButton(QStringLiteral("&Search"), frame);
  search->setObjectName("Command2");
  auto* clear = new QPushButton(QStringLiteral("Clear"), frame);
  clear->setObjectName("ClearCommand");
  auto* exit = new QPushButton(QStringLiteral("E&xit"), frame);
  exit->setObjectName("Command1");
  for (QPushButton* b : {search, clear, exit}) b->setAutoDefault(false);
  search->setDefault(true);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(search);
  buttons->addWidget(clear);
  buttons->addWidget(exit);
  boxes->addLayout(buttons, 0, 12, 3, 1);
  boxes->setColumnStretch(3, 1);

  grid_ = new QTableWidget(0, kPlayerSearchColumns, this);
  grid_->setObjectName("Grid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
  grid_->horizontalHeader()->setSectionsClickable(true);
  grid_->horizontalHeader()->setHighlightSections(false);
  headerViewport_ = grid_->horizontalHeader()->viewport();
  headerViewport_->installEventFilter(this);
  QStringList headings;
  for (const std::string& h : PlayerSearchHeadings()) headings << Q(h);
  grid_->setHorizontalHeaderLabels(headings);
  SetColumnWidths();
  grid_->setMinimumSize(kGridWidthTwips / kTwipsPerPixel + 4, 300);

  auto* hint = new QLabel(QStringLiteral("Double-click to view player stats and ratings."), this);
  hint->setObjectName("Label3");

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(grid_, 1);
  layout->addWidget(hint);

  connect(search, &QPushButton::clicked, this, &PlayerSearchWindow::Search);
  connect(clear, &QPushButton::clicked, this, &PlayerSearchWindow::ClearBoxes);
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenCard(row); });
}

void PlayerSearchWindow::SetColumnWidths() {
  const double width = kGridWidthTwips;
  const auto twips = [](double v) { return static_cast<int>(CInt(v)); };
  const int name = twips(0.25 * width), college = twips(0.2 * width);
  const int w = twips((width - name - college - 280) / 8);
  for (int c = 0; c < kPlayerSearchColumns; ++c) {
    const int t = c == 0 ? 0 : c == 1 ? name : c == 5 ? college : w;
    grid_->setColumnWidth(c, t / kTwipsPerPixel);
  }
  grid_->setColumnHidden(0, true);
}

QLineEdit* PlayerSearchWindow::Box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }
QPushButton* PlayerSearchWindow::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

void PlayerSearchWindow::Search() {
  PlayerSearchBoxes b;
  std::array<std::string*, 12> texts{&b.First,    &b.Last,  &b.College,  &b.YearStart, &b.YearEnd,  &b.AgeStart,
                                     &b.AgeEnd,   &b.Games, &b.Minutes,  &b.Rebounds,  &b.Assists, &b.Points};
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = boxes_[i]->text().toStdString();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    rows_ = RunPlayerSearch(s_.league, ReadSearchCriteria(b));
  } catch (const FileError& e) {
    rows_.clear();
    QApplication::restoreOverrideCursor();
    ShowRows();
    desktop_.Tell(this, QStringLiteral("The player file could not be read: ") + QString::fromUtf8(e.what()),
                  windowTitle(), Desktop::Icon::Critical);
    return;
  }
  ShowRows();
  QApplication::restoreOverrideCursor();
}

void PlayerSearchWindow::ClearBoxes() {
  for (QLineEdit* box : boxes_) box->clear();
}

void PlayerSearchWindow::ShowRows() {
  grid_->setRowCount(0);
  grid_->setRowCount(static_cast<int>(rows_.size()));
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const auto& cells = rows_[static_cast<std::size_t>(r)].cells;
    for (int c = 0; c < kPlayerSearchColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(cells[static_cast<std::size_t>(c)]));
      // The statistics stand right-aligned under their headings.
      if (c == 3 || c >= 6) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  }
}

void PlayerSearchWindow::PressHeading(int column, bool rightButton) {
  if (column < 0 || column >= kPlayerSearchColumns) return;
  SortPlayerSearch(rows_, column, PlayerSearchSortDescending(column, rightButton));
  ShowRows();
}

void PlayerSearchWindow::OpenCard(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const PlayerSearchRow& chosen = rows_[static_cast<std::size_t>(row)];
  if (Val(chosen.cells[0]) == 0) return;
  // The card shows roster block 1, slot 1: the row's own copy goes there in memory.
  PlayerRecord player = chosen.player;
  ApplyCardOffenseDefaults(player, ShippedCardOffenseDefaults());
  const PlayerCardRequest request = CardForCopiedPlayer(s_, player, false);
  if (openCard_) openCard_(request);
}

bool PlayerSearchWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only the pointer is compared: the grid may be going away while its events still come.
  if (watched == headerViewport_ && event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    PressHeading(grid_->horizontalHeader()->logicalIndexAt(press->position().toPoint()),
                 press->button() == Qt::RightButton);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowPlayerSearch(QWidget* owner, Session& session, Desktop& desktop,
                      std::function<void(const PlayerCardRequest&)> openCard) {
  auto* window = owner->findChild<PlayerSearchWindow*>("ZOPLAYERSEARCH", Qt::FindDirectChildrenOnly);
  if (!window) {
    if (!openCard) {
      openCard = [owner, &session, &desktop](const PlayerCardRequest& request) {
        QWidget* over = QApplication::activeModalWidget();
        ShowPlayerCard(over ? over : owner, session, desktop, request);
      };
    }
    window = new PlayerSearchWindow(session, desktop, std::move(openCard), owner);
  }
  window->exec();
}

}  // namespace zo::ui
