#include "ui/teams/PrintPlayerCardsWindow.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>

#include "data/League.h"
#include "data/NumText.h"
#include "data/SettingsFile.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/teams/CardPrinter.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The window's places are in twips; a pixel is 15 of them.
QRect Twips(int left, int top, int width, int height) { return {left / 15, top / 15, width / 15, height / 15}; }

QColor FromStored(std::int32_t c) {
  const auto v = static_cast<std::uint32_t>(c);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

// At least as wide as its text needs: the desktop's font may be wider than the one the places
// were made for.
void FitWidth(QWidget* w) {
  if (w->width() < w->sizeHint().width()) w->resize(w->sizeHint().width(), w->height());
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setGeometry(place);
  FitWidth(b);
  return b;
}

}  // namespace

PrintPlayerCardsWindow::PrintPlayerCardsWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZOPrintPlayerCards");
  if (parent) setWindowIcon(parent->window()->windowIcon());
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSize(8);
  setFont(font);

  teamLabel_ = new QLabel(this);
  teamLabel_->setObjectName("TeamLabel");
  QFont heading(QStringLiteral("MS Sans Serif"));
  heading.setPointSize(12);
  heading.setBold(true);
  teamLabel_->setFont(heading);
  teamLabel_->setAutoFillBackground(true);
  teamLabel_->move(135 / 15, 90 / 15);

  list_ = new QListWidget(this);
  list_->setObjectName("PlayerList");
  list_->setSelectionMode(QAbstractItemView::MultiSelection);  // each click toggles one entry
  list_->setGeometry(Twips(135, 585, 9690, 2985));

  auto* label = new QLabel(QStringLiteral("Select Player Cards To Print. Click 'Print Cards' When Finished."), this);
  label->setObjectName("Label1");
  label->setGeometry(Twips(90, 3600, 9780, 285));

  connect(Button(this, "SelectAllCommand", "Select All Players", Twips(2475, 4005, 1635, 465)), &QPushButton::clicked,
          this, &PrintPlayerCardsWindow::SelectAll);
  connect(Button(this, "UnselectCommand", "Unselect All Players", Twips(4275, 4005, 1635, 465)),
          &QPushButton::clicked, this, &PrintPlayerCardsWindow::UnselectAll);
  connect(Button(this, "InvertCommand", "Invert Selections", Twips(6075, 4005, 1635, 465)), &QPushButton::clicked,
          this, &PrintPlayerCardsWindow::InvertSelections);

  auto* frame = new QGroupBox(QStringLiteral("Card Preferences"), this);
  frame->setObjectName("Frame1");
  frame->setGeometry(Twips(2475, 4590, 3345, 1455));
  small_ = new QRadioButton(QStringLiteral("Small ( 2 x 3.5 - Avery 8376)"), frame);
  small_->setObjectName("CardOption0");
  small_->setGeometry(Twips(180, 270, 2535, 285));
  large_ = new QRadioButton(QStringLiteral("Large ( 5.5 x 4.25 - Avery 8387)"), frame);
  large_->setObjectName("CardOption1");
  large_->setGeometry(Twips(180, 630, 2850, 285));
  FitWidth(small_);
  FitWidth(large_);
  // The frame holds its options whole.
  if (frame->width() < large_->geometry().right() + 12) frame->resize(large_->geometry().right() + 12, frame->height());
  statistics_ = new QComboBox(frame);
  statistics_->setObjectName("Zlist");
  statistics_->setGeometry(Twips(180, 990, 2265, 315));
  connect(small_, &QRadioButton::clicked, this, [this] { ChooseSize(0); });
  connect(large_, &QRadioButton::clicked, this, [this] { ChooseSize(1); });

  QPushButton* print = Button(this, "PrintCommand", "Print Cards", Twips(6075, 4860, 1635, 465));
  QPushButton* exit = Button(this, "Command1", "E&xit", Twips(6075, 5580, 1635, 465));
  connect(print, &QPushButton::clicked, this, &PrintPlayerCardsWindow::PrintCommand);
  connect(exit, &QPushButton::clicked, this, &QDialog::hide);
  // A wider frame moves the two buttons beside it to the right.
  const int clear = frame->geometry().right() + 12 - print->x();
  if (clear > 0)
    for (QPushButton* b : {print, exit}) b->move(b->x() + clear, b->y());
  int right = 10095 / 15;
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) right = std::max(right, w->geometry().right() + 10);
  setFixedSize(right, 6300 / 15);
}

