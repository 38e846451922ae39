#include "ui/season/NewScheduleDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "session/Session.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

NewScheduleDialog::NewScheduleDialog(Session& session, Desktop& desktop, ScheduleNameMode mode, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), mode_(mode) {
  setObjectName(QStringLiteral("ZONEWSCHEDULE"));
  setWindowTitle(QStringLiteral("Enter Schedule Name"));
  auto* label = new QLabel(QStringLiteral("Schedule Name"), this);
  label->setObjectName(QStringLiteral("Label1"));
  Text1_ = new QLineEdit(QString::fromStdString(ScheduleNameBoxText(s_.league, mode)), this);
  Text1_->setObjectName(QStringLiteral("Text1"));
  auto* extension = new QLabel(QStringLiteral(".skd"), this);
  extension->setObjectName(QStringLiteral("Label2"));
  Command1_ = new QPushButton(QStringLiteral("&Ok"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setDefault(true);
  Command2_ = new QPushButton(QStringLiteral("&Cancel"), this);
  Command2_->setObjectName(QStringLiteral("Command2"));
  auto* name = new QHBoxLayout;
  name->addWidget(Text1_);
  name->addWidget(extension);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1_);
  buttons->addWidget(Command2_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addLayout(name);
  layout->addLayout(buttons);
  connect(Command1_, &QPushButton::clicked, this, &NewScheduleDialog::Ok);
  connect(Command2_, &QPushButton::clicked, this, &QDialog::reject);
}

void NewScheduleDialog::Ok() {
  const std::string typed = Text1_->text().toStdString();
  const std::string refusal = ScheduleNameRefusal(s_.league, mode_, typed);
  if (!refusal.empty()) {
    const QString text = QString::fromStdString(refusal);
    desktop_.Tell(this, text, windowTitle(), Desktop::Icon::Warning);
    return;
  }
  if (ScheduleNameReplacesGames(s_.league, typed)) {
    const QString file = QString::fromStdString(ScheduleFileNameFor(typed));
    const QString question = mode_ == ScheduleNameMode::New
                                 ? file + QStringLiteral(" already holds a schedule. Empty it?")
                                 : file + QStringLiteral(" already holds a schedule. Replace it with this one?");
    if (!desktop_.Ask(this, question, question, Desktop::Icon::Warning)) return;
  }
  const ScheduleNameResult result = ApplyScheduleName(s_.league, mode_, typed, s_.rng());
  if (!result.Error.empty()) {
    desktop_.Tell(this, QString::fromStdString(result.Error), windowTitle(), Desktop::Icon::Warning);
    return;
  }
  if (!result.Notes.empty()) {
    QString notes;
    for (const auto& note : result.Notes) notes += QString::fromStdString(note) + QStringLiteral("\n");
    desktop_.Tell(this, notes.trimmed(), windowTitle(), Desktop::Icon::Warning);
  }
  accept();
}

}  // namespace zo::ui
