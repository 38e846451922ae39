#include "ui/teams/PlayerEditorWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/MainCommands.h"
#include "data/NumText.h"
#include "data/Paths.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/TeamColor.h"
#include "ui/app/WindowTexture.h"
#include "ui/teams/DesktopRosterPrompt.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

constexpr int kPhotoWidth = 150;
constexpr int kPhotoHeight = 200;

QLabel* Caption(QWidget* parent, const QString& name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

QLineEdit* TextBox(QWidget* parent, const char* name, int maxLength) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(maxLength);
  return e;
}

QComboBox* List(QWidget* parent, const QString& name, const std::vector<std::string>& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  for (const std::string& item : items) c->addItem(Q(item));
  c->setMaxVisibleItems(20);
  return c;
}

template <std::size_t N>
std::vector<std::string> Items(const char* const (&items)[N]) {
  return std::vector<std::string>(std::begin(items), std::end(items));
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

// A title label that takes the team's colours.
QLabel* Title(QWidget* parent, const char* name, const QString& text) {
  QLabel* l = Caption(parent, name, text);
  l->setAlignment(Qt::AlignCenter);
  l->setMargin(2);
  return l;
}

void Choose(QComboBox* list, int position) {
  list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
}

}  // namespace

PlayerEditorWindow::PlayerEditorWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent),
      s_(session),
      desktop_(desktop),
      prompt_(std::make_unique<DesktopRosterPrompt>(desktop, this)),
      model_(session),
      lists_(MakePlayerEditorLists(session.league)) {
  setObjectName("ZoModifyPlayer");
  setWindowTitle("Modify Player");
  if (parent != nullptr) setWindowIcon(parent->window()->windowIcon());
  ApplyWindowTexture(this);
  Build();
}

PlayerEditorWindow::~PlayerEditorWindow() = default;

void PlayerEditorWindow::Build() {
  auto* outer = new QVBoxLayout(this);
  BuildTitleRow(outer);
  auto* columns = new QHBoxLayout;
  outer->addLayout(columns, 1);
  columns->addLayout(BuildGeneralColumn(), 3);
  columns->addLayout(BuildRatingsColumn(), 2);
  columns->addLayout(BuildPhotoColumn(), 3);
  columns->addLayout(BuildStatsColumn(), 3);
  BuildButtons(outer);
  resize(SizeOnScreen(*this, QSize(1500, 860)));
}

// The player's and the team's names over the columns.
void PlayerEditorWindow::BuildTitleRow(QVBoxLayout* outer) {
  auto* top = new QHBoxLayout;
  playerLabel_ = Title(this, "PlayerLabel", "");
  teamLabel_ = Title(this, "TeamLabel", "");
  QFont big = playerLabel_->font();
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  playerLabel_->setFont(big);
  teamLabel_->setFont(big);
  top->addWidget(playerLabel_, 2);
  top->addWidget(teamLabel_, 1);
  outer->addLayout(top);
}

