#include "ui/reports/EncyclopediaEditors.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <initializer_list>

#include "data/NumText.h"
#include "data/SettingsRecord.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/reports/EncyclopediaAddWindow.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

// A row of buttons under an editor's boxes, each running its `press` when clicked.
struct EditorButton {
  const char* name;
  const char* caption;
  std::function<void()> press;
};
void AddButtons(QDialog* editor, QVBoxLayout* outer, std::initializer_list<EditorButton> buttons) {
  auto* row = new QHBoxLayout;
  for (const EditorButton& b : buttons) {
    QPushButton* button = Button(b.name, b.caption, editor);
    row->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, editor, b.press);
  }
  outer->addLayout(row);
}

// The line over an editor's boxes.
void AddHeading(QDialog* editor, QVBoxLayout* outer, const QString& text) {
  auto* heading = new QLabel(text, editor);
  heading->setObjectName("HeadingLabel");
  outer->addWidget(heading);
}

QLineEdit* Edit(const QString& name, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  return e;
}

}  // namespace

// ---- ZoEncEditNames ----

EncyclopediaNamesEditor::EncyclopediaNamesEditor(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoEncEditNames");
  setWindowTitle(QStringLiteral("Edit Encyclopedia Names"));
  setModal(true);
  if (parent) setWindowIcon(parent->windowIcon());
  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  for (int k = 1; k <= kEditableNames; ++k) {
    auto* label = new QLabel(QString::number(k), this);
    label->setObjectName(QString("EncLabel%1").arg(k));
    QLineEdit* text = Edit(QString("EncText%1").arg(k), this);
    text->setMaxLength(20);
    text->setMinimumWidth(220);
    texts_[static_cast<std::size_t>(k - 1)] = text;
    grid->addWidget(label, k - 1, 0);
    grid->addWidget(text, k - 1, 1);
  }
  outer->addLayout(grid);
  AddButtons(this, outer, {{"Command1", "Save", [this] { Save(); }}, {"Command2", "Cancel", [this] { Cancel(); }}});
}

void EncyclopediaNamesEditor::Activate() {
  for (int k = 0; k < kEditableNames; ++k) {
    const std::string name = Trim(s_.settings.SettingsRecord.EncyclopediaNames[static_cast<std::size_t>(k)]);
    texts_[static_cast<std::size_t>(k)]->setText(Q(name));
    oldNames_[static_cast<std::size_t>(k)] = name;
  }
}

void EncyclopediaNamesEditor::Save() {
  std::array<std::string, kEditableNames> typed;
  for (int k = 0; k < kEditableNames; ++k) typed[static_cast<std::size_t>(k)] = S(texts_[static_cast<std::size_t>(k)]->text());
  EncyclopediaDesktopPrompt prompt(desktop_, this);
  SaveEncyclopediaNames(prompt, s_.settings, s_.league, typed, oldNames_);
  hide();
}

void EncyclopediaNamesEditor::Cancel() { hide(); }

// ---- ZoEditEncyclopediaTeamAbbreviations ----

EncyclopediaAbbreviationEditor::EncyclopediaAbbreviationEditor(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName("ZoEditEncyclopediaTeamAbbreviations");
  setWindowTitle(QStringLiteral("Edit Encyclopedia Team Abbreviations"));
  setModal(true);
  if (parent) setWindowIcon(parent->windowIcon());
  auto* outer = new QVBoxLayout(this);
  AddHeading(this, outer, QStringLiteral("Edit Current Encyclopedia Team Abbreviations"));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Current Abbreviation"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Change To"), this), 0, 1);
  old_ = Edit("OldText", this);
  new_ = Edit("NewText", this);
  grid->addWidget(old_, 1, 0);
  grid->addWidget(new_, 1, 1);
  outer->addLayout(grid);
  AddButtons(this, outer,
             {{"EditCommand", "Make Changes", [this] { MakeChanges(); }}, {"Command1", "Exit", [this] { hide(); }}});
}

void EncyclopediaAbbreviationEditor::MakeChanges() {
  std::string old = S(old_->text());
  EncyclopediaDesktopPrompt prompt(desktop_, this);
  UpkeepOptions options;
  options.progress = MakeEncyclopediaProgress(this, QStringLiteral("Changing abbreviations..."));
  ChangeEncyclopediaAbbreviation(prompt, CurrentEncyclopediaFiles(s_.settings), old, S(new_->text()), options);
  old_->setText(Q(old));
}

// ---- ZOEditEncyclopediaPlayerNames ----

EncyclopediaPlayerNamesEditor::EncyclopediaPlayerNamesEditor(Session& session, Desktop& desktop,
                                                             const NameCompletionTable& completions, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), completions_(completions) {
  setObjectName("ZOEditEncyclopediaPlayerNames");
  setWindowTitle(QStringLiteral("Edit Encyclopedia Player Names"));
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  AddHeading(this, outer, QStringLiteral("Edit Current Encyclopedia Player Names"));
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("First Name"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Last Name"), this), 0, 2);
  const char* rows[] = {"Current", "New"};
  for (int r = 0; r < 2; ++r) {
    grid->addWidget(new QLabel(QString::fromLatin1(rows[r]), this), r + 1, 0);
    first_[static_cast<std::size_t>(r)] = Edit(QString("FirstNameText%1").arg(r), this);
    last_[static_cast<std::size_t>(r)] = Edit(QString("LastNameText%1").arg(r), this);
    grid->addWidget(first_[static_cast<std::size_t>(r)], r + 1, 1);
    grid->addWidget(last_[static_cast<std::size_t>(r)], r + 1, 2);
  }
  outer->addLayout(grid);
  // The "New" row starts as a copy of the "Current" row.
  connect(first_[0], &QLineEdit::textChanged, this, [this](const QString& t) { first_[1]->setText(t.trimmed()); });
  connect(last_[0], &QLineEdit::textChanged, this, [this](const QString& t) { last_[1]->setText(t.trimmed()); });
  AddButtons(this, outer,
             {{"EditCommand", "Make Changes", [this] { MakeChanges(); }}, {"Command1", "Exit", [this] { hide(); }}});
}

void EncyclopediaPlayerNamesEditor::MakeChanges() {
  EncyclopediaDesktopPrompt prompt(desktop_, this);
  UpkeepOptions options;
  options.progress = MakeEncyclopediaProgress(this, QStringLiteral("Changing player names..."));
  ChangeEncyclopediaPlayerNames(prompt, CurrentEncyclopediaFiles(s_.settings),
                                {S(first_[0]->text()), S(last_[0]->text())}, {S(first_[1]->text()), S(last_[1]->text())},
                                completions_, options);
}

}  // namespace zo::ui
