#include "ui/app/PathLabel.h"
#include "ui/league/RulesWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "data/NumText.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/ScreenRoom.h"
#include "ui/league/FrameColumns.h"
#include "ui/league/OptionGroup.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QLabel* Note(const char* text, QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  if (name) label->setObjectName(name);
  return label;
}

// A picture scaled into `label`'s box; nothing when it cannot be read (a WMF file among them).
void ShowPicture(QLabel* label, const std::filesystem::path& path) {
  label->clear();
  if (path.empty()) return;
  QImageReader reader(Q(path.string()));
  const QImage image = reader.read();
  if (image.isNull()) return;
  label->setPixmap(QPixmap::fromImage(image.scaled(160, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

}  // namespace

RulesWindow::RulesWindow(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), model_(std::make_unique<RulesWindowModel>(session)) {
  setObjectName("ZORULESFORM");
  ApplyWindowTexture(this);
  setWindowTitle(kRulesWindowCaption);
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // The pages scroll inside a window held to the screen: on a 1366-pixel screen the widest is
  // wider than it.
  for (int tab = 0; tab < 6; ++tab) {
    auto* page = new QWidget;
    BuildTab(static_cast<RulesTab>(tab), page);
    auto* scroll = new QScrollArea(tabs_);
    scroll->setObjectName(QStringLiteral("RulesPage%1").arg(tab + 1));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    tabs_->addTab(scroll, kRulesTabCaptions[static_cast<std::size_t>(tab)]);
  }
  tabs_->setCurrentIndex(0);
  layout->addWidget(tabs_, 1);

  auto* notes = new QHBoxLayout;
  alternateRealityMode_ = new QLabel(QStringLiteral(" Alternate Reality Mode "), this);
  alternateRealityMode_->setObjectName("AlternateRealityModeLabel");
  alternateRealityMode_->setStyleSheet(QStringLiteral("background: yellow; color: black;"));
  historicalEra_ = new QLabel(QStringLiteral("Average historical era is recommended for this league."), this);
  historicalEra_->setObjectName("HistoricalEraLabel");
  historicalEra_->setStyleSheet(QStringLiteral("color: red;"));
  notes->addWidget(alternateRealityMode_);
  notes->addWidget(historicalEra_);
  notes->addStretch(1);
  layout->addLayout(notes);

  auto* bottom = new QHBoxLayout;
  currentLabel_ = new PathLabel(this);
  currentLabel_->setObjectName("CurrentLabel");
  currentLabel_->setTextFormat(Qt::PlainText);
  auto* save = new QPushButton(QStringLiteral("Save"), this);
  save->setObjectName("SAVE");
  save->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  cancel->setObjectName("CANCEL");
  cancel->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, &RulesWindow::PressSave);
  connect(cancel, &QPushButton::clicked, this, &RulesWindow::PressCancel);
  bottom->addWidget(currentLabel_, 1);
  bottom->addWidget(save);
  bottom->addWidget(cancel);
  layout->addLayout(bottom);
}

RulesWindow::~RulesWindow() = default;

QWidget* RulesWindow::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

void RulesWindow::BuildTab(RulesTab tab, QWidget* page) {
  const int columnCount = tab == RulesTab::LeagueStructure || tab == RulesTab::Display ? 3 : 2;
  FrameColumns columns(page, columnCount);

  std::vector<std::string> frames;
  for (const auto& b : RulesBindings())
    if (b.tab == tab && std::find(frames.begin(), frames.end(), b.frame) == frames.end()) frames.emplace_back(b.frame);
  for (const std::string& name : frames) {
    auto* frame = new QGroupBox(Q(name), page);
    auto* fl = new QGridLayout(frame);
    fl->setVerticalSpacing(2);
    int rows = 0;
    for (const auto& b : RulesBindings()) {
      if (b.tab != tab || name != b.frame) continue;
      QWidget* control = BuildControl(b, frame);
      if ((b.kind == RulesKind::List || b.kind == RulesKind::Text) && *b.caption) {
        auto* label = Note(b.caption, frame);
        label->setBuddy(control);
        fl->addWidget(label, rows, 0);
        fl->addWidget(control, rows++, 1);
      } else {
        fl->addWidget(control, rows++, 0, 1, 2);
      }
    }
    if (tab == RulesTab::Usage) {
      int r = rows;
      for (const auto& [text, id] : std::vector<std::pair<const char*, const char*>>{
               {"Players Receiving Usage Penalties Will Be Marked As Follows On The Roster And Game Screens:",
                "Label24"},
               {"! = Minor Usage Penalties", "Label25"},
               {"!! = Moderate Usage Penalties", "Label26"},
               {"!!! = Major Usage Penalties", "Label27"},
               {"Note: Usage penalties apply to accumulated season games or minutes played. Game fatigue penalties "
                "apply when a player's game meter drops below 80. Computer coached teams will rotate players based "
                "on their fatigue level even if fatigue meter penalties do not apply.",
                "Label29"}})
        fl->addWidget(Note(text, frame, id), r++, 0, 1, 2);
      rows = r;
    }
    if (tab == RulesTab::ManualEntry)
      fl->addWidget(Note("Note: ME may be toggled ON/OFF at any time during a game.", frame, "Label40"), rows++, 0, 1,
                    2);
    if (name == "Opening Menu Favorite Teams") {
      fl->addWidget(Note("Select team(s) to be highlighted on the opening program display.", frame, "Label18"), rows++,
                    0, 1, 2);
      fl->addWidget(BuildTeamList(RulesTeamList::Favorites, frame), rows++, 0, 1, 2);
      rows += 6;
    }
    if (name == "Key Play Pauses") {
      frame->setObjectName("Frame28");
      rows -= 2;
    }
    columns.Place(frame, rows);
  }

  if (tab == RulesTab::Display) columns.Place(BuildLogoFrame(page), 8);
  if (tab == RulesTab::QuickPlay) {
    auto* pause = new QGroupBox(QStringLiteral("Pause Teams"), page);
    pause->setObjectName("Frame27");
    auto* pl = new QVBoxLayout(pause);
    pl->addWidget(BuildTeamList(RulesTeamList::Pause, pause));
    columns.Place(pause, 10);
    columns.Column(0)->addWidget(
        Note("Quick Play Pauses Apply When The LIVE Tab On The Scheduled Games Screen Is Selected.", page, "Label38"));
  }
  if (tab == RulesTab::ManualEntry) {
    auto* help = new QGroupBox(QStringLiteral("Selecting ME Results"), page);
    help->setObjectName("Frame19");
    auto* hl = new QVBoxLayout(help);
    for (const auto& [text, id] : std::vector<std::pair<const char*, const char*>>{
             {"Highlight your choice of play result and key player(s) involved in the play. When all required "
              "selections have been made the GO button will turn from red to green. Press GO to generate the play.",
              "Label46"},
             {"Editing or Entering Stats:", "Label43"},
             {"Current Game Stats: Click EDIT next to the team name.", "Label47"},
             {"Current Game Time: Click + or - to add or subtract one second.", "Label48"},
             {"Team Season Totals: Select Organize\\Edit Team Stats from the opening menu.", "Label44"},
             {"Player Season Totals: From the team roster select Team\\Edit\\Player Stats or right click a player "
              "and select modify.",
              "Label45"}})
      hl->addWidget(Note(text, help, id));
    columns.Place(help, 8);
  }
  columns.End();
}

QWidget* RulesWindow::BuildControl(const RulesBinding& b, QWidget* parent) {
  const std::string name = b.control;
  QWidget* made = nullptr;
  switch (b.kind) {
    case RulesKind::Check: {
      auto* box = new QCheckBox(Q(b.caption), parent);
      connect(box, &QCheckBox::clicked, this, [this, box, name] {
        // A greyed box moves to checked or unchecked when clicked, never back to grey.
        const bool checked = box->checkState() != Qt::Unchecked;
        box->setTristate(false);
        model_->SetValue(name, checked ? 1 : 0);
        Refresh();
      });
      made = box;
      break;
    }
    case RulesKind::List: {
      auto* list = new QComboBox(parent);
      list->setMaxVisibleItems(20);
      list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      connect(list, &QComboBox::activated, this, [this, name](int index) {
        model_->SetValue(name, index);
        Refresh();
      });
      made = list;
      break;
    }
    case RulesKind::Options: {
      auto* box = new QGroupBox(Q(b.caption), parent);
      auto* column = new QVBoxLayout(box);
      optionGroups_[name] = AddOptions(box, column, name, b.entries, 0, [this, name](int id) {
        model_->SetValue(name, id);
        Refresh();
      });
      made = box;
      break;
    }
    case RulesKind::Text: {
      auto* edit = new QLineEdit(parent);
      edit->setMaxLength(2);
      edit->setMaximumWidth(60);
      connect(edit, &QLineEdit::textEdited, this, [this, edit, name](const QString& text) {
        model_->SetText(name, text.toStdString());
        const QString checked = Q(model_->Text(name));
        if (checked != edit->text()) edit->setText(checked);
      });
      made = edit;
      break;
    }
  }
  made->setObjectName(Q(name));
  if (*b.tip) made->setToolTip(Q(b.tip));
  controls_[name] = made;
  return made;
}

QWidget* RulesWindow::BuildTeamList(RulesTeamList which, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* list = new QListWidget(box);
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  list->setMinimumHeight(140);
  const bool favorites = which == RulesTeamList::Favorites;
  list->setObjectName(favorites ? "TeamList" : "PauseTeamList");
  auto* all = new QPushButton(QStringLiteral("Select All Teams"), box);
  all->setObjectName(favorites ? "SelectAllTeamsFavoriteCommand" : "SelectAllPauseTeamsCommand");
  auto* clear = new QPushButton(QStringLiteral("Clear Team Selection"), box);
  clear->setObjectName(favorites ? "ClearFavoriteTeamSelectionCommand" : "ClearAllPauseTeamsCommand");
  for (auto* b : {all, clear}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(all);
  buttons->addWidget(clear);
  layout->addWidget(list, 1);
  layout->addLayout(buttons);
  (favorites ? teamList_ : pauseTeamList_) = list;
  connect(list, &QListWidget::itemClicked, this, [this, list, which](QListWidgetItem* item) {
    model_->ClickTeam(which, list->row(item), item->isSelected());
  });
  connect(all, &QPushButton::clicked, this, [this, which] {
    model_->SelectAllTeams(which);
    FillTeamList(which);
  });
  connect(clear, &QPushButton::clicked, this, [this, which] {
    model_->ClearTeams(which);
    FillTeamList(which);
  });
  return box;
}

QWidget* RulesWindow::BuildLogoFrame(QWidget* parent) {
  auto* frame = new QGroupBox(QStringLiteral("League Logo"), parent);
  frame->setObjectName("Frame16");
  auto* fl = new QGridLayout(frame);
  logoFiles_ = new QListWidget(frame);
  logoFiles_->setObjectName("File1");
  logoFiles_->setToolTip(QStringLiteral(" Press ctrl key and begin typing name to quickly locate a file. "));
  logoFiles_->setMinimumHeight(120);
  logoImage_ = new QLabel(frame);
  logoImage_->setObjectName("Image1");
  logoImage_->setFixedSize(160, 120);
  logoImage_->setAlignment(Qt::AlignCenter);
  logoImage_->setFrameShape(QFrame::Box);
  auto* assign = new QPushButton(QStringLiteral("Assign Logo"), frame);
  assign->setObjectName("USELOGOCommand");
  auto* remove = new QPushButton(QStringLiteral("Delete Logo"), frame);
  remove->setObjectName("Command4");
  for (auto* b : {assign, remove}) b->setAutoDefault(false);
  fl->addWidget(logoFiles_, 0, 0, 2, 1);
  fl->addWidget(logoImage_, 0, 1, 1, 2);
  fl->addWidget(assign, 1, 1);
  fl->addWidget(remove, 1, 2);
  connect(logoFiles_, &QListWidget::currentRowChanged, this, [this] { PreviewLogo(); });
  connect(assign, &QPushButton::clicked, this, [this] {
    const QListWidgetItem* item = logoFiles_->currentItem();
    Tell(model_->AssignLogo(item && item->isSelected() ? item->text().toStdString() : std::string()));
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    logoImage_->clear();
    Tell(model_->DeleteLogo());
  });
  return frame;
}

void RulesWindow::Tell(const RulesOutcome& out) {
  if (!out.message.empty()) desktop_.Tell(this, Q(out.message), Q(out.title), Desktop::IconOf(out.kind));
}

void RulesWindow::Activate() {
  if (parentWidget()) setWindowIcon(parentWidget()->windowIcon());
  currentLabel_->setText(Q(model_->FolderCaption()));
  FillLogoFiles();
  Tell(model_->Activate());
  DisplayLeagueLogo();
  // The lists get their entries afresh: some depend on the league and the settings.
  for (const auto& b : RulesBindings())
    if (auto* list = qobject_cast<QComboBox*>(Control(b.control))) {
      const QSignalBlocker block(list);
      list->clear();
      for (const auto& e : model_->Entries(b.control)) list->addItem(Q(e));
      // No narrower than its entries, so a narrow column never cuts "4 Per Game" to "4 Per Ga".
      list->setMinimumWidth(list->sizeHint().width());
    }
  FillTeamList(RulesTeamList::Favorites);
  FillTeamList(RulesTeamList::Pause);
  Refresh();
  if (!sized_) {
    // Sized once, when the lists first hold their entries: the pages' own size and the rows
    // around them, no larger than the screen.
    sized_ = true;
    QSize pages;
    for (int t = 0; t < tabs_->count(); ++t)
      pages = pages.expandedTo(static_cast<QScrollArea*>(tabs_->widget(t))->widget()->sizeHint());
    const QSize around = sizeHint() - tabs_->sizeHint() + QSize(8, tabs_->tabBar()->sizeHint().height() + 8);
    resize(SizeOnScreen(*this, pages + around));
    // Already placed when it is shown: kept on the screen at its new size.
    if (const QScreen* shown = screen(); shown && isVisible()) {
      const QRect room = shown->availableGeometry();
      const QSize frame = frameGeometry().size().expandedTo(size() + kWindowFrameRoom);
      move(std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - frame.width())),
           std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - frame.height())));
    }
  }
}

