/*
 * Shows and drives the modal team editing dialog: it builds the controls in code, paints them from
 * the editor object's view and hands the user's input back to that object. Text boxes are read in
 * one go by Typed when the editor activates, switches teams or saves, while pictures, fight songs
 * and arena sounds are written to the session's league as soon as they are chosen. Control names
 * are the link between building and later lookups, so both sides must spell them alike. The
 * painting flag and signal blockers keep repaints from being taken for user input. ShowTeamEditor
 * sets the order of use: construct, give the report presenter, activate, then run.
 */
#include "ui/teams/TeamEditorWindow.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>

#include "data/GamePlanRecord.h"
#include "data/League.h"
#include "data/NumText.h"
#include "data/TeamRecord.h"
#include "league/TeamSlots.h"
#include "reports/LeagueTextReports.h"
#include "reports/RosterReports.h"
#include "session/Session.h"
#include "teams/RosterPictures.h"
#include "ui/app/Desktop.h"
#include "ui/app/TeamColor.h"
#include "ui/game/MediaChannel.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/teams/MoveTeamWindow.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

// Q and S convert between the records' std::string and Qt's text as UTF-8, in both directions.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// One row per line edit. The name is the key that Text looks up, so Typed, Paint and
// CheckAbbreviation must use exactly these spellings. The length becomes the box's maximum, which
// Qt also applies to text set by code.
struct TextBox {
  const char* name;
  const char* label;
  int length;
};
// The text boxes: control, label caption, longest text.
constexpr std::array<TextBox, 12> kTextBoxes = {{
    {"CITYText", "City", 20},
    {"NICKNAMEText", "Nickname", 20},
    {"ABBREVText", "Abbreviation", 3},
    {"AkaText(1)", "AKA", 3},
    {"AkaText(2)", "AKA", 3},
    {"AkaText(3)", "AKA", 3},
    {"AlternateNicknameText", "Alternate", 20},
    {"COACHText", "Coach", 20},
    {"EmailText", "Email", 40},
    {"ARENAText", "Arena", 40},
    {"WinText", "Real Wins", 2},
    {"LossText", "Losses", 2},
}};

// Object names for the four controls of one picture tab. Captions and proportions come from
// MediaTabOf instead.
struct PictureTab {
  const char* list;
  const char* image;
  const char* assign;
  const char* remove;
};
// The position in this table is the MediaTab value: BuildMedia casts index 2 to a MediaTab and
// pairs the result with row 2 here. Reordering the rows without the enum would put names on the
// wrong tab's controls.
constexpr std::array<PictureTab, kPictureTabCount> kPictureTabs = {{
    {"File1", "LogoImage", "Command3", "Command6"},
    {"File2", "CoachImage", "AssignCoachPhotoCommand", "DeleteCoachPhotoCommand"},
    {"UniformFileList(1)", "UniformImage(1)", "AssignUniformCommand(1)", "DeleteUniformCommand(1)"},
    {"UniformFileList(2)", "UniformImage(2)", "AssignUniformCommand(2)", "DeleteUniformCommand(2)"},
    {"CourtFileList(0)", "CourtImage(0)", "Command4(0)", "Command5(0)"},
    {"CourtFileList(1)", "CourtImage(1)", "Command4(1)", "Command5(1)"},
    {"ArenaFileList", "ArenaImage", "AssignArenaCommand", "DeleteArenaCommand"},
}};

// Width in pixels of each preview. The height follows from the tab's heightPerWidth, so a ratio of
// 0.75 would give 200 by 150.
constexpr int kPictureWidth = 200;

// Replaces the label's whole style sheet, so the padding has to be given again on each call.
void Colour(QLabel* label, std::int32_t text, std::int32_t back) {
  label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; padding: 4px; }")
                           .arg(CssColor(text), CssColor(back)));
}

// A Qt list can have a current item that is not selected, so both are checked. The empty result
// means that nothing is highlighted, and the assign and preview commands pass that on or handle it
// themselves.
std::optional<std::string> Highlighted(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  if (item == nullptr || !item->isSelected()) return std::nullopt;
  return S(item->text());
}

}  // namespace

// Lets the editor object ask, tell and beep without knowing about widgets. Each call goes to the
// desktop, with the dialog as parent of the message.
class TeamEditorWindow::Host : public TeamEditorHost {
 public:
  // Keeps a plain reference, so a Host must not outlive its window; the window owns it through
  // host_.
  explicit Host(TeamEditorWindow& w) : w_(w) {}
  // The answer goes back to the editor, which decides what follows; the warns flag only picks the
  // icon here.
  bool Ask(const std::string& text, const std::string& title, bool warns) override {
    return w_.desktop_.Ask(&w_, Q(text), Q(title), warns ? Desktop::Icon::Warning : Desktop::Icon::Question);
  }
  void Tell(const std::string& text, const std::string& title, MessageKind kind) override {
    w_.desktop_.Tell(&w_, Q(text), Q(title), Desktop::IconOf(kind));
  }
  void Beep() override { w_.desktop_.Beep(); }

 private:
  TeamEditorWindow& w_;
};