// The general information: names, school, notes, debut, suspension, salary, type, shot, age,
// year, height and weight.
QVBoxLayout* PlayerEditorWindow::BuildGeneralColumn() {
  PlayerEditorForm& f = model_.form();
  auto* general = new QVBoxLayout;
  generalLabel_ = Title(this, "Label25", " General Information");
  titleLabels_[3] = generalLabel_;
  general->addWidget(generalLabel_);
  auto* bio = new QGridLayout;
  int row = 0;
  const auto line = [&](const char* name, const char* caption, QWidget* field, QWidget* second = nullptr) {
    bio->addWidget(Caption(this, QString(name) + "Label", caption), row, 0);
    if (second == nullptr) {
      bio->addWidget(field, row, 1, 1, 2);
    } else {
      bio->addWidget(field, row, 1);
      bio->addWidget(second, row, 2);
    }
    ++row;
  };
  const auto text = [&](QLineEdit*& box, const char* name, const char* caption, int length, std::string& into) {
    box = TextBox(this, name, length);
    connect(box, &QLineEdit::textEdited, this, [into = &into](const QString& t) { *into = S(t); });
    line(name, caption, box);
  };
  text(first_, "FirstNameText", "First Name", 15, f.firstName);
  text(last_, "LastNameText", "Last Name", 20, f.lastName);
  text(short_, "ShortNameText", "Short Name", 15, f.shortName);
  text(nickname_, "NicknameText", "Nickname", 20, f.nickname);
  text(uniform_, "UniformText", "Uniform", 2, f.uniform);
  text(school_, "InfoCollegeText", "School", 25, f.school);
  text(notes_, "InfoText", "Notes", 20, f.notes);
  text(debut_, "DebutYearText", "Debut", 20, f.debutYear);
  text(original_, "OriginalTeamText", "Original Team", 3, f.originalTeam);
  text(suspension_, "SuspensionText", "Current Suspension", 2, f.suspension);
  text(salary_, "SalaryText", "Salary(M)", 6, f.salary);
  firstNameCheck_ = new QCheckBox("Frequently Use  First Name In PBP", this);
  firstNameCheck_->setObjectName("UsePlayerFirstNameCheck");
  connect(firstNameCheck_, &QCheckBox::clicked, this, [f = &f](bool on) { f->useFirstName = on; });
  bio->addWidget(firstNameCheck_, row++, 0, 1, 3);
  const auto list = [&](QComboBox*& box, const char* name, const std::vector<std::string>& items, int& into) {
    box = List(this, name, items);
    connect(box, &QComboBox::activated, this, [into = &into](int i) { *into = i; });
    return box;
  };
  list(type_, "PlayerTypeList", Items(kPlayerTypeItems), f.playerType);
  list(sex_, "PlayerTypeSexList", Items(kSexItems), f.sex);
  line("PlayerTypeList", "Player Type", type_, sex_);
  list(shot_, "FavoriteShotList", Items(kFavoriteShotItems), f.favoriteShot);
  line("FavoriteShotList", "Favorite Shot", shot_);
  shotText_ = TextBox(this, "FavoriteShotText", 20);
  connect(shotText_, &QLineEdit::textEdited, this, [f = &f](const QString& t) { f->favoriteShotText = S(t); });
  line("FavoriteShotText", "Description", shotText_);
  line("AgeList", "Age", list(age_, "AgeList", lists_.ages, f.age));
  line("YearList", "Year", list(year_, "YearList", lists_.years, f.year));
  list(feet_, "HeightFeetList", lists_.feet, f.heightFeet);
  list(inches_, "HeightInchesList", lists_.inches, f.heightInches);
  line("HeightFeetList", "Height", feet_, inches_);
  line("WeightList", "Weight", list(weight_, "WeightList", lists_.weights, f.weight));
  general->addLayout(bio);
  general->addStretch();
  return general;
}

// The real-life positions with their overall ratings, and the ratings.
QVBoxLayout* PlayerEditorWindow::BuildRatingsColumn() {
  PlayerEditorForm& f = model_.form();
  auto* middle = new QVBoxLayout;
  titleLabels_[1] = Title(this, "PositionsTitle", "Real Life Positions");
  middle->addWidget(titleLabels_[1]);
  auto* pos = new QGridLayout;
  const char* positionNames[3] = {"PrimaryPositionList", "SecondaryPositionList", "SpotPositionList"};
  const char* positionCaptions[3] = {"Primary", "Secondary", "Spot"};
  for (int i = 0; i < 3; ++i) {
    positions_[static_cast<std::size_t>(i)] = List(this, positionNames[i], lists_.positions);
    overall_[static_cast<std::size_t>(i)] = Caption(this, QStringLiteral("OverallRatingLabel%1").arg(i + 1), "");
    overall_[static_cast<std::size_t>(i)]->setMinimumWidth(30);
    pos->addWidget(Caption(this, QString(positionNames[i]) + "Label", positionCaptions[i]), i, 0);
    pos->addWidget(positions_[static_cast<std::size_t>(i)], i, 1);
    pos->addWidget(overall_[static_cast<std::size_t>(i)], i, 2);
  }
  connect(positions_[0], &QComboBox::activated, this, [this](int i) {
    model_.ChoosePrimaryPosition(i);
    PaintOverall();
  });
  connect(positions_[1], &QComboBox::activated, this, [f = &f](int i) { f->secondary = i; });
  connect(positions_[2], &QComboBox::activated, this, [f = &f](int i) { f->spot = i; });
  middle->addLayout(pos);
  titleLabels_[0] = Title(this, "RatingsTitle", "Ratings");
  middle->addWidget(titleLabels_[0]);
  auto* rates = new QGridLayout;
  rates->setVerticalSpacing(2);
  for (int k = 0; k < kRatingLists; ++k) {
    auto& box = ratings_[static_cast<std::size_t>(k)];
    box = List(this, QStringLiteral("RatingList%1").arg(k), k == kRatingLists - 1 ? lists_.realInside : lists_.ratings);
    rates->addWidget(Caption(this, QStringLiteral("RatingLabel%1").arg(k), kRatingCaptions[k]), k, 0);
    rates->addWidget(box, k, 1);
    connect(box, &QComboBox::activated, this, [this, k](int i) {
      model_.ChooseRating(k, i);
      PaintOverall();
    });
  }
  middle->addLayout(rates);
  middle->addStretch();
  return middle;
}

