#include "ui/narration/PhraseEditorWindow.h"
#include "ui/app/WindowTexture.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "data/PhraseTable.h"
#include "ui/app/Desktop.h"
#include "ui/narration/EditorControls.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PhraseEditorWindow::PhraseEditorWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), model_(session) {
  setObjectName("ZODESCRIPS");
  setWindowTitle(QString::fromLatin1(PhraseEditor::kTitle));
  if (parent) setWindowIcon(parent->windowIcon());
  setModal(true);

  // Left: the phrases.
  phraseList_ = new QListWidget(this);
  phraseList_->setObjectName("PBPlist");
  phraseList_->setMinimumWidth(250);
  auto* left = new QVBoxLayout;
  left->addWidget(phraseList_, 1);
  left->addWidget(EditorCaption(this, "Label1", QStringLiteral("*Court Location Descriptions")));

  // Middle: the chosen phrase's variants, the variety and the sample.
  auto* middle = new QVBoxLayout;
  BuildPhrasePanel(this);
  middle->addWidget(phraseFrame_);
  auto* variety = new QHBoxLayout;
  variety->addWidget(EditorCaption(this, "Label2", QStringLiteral("Description Usage")));
  varietyList_ = new QComboBox(this);
  varietyList_->setObjectName("DescriptionUsageList");
  for (const char* item : PhraseVarietyItems()) varietyList_->addItem(QString::fromLatin1(item));
  variety->addWidget(varietyList_);
  variety->addStretch(1);
  middle->addLayout(variety);
  auto* sample = new QHBoxLayout;
  sample->addWidget(EditorCaption(this, "Label3", QStringLiteral("Sample Usage:")));
  sampleLabel_ = EditorCaption(this, "SampleUsageLabel", QStringLiteral("Sample"));
  sampleLabel_->setStyleSheet("font-weight: bold;");
  sample->addWidget(sampleLabel_, 1);
  middle->addLayout(sample);
  auto* searchRow = new QHBoxLayout;
  searchText_ = new QLineEdit(this);
  searchText_->setObjectName("SEARCHText");
  auto* searchCommand = EditorCommand(this, "SearchCommand", QStringLiteral("Search PBP"));
  searchRow->addWidget(searchText_, 1);
  searchRow->addWidget(searchCommand);
  middle->addLayout(searchRow);
  searchList_ = new QListWidget(this);
  searchList_->setObjectName("SearchList");
  // The phrase numbers of the hits are right-aligned in three characters.
  searchList_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  middle->addWidget(searchList_, 1);

  // Right: the phrase files and the window's own commands.
  auto* right = new QVBoxLayout;
  fileLabel_ = EditorCaption(this, "Label8", QString());
  fileLabel_->setWordWrap(true);
  right->addWidget(fileLabel_);
  fileList_ = new QListWidget(this);
  fileList_->setObjectName("PbpFileList");
  fileList_->setMinimumWidth(200);
  right->addWidget(fileList_, 1);
  auto* fileCommands = new QHBoxLayout;
  auto* saveAs = EditorCommand(this, "SaveAsCommand", QStringLiteral("Save As"));
  auto* remove = EditorCommand(this, "DeleteCommand", QStringLiteral("Delete"));
  fileCommands->addWidget(saveAs);
  fileCommands->addWidget(remove);
  right->addLayout(fileCommands);

  saveAsFrame_ = new QGroupBox(QStringLiteral("Save As Name"), this);
  saveAsFrame_->setObjectName("SaveAsFrame");
  auto* saveAsRow = new QHBoxLayout(saveAsFrame_);
  saveAsText_ = new QLineEdit(QStringLiteral("NewPbpFile"), saveAsFrame_);
  saveAsText_->setObjectName("SaveAsText");
  saveAsRow->addWidget(saveAsText_, 1);
  saveAsRow->addWidget(EditorCaption(saveAsFrame_, "Label10", QStringLiteral(".ZOp")));
  auto* smallSave = EditorCommand(saveAsFrame_, "SmallSaveAsCommandCommand", QStringLiteral("Save"));
  saveAsRow->addWidget(smallSave);
  auto* closeSaveAs = EditorCommand(saveAsFrame_, "Label9", QStringLiteral("X"));
  closeSaveAs->setFlat(true);
  closeSaveAs->setFixedWidth(closeSaveAs->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 8);
  saveAsRow->addWidget(closeSaveAs);
  saveAsFrame_->hide();
  right->addWidget(saveAsFrame_);

  right->addSpacing(12);
  auto* closeRow = new QHBoxLayout;
  auto* save = EditorCommand(this, "SAVECommand", QStringLiteral("&Save"));
  auto* exit = EditorCommand(this, "CANCELCommand", QStringLiteral("Exit"));
  closeRow->addWidget(save);
  closeRow->addWidget(exit);
  right->addLayout(closeRow);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 3);
  layout->addLayout(middle, 6);
  layout->addLayout(right, 3);
  resize(1180, 640);
  LoadBackground();

  connect(phraseList_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.ShowPhrase(row + 1);
    ShowModel();
  });
  for (int v = 1; v <= PhraseEditor::kVariants; ++v) {
    connect(variantBoxes_[static_cast<std::size_t>(v)], &QLineEdit::textEdited, this,
            [this, v](const QString& text) { model_.EditVariant(v, text.toStdString()); });
  }
  connect(varietyList_, &QComboBox::activated, this, [this](int level) {
    Answer(model_.ChooseVariety(level));
    ShowModel();
  });
  connect(fileList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { FileClicked(item->text()); });
  connect(saveAs, &QPushButton::clicked, this, [this] {
    saveAsFrame_->show();
    saveAsText_->setFocus();
  });
  connect(closeSaveAs, &QPushButton::clicked, saveAsFrame_, &QWidget::hide);
  connect(smallSave, &QPushButton::clicked, this, &PhraseEditorWindow::SaveAsClicked);
  connect(saveAsText_, &QLineEdit::returnPressed, this, &PhraseEditorWindow::SaveAsClicked);
  connect(remove, &QPushButton::clicked, this, &PhraseEditorWindow::DeleteClicked);
  connect(searchCommand, &QPushButton::clicked, this, &PhraseEditorWindow::Search);
  connect(searchText_, &QLineEdit::returnPressed, this, &PhraseEditorWindow::Search);
  connect(searchList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const int phrase = PhraseOfSearchLine(item->text().toStdString());
    if (phrase > 0) phraseList_->setCurrentRow(phrase - 1);
  });
  connect(save, &QPushButton::clicked, this, [this] { Close(model_.SaveAndClose()); });
  connect(exit, &QPushButton::clicked, this, [this] { Close(model_.Exit()); });
}