// Builds the controls but leaves them unpainted. Activate must run before the dialog is shown,
// because it fills the media lists and paints the team.
TeamEditorWindow::TeamEditorWindow(Session& s, Desktop& desktop, TeamEditScope scope, int team, int side,
                                   QWidget* parent)
    : QDialog(parent),
      s_(s),
      desktop_(desktop),
      editor_(s, scope, team, side,
              [](const std::string& name) {
                // The editor gets its test for installed fonts as a function. An empty name fails
                // at once, and case is ignored, so "arial" matches an installed "Arial".
                return !name.empty() && QFontDatabase::families().contains(Q(name), Qt::CaseInsensitive);
              }),
      host_(std::make_unique<Host>(*this)),
      player_(std::make_unique<MediaChannel>(this)) {
  setObjectName("ZOMODIFYTEAM");
  ApplyWindowTexture(this);
  setModal(true);
  // The pickers are held as function members and called through them, so ChooseColour and
  // ChooseFont only see a value or nothing. A cancelled colour dialog returns an invalid QColor,
  // which becomes the empty result.
  chooseColour_ = [this](const QColor& start) -> std::optional<QColor> {
    const QColor c = QColorDialog::getColor(start, this);
    if (!c.isValid()) return std::nullopt;
    return c;
  };
  // Qt returns a font even on cancel, so the ok flag decides. Only the family is kept; a size or
  // style picked in the dialog is dropped.
  chooseFont_ = [this](const QString& start) -> std::optional<QString> {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, QFont(start), this);
    if (!ok) return std::nullopt;
    return f.family();
  };
  Build();
  // Runs before Activate reads the picture folders, so the logo list is made from what is left
  // after this call.
  RemoveEmptyLogoFiles(s_.settings.TeamLogosFolder);
}

// Defined here, after Host, because destroying the owned Host needs its complete type.
TeamEditorWindow::~TeamEditorWindow() = default;

// Searches the whole child tree by object name and gives null for an unknown one. Callers use the
// result unchecked, so pass only names from kTextBoxes.
QLineEdit* TeamEditorWindow::Text(const char* name) const { return findChild<QLineEdit*>(name); }

