#include "ui/app/ResumeChoicesWindow.h"
#include "ui/app/WindowTexture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/Paths.h"
#include "league/LeagueFolders.h"
#include "season/SavedGame.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace


ResumeChoicesWindow::ResumeChoicesWindow(const std::string& leagueFolder, Desktop& desktop, QWidget* parent)
    : QDialog(parent), folder_(leagueFolder), desktop_(desktop) {
  setObjectName("ZORESUMECHOICES");
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("Resume Game"));
  if (parent) setWindowIcon(parent->windowIcon());

  auto* layout = new QVBoxLayout(this);
  // The decoration is optional: a missing picture leaves none.
  const QPixmap texture = WindowTexturePicture();
  if (!texture.isNull()) {
    auto* picture = new QLabel(this);
    picture->setObjectName("Image2");
    picture->setPixmap(texture.scaled(561, 146, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                           .copy(0, 0, 561, 146));
    layout->addWidget(picture);
  }
  auto* label = new QLabel(QStringLiteral("Double click to resume game."), this);
  label->setObjectName("Label1");
  layout->addWidget(label);

  list_ = new QListWidget(this);
  list_->setObjectName("List1");
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  list_->setMinimumSize(420, 220);
  layout->addWidget(list_);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (!item) return;
    boxFileName_ = item->text().toStdString();
    accept();
  });

  auto* buttons = new QHBoxLayout;
  auto* remove = new QPushButton(QStringLiteral("Delete Selected Games"), this);
  remove->setObjectName("Command1");
  auto* clear = new QPushButton(QStringLiteral("Delete All Saved Games"), this);
  clear->setObjectName("ClearCommand");
  auto* exit = new QPushButton(QStringLiteral("Exit"), this);
  exit->setObjectName("CancelCommand");
  for (QPushButton* b : {remove, clear, exit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(remove, &QPushButton::clicked, this, &ResumeChoicesWindow::DeleteSelected);
  connect(clear, &QPushButton::clicked, this, &ResumeChoicesWindow::ClearAll);
  // Escape closes the dialog as well, leaving no choice.
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);

  BuildList1();
}

void ResumeChoicesWindow::BuildList1() {
  list_->clear();
  for (const std::string& name : ListSavedGames(folder_)) list_->addItem(Q(name));
}

void ResumeChoicesWindow::DeleteSelected() {
  if (list_->count() == 0) {
    desktop_.Beep();
    return;
  }
  const QString question = QStringLiteral("Delete Selected Saved Games?");
  if (!desktop_.Ask(this, question, question, Desktop::Icon::Warning)) return;
  std::vector<std::string> names;
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->isSelected()) names.push_back(list_->item(row)->text().toStdString());
  if (const std::string left = SavedGamesNotDeletedMessage(DeleteSavedGames(folder_, names)); !left.empty())
    desktop_.Tell(this, Q(left), question, Desktop::Icon::Warning);
  BuildList1();
}

void ResumeChoicesWindow::ClearAll() {
  const QString question = QStringLiteral("Clear All Saved Games?");
  if (!desktop_.Ask(this, question, question, Desktop::Icon::Warning)) return;
  if (const std::string left = SavedGamesNotDeletedMessage(DeleteAllSavedGames(folder_)); !left.empty())
    desktop_.Tell(this, Q(left), question, Desktop::Icon::Warning);
  BuildList1();
  reject();
}

std::string ChooseSavedGame(QWidget* parent, const std::string& leagueFolder, Desktop& desktop) {
  ResumeChoicesWindow chooser(leagueFolder, desktop, parent);
  chooser.exec();
  return chooser.BoxFileName();
}

}  // namespace zo::ui