// The photo and its list, the roster availability and the additional inactive periods.
QVBoxLayout* PlayerEditorWindow::BuildPhotoColumn() {
  PlayerEditorForm& f = model_.form();
  auto* third = new QVBoxLayout;
  auto* photoFrame = new QGroupBox("Photo", this);
  photoFrame->setObjectName("PhotoFrame");
  auto* photoLayout = new QHBoxLayout(photoFrame);
  photo_ = new QLabel(photoFrame);
  photo_->setObjectName("PlayerImage");
  photo_->setFixedSize(kPhotoWidth, kPhotoHeight);
  photo_->setAlignment(Qt::AlignCenter);
  photo_->setFrameShape(QFrame::Box);
  images_ = new QListWidget(photoFrame);
  images_->setObjectName("ImageList");
  images_->setMinimumWidth(150);
  photoLayout->addWidget(photo_);
  photoLayout->addWidget(images_, 1);
  connect(images_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    model_.ClickPhoto(S(item->text()));
    ShowPhoto(item->text());
  });
  third->addWidget(photoFrame);

  auto* availability = new QGroupBox("Roster Availability", this);
  availability->setObjectName("AvailabilityFrame");
  auto* avail = new QGridLayout(availability);
  const char* availabilityNames[4] = {"StartMonthList", "StartDayList", "EndMonthList", "EndDayList"};
  int* availabilityFields[4] = {&f.startMonth, &f.startDay, &f.endMonth, &f.endDay};
  for (int i = 0; i < 4; ++i) {
    auto& box = availability_[static_cast<std::size_t>(i)];
    box = List(availability, availabilityNames[i], i % 2 == 0 ? lists_.months : lists_.days);
    int* into = availabilityFields[i];
    connect(box, &QComboBox::activated, this, [into](int v) { *into = v; });
    avail->addWidget(box, i / 2, 1 + i % 2);
  }
  avail->addWidget(Caption(availability, "StartLabel", "Start"), 0, 0);
  avail->addWidget(Caption(availability, "EndLabel", "End"), 1, 0);
  third->addWidget(availability);

  auto* periods = new QGroupBox("Additional Inactive Periods", this);
  periods->setObjectName("InactiveFrame");
  auto* inactive = new QGridLayout(periods);
  const char* inactiveNames[4] = {"InactiveStartMonth", "InactiveStartDay", "InactiveStopMonth", "InactiveStopDay"};
  inactive->addWidget(Caption(periods, "InactiveStartLabel", "Start"), 0, 0, 1, 2);
  inactive->addWidget(Caption(periods, "InactiveStopLabel", "Stop"), 0, 2, 1, 2);
  for (int k = 0; k < 5; ++k) {
    InactivePeriodChoice& choice = f.inactive[static_cast<std::size_t>(k)];
    int* fields[4] = {&choice.startMonth, &choice.startDay, &choice.stopMonth, &choice.stopDay};
    for (int i = 0; i < 4; ++i) {
      auto& box = inactive_[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
      box = List(periods, QStringLiteral("%1%2").arg(inactiveNames[i]).arg(k + 1),
                 i % 2 == 0 ? lists_.inactiveMonths : lists_.inactiveDays);
      int* into = fields[i];
      connect(box, &QComboBox::activated, this, [into](int v) { *into = v; });
      inactive->addWidget(box, k + 1, i);
    }
  }
  third->addWidget(periods);
  third->addStretch();
  return third;
}