// Lays out three columns: team list, scrolling details and media tabs. The Build functions store
// the widgets in members that Paint and Typed use later, so all of them must run before either is
// called.
void TeamEditorWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  outer->setMenuBar(bar);
  QAction* directory = bar->addAction(QStringLiteral("League Directory"));
  directory->setObjectName("LeagueDirectoryMENU");
  connect(directory, &QAction::triggered, this, &TeamEditorWindow::LeagueDirectory);

  auto* row = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setMinimumWidth(170);
  left->addWidget(teamList_, 1);
  moveButton_ = new QPushButton(QString::fromLatin1(kMoveTeamCaption), this);
  moveButton_->setObjectName("MoveTeamCommand");
  // Moving a team is offered only when the editor covers the league; in team scope the button
  // exists but stays hidden.
  moveButton_->setVisible(editor_.Scope() == TeamEditScope::League);
  left->addWidget(moveButton_);
  row->addLayout(left);

  // The team's boxes scroll when the screen is too short for them all, so a small screen
  // still shows Ok and Cancel.
  auto* details = new QWidget(this);
  auto* middle = new QVBoxLayout(details);
  middle->setContentsMargins(0, 0, 0, 0);
  middle->addWidget(BuildIdentity());
  middle->addWidget(BuildTypeFrame());
  middle->addStretch();
  auto* detailsScroll = new QScrollArea(this);
  detailsScroll->setObjectName("TeamDetailsScroll");
  detailsScroll->setFrameShape(QFrame::NoFrame);
  detailsScroll->setWidgetResizable(true);
  detailsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  detailsScroll->setWidget(details);
  // With the horizontal bar switched off, a narrower area would cut off the right edge of the
  // boxes. The width of the vertical bar is added so that its appearance does not cover them
  // either.
  detailsScroll->setMinimumWidth(details->sizeHint().width() + detailsScroll->verticalScrollBar()->sizeHint().width());
  row->addWidget(detailsScroll, 2);
  row->addWidget(BuildMedia(), 3);
  outer->addLayout(row, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
  ok->setObjectName("Command1");
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
  // would then press one. Each push button in this window turns that off.
  ok->setAutoDefault(false);
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName("Command2");
  cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);

  // Paint clears and refills this list, which also changes the current row. Without the painting_
  // test each repaint would start a team switch, and that switch would repaint again.
  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int r) {
    if (!painting_) ChooseTeam(r);
  });
  connect(moveButton_, &QPushButton::clicked, this, &TeamEditorWindow::MoveTeam);
  connect(ok, &QPushButton::clicked, this, &TeamEditorWindow::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds the text boxes, zone and anthem lists, and colour and font controls. The row counter r
// runs on through all of them, so a new entry in kTextBoxes moves the rest down by itself.
QWidget* TeamEditorWindow::BuildIdentity() {
  auto* box = new QGroupBox(this);
  auto* grid = new QGridLayout(box);
  int r = 0;
  for (const TextBox& t : kTextBoxes) {
    auto* edit = new QLineEdit(box);
    edit->setObjectName(t.name);
    edit->setMaxLength(t.length);
    auto* label = new QLabel(QString::fromLatin1(t.label), box);
    // The caption is named after its box, so "CITYText" gets "CITYTextLabel".
    label->setObjectName(QString::fromLatin1(t.name) + QStringLiteral("Label"));
    const std::string_view name = t.name;
    if (name.starts_with("AkaText")) edit->setToolTip(QString::fromLatin1(kAkaTip));
    if (name == "COACHText" || name == "EmailText") edit->setToolTip(QString::fromLatin1(kCoachTip));
    grid->addWidget(label, r, 0);
    grid->addWidget(edit, r, 1);
    ++r;
  }
  // Connected after the loop because Text can only find a box that exists. The signal fires for
  // setText as well as for typing, so code that fills this box must block it.
  connect(Text("ABBREVText"), &QLineEdit::textChanged, this, [this] { CheckAbbreviation(); });

  timeZone_ = new QComboBox(box);
  timeZone_->setObjectName("TimeZoneList");
  for (const char* e : kTimeZoneEntries) timeZone_->addItem(QString::fromLatin1(e));
  anthem_ = new QComboBox(box);
  anthem_->setObjectName("AnthemList");
  for (const char* e : kAnthemEntries) anthem_->addItem(QString::fromLatin1(e));
  auto* zoneLabel = new QLabel(QStringLiteral("Time Zone"), box);
  zoneLabel->setObjectName("TimeZoneLabel");
  grid->addWidget(zoneLabel, r, 0);
  grid->addWidget(timeZone_, r++, 1);
  auto* anthemLabel = new QLabel(QStringLiteral("Anthem"), box);
  anthemLabel->setObjectName("AnthemLabel");
  grid->addWidget(anthemLabel, r, 0);
  grid->addWidget(anthem_, r++, 1);

  homeLabel_ = new QLabel(box);
  homeLabel_->setObjectName("TeamLabel");
  roadLabel_ = new QLabel(box);
  roadLabel_->setObjectName("RoadTeamLabel");
  thirdLabel_ = new QLabel(box);
  thirdLabel_->setObjectName("ThirdLabel");
  for (QLabel* l : {homeLabel_, roadLabel_, thirdLabel_}) {
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(34);
  }
  struct ColourCommand {
    const char* name;
    const char* caption;
    TeamColourButton button;
  };
  auto* colours = new QGridLayout;
  const std::array<ColourCommand, 5> commands = {{
      {"FOREGROUNDCommand", "Home Foreground", TeamColourButton::HomeForeground},
      {"BACKGROUNDCommand2", "Home Background", TeamColourButton::HomeBackground},
      {"RoadForegroundCommand", "Road Foreground", TeamColourButton::RoadForeground},
      {"RoadBackgroundCommand", "Road Background", TeamColourButton::RoadBackground},
      {"Command7", "Third Color", TeamColourButton::Third},
  }};
  colours->addWidget(homeLabel_, 0, 0, 1, 2);
  colours->addWidget(roadLabel_, 1, 0, 1, 2);
  colours->addWidget(thirdLabel_, 2, 0, 1, 2);
  int c = 0;
  for (const ColourCommand& cc : commands) {
    auto* b = new QPushButton(QString::fromLatin1(cc.caption), box);
    b->setObjectName(cc.name);
    b->setAutoDefault(false);
    // Copied to a local so the lambda can hold it by value; cc and the commands array are gone
    // when the button is clicked.
    const TeamColourButton button = cc.button;
    connect(b, &QPushButton::clicked, this, [this, button] { ChooseColour(button); });
    // Two buttons per row below the three labels. Button 3 lands in row 4, column 1, and button 4
    // in row 5, column 0, which leaves row 5, column 1 for the reverse button. A sixth entry in
    // commands would collide with it.
    colours->addWidget(b, 3 + c / 2, c % 2);
    ++c;
  }
  auto* reverse = new QPushButton(QStringLiteral("Reverse Home/Road"), box);
  reverse->setObjectName("ReverseHomeRoadColorsCommand");
  reverse->setAutoDefault(false);
  connect(reverse, &QPushButton::clicked, this, &TeamEditorWindow::ReverseColours);
  colours->addWidget(reverse, 5, 1);
  fontButton_ = new QPushButton(QStringLiteral("Team Font"), box);
  fontButton_->setObjectName("TeamFontCommand");
  fontButton_->setAutoDefault(false);
  connect(fontButton_, &QPushButton::clicked, this, &TeamEditorWindow::ChooseFont);
  colours->addWidget(fontButton_, 6, 0, 1, 2);
  grid->addLayout(colours, r, 0, 1, 2);
  return box;
}

// Builds the team type, base year and schedule strength controls. The lists pass row numbers to
// the editor, so the order of the entry tables matters.
QWidget* TeamEditorWindow::BuildTypeFrame() {
  auto* holder = new QWidget(this);
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* type = new QGroupBox(QStringLiteral("Team Type"), holder);
  type->setObjectName("TeamTypeFrame");
  auto* tl = new QHBoxLayout(type);
  // Takes the entries as auto so that arrays of different lengths can share it. Boxes appear from
  // left to right in the order of the calls.
  const auto list = [type, tl](const char* name, const auto& entries) {
    auto* box = new QComboBox(type);
    box->setObjectName(name);
    for (const char* e : entries) box->addItem(QString::fromLatin1(e));
    tl->addWidget(box);
    return box;
  };
  typeList_ = list("TeamTypeList", kTeamTypeEntries);
  sexList_ = list("TeamSexList", kTeamSexEntries);
  draftList_ = list("TeamDraftList", kTeamDraftEntries);
  layout->addWidget(type);
  // The activated signal comes only from a user's choice, so PaintLists can set the index without
  // calling back here. The lists are painted afterwards because the editor may end up with other
  // values than the row just picked.
  connect(typeList_, &QComboBox::activated, this, [this](int i) {
    editor_.ChooseType(i, *host_);
    PaintLists();
  });
  connect(sexList_, &QComboBox::activated, this, [this](int i) {
    editor_.ChooseSex(i, *host_);
    PaintLists();
  });
  connect(draftList_, &QComboBox::activated, this, [this](int i) { editor_.ChooseDraft(i); });

  auto* year = new QGroupBox(QStringLiteral("Base Year"), holder);
  year->setObjectName("BaseYearFrame");
  auto* yl = new QHBoxLayout(year);
  yearList_ = new QComboBox(year);
  yearList_->setObjectName("YEARLIST");
  // Both end years are included, and row 0 is kFirstBaseYear. SelectYear is given the row, not the
  // year.
  for (int y = kFirstBaseYear; y <= kLastBaseYear; ++y) yearList_->addItem(QString::number(y));
  auto* setYear = new QPushButton(QStringLiteral("Set As Base &Year"), year);
  setYear->setObjectName("YEARCommand");
  setYear->setAutoDefault(false);
  yl->addWidget(yearList_);
  yl->addWidget(setYear);
  layout->addWidget(year);
  // Choosing a year only tells the editor which row is selected; setting it as base year waits for
  // the button, which can also put questions through the host.
  connect(yearList_, &QComboBox::activated, this, [this](int i) { editor_.SelectYear(i); });
  connect(setYear, &QPushButton::clicked, this, [this] { editor_.SetBaseYear(*host_); });

  auto* skedRow = new QHBoxLayout;
  auto* skedCaption = new QLabel(QStringLiteral("Strength Of Schedule (College)"), holder);
  skedCaption->setObjectName("SkedCaptionLabel");
  skedRow->addWidget(skedCaption);
  sked_ = new QScrollBar(Qt::Horizontal, holder);
  sked_->setObjectName("SkedScroll");
  sked_->setRange(0, kMaxScheduleStrength);
  sked_->setPageStep(1);
  sked_->setMinimumWidth(120);
  skedLabel_ = new QLabel(QStringLiteral("0"), holder);
  skedLabel_->setObjectName("SkedLabel");
  skedRow->addWidget(sked_, 1);
  skedRow->addWidget(skedLabel_);
  layout->addLayout(skedRow);
  // The signal also fires when Paint moves the bar. The guard keeps a painted value from being
  // stored as an edit, which is why Paint sets the number label itself.
  connect(sked_, &QScrollBar::valueChanged, this, [this](int v) {
    if (painting_) return;
    editor_.SetScheduleStrength(v);
    skedLabel_->setText(QString::number(v));
  });
  return holder;
}

// Builds the picture tabs in a loop, then the sound tab, which has its own layout. The picture
// tabs come first, so their tab index equals their MediaTab value.
QWidget* TeamEditorWindow::BuildMedia() {
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  for (int k = 0; k < kPictureTabCount; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const MediaTab tab = static_cast<MediaTab>(k);
    const MediaTabInfo& info = MediaTabOf(tab);
    auto* page = new QWidget(tabs_);
    auto* g = new QGridLayout(page);
    fileLists_[i] = new QListWidget(page);
    fileLists_[i]->setObjectName(kPictureTabs[i].list);
    pictures_[i] = new QLabel(page);
    pictures_[i]->setObjectName(kPictureTabs[i].image);
    // The product is cut to whole pixels. Scaled contents stretch a picture to this box, so one
    // with other proportions appears distorted.
    pictures_[i]->setFixedSize(kPictureWidth, static_cast<int>(kPictureWidth * info.heightPerWidth));
    pictures_[i]->setScaledContents(true);
    pictures_[i]->setFrameShape(QFrame::Box);
    fileNames_[i] = new QLabel(page);
    fileNames_[i]->setObjectName(QStringLiteral("FileNameLabel(%1)").arg(k));
    auto* assign = new QPushButton(QString::fromLatin1(info.assignCaption), page);
    assign->setObjectName(kPictureTabs[i].assign);
    assign->setAutoDefault(false);
    auto* remove = new QPushButton(QString::fromLatin1(info.deleteCaption), page);
    remove->setObjectName(kPictureTabs[i].remove);
    remove->setAutoDefault(false);
    auto* proportion = new QLabel(QString::fromLatin1(info.proportion), page);
    proportion->setObjectName(QStringLiteral("ProportionLabel(%1)").arg(k));
    auto* side = new QVBoxLayout;
    side->addWidget(pictures_[i], 0, Qt::AlignHCenter);
    side->addWidget(proportion, 0, Qt::AlignHCenter);
    side->addWidget(fileNames_[i]);
    side->addSpacing(12);
    side->addWidget(assign);
    side->addWidget(remove);
    side->addStretch();
    g->addWidget(fileLists_[i], 0, 0);
    g->addLayout(side, 0, 1);
    tabs_->addTab(page, QString::fromLatin1(info.caption));
    // Clicking only previews a file; storing its name needs the assign button. The tab is captured
    // by value because the loop variable does not last.
    connect(fileLists_[i], &QListWidget::itemClicked, this, [this, tab] { PreviewPicture(tab); });
    connect(assign, &QPushButton::clicked, this, [this, tab] { AssignPicture(tab); });
    connect(remove, &QPushButton::clicked, this, [this, tab] { DeletePicture(tab); });
  }

  auto* page = new QWidget(tabs_);
  auto* g = new QGridLayout(page);
  soundList_ = new QListWidget(page);
  soundList_->setObjectName("SoundList");
  // For the sound tab the proportion field holds the hint text shown under the list.
  auto* testHint = new QLabel(QString::fromLatin1(MediaTabOf(MediaTab::Sounds).proportion), page);
  testHint->setObjectName("ProportionLabel(7)");
  auto* listColumn = new QVBoxLayout;
  listColumn->addWidget(soundList_, 1);
  listColumn->addWidget(testHint);
  g->addLayout(listColumn, 0, 0, 2, 1);
  auto* fight = new QGroupBox(QStringLiteral("Fight Song"), page);
  fight->setObjectName("FightSongFrame");
  auto* fl = new QVBoxLayout(fight);
  auto* assignSong = new QPushButton(QStringLiteral("Assign Fight Song"), fight);
  assignSong->setObjectName("AssignFightSongCommand");
  auto* deleteSong = new QPushButton(QStringLiteral("Delete Fight Song"), fight);
  deleteSong->setObjectName("DeleteFightSongCommand");
  testFightSong_ = new QPushButton(QString::fromLatin1(kTestFightSongDesign), fight);
  testFightSong_->setObjectName("TestCurrentFightSoundCommand");
  for (QPushButton* b : {assignSong, deleteSong, testFightSong_}) {
    b->setAutoDefault(false);
    fl->addWidget(b);
  }
  fl->addStretch();
  g->addWidget(fight, 0, 1);
  auto* effects = new QGroupBox(QStringLiteral("Home Arena Sound Effects"), page);
  effects->setObjectName("ArenaSoundsFrame");
  auto* el = new QVBoxLayout(effects);
  soundEffects_ = new QComboBox(effects);
  soundEffects_->setObjectName("SoundEffectList");
  for (const char* c : kSoundCategories) soundEffects_->addItem(QString::fromLatin1(c));
  el->addWidget(soundEffects_);
  for (int k = 0; k < kArenaSoundSlots; ++k) {
    auto* slot = new QComboBox(effects);
    slot->setObjectName(QStringLiteral("SoundOptionList(%1)").arg(k));
    // An editable box can show text that is not among its rows, which PaintSounds needs for stored
    // names whose file is not listed. The read-only line edit still keeps the user from typing
    // there.
    slot->setEditable(true);
    slot->lineEdit()->setReadOnly(true);
    soundSlots_[static_cast<std::size_t>(k)] = slot;
    el->addWidget(slot);
    connect(slot, &QComboBox::activated, this, [this, k](int r) { ChooseSoundSlot(k, r); });
  }
  auto* defaults = new QPushButton(QString::fromLatin1(kUseDefaultSounds), effects);
  defaults->setObjectName("UsedfaultSoundsCommand");
  defaults->setAutoDefault(false);
  el->addWidget(defaults);
  g->addWidget(effects, 1, 1);
  tabs_->addTab(page, QString::fromLatin1(MediaTabOf(MediaTab::Sounds).caption));

  connect(assignSong, &QPushButton::clicked, this, &TeamEditorWindow::AssignFightSong);
  connect(deleteSong, &QPushButton::clicked, this, &TeamEditorWindow::DeleteFightSong);
  connect(testFightSong_, &QPushButton::clicked, this, &TeamEditorWindow::TestFightSong);
  connect(soundList_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { TestSound(soundList_->row(item)); });
  // The five-column state is not cached: a new category simply reads that category's slots again
  // from the game plan.
  connect(soundEffects_, &QComboBox::activated, this, [this] { PaintSounds(); });
  connect(defaults, &QPushButton::clicked, this, &TeamEditorWindow::UseDefaultSounds);
  tabs_->setCurrentIndex(0);
  return tabs_;
}

// Collects the boxes as they stand, with wins and losses still as text, for the editor to judge.
// The control numbers start at 1 but the array at 0, so "AkaText(1)" becomes aka[0]. A list
// without a selection gives index -1.
TeamEditTexts TeamEditorWindow::Typed() const {
  TeamEditTexts t;
  const auto text = [this](const char* name) { return S(Text(name)->text()); };
  t.city = text("CITYText");
  t.nickname = text("NICKNAMEText");
  t.abbreviation = text("ABBREVText");
  t.aka = {text("AkaText(1)"), text("AkaText(2)"), text("AkaText(3)")};
  t.alternateNickname = text("AlternateNicknameText");
  t.coach = text("COACHText");
  t.email = text("EmailText");
  t.arena = text("ARENAText");
  t.wins = text("WinText");
  t.losses = text("LossText");
  t.timeZone = timeZone_->currentIndex();
  t.anthem = anthem_->currentIndex();
  return t;
}

// Reads the folders again on each activation, so files added meanwhile appear. Refilling drops any
// highlight. The sound rows are read once and shared by the list and the slots, so both offer the
// same names.
void TeamEditorWindow::FillMediaLists() {
  for (int k = 0; k < kPictureTabCount; ++k) {
    QListWidget* list = fileLists_[static_cast<std::size_t>(k)];
    list->clear();
    for (const std::string& name : ListedPictures(MediaFolder(s_.settings, static_cast<MediaTab>(k))))
      list->addItem(Q(name));
  }
  const std::vector<std::string> rows = SoundRows(s_.settings.SoundsFolder);
  soundList_->clear();
  for (const std::string& r : rows) soundList_->addItem(Q(r));
  for (QComboBox* slot : soundSlots_) {
    // Filling an empty combo box makes its first row current. PaintSounds must run afterwards to
    // show the stored name instead, as it does through Paint in Activate.
    const QSignalBlocker quiet(slot);
    slot->clear();
    for (const std::string& r : rows) slot->addItem(Q(r));
  }
}

// Runs before the dialog opens and again after the league directory. The lists are filled first
// because painting sets the slot texts; the typed texts then go to the editor before Paint
// overwrites the boxes.
void TeamEditorWindow::Activate() {
  teamList_->setEnabled(editor_.Scope() == TeamEditScope::League);
  FillMediaLists();
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->window()->windowIcon());
  editor_.Activate(*host_, Typed());
  Paint(editor_.Display());
}

