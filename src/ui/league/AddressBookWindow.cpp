#include "ui/app/PathLabel.h"
#include "ui/league/AddressBookWindow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

AddressBookWindow::AddressBookWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), model_(session.league) {
  setObjectName("ZOADDRESSBOOK");
  ApplyWindowTexture(this);
  setWindowTitle(QStringLiteral("League Address Book"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  leagueName_ = new QLineEdit(this);
  leagueName_->setObjectName("LeagueNameText");
  leagueName_->setMaxLength(static_cast<int>(kLeagueNameLength));
  top->addRow(QStringLiteral("League Name"), leagueName_);
  layout->addLayout(top);
  folder_ = new PathLabel(this);
  folder_->setObjectName("Label1");
  layout->addWidget(folder_);

  auto* frame = new QGroupBox(QStringLiteral("League Members"), this);
  frame->setObjectName("Frame1");
  auto* frameLayout = new QHBoxLayout(frame);
  members_ = new QListWidget(frame);
  members_->setObjectName("MemberList");
  members_->setMinimumSize(220, 260);
  frameLayout->addWidget(members_, 1);
  connect(members_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.ClickRow(members_->row(item));
    ShowMember();
  });
  auto* edit = new QVBoxLayout;
  auto* fields = new QFormLayout;
  name_ = new QLineEdit(frame);
  name_->setObjectName("MemberText");
  name_->setMaxLength(static_cast<int>(kMemberTextLength));
  email_ = new QLineEdit(frame);
  email_->setObjectName("EmailText");
  email_->setMaxLength(static_cast<int>(kMemberTextLength));
  fields->addRow(QStringLiteral("Name"), name_);
  fields->addRow(QStringLiteral("Email"), email_);
  edit->addLayout(fields);
  // A field is kept as soon as its box is left (or Enter is pressed in it).
  connect(name_, &QLineEdit::editingFinished, this, [this] {
    model_.LeaveName(name_->text().toStdString());
    BuildList();
  });
  connect(email_, &QLineEdit::editingFinished, this, [this] {
    model_.LeaveEmail(email_->text().toStdString());
    BuildList();
  });
  auto* status = new QGroupBox(QStringLiteral("Status"), frame);
  status->setObjectName("Frame2");
  auto* statusLayout = new QVBoxLayout(status);
  autoReports_ = new QCheckBox(QStringLiteral("Send Automatic Game Reports"), status);
  autoReports_->setObjectName("AutoReportCheck");
  statistician_ = new QCheckBox(QStringLiteral("League Statistician"), status);
  statistician_->setObjectName("LeagueStatisticianCheck");
  statusLayout->addWidget(autoReports_);
  statusLayout->addWidget(statistician_);
  connect(autoReports_, &QCheckBox::clicked, this, [this](bool on) { model_.SetAutoReports(on); });
  connect(statistician_, &QCheckBox::clicked, this, [this](bool on) { model_.SetStatistician(on); });
  edit->addWidget(status);
  auto* add = new QPushButton(QStringLiteral("&Add Member"), frame);
  add->setObjectName("AddCommand");
  auto* remove = new QPushButton(QStringLiteral("&Delete Member"), frame);
  remove->setObjectName("DeleteCommand");
  edit->addWidget(add);
  edit->addWidget(remove);
  edit->addStretch(1);
  frameLayout->addLayout(edit, 1);
  layout->addWidget(frame, 1);
  connect(add, &QPushButton::clicked, this, [this] {
    const std::string full = model_.AddMember();
    if (!full.empty()) {
      desktop_.Tell(this, Q(full), QStringLiteral("League Address Book"), Desktop::Icon::Warning);
      return;
    }
    ShowMember();
    BuildList();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    const std::string none = model_.DeleteMember();
    if (!none.empty()) {
      desktop_.Tell(this, Q(none), QStringLiteral("League Address Book"), Desktop::Icon::Warning);
      return;
    }
    BuildList();
    ShowMember();
  });

  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton(QStringLiteral("&Save Changes"), this);
  save->setObjectName("Command2");
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command1");
  for (QPushButton* b : {add, remove, save, cancel}) b->setAutoDefault(false);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, &AddressBookWindow::SaveClicked);
  // Cancel (and Escape) close without writing: the next opening reads the file again.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  resize(640, 460);
}

void AddressBookWindow::showEvent(QShowEvent* event) {
  const std::string problem = model_.Activate();
  if (!problem.empty()) desktop_.Tell(this, Q(problem), windowTitle(), Desktop::Icon::Warning);
  folder_->setText(Q(model_.FolderLabel()));
  leagueName_->setText(Q(model_.LeagueName()));
  BuildList();
  ShowMember();
  QDialog::showEvent(event);
}

void AddressBookWindow::BuildList() {
  members_->clear();
  for (const std::string& row : model_.Rows()) members_->addItem(Q(row));
}

void AddressBookWindow::ShowMember() {
  const AddressBookMember m = model_.Display();
  // Setting the boxes is no edit: only leaving them stores a field.
  const QSignalBlocker nameQuiet(name_), emailQuiet(email_);
  name_->setText(Q(m.name));
  email_->setText(Q(m.email));
  if (!m.shown) return;
  autoReports_->setChecked(m.autoReports);
  statistician_->setChecked(m.statistician);
}

void AddressBookWindow::SaveClicked() {
  // The box being typed in counts as left before the button acts.
  if (name_->hasFocus() || name_->isModified()) model_.LeaveName(name_->text().toStdString());
  if (email_->hasFocus() || email_->isModified()) model_.LeaveEmail(email_->text().toStdString());
  try {
    model_.Save(leagueName_->text().toStdString());
  } catch (const std::exception& e) {
    desktop_.Tell(this, QString::fromUtf8(e.what()), windowTitle(), Desktop::IconOf(e));
    return;
  }
  accept();
}

void ShowAddressBook(QWidget* parent, Session& session, Desktop& desktop) {
  AddressBookWindow window(session, desktop, parent);
  window.exec();
}

}  // namespace zo::ui
