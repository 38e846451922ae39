/*
 * Lets the user pick a player of one side and raise or lower that player's statistics by button
 * clicks. ShowEditGameStats builds the dialog and calls Activate before exec, because the
 * constructor leaves the player list and the value labels empty. The figures live in model_: a
 * choice in the list or a click on a button goes there first, and DisplayPlayer then copies the
 * result back into the labels. A click the model accepts also redraws the scoreboard behind the
 * dialog.
 */
#include "ui/game/EditGameStatsDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/GameAccess.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Colours are RGB values with red in the low byte.
QString Css(std::uint32_t c) {
  // For c = 0x0000FF the parts are 255, 0 and 0, which gives "rgb(255, 0, 0)"; 0xFF0000 gives
  // "rgb(0, 0, 255)".
  return QString("rgb(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF);
}

// Two columns of seven statistics.
constexpr int kRowsPerColumn = 7;

}  // namespace

EditGameStatsDialog::EditGameStatsDialog(Session& s, Desktop& desktop, int side, QWidget* parent)
    : QDialog(parent), s_(s), desktop_(desktop), model_(s, side) {
  setObjectName("ZOManualEntryEditGameStats");
  setWindowTitle("Edit Game Stats");
  setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  teamLabel = new QLabel(this);
  teamLabel->setObjectName("TeamLabel");
  teamLabel->setAlignment(Qt::AlignCenter);
  QFont bold = teamLabel->font();
  bold.setBold(true);
  teamLabel->setFont(bold);
  teamLabel->setAutoFillBackground(true);
  layout->addWidget(teamLabel);
  playerList = new QComboBox(this);
  playerList->setObjectName("PlayerList");
  layout->addWidget(playerList);

  auto* grid = new QGridLayout();
  for (int k = 0; k < kEditStatColumns; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // A statistic takes four grid columns: header, value, minus and plus. k = 9 gives row 2 and
    // column 4, so its plus button lands in column 7.
    const int row = k % kRowsPerColumn, column = (k / kRowsPerColumn) * 4;
    headers[i] = new QLabel(Q(std::string(kEditStatHeaders[i])), this);
    headers[i]->setObjectName(QString("HeaderLabel%1").arg(k));
    headers[i]->setFont(bold);
    values[i] = new QLabel(this);
    values[i]->setObjectName(QString("StatLabel%1").arg(k));
    values[i]->setAlignment(Qt::AlignCenter);
    values[i]->setMinimumWidth(48);
    minus[i] = new QPushButton("-", this);
    minus[i]->setObjectName(QString("MinusCommand%1").arg(k));
    plus[i] = new QPushButton("+", this);
    plus[i]->setObjectName(QString("PlusCommand%1").arg(k));
    for (QPushButton* b : {minus[i], plus[i]}) {
      // A push button in a QDialog is auto-default unless told otherwise, so Enter could press one
      // of these and change a figure.
      b->setAutoDefault(false);
      b->setFixedWidth(32);
    }
    grid->addWidget(headers[i], row, column);
    grid->addWidget(values[i], row, column + 1);
    grid->addWidget(minus[i], row, column + 2);
    grid->addWidget(plus[i], row, column + 3);
    // k is captured by value, since the loop variable is gone by the time a button is clicked.
    connect(minus[i], &QPushButton::clicked, this, [this, k] { Clicked(k, false); });
    connect(plus[i], &QPushButton::clicked, this, [this, k] { Clicked(k, true); });
  }
  grid->setColumnMinimumWidth(4, 60);
  layout->addLayout(grid);
  done = new QPushButton("Done", this);
  done->setObjectName("DoneCommand");
  done->setAutoDefault(false);
  layout->addWidget(done, 0, Qt::AlignRight);
  connect(done, &QPushButton::clicked, this, &QDialog::accept);
  // activated comes from the user's choice alone; clear, addItem and setCurrentIndex in Activate
  // do not emit it and so do not reach Choose.
  connect(playerList, &QComboBox::activated, this, [this](int index) {
    model_.Choose(index);
    DisplayPlayer();
  });
}

bool EditGameStatsDialog::Activate() {
  teamLabel->setText(Q(model_.TeamCaption()));
  teamLabel->setStyleSheet(
      QString("background-color: %1; color: %2;").arg(Css(model_.TeamBackColor()), Css(model_.TeamForeColor())));
  const bool listed = model_.Activate();
  playerList->clear();
  for (const std::string& item : model_.Items()) playerList->addItem(Q(item));
  if (!listed) {
    const QString text = Q(std::string(kGameNotStarted));
    desktop_.Tell(this, text, text, Desktop::Icon::Warning);
    return false;
  }
  // This emits no activated signal, so the labels need the explicit call below; they show the
  // player that model_.Activate left chosen.
  playerList->setCurrentIndex(0);
  DisplayPlayer();
  return true;
}

void EditGameStatsDialog::DisplayPlayer() {
  for (int k = 0; k < kEditStatColumns; ++k) {
    const auto i = static_cast<std::size_t>(k);
    values[i]->setText(Q(model_.Value(k)));
    minus[i]->setEnabled(model_.ColumnEnabled(k));
    plus[i]->setEnabled(model_.ColumnEnabled(k));
  }
}

void EditGameStatsDialog::Clicked(int k, bool up) {
  const bool changed = up ? model_.Plus(k) : model_.Minus(k);
  if (!changed) return desktop_.Beep();
  DisplayPlayer();
  // The scoreboard follows the score; the engine's current player stays the chosen one.
  Game& g = s_.game;
  s_.gameView().DisplayScoreboard(s_);
  // Set after the redraw, so that these values stand whatever it leaves in them.
  g.CurrentSide = static_cast<std::int16_t>(model_.Side());
  g.CurrentSlot = static_cast<std::int16_t>(model_.CurrentSlot());
}

void ShowEditGameStats(QWidget* parent, Session& s, Desktop& desktop, int side) {
  s.game.CurrentSide = static_cast<std::int16_t>(side);
  EditGameStatsDialog dialog(s, desktop, side, parent);
  if (dialog.Activate()) dialog.exec();
  // Runs after a refusal too, since CurrentSide was already changed above.
  s.gameView().RefreshGameScreen(s);
}

}  // namespace zo::ui
