#include "ui/teams/GamePlanWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QEvent>
#include <QVBoxLayout>
#include <exception>

#include "rosters/TeamLoad.h"
#include "session/Session.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/Desktop.h"
#include "ui/league/ImportCoachesWindow.h"
#include "ui/teams/GamePlanTeamChooser.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A stored colour is 0x00BBGGRR.
QColor StoredColor(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

constexpr int kTwipsPerPixel = 15;

}  // namespace

GamePlanWindow::GamePlanWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), model_(session) {
  setObjectName("ZOGAMEPLAN");
  ApplyWindowTexture(this);
  setWindowTitle(kGamePlanWindowCaption);
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  model_.SetFontCheck([](const std::string& name) { return QFontDatabase::families().contains(Q(name)); });
  Build();
  resize(SizeOnScreen(*this, QSize(1180, 760)));
}

GamePlanWindow::~GamePlanWindow() = default;

void GamePlanWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* bar = new QMenuBar(this);
  QMenu* tools = bar->addMenu("Tools");
  tools->setObjectName("ToolsMenu");
  QAction* exportEntry = tools->addAction("Export Game Plan");
  exportEntry->setObjectName("ExportGamePlanMenu");
  connect(exportEntry, &QAction::triggered, this, &GamePlanWindow::ExportClicked);
  QAction* importEntry = tools->addAction("Import Game Plan");
  importEntry->setObjectName("ImportGamePlanMenu");
  connect(importEntry, &QAction::triggered, this, &GamePlanWindow::ImportClicked);
  outer->setMenuBar(bar);

  // ---- header: the team, its coach and logo ----
  auto* header = new QHBoxLayout;
  logoImage_ = new QLabel(this);
  logoImage_->setObjectName("LogoImage");
  logoImage_->setScaledContents(true);
  logoImage_->setFixedSize(64, 64);
  logoImage_->hide();
  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setMinimumHeight(40);
  coachImage_ = new QLabel(this);
  coachImage_->setObjectName("CoachImage");
  coachImage_->setScaledContents(true);
  coachImage_->hide();
  header->addWidget(logoImage_);
  header->addWidget(teamLabel_, 1);
  header->addWidget(coachImage_);
  outer->addLayout(header);

  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);

  // ---- left: the sliders in their frames, the pace and the matchups flag ----
  auto* left = new QVBoxLayout;
  body->addLayout(left);
  std::array<QGridLayout*, 3> frames{};
  for (int f = 0; f < 3; ++f) {
    auto* box = new QGroupBox(kGamePlanFrames[f], this);
    box->setObjectName(QString("SliderFrame%1").arg(f));
    frames[static_cast<std::size_t>(f)] = new QGridLayout(box);
    left->addWidget(box);
  }
  std::array<int, 3> rows{};
  for (const GamePlanSlider& sl : kGamePlanSliders) {
    QGridLayout* grid = frames[static_cast<std::size_t>(sl.frame)];
    auto* label = new QLabel(sl.label, this);
    label->setObjectName(QString("SliderLabel%1").arg(sl.control));
    label->setMinimumWidth(90);  // the three frames' sliders line up
    auto* slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName(QString("OffScroll%1").arg(sl.control));
    slider->setRange(0, kGamePlanMaxLevel);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setMinimumWidth(160);
    if (*sl.tip != '\0') {
      label->setToolTip(sl.tip);
      slider->setToolTip(sl.tip);
    }
    const int level = sl.level;
    connect(slider, &QSlider::valueChanged, this, [this, level](int v) {
      if (!painting_) model_.SetSlider(level, v);
    });
    sliders_[static_cast<std::size_t>(sl.control)] = slider;
    int& row = rows[static_cast<std::size_t>(sl.frame)];
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    ++row;
  }
  auto* paceRow = new QHBoxLayout;
  auto* paceLabel = new QLabel("Overall Pace", this);
  paceLabel->setObjectName("OverallPaceLabel");
  paceList_ = new QComboBox(this);
  paceList_->setObjectName("OverallPaceList");
  for (const char* name : kOverallPaceNames) paceList_->addItem(name);
  const QString paceTip = " Set Team Pace Of Play To Slower Or Faster Than Real Life. ";
  paceLabel->setToolTip(paceTip);
  paceList_->setToolTip(paceTip);
  paceRow->addWidget(paceLabel);
  paceRow->addWidget(paceList_, 1);
  left->addLayout(paceRow);
  matchupCheck_ = new QCheckBox("Computer Set Matchups", this);
  matchupCheck_->setObjectName("ComputerMatchupCheck");
  matchupCheck_->setToolTip(" Computer Set Man Defensive Matchups ");
  left->addWidget(matchupCheck_);
  left->addStretch();
  connect(paceList_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!painting_) model_.SetShownPace(i);
  });
  connect(matchupCheck_, &QCheckBox::clicked, this, [this](bool on) { model_.SetMatchups(on); });

  // ---- right: the plan list, the player grid and the commands ----
  auto* right = new QVBoxLayout;
  body->addLayout(right, 1);
  auto* top = new QHBoxLayout;
  right->addLayout(top);
  planFrame_ = new QGroupBox("Game Plan vs", this);
  planFrame_->setObjectName("Frame2");
  auto* pf = new QVBoxLayout(planFrame_);
  planList_ = new QListWidget(this);
  planList_->setObjectName("GamePlanList");
  QFont fixed("Courier New");
  fixed.setStyleHint(QFont::Monospace);
  planList_->setFont(fixed);
  planList_->setToolTip("Double-click to change opponent for a game plan.");
  planList_->setMinimumWidth(260);
  pf->addWidget(planList_);
  top->addWidget(planFrame_, 1);
  connect(planList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (!painting_) ClickPlan(planList_->row(item));
  });
  connect(planList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { DoubleClickPlan(planList_->row(item)); });

  auto* commands = new QVBoxLayout;
  top->addLayout(commands);
  auto* usageLabel = new QLabel("Default Usage", this);
  usageLabel->setObjectName("DefaultUsageLabel");
  usageList_ = new QComboBox(this);
  usageList_->setObjectName("DefaultUsageList");
  for (const char* name : kCoverageUsageNames) usageList_->addItem(name);
  const QString usageTip = " Select a default setting for how often the selected defense is applied. ";
  usageLabel->setToolTip(usageTip);
  usageList_->setToolTip(usageTip);
  // The window's own first choice: shown, applied to nobody (only a user's choice is applied).
  usageList_->setCurrentIndex(3);
  connect(usageList_, &QComboBox::activated, this, [this](int i) {
    model_.ChooseDefaultUsage(i);
    PaintGrid();
  });
  commands->addWidget(usageLabel);
  commands->addWidget(usageList_);
  clearButton_ = new QPushButton("Clear Player Defense", this);
  clearButton_->setObjectName("Command4");
  auto* computer = new QPushButton("Computer Game Plan", this);
  computer->setObjectName("Command2");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("Command1");
  for (QPushButton* b : {clearButton_, computer, save}) {
    b->setAutoDefault(false);
    commands->addWidget(b);
  }
  commands->addStretch();
  connect(clearButton_, &QPushButton::clicked, this, [this] {
    model_.ClearPlayerDefense();
    PaintGrid();
  });
  connect(computer, &QPushButton::clicked, this, [this] {
    model_.ComputerPlan();
    Paint();
  });
  connect(save, &QPushButton::clicked, this, &GamePlanWindow::SaveClicked);

  auto* gridFrame = new QGroupBox("Specific Player Coverage vs Next Opponent", this);
  gridFrame->setObjectName("GridFrame");
  auto* gf = new QVBoxLayout(gridFrame);
  auto* hint = new QLabel("Click grid to modify defense.", this);
  hint->setObjectName("GridLabel");
  gf->addWidget(hint);
  grid_ = new QTableWidget(0, kGamePlanGridColumns, this);
  grid_->setObjectName("Grid");
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(false);
  QStringList headers;
  for (const char* h : kGamePlanGridHeaders) headers << h;
  grid_->setHorizontalHeaderLabels(headers);
  grid_->viewport()->installEventFilter(this);
  gf->addWidget(grid_);
  right->addWidget(gridFrame, 1);
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    if (model_.ClickGrid(row + 1, column)) PaintGrid();
  });

  auto* note = new QLabel("Rotations and depth charts are also exported as part of the game plan.", this);
  note->setObjectName("Label1");
  right->addWidget(note);
}