// The statistics panel: the statistics boxes, the playing-time adjustment and the statistics
// made from attributes.
QVBoxLayout* PlayerEditorWindow::BuildStatsColumn() {
  auto* fourth = new QVBoxLayout;
  BuildStatBoxes(fourth);
  BuildPlayingTimeAdjustment(fourth);
  BuildStatsFromAttributes(fourth);
  fourth->addStretch();
  return fourth;
}

// The real or replay statistics' boxes, the choice between them, and their editing and clearing.
void PlayerEditorWindow::BuildStatBoxes(QVBoxLayout* fourth) {
  PlayerEditorForm& f = model_.form();
  titleLabels_[2] = Title(this, "RealStatsTitle", "Real Stats");
  fourth->addWidget(titleLabels_[2]);
  auto* statGrid = new QGridLayout;
  statGrid->setVerticalSpacing(1);
  for (int k = 0; k < kStatBoxes; ++k) {
    auto& box = stats_[static_cast<std::size_t>(k)];
    box = TextBox(this, "", 4);
    box->setObjectName(QStringLiteral("StatText%1").arg(k));
    box->setMaximumWidth(60);
    box->setEnabled(false);
    std::string& into = f.stats[static_cast<std::size_t>(k)];
    connect(box, &QLineEdit::textEdited, this, [into = &into](const QString& t) { *into = S(t); });
    const int column = k < 9 ? 0 : 2, r = k < 9 ? k : k - 9;
    statGrid->addWidget(Caption(this, QStringLiteral("StatLabel%1").arg(k), kStatCaptions[k]), r, column);
    statGrid->addWidget(box, r, column + 1);
  }
  fourth->addLayout(statGrid);
  auto* typeFrame = new QGroupBox(this);
  typeFrame->setObjectName("StatTypeFrame");
  auto* typeRow = new QHBoxLayout(typeFrame);
  statType_ = new QButtonGroup(this);
  const char* optionCaptions[2] = {"Real", "Replay"};
  for (int i = 0; i < 2; ++i) {
    auto*& option = statOptions_[static_cast<std::size_t>(i)];
    option = new QRadioButton(optionCaptions[i], typeFrame);
    option->setObjectName(QStringLiteral("StatTypeOption%1").arg(i + 1));
    statType_->addButton(option, i + 1);
    typeRow->addWidget(option);
  }
  statOptions_[0]->setChecked(true);
  connect(statType_, &QButtonGroup::idClicked, this, [this](int id) {
    if (id != model_.form().statType) model_.ChooseStatType(id, *prompt_);
    PaintStats();
  });
  fourth->addWidget(typeFrame);
  auto* editRow = new QHBoxLayout;
  allowEditing_ = new QCheckBox("Allow Stat Editing", this);
  allowEditing_->setObjectName("AllStatEditingCheck");
  clear_ = Button(this, "ClearStatsCommand", "Clear");
  clear_->setToolTip(" Clear Stats ");
  clear_->setEnabled(false);
  editRow->addWidget(allowEditing_);
  editRow->addWidget(clear_);
  fourth->addLayout(editRow);
  connect(allowEditing_, &QCheckBox::clicked, this, [this](bool on) {
    model_.form().allowStatEditing = on;
    PaintStats();
  });
  connect(clear_, &QPushButton::clicked, this, [this] {
    model_.ClearStats(*prompt_);
    PaintStats();
  });
}

// The real playing time's adjustment, a percentage up or down.
void PlayerEditorWindow::BuildPlayingTimeAdjustment(QVBoxLayout* fourth) {
  PlayerEditorForm& f = model_.form();
  auto* adjust = new QGroupBox("Real Playing Time Adjustment", this);
  adjust->setObjectName("AdjustRealStatsFrame");
  auto* adjustRow = new QHBoxLayout(adjust);
  auto* minus = Button(adjust, "ProjectionAdjustmentCommand0", "-");
  projection_ = TextBox(adjust, "ProjectionText", 2);
  projection_->setMaximumWidth(40);
  auto* plus = Button(adjust, "ProjectionAdjustmentCommand1", "+");
  adjustRow->addWidget(minus);
  adjustRow->addWidget(projection_);
  adjustRow->addWidget(Caption(adjust, "ProjectionPercentLabel", "%"));
  adjustRow->addWidget(plus);
  connect(projection_, &QLineEdit::textEdited, this, [f = &f](const QString& t) { f->projection = S(t); });
  for (auto [button, raise] : {std::pair{minus, false}, std::pair{plus, true}})
    connect(button, &QPushButton::clicked, this, [this, raise = raise] {
      model_.AdjustStats(raise, *prompt_);
      PaintStats();
    });
  fourth->addWidget(adjust);
}

