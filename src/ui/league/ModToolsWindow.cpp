#include "ui/app/PathLabel.h"
#include "ui/league/ModToolsWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "league/ModWindows.h"
#include "session/Session.h"
#include "teams/TeamMods.h"
#include "ui/app/Desktop.h"
#include "ui/league/FolderChooser.h"
#include "ui/league/ImagePackWindows.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// A stored colour: red in the lowest byte, then green, then blue.
QColor Color(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  return QColor(static_cast<int>(v & 0xff), static_cast<int>((v >> 8) & 0xff), static_cast<int>((v >> 16) & 0xff));
}

void Paint(QWidget* w, QPalette::ColorRole role, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(role, color);
  w->setPalette(p);
}

QLabel* Label(const char* name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

QCheckBox* Check(const char* name, const QString& text, bool ticked, QWidget* parent) {
  auto* c = new QCheckBox(text, parent);
  c->setObjectName(name);
  c->setChecked(ticked);
  return c;
}

}  // namespace

bool InstalledFontFamily(std::string_view name) {
  const QString wanted = Q(name).trimmed();
  if (wanted.isEmpty()) return false;
  for (const QString& family : QFontDatabase::families())
    if (family.compare(wanted, Qt::CaseInsensitive) == 0) return true;
  return false;
}