void TeamEditorWindow::DisplayAgain() { Paint(editor_.Display()); }

// Starts from each widget's own font, so its size and weight survive and only the family changes.
void TeamEditorWindow::PaintFont(const std::string& name) {
  const QString family = Q(name);
  for (QWidget* w : {static_cast<QWidget*>(fontButton_), static_cast<QWidget*>(homeLabel_),
                     static_cast<QWidget*>(roadLabel_), static_cast<QWidget*>(thirdLabel_)}) {
    QFont f = w->font();
    f.setFamily(family);
    w->setFont(f);
  }
}

// Ends with painting_ false whatever it was before. A caller that needs the guard must finish its
// own guarded work first, as Paint does.
void TeamEditorWindow::PaintLists() {
  painting_ = true;
  typeList_->setCurrentIndex(editor_.TypeIndex());
  sexList_->setCurrentIndex(editor_.SexIndex());
  draftList_->setCurrentIndex(editor_.DraftIndex());
  yearList_->setCurrentIndex(editor_.YearIndex());
  painting_ = false;
}

// Puts the whole view on screen. The guarded part covers the team list and the schedule bar, whose
// signals would otherwise act as edits; the media and the abbreviation check follow once the boxes
// hold their new values.
void TeamEditorWindow::Paint(const TeamEditView& v) {
  painting_ = true;
  teamList_->clear();
  for (const TeamListLine& line : editor_.ListedTeams()) teamList_->addItem(Q(Trim(line.city)));
  // The highlight follows the editor, not the last click, so the list always shows the team that
  // is being edited.
  teamList_->setCurrentRow(editor_.ListIndex());
  setWindowTitle(Q(v.caption));
  PaintFont(v.fontName);
  timeZone_->setCurrentIndex(v.texts.timeZone);
  anthem_->setCurrentIndex(v.texts.anthem);
  const auto put = [this](const char* name, const std::string& text) {
    QLineEdit* e = Text(name);
    // Keeps the abbreviation box from raising its message in the middle of a paint. The check is
    // called once at the end instead.
    const QSignalBlocker quiet(e);
    e->setText(Q(text));
  };
  put("CITYText", v.texts.city);
  put("NICKNAMEText", v.texts.nickname);
  put("ABBREVText", v.texts.abbreviation);
  put("AkaText(1)", v.texts.aka[0]);
  put("AkaText(2)", v.texts.aka[1]);
  put("AkaText(3)", v.texts.aka[2]);
  put("AlternateNicknameText", v.texts.alternateNickname);
  put("COACHText", v.texts.coach);
  put("EmailText", v.texts.email);
  put("ARENAText", v.texts.arena);
  put("WinText", v.texts.wins);
  put("LossText", v.texts.losses);
  for (QLabel* l : {homeLabel_, roadLabel_, thirdLabel_}) l->setText(Q(v.labelCaption));
  if (v.leagueTeam) {
    Colour(homeLabel_, v.homeText, v.homeBack);
    Colour(roadLabel_, v.roadText, v.roadBack);
    thirdLabel_->setStyleSheet(QStringLiteral("QLabel { color: %1; padding: 4px; }").arg(CssColor(v.thirdText)));
  } else {
    // Without a league team the labels fall back to black on white for home and white on black for
    // the road.
    Colour(homeLabel_, 0, 0xFFFFFF);
    Colour(roadLabel_, 0xFFFFFF, 0);
    thirdLabel_->setStyleSheet(QStringLiteral("QLabel { color: rgb(255,255,255); padding: 4px; }"));
  }
  sked_->setValue(v.sked);
  skedLabel_->setText(QString::number(v.sked));
  painting_ = false;
  PaintLists();
  {
    const QSignalBlocker quiet(soundEffects_);
    // Goes back to the first sound category on each full paint. This must come before PaintMedia,
    // whose PaintSounds reads the current category.
    soundEffects_->setCurrentIndex(0);
  }
  PaintMedia(v.leagueTeam);
  // The box's text is set by the window, which the check looks at as it does at typing.
  CheckAbbreviation();
}