// Statistics made from games, minutes and attributes.
void PlayerEditorWindow::BuildStatsFromAttributes(QVBoxLayout* fourth) {
  PlayerEditorForm& f = model_.form();
  auto* create = new QGroupBox("Create Stats Based On Attributes", this);
  create->setObjectName("CreateStatsFrame");
  auto* createGrid = new QGridLayout(create);
  createGrid->setVerticalSpacing(2);
  games_ = List(create, "GameList", lists_.games);
  minutes_ = List(create, "MinuteList", lists_.minutes);
  connect(games_, &QComboBox::activated, this, [f = &f](int i) { f->games = i; });
  connect(minutes_, &QComboBox::activated, this, [f = &f](int i) { f->minutes = i; });
  createGrid->addWidget(Caption(create, "GameLabel", "Games"), 0, 0);
  createGrid->addWidget(games_, 0, 1);
  createGrid->addWidget(Caption(create, "MinuteLabel", "Min/G"), 1, 0);
  createGrid->addWidget(minutes_, 1, 1);
  for (int i = 0; i < kAttributeLists; ++i) {
    auto& box = attributes_[static_cast<std::size_t>(i)];
    box = List(create, QStringLiteral("AttributeList%1").arg(i), Items(kAttributeItems));
    int& into = f.attributes[static_cast<std::size_t>(i)];
    connect(box, &QComboBox::activated, this, [into = &into](int v) { *into = v; });
    // "Scoring" .. "Blocks" on the left under the games and minutes, "PF" .. "Three" on the right.
    const int r = i < 5 ? i + 2 : i - 5, column = i < 5 ? 0 : 2;
    createGrid->addWidget(Caption(create, QStringLiteral("AttributeLabel%1").arg(i), kAttributeCaptions[i]), r, column);
    createGrid->addWidget(box, r, column + 1);
  }
  auto* createButton = Button(create, "CreateStatsCommand", "Create Stats");
  createGrid->addWidget(createButton, 6, 2, 1, 2);
  connect(createButton, &QPushButton::clicked, this, [this] {
    model_.CreateStats(*prompt_);
    PaintStats();
    PaintRatings();
    PaintOverall();
  });
  fourth->addWidget(create);
}

// Save and Cancel.
void PlayerEditorWindow::BuildButtons(QVBoxLayout* outer) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  save_ = Button(this, "SaveCommand", "Save");
  cancel_ = Button(this, "CancelCommand", "Cancel");
  buttons->addWidget(save_);
  buttons->addWidget(cancel_);
  outer->addLayout(buttons);
  connect(save_, &QPushButton::clicked, this, &PlayerEditorWindow::SaveClicked);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void PlayerEditorWindow::Activate(const PlayerEditTarget& target) {
  model_.Open(target);
  const QString name = Q(model_.PlayerName());
  setWindowTitle(Q(model_.Caption()));
  playerLabel_->setText(name);
  generalLabel_->setText(name);
  teamLabel_->setText(Q(model_.TeamCity()));
  const QString colours = QStringLiteral("color:%1; background:%2;")
                              .arg(CssColor(model_.TeamForeColor()), CssColor(model_.TeamBackColor()));
  playerLabel_->setStyleSheet(colours);
  teamLabel_->setStyleSheet(colours);
  for (QLabel* l : titleLabels_) l->setStyleSheet(colours);
  Paint();
  // The photo of the record; the list shows every file of the photo folder, read afresh.
  photo_->clear();
  ShowPhoto(Q(model_.PhotoFile()));
  ListPhotos();
}