void GamePlanWindow::Open(int team, int side) {
  closedByBox_ = false;
  side_ = side;
  model_.Open(team, side);
  Paint();
}

void GamePlanWindow::Paint() {
  painting_ = true;
  const std::vector<std::string> plans = model_.PlanList();
  // The list keeps the entry chosen last while it is the plan shown; activation chooses none.
  const int chosen = planList_->currentRow();
  planList_->clear();
  for (const std::string& p : plans) planList_->addItem(Q(p));
  if (chosen >= 0 && chosen == model_.PlanIndex()) planList_->setCurrentRow(chosen);
  planList_->setEnabled(model_.PlanListEnabled());
  clearButton_->setEnabled(model_.ClearEnabled());
  planFrame_->setTitle(Q(model_.FrameCaption()));

  teamLabel_->setText(Q(model_.TeamCaption()));
  QPalette palette = teamLabel_->palette();
  palette.setColor(QPalette::WindowText, StoredColor(model_.TeamTextColor()));
  palette.setColor(QPalette::Window, StoredColor(model_.TeamBackColor()));
  teamLabel_->setPalette(palette);
  QFont font(Q(model_.FontName()));
  font.setPointSize(18);
  font.setBold(true);
  teamLabel_->setFont(font);
  PaintPictures();

  matchupCheck_->setChecked(model_.Matchups());
  paceList_->setCurrentIndex(model_.ShownPace());
  for (const GamePlanSlider& sl : kGamePlanSliders)
    sliders_[static_cast<std::size_t>(sl.control)]->setValue(model_.Slider(sl.level));
  painting_ = false;
  PaintGrid();
}