// Clears first, so an empty path, a metafile or a file that fails to load leaves a blank box and
// not the previous picture.
void TeamEditorWindow::ShowPicture(int index, const std::filesystem::path& file) {
  QLabel* picture = pictures_[static_cast<std::size_t>(index)];
  picture->clear();
  if (file.empty() || IsMetafileName(file.filename().string())) return;
  QPixmap pixmap;
  if (pixmap.load(QString::fromStdString(file.string()))) picture->setPixmap(pixmap);
}

void TeamEditorWindow::PaintMedia(bool leagueTeam) {
  const int team = editor_.CurrentTeam();
  // Team numbers start at 1 and the last slot is included. The same range test stands before each
  // use of the number as an index in the commands below.
  const bool shown = team >= 1 && team <= kLeagueTeamSlots;
  PaintSounds();
  for (int k = 0; k < kPictureTabCount; ++k) {
    const MediaTab tab = static_cast<MediaTab>(k);
    // A stored picture is looked up only for a league team in range; otherwise the path stays
    // empty and ShowPicture blanks the box.
    const bool stored = shown && leagueTeam;
    ShowPicture(k, stored ? StoredPicturePath(s_.settings, s_.league, team, tab) : std::filesystem::path());
  }
  if (shown) {
    const auto captions = FileCaptions(s_.league, team);
    for (int k = 0; k < kPictureTabCount; ++k)
      fileNames_[static_cast<std::size_t>(k)]->setText(Q(captions[static_cast<std::size_t>(k)]));
  }
  PaintFightSong();
}