ModToolsWindow::ModToolsWindow(Session& session, Desktop& desktop, ReportPresenter* reports, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), reports_(reports), fontUsable_(InstalledFontFamily) {
  setObjectName("ZoModTools");
  setWindowTitle(QStringLiteral("ZOM Mod Team Reference Tools"));
  if (parent) setWindowIcon(parent->windowIcon());
  auto* layout = new QHBoxLayout(this);

  // The folder.
  auto* left = new QVBoxLayout;
  chooser_ = new FolderChooser(FolderWindow::ModTools, session, desktop, this);
  chooser_->setObjectName("Frame1");
  folderLabel_ = new PathLabel(this);
  folderLabel_->setObjectName("ModFolderLabel");
  auto* hint = Label("Label7", QStringLiteral("Select a folder to use for exporting and importing MOD files."), this);
  hint->setWordWrap(true);
  left->addWidget(chooser_, 1);
  left->addWidget(folderLabel_);
  left->addWidget(hint);
  connect(chooser_, &FolderChooser::FolderChanged, this, &ModToolsWindow::UpdateModFolder);
  layout->addLayout(left, 3);

  // The teams.
  auto* teamsFrame = new QGroupBox(QStringLiteral("Teams"), this);
  teamsFrame->setObjectName("Frame2");
  auto* teamsLayout = new QVBoxLayout(teamsFrame);
  teams_ = new QListWidget(teamsFrame);
  teams_->setObjectName("TeamList");
  teams_->setSelectionMode(QAbstractItemView::MultiSelection);
  teamsLayout->addWidget(teams_, 1);
  auto* none = Button("DeSelectAllTeamsCommand", QStringLiteral("Deselect All"), teamsFrame);
  auto* all = Button("SelectAllCommand", QStringLiteral("Select All"), teamsFrame);
  teamsLayout->addWidget(none);
  teamsLayout->addWidget(all);
  connect(teams_, &QListWidget::itemSelectionChanged, this, &ModToolsWindow::TeamsClicked);
  connect(all, &QPushButton::clicked, this, &ModToolsWindow::SelectAllTeams);
  connect(none, &QPushButton::clicked, this, &ModToolsWindow::DeselectAllTeams);
  layout->addWidget(teamsFrame, 2);

  // Creating and importing.
  auto* middle = new QVBoxLayout;
  auto* create = new QGroupBox(QStringLiteral("Create ZOM MOD Files"), this);
  create->setObjectName("Frame3");
  auto* createLayout = new QVBoxLayout(create);
  createLayout->addWidget(Label("Label8", QStringLiteral(" Create MOD files for the selected teams. "), create));
  createLayout->addWidget(Label("Label1", QStringLiteral("Description(Recommended)"), create));
  description_ = new QLineEdit(create);
  description_->setObjectName("DescriptionText");
  description_->setMaxLength(40);
  createLayout->addWidget(description_);
  auto* years = new QGroupBox(QStringLiteral("Year"), create);
  years->setObjectName("Frame5");
  auto* yearsLayout = new QGridLayout(years);
  teamYear_ = new QRadioButton(QStringLiteral("Team Year"), years);
  teamYear_->setObjectName("YearOption0");
  yearRange_ = new QRadioButton(QStringLiteral("Year Range"), years);
  yearRange_->setObjectName("YearOption1");
  yearRange_->setChecked(true);
  auto* group = new QButtonGroup(years);
  group->addButton(teamYear_);
  group->addButton(yearRange_);
  firstYear_ = new QLineEdit(QStringLiteral("0000"), years);
  firstYear_->setObjectName("FirstYearText");
  firstYear_->setMaxLength(4);
  lastYear_ = new QLineEdit(QStringLiteral("9999"), years);
  lastYear_->setObjectName("LastYearText");
  lastYear_->setMaxLength(4);
  yearsLayout->addWidget(teamYear_, 0, 0, 1, 3);
  yearsLayout->addWidget(yearRange_, 1, 0, 1, 3);
  yearsLayout->addWidget(firstYear_, 2, 0);
  yearsLayout->addWidget(Label("Label3", QStringLiteral("to"), years), 2, 1);
  yearsLayout->addWidget(lastYear_, 2, 2);
  createLayout->addWidget(years);
  createLayout->addWidget(Label("Label4", QStringLiteral("File Identifiers"), create));
  // Shown as they always were; a mod's name always holds the city and the abbreviation.
  createLayout->addWidget(Check("ExportCityCheck", QStringLiteral("City Name(Required)"), true, create));
  createLayout->addWidget(Check("CreateNicknameCheck", QStringLiteral("Nickname"), false, create));
  createLayout->addWidget(Check("CreateAbbreviationCheck", QStringLiteral("Abbreviation(Recommended)"), true, create));
  auto* createButton =
      Button("CreateModsCommand", QStringLiteral("Create And Export ZOM MOD Files For Selected Teams"), create);
  createLayout->addWidget(createButton);
  connect(createButton, &QPushButton::clicked, this, &ModToolsWindow::CreateMods);
  middle->addWidget(create);

  auto* import = new QGroupBox(QStringLiteral("Import and Assign ZOM MOD Files"), this);
  import->setObjectName("Frame4");
  auto* importLayout = new QVBoxLayout(import);
  importLayout->addWidget(Label("Label6", QStringLiteral(" Import MOD files from the selected MOD folder. "), import));
  auto* importButton = Button("ImportZRmFilesCommand", QStringLiteral("Import ZOM MOD Files For Selected Teams"), import);
  importLayout->addWidget(importButton);
  connect(importButton, &QPushButton::clicked, this, &ModToolsWindow::ImportMods);
  importLayout->addWidget(Label("Label2", QStringLiteral("Must Match"), import));
  mustMatch_ = {Check("ImportAbbreviationCheck", QStringLiteral("Abbreviation"), true, import),
                Check("ImportYearCheck", QStringLiteral("Year"), true, import),
                Check("ImportNicknameCheck", QStringLiteral("Nickname"), true, import)};
  auto* boxes = new QHBoxLayout;
  for (QCheckBox* c : mustMatch_) boxes->addWidget(c);
  importLayout->addLayout(boxes);
  middle->addWidget(import);
  middle->addStretch(1);
  layout->addLayout(middle, 2);

  // The mods and the display.
  auto* right = new QVBoxLayout;
  auto* available = new QGroupBox(QStringLiteral("Available ZOM MOD Files"), this);
  available->setObjectName("AvailableModsFrame");
  auto* availableLayout = new QVBoxLayout(available);
  mods_ = new QListWidget(available);
  mods_->setObjectName("ModFiles");
  mods_->setSelectionMode(QAbstractItemView::SingleSelection);
  availableLayout->addWidget(mods_, 1);
  connect(mods_, &QListWidget::itemSelectionChanged, this, &ModToolsWindow::ModClicked);
  auto* deleteRow = new QHBoxLayout;
  auto* del = Button("DeleteModCommand", QStringLiteral("Delete"), available);
  auto* delAll = Button("DeleteAllModsCommand", QStringLiteral("Delete All Mods In This Folder"), available);
  deleteRow->addWidget(del);
  deleteRow->addWidget(delAll);
  availableLayout->addLayout(deleteRow);
  assign_ = Button("AssignToTeamCommand", Q(kAssignNoTeam), available);
  assign_->setEnabled(false);
  availableLayout->addWidget(assign_);
  connect(del, &QPushButton::clicked, this, &ModToolsWindow::DeleteMod);
  connect(delAll, &QPushButton::clicked, this, &ModToolsWindow::DeleteAllMods);
  connect(assign_, &QPushButton::clicked, this, &ModToolsWindow::AssignMod);
  right->addWidget(available, 1);

  auto* display = new QGridLayout;
  const char* colorNames[] = {"HomeColorLabel", "RoadColorLabel", "ThirdColorLabel"};
  const char* colorCaptions[] = {"Home Color", "Road Color", "Third Color"};
  for (std::size_t k = 0; k < 3; ++k) {
    colorLabels_[k] = Label(colorNames[k], QString::fromLatin1(colorCaptions[k]), this);
    colorLabels_[k]->setAlignment(Qt::AlignCenter);
    colorLabels_[k]->setMinimumHeight(28);
    colorLabels_[k]->setAutoFillBackground(true);
  }
  display->addWidget(colorLabels_[0], 0, 0, 1, 2);
  display->addWidget(colorLabels_[1], 1, 0, 1, 2);
  thirdShape_ = new QFrame(this);
  thirdShape_->setObjectName("ThirdColorShape");
  thirdShape_->setFrameShape(QFrame::Box);
  thirdShape_->setFrameShadow(QFrame::Plain);
  thirdShape_->setLineWidth(3);
  auto* shapeLayout = new QVBoxLayout(thirdShape_);
  shapeLayout->setContentsMargins(4, 4, 4, 4);
  colorLabels_[2]->setAutoFillBackground(false);
  shapeLayout->addWidget(colorLabels_[2]);
  display->addWidget(thirdShape_, 2, 0, 1, 2);
  abbreviation_ = Label("AbbreviationLabel", QStringLiteral("Abbreviation:"), this);
  aka_ = Label("AKALabel", QStringLiteral("AKA:"), this);
  display->addWidget(abbreviation_, 3, 0);
  display->addWidget(aka_, 3, 1);
  for (std::size_t k = 0; k < 4; ++k) {
    images_[k] = new QLabel(this);
    images_[k]->setObjectName(QStringLiteral("ModImage%1").arg(k));
    images_[k]->setFixedSize(120, 90);
    images_[k]->setScaledContents(true);  // the picture stretched into its box
    images_[k]->setFrameShape(QFrame::StyledPanel);
    captions_[k] = Label("", QStringLiteral("N/A"), this);
    captions_[k]->setObjectName(QStringLiteral("ModImageNotAvailableLabel%1").arg(k));
    captions_[k]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    captions_[k]->setWordWrap(true);
    const int row = 4 + 2 * static_cast<int>(k / 2), column = static_cast<int>(k % 2);
    display->addWidget(images_[k], row, column, Qt::AlignHCenter);
    display->addWidget(captions_[k], row + 1, column);
  }
  right->addLayout(display);
  auto* help = Label("Label5",
                     QStringLiteral("Click to view MOD details. To assign a MOD to a team highlight a MOD and select "
                                    "team at left. Then press ASSIGN MOD."),
                     this);
  help->setWordWrap(true);
  right->addWidget(help);
  auto* info = Label(
      "InfoLabel",
      QStringLiteral("ZOM MOD reference files include team information such as nickname, abbreviation, AKA, time "
                     "zone, logo name, fonts, sounds, and uniform names. ZOM files may be created based on existing "
                     "teams and saved for future import. ZOM files may also be shared with other users. Note: You may "
                     "also use utilities\\import to import team information for all teams in an existing league."),
      this);
  info->setWordWrap(true);
  right->addWidget(info);
  auto* exit = Button("ExitCommand", QStringLiteral("Cancel"), this);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  right->addWidget(exit, 0, Qt::AlignRight);
  layout->addLayout(right, 3);

  resize(1280, 760);
  SizeModWindow(*this);
  if (!chooser_->OpenFolder(Q(s_.league.LeagueFolder)) || chooser_->Folder().isEmpty()) UpdateModFolder();
}