void GamePlanWindow::PaintGrid() {
  const GamePlanGrid& g = model_.Grid();
  grid_->clearContents();
  grid_->setRowCount(static_cast<int>(g.rows.size()));
  for (int r = 0; r < static_cast<int>(g.rows.size()); ++r) {
    const GamePlanGridRow& row = g.rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < kGamePlanGridColumns; ++c) {
      auto* item = new QTableWidgetItem(Q(row.cells[static_cast<std::size_t>(c)]));
      item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      grid_->setItem(r, c, item);
    }
  }
  grid_->setEnabled(g.enabled);
  SizeColumns();
}

void GamePlanWindow::SizeColumns() {
  // The widths add up to the grid's width and 100 twips more: measured inside the frame, the
  // last column stays in view without a scroll bar.
  const std::array<int, kGamePlanGridColumns> widths =
      GamePlanColumnWidths(grid_->viewport()->width() * kTwipsPerPixel - 100);
  for (int c = 0; c < kGamePlanGridColumns; ++c)
    grid_->setColumnWidth(c, std::max(1, widths[static_cast<std::size_t>(c)] / kTwipsPerPixel));
}

bool GamePlanWindow::eventFilter(QObject* watched, QEvent* event) {
  // The widths follow the grid's own width, known only once the window is laid out.
  if (watched == grid_->viewport() && event->type() == QEvent::Resize) SizeColumns();
  return QDialog::eventFilter(watched, event);
}

void GamePlanWindow::PaintPictures() {
  const int height = 64;
  const double aspect = s_.league.PhotoAspectRatio > 0 ? s_.league.PhotoAspectRatio : 1.5;
  coachImage_->setFixedSize(std::max(1, static_cast<int>(height / aspect)), height);
  auto show = [](QLabel* label, const GamePlanPicture& picture) {
    label->clear();
    label->hide();
    if (!picture.shown) return;
    QImageReader reader(Q(picture.file));
    const QImage image = reader.read();
    if (image.isNull()) return;  // an unreadable picture only hides it
    label->setPixmap(QPixmap::fromImage(image));
    label->show();
  };
  show(coachImage_, model_.CoachPicture());
  show(logoImage_, model_.LogoPicture());
}

void GamePlanWindow::Tell(const std::optional<GamePlanMessage>& message) {
  if (!message || message->text.empty()) return;
  desktop_.Tell(this, Q(message->text), Q(message->title), Desktop::IconOf(message->kind));
}

void GamePlanWindow::ClickPlan(int k) {
  Tell(model_.ClickPlan(k));
  Paint();
}

void GamePlanWindow::DoubleClickPlan(int k) {
  if (k < 0) return;  // no entry under the pointer
  if (const auto refusal = model_.DoubleClickPlan(k)) {
    Tell(refusal);
    return;
  }
  GamePlanTeamChooser chooser(model_, desktop_, this);
  chooser.exec();
  // Back from the chooser: activation, then the plan's entry chosen again.
  Tell(model_.ChooserClosed());
  painting_ = true;
  planList_->setCurrentRow(model_.PlanIndex());
  painting_ = false;
  Paint();
}

void GamePlanWindow::SaveClicked() {
  model_.Save(matchupCheck_->isChecked());
  accept();
}

void GamePlanWindow::ExportClicked() {
  const GamePlanMessage m = model_.Export();
  if (m.text.empty()) return;
  desktop_.Tell(this, Q(m.text), Q(m.title), Desktop::IconOf(m.kind));
}

void GamePlanWindow::ImportClicked() {
  const int team = model_.Team();
  if (team < 1 || team > kLeagueTeamSlots) return;
  // Only this team's coach file is taken; the import loads the team into block 1 and saves it.
  if (ShowImportCoaches(this, s_, desktop_, team) && side_ != 1) {
    try {
      // The players shown from another block are read back as the import saved them.
      LoadTeam(s_, side_, team);
    } catch (const std::exception& e) {
      desktop_.Tell(this, Q(e.what()), "Import Game Plan", Desktop::IconOf(e));
    }
  }
  // Back from the import window: activation shows the record as imported.
  model_.Activate();
  Paint();
}

void GamePlanWindow::reject() {
  // The close box: the pace shown is dropped, everything else is in the record already.
  closedByBox_ = true;
  QDialog::reject();
}

void ShowGamePlanWindow(QWidget* owner, Session& session, Desktop& desktop, int team, int side) {
  auto* window = owner != nullptr ? owner->findChild<GamePlanWindow*>("ZOGAMEPLAN", Qt::FindDirectChildrenOnly)
                                  : nullptr;
  std::unique_ptr<GamePlanWindow> unowned;
  if (window == nullptr) {
    window = new GamePlanWindow(session, desktop, owner);
    if (owner == nullptr) unowned.reset(window);
  }
  window->Open(team, side);
  window->exec();
  // Closed by its close box, the window is made afresh at the next opening; after "Save" it is
  // kept hidden, with its default usage.
  if (window->ClosedByBox() && !unowned) delete window;
  try {
    WriteGamePlanRecord(session, team);
  } catch (const std::exception& e) {
    desktop.Tell(owner, Q(e.what()), "Game Plan", Desktop::IconOf(e));
  }
}

}  // namespace zo::ui