// Shows the slots of the selected category from the game plan, and so also undoes a choice that
// was not stored.
void TeamEditorWindow::PaintSounds() {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots) return;
  const auto names = CategorySlots(s_.league.GamePlans[static_cast<std::size_t>(team)], soundEffects_->currentIndex());
  if (soundEffects_->currentIndex() < 0) return;
  for (int k = 0; k < kArenaSoundSlots; ++k) {
    QComboBox* slot = soundSlots_[static_cast<std::size_t>(k)];
    const QSignalBlocker quiet(slot);
    // Dropping the current row first means the text set next stands on its own, even when the
    // stored name matches no row.
    slot->setCurrentIndex(-1);
    slot->setEditText(Q(names[static_cast<std::size_t>(k)]));
  }
}

// Caption and enabled state both come from the game plan, so this must follow each change to the
// fight song.
void TeamEditorWindow::PaintFightSong() {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots) return;
  const FightSongButton b = FightSongButtonOf(s_.league.GamePlans[static_cast<std::size_t>(team)]);
  testFightSong_->setText(Q(b.caption));
  testFightSong_->setEnabled(b.enabled);
}

// Runs at each change of the text and after each paint. The message appears while the refused text
// is still in the box; only then is it replaced, by a value made from the team's record or by
// nothing when no team is in range.
void TeamEditorWindow::CheckAbbreviation() {
  QLineEdit* box = Text("ABBREVText");
  if (!AbbreviationRefused(S(box->text()))) return;
  desktop_.Tell(this, QString::fromLatin1(kInvalidAbbreviation), QString(), Desktop::Icon::Warning);
  const int team = editor_.CurrentTeam();
  // Without this, setting the replacement would call this function again from inside itself.
  const QSignalBlocker quiet(box);
  box->setText(team >= 1 && team <= kLeagueTeamSlots
                   ? Q(AbbreviationReplacement(s_.league.TeamTable[static_cast<std::size_t>(team)]))
                   : QString());
}