std::filesystem::path ModToolsWindow::ModFolder() const { return std::filesystem::path(chooser_->Folder().toStdString()); }

void ModToolsWindow::showEvent(QShowEvent* event) {
  FillTeams();
  QDialog::showEvent(event);
}

void ModToolsWindow::FillTeams() {
  selectingAll_ = true;
  teams_->clear();
  rowTeams_.clear();
  for (const CityTeam& t : TeamsByCity(s_.league)) {
    teams_->addItem(Q(t.city));
    rowTeams_.push_back(t.team);
  }
  selectingAll_ = false;
  // No row is selected, so there is no team to assign to.
  SetAssign(false, false, Q(kAssignNoTeam));
}

void ModToolsWindow::FillMods(const QString& keep) {
  const QSignalBlocker quiet(mods_);
  mods_->clear();
  for (const std::string& name : ModFilesIn(ModFolder())) {
    auto* item = new QListWidgetItem(Q(name), mods_);
    if (!keep.isEmpty() && item->text() == keep) item->setSelected(true);
  }
}

void ModToolsWindow::UpdateModFolder() {
  folderLabel_->setText(QDir::toNativeSeparators(chooser_->Folder()));
  FillMods(QString());
  BlankMod();
  assign_->setEnabled(false);
}

std::vector<int> ModToolsWindow::SelectedTeams() const {
  std::vector<int> out;
  for (int row = 0; row < teams_->count(); ++row)
    if (teams_->item(row)->isSelected()) out.push_back(rowTeams_[static_cast<std::size_t>(row)]);
  return out;
}