void RulesWindow::Refresh() {
  RulesWindowModel& m = *model_;
  for (const auto& b : RulesBindings()) {
    QWidget* w = Control(b.control);
    const QSignalBlocker block(w);
    switch (b.kind) {
      case RulesKind::Check: {
        auto* box = static_cast<QCheckBox*>(w);
        const int v = m.Value(b.control);
        box->setTristate(v == 2);
        box->setCheckState(v == 2 ? Qt::PartiallyChecked : v == 1 ? Qt::Checked : Qt::Unchecked);
        box->setEnabled(m.Enabled(b.control));
        break;
      }
      case RulesKind::List:
        static_cast<QComboBox*>(w)->setCurrentIndex(m.Value(b.control));
        break;
      case RulesKind::Options:
        ShowOption(optionGroups_[b.control], m.Value(b.control));
        break;
      case RulesKind::Text: {
        auto* edit = static_cast<QLineEdit*>(w);
        if (edit->text() != Q(m.Text(b.control))) edit->setText(Q(m.Text(b.control)));
        break;
      }
    }
  }
  if (auto* alternate = qobject_cast<QCheckBox*>(Control("AlternateRealityCheck")))
    alternate->setText(Q(m.AlternateRealityCaption()));
  alternateRealityMode_->setVisible(m.AlternateRealityModeShown());
  historicalEra_->setVisible(m.HistoricalEraShown());
  if (QWidget* era = Control("GameEraList"))
    era->setStyleSheet(m.GameEraRed() ? QStringLiteral("QComboBox { color: red; }") : QString());
}

