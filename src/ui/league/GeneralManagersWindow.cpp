#include "ui/league/GeneralManagersWindow.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "data/DraftLog.h"
#include "data/League.h"
#include "data/NumText.h"
#include "league/DraftEligibility.h"
#include "league/DraftState.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
QColor ColorOf(std::int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }
}  // namespace

GeneralManagersWindow::GeneralManagersWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZODRAFTGENERALMANAGERS");
  ApplyWindowTexture(this);
  setWindowTitle("Zandor! PC Basketball General Managers");
  auto* top = new QHBoxLayout(this);
  auto* menuBar = new QMenuBar(this);
  QMenu* tools = menuBar->addMenu("&Tools");
  tools->setObjectName("TOOLSMENU");
  tools->addAction("All &Computer General Managers", this, [this] { SetAllGeneralManagers(1); })->setObjectName("ALLCOMPUTERGM");
  tools->addAction("All &Human General Managers", this, [this] { SetAllGeneralManagers(0); })->setObjectName("ALLHUMANGM");
  top->setMenuBar(menuBar);

  teamList_ = new QListWidget;
  teamList_->setObjectName("TeamList");
  teamList_->setMaximumWidth(220);
  connect(teamList_, &QListWidget::currentRowChanged, this, &GeneralManagersWindow::ChooseTeam);
  top->addWidget(teamList_);

  frame1_ = new QGroupBox("General Managers");
  frame1_->setObjectName("Frame1");
  auto* right = new QVBoxLayout(frame1_);
  teamLabel_ = new QLabel;
  teamLabel_->setObjectName("TeamLabel");
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->setAlignment(Qt::AlignCenter);
  teamLabel_->setMinimumHeight(28);
  right->addWidget(teamLabel_);
  auto* frame2 = new QGroupBox("General Manager");
  frame2->setObjectName("Frame2");
  auto* gl = new QHBoxLayout(frame2);
  int id = 0;
  for (const char* caption : {"Human", "Computer"}) {
    auto* b = new QRadioButton(caption);
    b->setObjectName(QStringLiteral("GMOption%1").arg(id));
    connect(b, &QRadioButton::clicked, this, [this, id] { ChooseGeneralManager(id); });
    options_[static_cast<std::size_t>(id++)] = b;
    gl->addWidget(b);
  }
  right->addWidget(frame2);
  frame3_ = new QGroupBox("Draft Preferences");
  frame3_->setObjectName("Frame3");
  auto* pl = new QGridLayout(frame3_);
  pl->addWidget(new QLabel("Normal"), 0, 1);
  auto* high = new QLabel("High Priority");
  high->setAlignment(Qt::AlignRight);
  pl->addWidget(high, 0, 2);
  int k = 1;
  for (const char* caption : {"Scoring", "Rebounding", "Passing", "Defense"}) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("Scroll%1").arg(k));
    slider->setRange(0, 10);
    slider->setPageStep(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setMinimumWidth(260);
    connect(slider, &QSlider::valueChanged, this, [this, k](int value) {
      if (!showing_ && gmTeam_ > 0) SetDraftPreference(s_.league, gmTeam_, k, value);
    });
    auto* label = new QLabel(caption);
    label->setObjectName(QStringLiteral("ScrollLabel%1").arg(k));
    pl->addWidget(label, k, 0);
    pl->addWidget(slider, k, 1, 1, 2);
    sliders_[static_cast<std::size_t>(k++ - 1)] = slider;
  }
  right->addWidget(frame3_);
  right->addStretch();
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("Command1");
  connect(ok, &QPushButton::clicked, this, &GeneralManagersWindow::PressOk);
  right->addWidget(ok, 0, Qt::AlignRight);
  top->addWidget(frame1_, 1);
  resize(680, 420);
}

void GeneralManagersWindow::Activate() {
  LoadDraftLog(s_.league);
  teamIndex_ = DraftTeamIndex(s_.league);
  gmTeam_ = 0;
  {
    const QSignalBlocker block(teamList_);
    teamList_->clear();
    for (int t : teamIndex_) teamList_->addItem(Q(Trim(s_.league.TeamTable[static_cast<std::size_t>(t)].City)));
  }
  if (!teamIndex_.empty()) teamList_->setCurrentRow(0);
  ChooseTeam(teamList_->currentRow());
}

void GeneralManagersWindow::ChooseTeam(int row) {
  if (row < 0 || row >= static_cast<int>(teamIndex_.size())) return;
  gmTeam_ = teamIndex_[static_cast<std::size_t>(row)];
  if (teamList_->currentRow() != row) teamList_->setCurrentRow(row);
  DisplayTeam();
}

void GeneralManagersWindow::DisplayTeam() {
  if (gmTeam_ == 0) return;
  const League& league = s_.league;
  const TeamRecord& t = league.TeamTable[static_cast<std::size_t>(gmTeam_)];
  const QString city = Q(Trim(t.City));
  const bool computer = ComputerGeneralManager(league, gmTeam_);
  options_[computer ? 1 : 0]->setChecked(true);
  frame1_->setTitle(city + " General Manager");
  frame3_->setTitle(city + " Preferences");
  QPalette pal = teamLabel_->palette();
  pal.setColor(QPalette::Window, ColorOf(t.BackColor));
  pal.setColor(QPalette::WindowText, ColorOf(t.ForeColor));
  teamLabel_->setPalette(pal);
  teamLabel_->setText(city);
  showing_ = true;
  for (int k = 1; k <= 4; ++k)
    Preference(k)->setValue(league.DraftSettings.GmWeights[static_cast<std::size_t>(k)][static_cast<std::size_t>(gmTeam_)]);
  showing_ = false;
}

void GeneralManagersWindow::ChooseGeneralManager(int computer) {
  if (gmTeam_ == 0) return;
  try {
    SetGeneralManager(s_.league, gmTeam_, computer);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "General Managers", Desktop::IconOf(e));
  }
  DisplayTeam();
}

void GeneralManagersWindow::SetAllGeneralManagers(int computer) {
  try {
    zo::SetAllGeneralManagers(s_.league, computer);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "General Managers", Desktop::IconOf(e));
  }
  DisplayTeam();
}

void GeneralManagersWindow::PressOk() {
  try {
    SaveDraftLog(s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), "General Managers", Desktop::IconOf(e));
    return;
  }
  accept();
}

void ShowGeneralManagersWindow(QWidget* parent, Session& session, Desktop& desktop) {
  GeneralManagersWindow window(session, desktop, parent);
  try {
    window.Activate();
    window.exec();
    LoadDraftLog(session.league);
  } catch (const std::exception& e) {
    desktop.Tell(parent, QString::fromUtf8(e.what()), "General Managers", Desktop::IconOf(e));
  }
}

}  // namespace zo::ui