void PlayerEditorWindow::Paint() {
  const PlayerEditorForm& f = model_.form();
  const std::pair<QLineEdit*, const std::string*> texts[] = {
      {first_, &f.firstName},     {last_, &f.lastName},         {short_, &f.shortName},
      {nickname_, &f.nickname},   {uniform_, &f.uniform},       {school_, &f.school},
      {notes_, &f.notes},         {debut_, &f.debutYear},       {original_, &f.originalTeam},
      {suspension_, &f.suspension}, {salary_, &f.salary},       {shotText_, &f.favoriteShotText}};
  for (const auto& [box, value] : texts) box->setText(Q(*value));
  salary_->setEnabled(f.salaryEnabled);
  firstNameCheck_->setChecked(f.useFirstName);
  const std::pair<QComboBox*, int> lists[] = {
      {type_, f.playerType},   {sex_, f.sex},           {shot_, f.favoriteShot},     {age_, f.age},
      {year_, f.year},         {feet_, f.heightFeet},   {inches_, f.heightInches},   {weight_, f.weight},
      {positions_[0], f.primary}, {positions_[1], f.secondary}, {positions_[2], f.spot},
      {availability_[0], f.startMonth}, {availability_[1], f.startDay}, {availability_[2], f.endMonth},
      {availability_[3], f.endDay}};
  for (const auto& [box, position] : lists) Choose(box, position);
  for (std::size_t k = 0; k < f.inactive.size(); ++k) {
    const InactivePeriodChoice& c = f.inactive[k];
    const int values[4] = {c.startMonth, c.startDay, c.stopMonth, c.stopDay};
    for (std::size_t i = 0; i < 4; ++i) Choose(inactive_[k][i], values[i]);
  }
  PaintRatings();
  PaintOverall();
  PaintStats();
  // The projection choices keep what the user left in them; they are shown as the model holds them.
  Choose(games_, f.games);
  Choose(minutes_, f.minutes);
  for (std::size_t i = 0; i < attributes_.size(); ++i) Choose(attributes_[i], f.attributes[i]);
  projection_->setText(Q(f.projection));
}

void PlayerEditorWindow::PaintRatings() {
  for (std::size_t k = 0; k < ratings_.size(); ++k) Choose(ratings_[k], model_.form().ratings[k]);
}

void PlayerEditorWindow::PaintOverall() {
  for (std::size_t i = 0; i < overall_.size(); ++i) overall_[i]->setText(Q(model_.overallRatings()[i]));
}

void PlayerEditorWindow::PaintStats() {
  const PlayerEditorForm& f = model_.form();
  for (std::size_t k = 0; k < stats_.size(); ++k) {
    stats_[k]->setText(Q(f.stats[k]));
    stats_[k]->setEnabled(f.allowStatEditing);
  }
  clear_->setEnabled(f.allowStatEditing);
  allowEditing_->setChecked(f.allowStatEditing);
  statOptions_[f.statType == 2 ? 1 : 0]->setChecked(true);
}

void PlayerEditorWindow::ShowPhoto(const QString& name) {
  // A file that cannot be read leaves the picture as it was.
  if (name.isEmpty()) return;
  const fs::path file = SafePathInFolder(s_.settings.PhotoFolder, S(name));
  if (file.empty()) return;
  QImageReader reader(Q(file.string()));
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull()) return;
  photo_->setPixmap(
      QPixmap::fromImage(image.scaled(kPhotoWidth - 4, kPhotoHeight - 4, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PlayerEditorWindow::ListPhotos() {
  images_->clear();
  if (s_.settings.PhotoFolder.empty()) return;
  const QDir folder(Q(s_.settings.PhotoFolder));
  images_->addItems(folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void PlayerEditorWindow::SaveClicked() {
  if (model_.Save(*prompt_)) accept();
}

void RegisterPlayerEditor(MainCommands& commands, QWidget* owner, Session& session, Desktop& desktop) {
  auto kept = std::make_shared<QPointer<PlayerEditorWindow>>();
  commands.RegisterWindow("ZoModifyPlayer", [kept, owner, &session, &desktop] {
    if (kept->isNull()) *kept = new PlayerEditorWindow(session, desktop, owner);
    PlayerEditorWindow* window = kept->data();
    const AppState& app = session.app;
    window->Activate({app.PlayerEditSide, app.PlayerEditSlot, app.PlayerEditTeam});
    window->exec();
  });
}

}  // namespace zo::ui