void RulesWindow::FillTeamList(RulesTeamList which) {
  QListWidget* list = which == RulesTeamList::Favorites ? teamList_ : pauseTeamList_;
  const QSignalBlocker block(list);
  list->clear();
  const std::vector<std::string> captions = model_->TeamCaptions(which);
  for (std::size_t row = 0; row < captions.size(); ++row) {
    auto* item = new QListWidgetItem(Q(captions[row]), list);
    item->setSelected(model_->TeamSelected(which, static_cast<int>(row)));
  }
}

void RulesWindow::FillLogoFiles() {
  const QSignalBlocker block(logoFiles_);
  logoFiles_->clear();
  for (const std::string& name : LeagueLogoFileNames(std::filesystem::path(s_.settings.TeamLogosFolder)))
    logoFiles_->addItem(Q(name));
  logoFiles_->setCurrentRow(-1);
}

void RulesWindow::PreviewLogo() {
  const QListWidgetItem* item = logoFiles_->currentItem();
  if (!item) return;
  ShowPicture(logoImage_, LogoPreviewPath(std::filesystem::path(s_.settings.TeamLogosFolder), item->text().toStdString()));
}

void RulesWindow::DisplayLeagueLogo() { ShowPicture(logoImage_, model_->LeagueLogoPath()); }

void RulesWindow::PressSave() {
  const RulesOutcome out = model_->Save();
  Tell(out);
  if (out.done) accept();
}

void RulesWindow::PressCancel() {
  Tell(model_->Cancel());
  QDialog::reject();
}

void RulesWindow::reject() { PressCancel(); }

void RulesWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void RulesWindow::closeEvent(QCloseEvent* event) {
  // The close box leaves nothing unsaved in force: it runs Cancel.
  if (!isVisible()) return QDialog::closeEvent(event);
  event->ignore();
  PressCancel();
}

void ShowRulesWindow(QWidget* parent, Session& session, Desktop& desktop) {
  auto* window = parent ? parent->findChild<RulesWindow*>("ZORULESFORM", Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new RulesWindow(session, desktop, parent);
  window->exec();
  if (!parent) delete window;
}

}  // namespace zo::ui