void PhraseEditorWindow::BuildPhrasePanel(QWidget* owner) {
  phraseFrame_ = new QGroupBox(owner);
  phraseFrame_->setObjectName("PBPframe");
  auto* grid = new QGridLayout(phraseFrame_);
  grid->setVerticalSpacing(3);
  // Variants 1-10 on the left, 11-20 on the right; each usage label stands beside the group of
  // variants it gives the chance of.
  for (int v = 1; v <= PhraseEditor::kVariants; ++v) {
    const int row = (v - 1) % 10;
    const int column = v <= 10 ? 0 : 3;
    auto* number = new QLabel(QString::number(v), phraseFrame_);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    number->setStyleSheet("color: #606060;");
    auto* box = new QLineEdit(phraseFrame_);
    box->setObjectName(QStringLiteral("PBPtext%1").arg(v));
    // A phrase file keeps 40 characters of each variant.
    box->setMaxLength(static_cast<int>(kPhraseRecordLength));
    variantBoxes_[static_cast<std::size_t>(v)] = box;
    grid->addWidget(number, row, column);
    grid->addWidget(box, row, column + 1);
  }
  struct Group {
    int firstRow, rows, column;
  };
  const Group groups[4] = {{0, 1, 2}, {1, 4, 2}, {5, 5, 2}, {0, 10, 5}};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(phraseFrame_);
    label->setObjectName(QStringLiteral("UsageLabel%1").arg(i + 1));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("50% Usage")));
    label->setStyleSheet("color: #004080; font-weight: bold; border-left: 2px solid #8090a0; padding-left: 4px;");
    usageLabels_[static_cast<std::size_t>(i)] = label;
    grid->addWidget(label, groups[i].firstRow, groups[i].column, groups[i].rows, 1);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(4, 1);
}

void PhraseEditorWindow::LoadBackground() {
  ApplyWindowTexture(this);
}

void PhraseEditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Restoring a minimised window is not a new showing.
  if (event->spontaneous()) return;
  saveAsFrame_->hide();
  const EditorFeedback loaded = model_.Activate();
  {
    const QSignalBlocker block(phraseList_);
    phraseList_->clear();
    for (const std::string& line : PhraseListLines(s_.league.Phrases)) phraseList_->addItem(Q(line));
  }
  RefreshFiles();
  ShowModel();
  Answer(loaded);
}

void PhraseEditorWindow::ShowModel() {
  {
    const QSignalBlocker block(phraseList_);
    phraseList_->setCurrentRow(model_.CurrentPhrase() - 1);
  }
  phraseFrame_->setTitle(Q(model_.FrameCaption()));
  for (int v = 1; v <= PhraseEditor::kVariants; ++v)
    variantBoxes_[static_cast<std::size_t>(v)]->setText(Q(model_.VariantTexts()[static_cast<std::size_t>(v)]));
  sampleLabel_->setText(Q(model_.SampleUsage()));
  {
    const QSignalBlocker block(varietyList_);
    varietyList_->setCurrentIndex(model_.VarietyLevel());
  }
  const auto captions = model_.UsageCaptions();
  for (std::size_t i = 0; i < usageLabels_.size(); ++i) usageLabels_[i]->setText(Q(captions[i]));
  fileLabel_->setText(Q(model_.CurrentFileCaption()));
}

void PhraseEditorWindow::RefreshFiles() {
  const QSignalBlocker block(fileList_);
  fileList_->clear();
  const QString inUse = Q(Trim(s_.settings.SettingsRecord.NarrationFile));
  for (const std::string& name : PhraseFiles()) {
    auto* item = new QListWidgetItem(Q(name), fileList_);
    // The file in use is the one chosen in the list.
    if (item->text().compare(inUse, Qt::CaseInsensitive) == 0) fileList_->setCurrentItem(item);
  }
}

void PhraseEditorWindow::FileClicked(const QString& name) {
  saveAsFrame_->hide();
  if (const EditorFeedback saved = model_.SaveToCurrentFile(); !saved.message.empty()) {
    Answer(saved);
    RefreshFiles();
    return;
  }
  const QString question = QStringLiteral("Change play-by-play file to %1?").arg(name.trimmed());
  if (desktop_.Ask(this, question, question)) Answer(model_.ChangeFile(name.toStdString()));
  // After No the list goes back to the file still in use.
  RefreshFiles();
  ShowModel();
}

void PhraseEditorWindow::SaveAsClicked() {
  QListWidgetItem* chosen = fileList_->currentItem();
  const std::string selected = chosen ? chosen->text().toStdString() : std::string();
  const EditorFeedback feedback = model_.SaveAs(saveAsText_->text().toStdString(), selected);
  if (!feedback.beep) saveAsFrame_->hide();
  Answer(feedback);
  RefreshFiles();
  ShowModel();
}

void PhraseEditorWindow::DeleteClicked() {
  const EditorFeedback check = model_.CheckDelete();
  if (!check.message.empty()) {
    desktop_.Tell(this, Q(check.message), Q(check.message), Desktop::Icon::Warning);
    return;
  }
  if (check.beep) {
    desktop_.Beep();
    return;
  }
  const QString question = QStringLiteral("Delete %1?").arg(Q(Trim(s_.settings.SettingsRecord.NarrationFile)));
  if (!desktop_.Ask(this, question, question)) return;
  Answer(model_.Delete());
  RefreshFiles();
  ShowModel();
}

void PhraseEditorWindow::Search() {
  searchList_->clear();
  for (const std::string& line : model_.Search(searchText_->text().toStdString())) searchList_->addItem(Q(line));
}

void PhraseEditorWindow::Close(const EditorFeedback& feedback) {
  Answer(feedback);
  hide();
}

void PhraseEditorWindow::reject() { Close(model_.Exit()); }

void PhraseEditorWindow::Answer(const EditorFeedback& feedback) {
  ShowEditorFeedback(desktop_, this, feedback);
}

void ShowPhraseEditor(QWidget* owner, Session& session, Desktop& desktop) {
  auto* editor = owner->findChild<PhraseEditorWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!editor) editor = new PhraseEditorWindow(session, desktop, owner);
  editor->exec();
}

}  // namespace zo::ui