// ---- commands ----

void TeamEditorWindow::ChooseTeam(int row) {
  if (editor_.Scope() != TeamEditScope::League) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The boxes still hold the team being left, so Typed has to be read here, before DisplayAgain
  // fills them with the new one.
  editor_.Switch(row, Typed(), *host_);
  QApplication::restoreOverrideCursor();
  DisplayAgain();
}

// An empty result means success and closes the dialog. Any other text is the problem to report,
// and the dialog stays open so the entries can be corrected.
void TeamEditorWindow::Ok() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string failed = editor_.Ok(Typed());
  // The wait cursor is removed before a message can appear, so the user does not answer it under
  // an hourglass.
  QApplication::restoreOverrideCursor();
  if (!failed.empty()) {
    desktop_.Tell(this, Q(failed), QStringLiteral("Modify Team"), Desktop::IconOf(editor_.OkProblemKind()));
    return;
  }
  accept();
}

void TeamEditorWindow::ChooseColour(TeamColourButton button) {
  // The picker starts from the present colour. On cancel nothing is set and the repaint shows the
  // same colours.
  const std::optional<QColor> c = chooseColour_(ToQColor(editor_.ColourOf(button)));
  if (c) editor_.SetColour(button, FromQColor(*c));
  DisplayAgain();
}

void TeamEditorWindow::ReverseColours() {
  editor_.ReverseHomeRoad();
  DisplayAgain();
}

void TeamEditorWindow::ChooseFont() {
  const std::optional<QString> chosen = chooseFont_(Q(editor_.FontName()));
  // On cancel the present name goes through SetFont as well. The name that SetFont returns is the
  // one painted, since the editor has the last word on it.
  PaintFont(editor_.SetFont(chosen ? S(*chosen) : editor_.FontName()));
}

// Uses the presenter given by the caller if there is one. Otherwise it makes its own report window
// on first use and keeps it for later calls.
void TeamEditorWindow::LeagueDirectory() {
  try {
    if (reports_ == nullptr && ownReports_ == nullptr) ownReports_ = new StatReportWindow(s_, desktop_, this);
    // The two branches have different types, so the cast brings them to the shared ReportPresenter
    // reference.
    ShowRosterReport(s_, reports_ != nullptr ? *reports_ : static_cast<ReportPresenter&>(*ownReports_),
                     ViewLeagueDirectory(s_.league));
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), QStringLiteral("League Directory"), Desktop::IconOf(e));
  }
  // Back in the window: its activation runs again.
  Activate();
}

// The check comes before the move window opens, and its text is the reason for refusing. A result
// of 0 from ShowMoveTeam means nothing moved, and the display is left alone.
void TeamEditorWindow::MoveTeam() {
  const int team = editor_.CurrentTeam();
  const std::string refusal = MoveTeamCheck(s_.league.TeamTable, team);
  if (!refusal.empty()) {
    desktop_.Tell(this, Q(refusal), Q(MoveTeamCheckTitle(s_.league.TeamTable, team)), Desktop::Icon::Warning);
    return;
  }
  const int moved = ShowMoveTeam(this, s_, desktop_, team);
  if (moved == 0) return;
  try {
    // A failure here is reported, but the repaint below still runs, so the window shows whatever
    // state the editor is in.
    editor_.ShowMovedTeam(moved);
  } catch (const std::exception& e) {
    desktop_.Tell(this, Q(e.what()), QString::fromLatin1(kMoveTeamCaption), Desktop::IconOf(e));
  }
  DisplayAgain();
}