void ModToolsWindow::SetAssign(bool enabled, bool bold, const QString& caption) {
  assign_->setEnabled(enabled);
  QFont f = assign_->font();
  f.setBold(bold);
  assign_->setFont(f);
  assign_->setText(caption);
}

void ModToolsWindow::TeamsClicked() {
  if (selectingAll_) return;
  int selected = 0, lastRow = -1;
  for (int row = 0; row < teams_->count(); ++row)
    if (teams_->item(row)->isSelected()) {
      ++selected;
      lastRow = row;
    }
  if (lastRow >= 0) currentTeam_ = rowTeams_[static_cast<std::size_t>(lastRow)];
  const AssignButtonState b = AssignButtonFor(
      selected, lastRow >= 0 ? teams_->item(lastRow)->text().toStdString() : std::string(), mods_->count() > 0);
  SetAssign(b.enabled, b.bold, Q(b.caption));
}

void ModToolsWindow::SelectAllTeams() {
  selectingAll_ = true;
  teams_->selectAll();
  selectingAll_ = false;
  SetAssign(false, false, Q(kAssignNoTeam));
}

void ModToolsWindow::DeselectAllTeams() {
  selectingAll_ = true;
  teams_->clearSelection();
  selectingAll_ = false;
  SetAssign(false, false, Q(kAssignNoTeam));
}