void PrintPlayerCardsWindow::Activate(int team, int side, const std::vector<int>& rowSlots) {
  team_ = team;
  side_ = side;
  rows_ = rowSlots;
  statistics_->clear();
  statistics_->addItems({QStringLiteral("Real Statistics"), QStringLiteral("Replay Statistics")});
  statistics_->setCurrentIndex(0);
  try {
    ReloadSettingsRecord(s_.settings, s_.league);  // the card size as the settings file holds it
  } catch (const std::exception&) {
    // An unreadable settings file: the settings in memory stand.
  }

  const TeamRecord* t = team >= 0 && team < static_cast<int>(s_.league.TeamTable.size())
                            ? &s_.league.TeamTable[static_cast<std::size_t>(team)]
                            : nullptr;
  const std::string city = t ? Trim(t->City) : std::string();
  teamLabel_->setText(Q("  " + city + " Player Cards  "));
  if (t) {
    QPalette palette = teamLabel_->palette();
    palette.setColor(QPalette::WindowText, FromStored(t->BackColor));
    palette.setColor(QPalette::Window, FromStored(t->ForeColor));
    teamLabel_->setPalette(palette);
  }
  teamLabel_->adjustSize();
  setWindowTitle(Q("Print player cards for " + city));
  (StoredCardLayout(s_.settings.SettingsRecord.PlayerCardSize) == CardLayout::Business ? small_ : large_)
      ->setChecked(true);

  list_->clear();
  const RosterBlock& block = s_.Rosters[static_cast<std::size_t>(std::clamp(side_, 0, 3))];
  for (const int slot : rows_) {
    const bool inBlock = slot >= 0 && slot < RosterBlock::kSlots;
    list_->addItem(inBlock ? Q(CardListEntry(block[slot])) : QString());
  }
  list_->clearSelection();
}

void PrintPlayerCardsWindow::ShowFor(int team, int side, const std::vector<int>& rowSlots) {
  Activate(team, side, rowSlots);
  exec();
}

void PrintPlayerCardsWindow::SelectAll() {
  for (int k = 0; k < list_->count(); ++k) list_->item(k)->setSelected(true);
}

void PrintPlayerCardsWindow::UnselectAll() {
  for (int k = 0; k < list_->count(); ++k) list_->item(k)->setSelected(false);
}

void PrintPlayerCardsWindow::InvertSelections() {
  for (int k = 0; k < list_->count(); ++k) list_->item(k)->setSelected(!list_->item(k)->isSelected());
}

CardLayout PrintPlayerCardsWindow::Layout() const { return small_->isChecked() ? CardLayout::Business : CardLayout::Postcard; }

void PrintPlayerCardsWindow::ChooseSize(int index) {
  s_.settings.SettingsRecord.PlayerCardSize = static_cast<std::uint8_t>(index);
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(std::string("The card size could not be saved: ") + e.what()), windowTitle(),
                  Desktop::Icon::Critical);
  }
}

std::vector<int> PrintPlayerCardsWindow::SelectedSlots() const {
  std::vector<int> chosen;
  for (int k = 0; k < list_->count() && k < static_cast<int>(rows_.size()); ++k)
    if (list_->item(k)->isSelected()) chosen.push_back(rows_[static_cast<std::size_t>(k)]);
  return chosen;
}

void PrintPlayerCardsWindow::PrintCommand() {
  const std::vector<int> chosen = SelectedSlots();
  if (chosen.empty()) {
    desktop_.Tell(this, QString::fromLatin1(kNoCardsSelected), QString::fromLatin1(kNoCardsSelected),
                  Desktop::Icon::Warning);
    return;
  }
  const QString question = Q(PrintCardsQuestion(static_cast<int>(chosen.size()), Layout()));
  if (!desktop_.Ask(this, question, question)) return;

  CardJob job;
  const RosterBlock& block = s_.Rosters[static_cast<std::size_t>(std::clamp(side_, 0, 3))];
  for (const int slot : chosen) job.players.push_back(block[slot]);
  if (team_ < 0 || team_ >= static_cast<int>(s_.league.TeamTable.size())) return;
  job.team = &s_.league.TeamTable[static_cast<std::size_t>(team_)];
  job.layout = Layout();
  job.statLine = statistics_->currentIndex() + 1;
  job.positions = s_.league.PositionAbbreviations;
  job.photoFolder = s_.settings.PhotoFolder;
  job.basketball = CardBasketball();

  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(windowTitle());
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // With no printer the dialog's choice is a PDF file, offered in the league's folder.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q((std::filesystem::path(s_.league.LeagueFolder) / "PlayerCards.pdf").string()));
  }
  if (!desktop_.ChoosePrinter(this, printer)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const CardPrintOutcome outcome = PrintCards(printer, job);
  QApplication::restoreOverrideCursor();
  lastPages_ = outcome.pages;
  if (!outcome.ok) {
    desktop_.Tell(this, QString::fromLatin1(kCardsNotPrinted), windowTitle(), Desktop::Icon::Warning);
    return;
  }
  desktop_.Tell(this, QString::fromLatin1(kPrintingComplete), QString::fromLatin1(kPrintingComplete),
                Desktop::Icon::Information);
}

void ShowPrintPlayerCards(QWidget* owner, Session& session, Desktop& desktop, int team, int side,
                          const std::vector<int>& rowSlots) {
  auto* window = owner->findChild<PrintPlayerCardsWindow*>("ZOPrintPlayerCards", Qt::FindDirectChildrenOnly);
  if (!window) window = new PrintPlayerCardsWindow(session, desktop, owner);
  window->ShowFor(team, side, rowSlots);
}

}  // namespace zo::ui