void TeamEditorWindow::PreviewPicture(MediaTab tab) {
  const auto k = static_cast<int>(tab);
  const std::optional<std::string> name = Highlighted(fileLists_[static_cast<std::size_t>(k)]);
  // With nothing highlighted the path is empty, which clears the preview. The league is not
  // touched.
  ShowPicture(k, name ? MediaFilePath(s_.settings, tab, *name) : std::filesystem::path());
}

// Writes the highlighted name to the league at once, without waiting for Ok. The picture box is
// left alone, as the click on the file has already previewed it.
void TeamEditorWindow::AssignPicture(MediaTab tab) {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots) return;
  const auto k = static_cast<std::size_t>(tab);
  if (AssignMedia(s_.league, team, tab, Highlighted(fileLists_[k])) == MediaAssign::TooLong) {
    desktop_.Tell(this, Q(NameTooLongMessage(MediaTabOf(tab).width)), QString::fromLatin1(kNameTooLongTitle),
                  Desktop::Icon::Warning);
    return;
  }
  // All captions are read again together, as FileCaptions returns the full set for the team.
  const auto captions = FileCaptions(s_.league, team);
  for (std::size_t i = 0; i < captions.size(); ++i) fileNames_[i]->setText(Q(captions[i]));
}

void TeamEditorWindow::DeletePicture(MediaTab tab) {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots) return;
  DeleteMedia(s_.league, team, tab);
  // Clears the box directly, so a file that was only being previewed disappears along with the
  // stored picture.
  pictures_[static_cast<std::size_t>(tab)]->clear();
  const auto captions = FileCaptions(s_.league, team);
  for (std::size_t i = 0; i < captions.size(); ++i) fileNames_[i]->setText(Q(captions[i]));
}

void TeamEditorWindow::AssignFightSong() {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots) return;
  GamePlanRecord& plan = s_.league.GamePlans[static_cast<std::size_t>(team)];
  // The zo:: prefix is needed because the member function of the same name hides the free one. The
  // same holds for DeleteFightSong and ChooseSoundSlot. Both refusals return early, so the button
  // is repainted only after a name was stored.
  switch (zo::AssignFightSong(plan, Highlighted(soundList_))) {
    case FightSongAssign::NotHighlighted:
      desktop_.Tell(this, QString::fromLatin1(kHighlightFightSong), QString::fromLatin1(kFightSongNotSelected),
                    Desktop::Icon::Warning);
      return;
    case FightSongAssign::TooLong:
      desktop_.Tell(this, Q(NameTooLongMessage(50)), QString::fromLatin1(kNameTooLongTitle), Desktop::Icon::Warning);
      return;
    case FightSongAssign::Stored: break;
  }
  PaintFightSong();
}

void TeamEditorWindow::DeleteFightSong() {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots) return;
  zo::DeleteFightSong(s_.league.GamePlans[static_cast<std::size_t>(team)]);
  PaintFightSong();
}

void TeamEditorWindow::TestFightSong() {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots) return;
  const std::filesystem::path path = FightSongPath(s_.settings, s_.league.GamePlans[static_cast<std::size_t>(team)]);
  // An empty path means there is nothing to play, and the command ends without a message.
  if (path.empty()) return;
  player_->SetVolume(100);
  player_->Play(path.string());
}

void TeamEditorWindow::TestSound(int row) {
  // QListWidget gives row -1 for an item it does not hold, and this test catches that before the
  // item is read.
  if (row < 0 || row >= soundList_->count()) return;
  const std::filesystem::path path = SoundTestPath(s_.settings, S(soundList_->item(row)->text()));
  if (path.empty()) return;
  player_->SetVolume(100);
  player_->Play(path.string());
}

// The combo box has already switched to the picked row when this runs. The row's text, not its
// number, is what gets stored for the current category.
void TeamEditorWindow::ChooseSoundSlot(int slot, int row) {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots || slot < 0 || slot >= kArenaSoundSlots) return;
  QComboBox* box = soundSlots_[static_cast<std::size_t>(slot)];
  if (row < 0 || row >= box->count()) return;
  const SlotChoice c = zo::ChooseSoundSlot(s_.league.GamePlans[static_cast<std::size_t>(team)],
                                           soundEffects_->currentIndex(), slot, S(box->itemText(row)));
  if (c == SlotChoice::TooLong)
    desktop_.Tell(this, Q(NameTooLongMessage(50)), QString::fromLatin1(kNameTooLongTitle), Desktop::Icon::Warning);
  // Needed after a refusal too: the box then still shows the name that was too long, and this puts
  // the stored one back.
  PaintSounds();
}

void TeamEditorWindow::UseDefaultSounds() {
  const int team = editor_.CurrentTeam();
  if (team < 1 || team > kLeagueTeamSlots) return;
  // The defaults come from the settings record and go into this team's game plan; the repaint then
  // shows the slots of the category in view.
  UseDefaultCustomSounds(s_.league.GamePlans[static_cast<std::size_t>(team)], s_.settings.SettingsRecord);
  PaintSounds();
}

// Blocks until the dialog closes, so a caller can refresh its own display right afterwards, as the
// roster does with the court pictures. It returns nothing, so Ok and Cancel look the same to the
// caller.
void ShowTeamEditor(QWidget* parent, Session& s, Desktop& desktop, TeamEditScope scope, int team, int side,
                    ReportPresenter* reports) {
  TeamEditorWindow window(s, desktop, scope, team, side, parent);
  // Must come before the dialog runs, or the league directory would open its own report window
  // instead of using the caller's.
  window.SetReportPresenter(reports);
  window.resize(SizeOnScreen(window, QSize(1280, 800)));
  window.Activate();
  window.exec();
}

}  // namespace zo::ui