void ModToolsWindow::Tell(const QString& text, MessageKind kind) {
  desktop_.Tell(this, text, text, Desktop::IconOf(kind));
}

void ModToolsWindow::ModClicked() {
  const QList<QListWidgetItem*> picked = mods_->selectedItems();
  if (picked.isEmpty()) {
    assign_->setEnabled(false);
    return;
  }
  const ModFileRead read = ReadModFile(ModFolder() / picked.front()->text().toStdString());
  if (!read.mod) {
    Tell(Q(read.problem), read.problemKind);
    return;
  }
  work_ = *read.mod;
  DisplayMod();
}

void ModToolsWindow::BlankMod() {
  Paint(colorLabels_[0], QPalette::Window, Qt::black);
  Paint(colorLabels_[0], QPalette::WindowText, Qt::white);
  Paint(colorLabels_[1], QPalette::Window, Qt::white);
  Paint(colorLabels_[1], QPalette::WindowText, Qt::black);
  Paint(colorLabels_[2], QPalette::WindowText, Qt::black);
  Paint(thirdShape_, QPalette::WindowText, Qt::black);
  abbreviation_->setText(QStringLiteral("Abbreviation:"));
  aka_->setText(QStringLiteral("AKA:"));
  for (std::size_t k = 0; k < 4; ++k) {
    images_[k]->clear();
    captions_[k]->clear();
  }
}

void ModToolsWindow::DisplayMod() {
  fontFlag_ = TestModFont(work_, fontUsable_);
  const ModDisplay d = DisplayModFor(work_, ModMediaFoldersOf(s_.settings));
  const QFont font(Q(d.font));
  for (QLabel* l : colorLabels_) {
    l->setText(Q(d.city));
    l->setFont(font);
  }
  Paint(colorLabels_[0], QPalette::WindowText, Color(d.homeText));
  Paint(colorLabels_[0], QPalette::Window, Color(d.homeBack));
  Paint(colorLabels_[1], QPalette::WindowText, Color(d.roadText));
  Paint(colorLabels_[1], QPalette::Window, Color(d.roadBack));
  Paint(colorLabels_[2], QPalette::WindowText, Color(d.thirdText));
  Paint(thirdShape_, QPalette::WindowText, Color(d.thirdText));
  abbreviation_->setText(Q(d.abbreviation));
  aka_->setText(Q(d.aka));
  for (std::size_t k = 0; k < 4; ++k) {
    const ModPicture& p = d.pictures[k];
    const QImage image = p.file.empty() ? QImage() : QImage(Q(p.file.string()));
    // A file there that no reader here understands counts as missing.
    if (image.isNull()) {
      images_[k]->clear();
      captions_[k]->setText(Q(p.file.empty() ? p.caption : p.missingCaption));
    } else {
      images_[k]->setPixmap(QPixmap::fromImage(image));
      captions_[k]->setText(Q(p.caption));
    }
  }
}

void ModToolsWindow::CreateMods() {
  const std::vector<int> teams = SelectedTeams();
  if (teams.empty()) {
    Tell(Q(kNoTeamsSelected), MessageKind::Warning);
    return;
  }
  const ModYearChoice years{teamYear_->isChecked(), firstYear_->text().toStdString(), lastYear_->text().toStdString()};
  setCursor(Qt::WaitCursor);
  const ModsMade made = zo::CreateMods(s_, ModFolder(), teams, years, description_->text().toStdString());
  unsetCursor();
  const QList<QListWidgetItem*> picked = mods_->selectedItems();
  FillMods(picked.isEmpty() ? QString() : picked.front()->text());
  if (!made.problems.empty()) {
    QString text = QStringLiteral("These mods could not be written:");
    for (const std::string& p : made.problems) text += "\n" + Q(p);
    desktop_.Tell(this, text, windowTitle(), Desktop::Icon::Critical);
  }
}

void ModToolsWindow::DeleteMod() {
  const QList<QListWidgetItem*> picked = mods_->selectedItems();
  if (picked.isEmpty()) {
    Tell(Q(kSelectModToDelete), MessageKind::Warning);
    return;
  }
  const std::string name = picked.front()->text().toStdString();
  if (!desktop_.Ask(this, Q(DeleteModQuestion(name)), Q(kDeleteModTitle), Desktop::Icon::Warning)) return;
  const std::string problems = DeleteMods(ModFolder(), {name});
  UpdateModFolder();
  if (!problems.empty()) desktop_.Tell(this, Q(problems), windowTitle(), Desktop::Icon::Critical);
}

void ModToolsWindow::DeleteAllMods() {
  const std::vector<std::string> names = ModFilesIn(ModFolder());
  if (names.empty()) {
    Tell(Q(kNoModsInFolder), MessageKind::Warning);
    return;
  }
  const QString question = Q(DeleteAllModsQuestion(QDir::toNativeSeparators(chooser_->Folder()).toStdString()));
  if (!desktop_.Ask(this, question, question, Desktop::Icon::Warning)) return;
  const std::string problems = DeleteMods(ModFolder(), names);
  // The window goes back to the league folder, whichever folder the files went from.
  const QString before = chooser_->Folder();
  chooser_->OpenFolder(Q(s_.league.LeagueFolder));
  if (chooser_->Folder() == before) UpdateModFolder();
  BlankMod();
  if (!problems.empty()) desktop_.Tell(this, Q(problems), windowTitle(), Desktop::Icon::Critical);
}

void ModToolsWindow::ImportMods() {
  ModMustMatch must{mustMatch_[0]->isChecked(), mustMatch_[2]->isChecked(), mustMatch_[1]->isChecked()};
  setCursor(Qt::WaitCursor);
  const ModsImported r =
      zo::ImportMods(s_, ModFolder(), SelectedTeams(), must, fontUsable_, ModMediaFoldersOf(s_.settings));
  unsetCursor();
  if (!r.saved) {
    // Refused before any team was changed, or the changed teams could not be saved.
    if (r.report.empty()) Tell(Q(r.message), MessageKind::Warning);
    else desktop_.Tell(this, Q(r.message), windowTitle(), Desktop::Icon::Critical);
    return;
  }
  s_.app.RebuildNews = true;
  if (!reports_) return;
  const std::string problem = ShowModImportReport(s_, *reports_, r.report);
  if (!problem.empty()) desktop_.Tell(this, Q(problem), windowTitle(), Desktop::Icon::Critical);
}

void ModToolsWindow::AssignMod() {
  if (currentTeam_ == 0) {
    Tell(Q(kHighlightTeam), MessageKind::Warning);
    return;
  }
  const QList<QListWidgetItem*> picked = mods_->selectedItems();
  if (picked.isEmpty()) {
    Tell(Q(kHighlightMod), MessageKind::Warning);
    return;
  }
  const std::string city = s_.league.TeamTable[static_cast<std::size_t>(currentTeam_)].City;
  const QString question = Q(AssignModQuestion(picked.front()->text().toStdString(), city));
  if (!desktop_.AskDefaultNo(this, question, question)) return;
  const ModAssigned r = AssignModAndSave(s_, currentTeam_, work_, fontFlag_, ModMediaFoldersOf(s_.settings));
  if (!r.saved) {
    // The team is highlighted: what stopped the mod is the save.
    desktop_.Tell(this, Q(r.message), windowTitle(), Desktop::Icon::Critical);
    return;
  }
  s_.app.RebuildNews = true;
}

void ShowModTools(QWidget* parent, Session& session, Desktop& desktop, ReportPresenter* reports) {
  auto* window = parent ? parent->findChild<ModToolsWindow*>(QStringLiteral("ZoModTools"), Qt::FindDirectChildrenOnly)
                        : nullptr;
  if (!window) window = new ModToolsWindow(session, desktop, reports, parent);
  window->exec();
  if (!parent) delete window;
}

}  // namespace zo::ui
