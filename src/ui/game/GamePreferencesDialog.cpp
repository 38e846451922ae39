/*
 * Builds and runs the modal game preferences window: four scrolling tabs whose widgets show the
 * values kept in `model_`. The first tab has frames built by hand; the other frames and controls
 * come from the `PreferenceBindings()` table, which gives each control's tab, frame, kind and
 * name. A user's change goes from the widget's handler to the model, and usually `Refresh` then
 * writes the model's state back to the widgets. `filling_` is set during such writes, so that
 * handlers do not take them for input. The constructor has to build all tabs before the first
 * `Refresh`, which uses the widgets without testing for null. Each showing runs `Activate`, and
 * Ok, Esc and the close box meet in `PressOk`.
 */
#include "ui/app/PathLabel.h"
#include "ui/game/GamePreferencesDialog.h"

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
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "session/Session.h"
#include "data/RecordFile.h"
#include "narration/Presentation.h"
#include "ui/app/Desktop.h"
#include "ui/app/ScreenRoom.h"
#include "ui/app/TeamColor.h"
#include "ui/game/CustomSoundsWindow.h"
#include "ui/league/FrameColumns.h"
#include "ui/league/OptionGroup.h"
#include "ui/app/WindowTexture.h"

namespace zo::ui {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Clears and hides the label first, so an empty path or an image that cannot be read leaves no
// picture from an earlier showing. The width follows the height in proportion: a 200 x 100 image
// at height 60 becomes 120 x 60.
void ShowPicture(QLabel* label, const std::filesystem::path& path, int height) {
  label->clear();
  label->hide();
  if (path.empty()) return;
  QImageReader reader(Q(path.string()));
  const QImage image = reader.read();
  if (image.isNull()) return;
  label->setPixmap(QPixmap::fromImage(image.scaledToHeight(height, Qt::SmoothTransformation)));
  label->show();
}

// An internet host's set-up steps, as the session window provides them.
PreferencesServices InternetSetupServices() {
  // Each service looks at the session's own function when it is called, not when the dialog is
  // made. A function set later is therefore found, and one that is not set makes the step do
  // nothing.
  PreferencesServices services;
  services.ChooseInternetOpponent = [](Session& s) {
    if (s.app.ChooseInternetOpponent) s.app.ChooseInternetOpponent();
  };
  services.SendGameToClient = [](Session& s) {
    if (s.app.SendGameToClient) s.app.SendGameToClient();
  };
  return services;
}

}  // namespace

// The model exists before the body runs, because `BuildTab` connects handlers that use it and the
// current tab is read from it. No values are put into the controls here; that waits for `Activate`
// at the first showing.
GamePreferencesDialog::GamePreferencesDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop), model_(std::make_unique<PreferencesModel>(session, InternetSetupServices())) {
  setObjectName("ZOGAMEsetup");
  ApplyWindowTexture(this);
  setWindowTitle(kPreferencesCaption);
  if (parent) setWindowIcon(parent->windowIcon());
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  // The tallest page is taller than a 768-line screen: each page scrolls inside a window held
  // to the screen, so the Ok button below them stays on it.
  QSize pages;
  for (int tab = 0; tab < 4; ++tab) {
    auto* page = new QWidget;
    BuildTab(tab, page);
    // Keeps the largest width and the largest height apart from each other: pages of 400 x 300 and
    // 350 x 500 give 400 x 500. The hint is taken from the page itself, before the scroll area
    // wraps it.
    pages = pages.expandedTo(page->sizeHint());
    auto* scroll = new QScrollArea(tabs_);
    scroll->setObjectName(QStringLiteral("PreferencePage%1").arg(tab + 1));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with the window; without it the page would keep its own size inside a
    // larger tab.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    tabs_->addTab(scroll, kPreferenceTabCaptions[static_cast<std::size_t>(tab)]);
  }
  // The tabs are added in the order of the `PrefTab` values, so the enum's number serves as the
  // tab index and as the index into the captions.
  tabs_->setCurrentIndex(static_cast<int>(model_->Tab()));
  layout->addWidget(tabs_, 1);

  auto* bottom = new QHBoxLayout;
  gameFolder_ = new PathLabel(this);
  gameFolder_->setObjectName("GameFolderLabel");
  // Plain text keeps a label from reading characters such as "<" in a folder or name as markup.
  // The labels for team, arena and point spread are set the same way.
  gameFolder_->setTextFormat(Qt::PlainText);
  ok_ = new QPushButton(QStringLiteral("&Ok"), this);
  ok_->setObjectName("Command1");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &GamePreferencesDialog::PressOk);
  // "Custom Sounds": the preferences are saved first, and shown again afterwards.
  auto* customSounds = new QPushButton(QStringLiteral("Custom Sounds"), this);
  customSounds->setObjectName("CustomSoundsCommand");
  // In a dialog a focused auto-default button takes over the Enter key; switching that off leaves
  // Enter to the Ok button.
  customSounds->setAutoDefault(false);
  connect(customSounds, &QPushButton::clicked, this, [this] {
    // A failed save is reported but does not stop the sounds window from opening. `Activate`
    // afterwards fills the lists and controls again from the model.
    try {
      model_->SaveChanges();
    } catch (const FileError& e) {
      desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
    }
    ShowCustomSounds(this, s_, desktop_);
    Activate();
  });
  bottom->addWidget(gameFolder_, 1);
  bottom->addWidget(customSounds);
  bottom->addWidget(ok_);
  layout->addLayout(bottom);
  // The pages' own size, with room for the tabs, the row of buttons and the margins.
  const QSize around(2 * layout->contentsMargins().left() + 8,
                     tabs_->tabBar()->sizeHint().height() + ok_->sizeHint().height() + 2 * layout->contentsMargins().top() +
                         layout->spacing() + 8);
  resize(SizeOnScreen(*this, pages + around));
}

GamePreferencesDialog::~GamePreferencesDialog() = default;

// Returns null for a name that no binding has made. The map is keyed by the control name alone, so
// names must be unique across all tabs: a second control of the same name would replace the first.
QWidget* GamePreferencesDialog::Control(const std::string& name) const {
  const auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

// Places the hand-built frames first on tab 0, then makes one group box for each frame name the
// table has on this tab. A frame name used on two tabs gets a box on each.
void GamePreferencesDialog::BuildTab(int tab, QWidget* page) {
  FrameColumns columns(page, 3);
  if (tab == 0) {
    columns.Place(BuildPlayCalling(page), 6);
    columns.Place(BuildCoachFrame(1, page), 3);
    columns.Place(BuildCoachFrame(2, page), 3);
    columns.Place(BuildZoomFrame(page), 3);
    columns.Place(BuildTodaysGame(page), 5);
  }
  // The table's frames, in order of first appearance.
  std::vector<std::string> frames;
  for (const auto& b : PreferenceBindings())
    if (static_cast<int>(b.tab) == tab && std::find(frames.begin(), frames.end(), b.frame) == frames.end())
      frames.emplace_back(b.frame);
  for (const std::string& name : frames) {
    auto* frame = new QGroupBox(Q(name), page);
    auto* fl = new QGridLayout(frame);
    fl->setVerticalSpacing(2);
    // The next free grid row of each of the two columns. Frames other than the two-column ones
    // below use only the first counter.
    std::array<int, 2> rows{};
    // The whole table is read again for each frame, so a frame's bindings need not stand together;
    // their order in the table is their order in the frame.
    for (const auto& b : PreferenceBindings()) {
      if (static_cast<int>(b.tab) != tab || name != b.frame) continue;
      QWidget* control = BuildControl(b, frame);
      const bool labelled = b.kind == PrefKind::List || b.kind == PrefKind::Scroll || b.kind == PrefKind::Number ||
                            b.kind == PrefKind::Text;
      // These two frames set their checks in two columns, each with its own counter, so `column`
      // must be 0 or 1. The first check in a column brings the heading with it: three checks on
      // the left and two on the right leave `rows` at 4 and 3, and the frame is placed with 4.
      if (b.kind == PrefKind::Check && (name == "Roster Columns" || name == "Standings")) {
        const int c = b.column;
        if (rows[c] == 0) {
          auto* head = new QLabel(name == "Standings" ? (c == 0 ? "Reports" : "Opening Screen")
                                                      : (c == 0 ? "Half Court" : "Full Court"),
                                  frame);
          fl->addWidget(head, rows[c]++, c);
        }
        fl->addWidget(control, rows[c]++, c);
        continue;
      }
      // A reference, so that each `row++` below moves the frame's counter on.
      int& row = rows[0];
      // A control with no caption of its own gets a label on its left. Checks, option rows and
      // bindings with an empty caption take both columns instead.
      if (labelled && *b.caption) {
        auto* label = new QLabel(Q(b.caption), frame);
        label->setBuddy(control);
        // A scroll bar's caption spans its ends ("Fast  <PBP Speed>  Slow"): it wraps in a
        // narrow frame rather than being cut.
        label->setWordWrap(b.kind == PrefKind::Scroll);
        fl->addWidget(label, row, 0);
        fl->addWidget(control, row++, 1);
      } else {
        fl->addWidget(control, row++, 0, 1, 2);
      }
      // The row counter has already moved past the scroll bar, so `row - 1` puts the label beside
      // it. `Refresh` writes to this label, to the pause label and to the shot video note without
      // a null test, so the table must keep the three control names compared here.
      if (b.kind == PrefKind::Scroll && std::string_view(b.control) == "PBPscroll") {
        playSpeedLabel_ = new QLabel(frame);
        playSpeedLabel_->setObjectName("PlaySpeedLabel");
        fl->addWidget(playSpeedLabel_, row - 1, 2);
      }
      if (std::string_view(b.control) == "PBPdelayscroll") {
        pauseLabel_ = new QLabel(frame);
        pauseLabel_->setObjectName("PausePlaySpeedLabel");
        fl->addWidget(pauseLabel_, row - 1, 2);
      }
      if (std::string_view(b.control) == "PBPOption") {
        noShotVideo_ = new QLabel(kNoShotVideoNote, frame);
        noShotVideo_->setObjectName("NoShotVideoLabel");
        noShotVideo_->setWordWrap(true);
        fl->addWidget(noShotVideo_, row++, 0, 1, 2);
      }
    }
    // The frame is recognised by its title, which must match the table's text exactly:
    // `autoSubFrame_` is set nowhere else here, and `Refresh` enables or disables it on every
    // pass.
    if (name == "Human Auto-Sub Preferences") {
      frame->setObjectName("DefaultSubFrame");
      autoSubFrame_ = frame;
    }
    columns.Place(frame, std::max(rows[0], rows[1]));
  }
  columns.End();
}

// Makes the widget for one binding and registers it under the binding's name. The widget class
// chosen for each kind must agree with the casts in `Refresh`, which are not checked at run time.
// The handlers hold their own copy of `name`, since they outlive this call.
QWidget* GamePreferencesDialog::BuildControl(const PreferenceBinding& b, QWidget* parent) {
  const std::string name = b.control;
  QWidget* made = nullptr;
  switch (b.kind) {
    case PrefKind::Check: {
      auto* box = new QCheckBox(Q(b.caption), parent);
      // `clicked` comes only from the user, not from `setChecked`, so this handler needs no
      // `filling_` test. `Refresh` follows because a change in the model can alter what other
      // controls show or allow.
      connect(box, &QCheckBox::clicked, this, [this, name](bool checked) {
        model_->SetValue(name, checked ? 1 : 0);
        model_->MouseReleased(name);
        Refresh();
      });
      made = box;
      break;
    }
    case PrefKind::List:
    case PrefKind::Number: {
      auto* list = new QComboBox(parent);
      for (const auto& e : b.entries) list->addItem(Q(e));
      if (b.kind == PrefKind::Number) {
        list->setEditable(true);
        // `editTextChanged` is also sent when the program sets the text, hence the test. There is
        // no `Refresh` here: the typed text goes to the model and the other controls stay as they
        // are until the next one.
        connect(list, &QComboBox::editTextChanged, this, [this, name](const QString& text) {
          if (!filling_) model_->SetText(name, text.toStdString());
        });
      } else {
        // `activated` is sent only for a user's choice. If the model throws a `FileError`, the
        // message is shown and `Refresh` then sets the list to the value the model holds.
        connect(list, &QComboBox::activated, this, [this, name](int index) {
          try {
            model_->SetValue(name, index);
          } catch (const FileError& e) {
            desktop_.Tell(this, Q(e.what()), Desktop::TitleOf(e, Q(e.what())), Desktop::IconOf(e));
          }
          Refresh();
        });
      }
      made = list;
      break;
    }
    case PrefKind::Options: {
      auto* box = new QWidget(parent);
      auto* row = new QHBoxLayout(box);
      row->setContentsMargins(0, 0, 0, 0);
      // The chosen button's id goes to the model unchanged, and `ShowOption` is given the model's
      // value in the same numbering. The group is kept by name because `controls_` holds only the
      // box around the buttons.
      optionGroups_[name] = AddOptions(box, row, name, b.entries, b.optionBase, [this, name](int id) {
        model_->SetValue(name, id);
        Refresh();
      });
      made = box;
      break;
    }
    case PrefKind::Scroll: {
      auto* bar = new QScrollBar(Qt::Horizontal, parent);
      bar->setRange(0, b.maximum);
      bar->setMinimumWidth(120);
      connect(bar, &QScrollBar::valueChanged, this, [this, name](int value) {
        // `valueChanged` is sent for program changes too. While `filling_` is set the value came
        // from the model and must not be written back.
        if (filling_) return;
        model_->SetValue(name, value);
        Refresh();
      });
      made = bar;
      break;
    }
    case PrefKind::Text: {
      auto* edit = new QLineEdit(parent);
      edit->setMaxLength(40);
      connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
        if (!filling_) model_->SetText(name, text.toStdString());
        Refresh();
      });
      made = edit;
      break;
    }
  }
  made->setObjectName(Q(name));
  controls_[name] = made;
  return made;
}

// Builds the lists of periods and time bands with one scroll bar for the pair selected. Choosing a
// row tells the model which pair is meant, and `Refresh` then moves the bar to that pair's
// setting; the bar runs from 0 to 10.
QGroupBox* GamePreferencesDialog::BuildPlayCalling(QWidget* parent) {
  auto* frame = new QGroupBox(QStringLiteral("Play Calling"), parent);
  auto* fl = new QGridLayout(frame);
  periodList_ = new QListWidget(frame);
  periodList_->setObjectName("PeriodList");
  timeList_ = new QListWidget(frame);
  timeList_->setObjectName("TimeList");
  for (auto* list : {periodList_, timeList_}) list->setMaximumHeight(100);
  playCallScroll_ = new QScrollBar(Qt::Horizontal, frame);
  playCallScroll_->setObjectName("PlayCallScroll");
  playCallScroll_->setRange(0, 10);
  playCallLabel_ = new QLabel(frame);
  playCallLabel_->setObjectName("PlayCallLabel");
  auto* none = new QPushButton(QStringLiteral("Call No Plays"), frame);
  none->setObjectName("CallNoPlaysCommand");
  auto* standard = new QPushButton(QStringLiteral("Use Default"), frame);
  standard->setObjectName("Command2");
  auto* all = new QPushButton(QStringLiteral("Call All Plays"), frame);
  all->setObjectName("Command3");
  fl->addWidget(periodList_, 0, 0);
  fl->addWidget(timeList_, 0, 1);
  fl->addWidget(playCallScroll_, 1, 0);
  fl->addWidget(playCallLabel_, 1, 1);
  auto* buttons = new QHBoxLayout;
  for (auto* b : {none, standard, all}) buttons->addWidget(b);
  fl->addLayout(buttons, 2, 0, 1, 2);
  connect(periodList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    model_->SelectPeriod(row);
    Refresh();
  });
  connect(timeList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    model_->SelectBand(row);
    Refresh();
  });
  connect(playCallScroll_, &QScrollBar::valueChanged, this, [this](int value) {
    if (filling_) return;
    model_->SetPlayCallScroll(value);
    Refresh();
  });
  // The three buttons change the model only; the scroll bar and its label follow through
  // `Refresh`.
  connect(none, &QPushButton::clicked, this, [this] {
    model_->CallNoPlays();
    Refresh();
  });
  connect(standard, &QPushButton::clicked, this, [this] {
    model_->UseDefault();
    Refresh();
  });
  connect(all, &QPushButton::clicked, this, [this] {
    model_->CallAllPlays();
    Refresh();
  });
  return frame;
}

// `side` is 1 or 2 and is used directly as the index into the widget arrays. Each side has its own
// frame, so its two radio buttons exclude each other without touching the other side's.
QGroupBox* GamePreferencesDialog::BuildCoachFrame(int side, QWidget* parent) {
  auto* frame = new QGroupBox(parent);
  frame->setObjectName(QStringLiteral("CoachFrame(%1)").arg(side));
  auto* fl = new QGridLayout(frame);
  teamLabel_[side] = new QLabel(frame);
  teamLabel_[side]->setObjectName(QStringLiteral("TeamLabel(%1)").arg(side));
  teamLabel_[side]->setTextFormat(Qt::PlainText);
  teamLabel_[side]->setAlignment(Qt::AlignCenter);
  teamLabel_[side]->setAutoFillBackground(true);
  teamLabel_[side]->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  teamLabel_[side]->setMinimumHeight(24);
  human_[side] = new QRadioButton(QStringLiteral("Human"), frame);
  human_[side]->setObjectName(QStringLiteral("HumanOption(%1)").arg(side));
  computer_[side] = new QRadioButton(QStringLiteral("Computer"), frame);
  computer_[side]->setObjectName(QStringLiteral("ComputerOption(%1)").arg(side));
  teamImage_[side] = new QLabel(frame);
  teamImage_[side]->setObjectName(QStringLiteral("TeamImage(%1)").arg(side));
  fl->addWidget(teamLabel_[side], 0, 0, 1, 2);
  fl->addWidget(human_[side], 1, 0);
  fl->addWidget(computer_[side], 2, 0);
  fl->addWidget(teamImage_[side], 1, 1, 2, 1);
  // One connection serves both buttons: choosing Human switches Computer off, which arrives here
  // as `on` = false. `toggled` is also sent when `Refresh` checks a button, so the `filling_` test
  // is needed.
  connect(computer_[side], &QRadioButton::toggled, this, [this, side](bool on) {
    if (!filling_) model_->SetComputerCoach(side, on);
  });
  coachFrame_[side] = frame;
  return frame;
}

QGroupBox* GamePreferencesDialog::BuildZoomFrame(QWidget* parent) {
  zoomFrame_ = new QGroupBox(QStringLiteral("Zoom"), parent);
  zoomFrame_->setObjectName("Frame4");
  auto* fl = new QGridLayout(zoomFrame_);
  zoomNo_ = new QRadioButton(QStringLiteral("No"), zoomFrame_);
  zoomNo_->setObjectName("ZoomOption(1)");
  zoomYes_ = new QRadioButton(QStringLiteral("Yes"), zoomFrame_);
  zoomYes_->setObjectName("ZoomOption(2)");
  zoomList_ = new QComboBox(zoomFrame_);
  zoomList_->setObjectName("ZoomList");
  fl->addWidget(zoomNo_, 0, 0);
  fl->addWidget(zoomYes_, 0, 1);
  fl->addWidget(zoomList_, 1, 0, 1, 2);
  // The model numbers the options 1 for No and 2 for Yes, as `Refresh` does when it compares
  // `ZoomOption()` with 2.
  connect(zoomNo_, &QRadioButton::clicked, this, [this] {
    model_->SetZoomOption(1);
    Refresh();
  });
  connect(zoomYes_, &QRadioButton::clicked, this, [this] {
    model_->SetZoomOption(2);
    Refresh();
  });
  connect(zoomList_, &QComboBox::activated, this, [this](int index) {
    model_->SelectZoom(index);
    Refresh();
  });
  return zoomFrame_;
}

QGroupBox* GamePreferencesDialog::BuildTodaysGame(QWidget* parent) {
  todaysGame_ = new QGroupBox(QStringLiteral("Today's Game"), parent);
  todaysGame_->setObjectName("TodaysGameFrame");
  auto* fl = new QVBoxLayout(todaysGame_);
  neutral_ = new QCheckBox(QStringLiteral("Play This Game On A Neutral Court"), todaysGame_);
  neutral_->setObjectName("NeutralCheck");
  arenaLabel_ = new QLabel(QStringLiteral("Arena"), todaysGame_);
  arenaLabel_->setObjectName("ArenaLabel");
  arenaLabel_->setTextFormat(Qt::PlainText);
  arenaImage_ = new QLabel(todaysGame_);
  arenaImage_->setObjectName("ArenaImage");
  pointSpread_ = new QLabel(QStringLiteral("Point Spread"), todaysGame_);
  pointSpread_->setObjectName("PointSpreadLabel");
  pointSpread_->setTextFormat(Qt::PlainText);
  for (QWidget* w : std::initializer_list<QWidget*>{neutral_, arenaLabel_, arenaImage_, pointSpread_}) fl->addWidget(w);
  connect(neutral_, &QCheckBox::clicked, this, [this](bool checked) {
    model_->SetNeutralCheck(checked);
    Refresh();
  });
  return todaysGame_;
}

// Brings the window up to date with the model and session, at each showing and after the sounds
// window. The model goes first, since everything below reads from it.
void GamePreferencesDialog::Activate() {
  model_->Activate();
  // Clearing and filling the lists can move their current row; without the flag the handlers would
  // pass those rows to the model as the user's choice.
  filling_ = true;
  // The voices are the installed ones; the list is refilled at every showing.
  if (auto* voices = qobject_cast<QComboBox*>(Control("VoiceList"))) {
    voices->clear();
    for (const auto& v : s_.app.VoiceList) voices->addItem(Q(v));
    voices->setToolTip(Q(s_.app.VoiceListNote));
  }
  periodList_->clear();
  // The rows are added in the order of the constants, and the row number is what the model
  // receives as the period. The time bands work the same way.
  for (const char* p : kPlayCallPeriods) periodList_->addItem(p);
  timeList_->clear();
  for (const char* t : kPlayCallBands) timeList_->addItem(t);
  zoomList_->clear();
  for (const auto& z : ZoomListEntries()) zoomList_->addItem(Q(z));
  // Has to be cleared before the call below, because `Refresh` returns at once while the flag is
  // set.
  filling_ = false;
  tabs_->setCurrentIndex(static_cast<int>(model_->Tab()));
  gameFolder_->setText(Q(model_->GameFolderCaption()));
  Refresh();
  ShowPictures();
}

// Runs from `Activate` and not from `Refresh`, so the picture files are not read again at every
// click. When the game controls are not shown, empty paths make `ShowPicture` hide the labels.
void GamePreferencesDialog::ShowPictures() {
  const bool open = model_->GameControlsShown();
  ShowPicture(arenaImage_, open ? ArenaPicturePath(s_) : std::filesystem::path{}, 90);
  for (int side = 1; side <= 2; ++side)
    ShowPicture(teamImage_[side], open ? TeamLogoPath(s_, side) : std::filesystem::path{}, 60);
}

// Writes the model's whole state to the widgets. The flag also stops nested calls: a text handler
// set off by a write here would otherwise start another pass.
void GamePreferencesDialog::Refresh() {
  if (filling_) return;
  filling_ = true;
  PreferencesModel& m = *model_;
  for (const auto& b : PreferenceBindings()) {
    // Every binding needs a tab from 0 to 3, or `BuildTab` makes no widget for it and the pointer
    // used below is null.
    QWidget* w = Control(b.control);
    const QSignalBlocker block(w);
    switch (b.kind) {
      case PrefKind::Check:
        static_cast<QCheckBox*>(w)->setChecked(m.Value(b.control) == 1);
        break;
      case PrefKind::List:
        static_cast<QComboBox*>(w)->setCurrentIndex(m.Value(b.control));
        break;
      case PrefKind::Number: {
        auto* box = static_cast<QComboBox*>(w);
        const QString text = Q(m.Text(b.control));
        // Setting the text moves the cursor to the end, so it is written only when it differs.
        // Typing in the middle of a field then leaves the cursor in place; the text field below
        // keeps the same rule.
        if (box->currentText() != text) box->setEditText(text);
        break;
      }
      case PrefKind::Options:
        ShowOption(optionGroups_[b.control], m.Value(b.control));
        break;
      case PrefKind::Scroll:
        static_cast<QScrollBar*>(w)->setValue(m.Value(b.control));
        break;
      case PrefKind::Text: {
        auto* edit = static_cast<QLineEdit*>(w);
        if (edit->text() != Q(m.Text(b.control))) edit->setText(Q(m.Text(b.control)));
        // Set on each pass, so the red goes away as soon as the model drops the warning; the
        // field's handler calls `Refresh` after each change.
        edit->setStyleSheet(m.ScreenNameWarning() ? QStringLiteral("background: red;")
                                                  : QStringLiteral("background: white;"));
        break;
      }
    }
  }
  playSpeedLabel_->setText(Q(m.PlaySpeedLabel()));
  pauseLabel_->setText(Q(m.PausePlaySpeedLabel()));
  QFont bold = noShotVideo_->font();
  bold.setBold(m.NoShotVideoBold());
  noShotVideo_->setFont(bold);

  // These widgets have no signal blocker; `filling_` alone keeps their handlers from calling the
  // model.
  periodList_->setCurrentRow(m.PeriodIndex());
  timeList_->setCurrentRow(m.BandIndex());
  playCallScroll_->setValue(m.PlayCallScroll());
  playCallLabel_->setText(Q(m.PlayCallLabel()));

  const bool open = m.GameControlsShown();
  autoSubFrame_->setEnabled(m.AutoSubFrameEnabled());
  for (int side = 1; side <= 2; ++side) {
    // The coach frames are hidden when the game controls are not shown, and may also be visible
    // but disabled: the two conditions come from separate answers of the model.
    coachFrame_[side]->setVisible(open);
    coachFrame_[side]->setEnabled(m.CoachFramesEnabled());
    teamLabel_[side]->setText(Q(m.TeamLabel(side)));
    teamLabel_[side]->setStyleSheet(QStringLiteral("background: %1; color: %2;")
                                        .arg(CssColor(m.TeamBackColor(side)), CssColor(m.TeamForeColor(side))));
    (m.ComputerCoach(side) ? computer_[side] : human_[side])->setChecked(true);
    human_[side]->setEnabled(m.CoachOptionsEnabled());
    computer_[side]->setEnabled(m.CoachOptionsEnabled());
  }
  zoomFrame_->setEnabled(m.ZoomFrameEnabled());
  zoomNo_->setEnabled(m.ZoomOptionsEnabled());
  zoomYes_->setEnabled(m.ZoomOptionsEnabled());
  (m.ZoomOption() == 2 ? zoomYes_ : zoomNo_)->setChecked(true);
  // The list needs both permissions: the zoom options must be open to change and the list itself
  // enabled.
  zoomList_->setEnabled(m.ZoomListEnabled() && m.ZoomOptionsEnabled());
  zoomList_->setCurrentIndex(m.ZoomIndex());
  todaysGame_->setVisible(open);
  neutral_->setChecked(m.NeutralCheck());
  arenaLabel_->setText(Q(m.ArenaName().empty() ? std::string("Arena") : m.ArenaName()));
  pointSpread_->setText(Q(m.PointSpreadText()));
  filling_ = false;
}

// Checks the name, lets the model finish, then closes the window. With an empty name it returns
// before the model has done anything, and the window stays open.
void GamePreferencesDialog::PressOk() {
  if (model_->ScreenNameEmpty()) {
    // The name goes with internet and exported games; an empty one would become "MyName" unsaid.
    desktop_.Tell(this,
                  QStringLiteral("The screen name is empty. It names you in internet games and on exported games: "
                                 "enter a name before pressing Ok."),
                  QStringLiteral("Screen Name"), Desktop::Icon::Warning);
    if (auto* edit = findChild<QLineEdit*>(QStringLiteral("ScreenNameText"))) {
      // Climbs from the field through its parents. `indexOf` gives -1 for all of them except the
      // scroll area that was added as a tab, and that index turns to the right page. The tab is
      // turned before the focus is set, so the field is in view.
      for (QWidget* w = edit->parentWidget(); w; w = w->parentWidget())
        if (const int tab = tabs_->indexOf(w); tab >= 0) tabs_->setCurrentIndex(tab);
      edit->setFocus();
    }
    return;
  }
  std::string saveError;
  // Saving and the outcome are separate: a failed save fills `saveError` and is reported, and the
  // steps for the outcome still follow.
  const OkOutcome outcome = model_->PressOk(&saveError);
  // The preferences stay in memory; only the file could not be written.
  if (!saveError.empty()) desktop_.Tell(this, Q(saveError), Q(saveError), Desktop::Icon::Critical);
  if (outcome == OkOutcome::NoOpponent) {
    // The host chose no side for the opponent: the game set up is called off, and the window
    // goes back to where it was opened from.
    desktop_.Beep();
    // Calls `done` directly, because `reject()` is overridden to run `PressOk` and would come
    // straight back here.
    done(QDialog::Rejected);
    return;
  }
  // An open game's crowd follows the sound settings at once.
  if (PlayPresenter* screen = s_.gameView().Presenter()) {
    const AmbienceChange due = model_->AmbienceDue();
    if (due == AmbienceChange::Stop) screen->StopCrowdAmbience();
    if (due == AmbienceChange::Start) screen->StartCrowdAmbience(s_);
  }
  accept();
}

void GamePreferencesDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void GamePreferencesDialog::closeEvent(QCloseEvent* event) {
  // The close box runs OK, as Esc does.
  if (!isVisible()) return QDialog::closeEvent(event);
  event->ignore();
  PressOk();
}

// `QDialog` calls this for Esc, so leaving by that key also goes through the name check and the
// save.
void GamePreferencesDialog::reject() { PressOk(); }

// Shows the window and returns when it is closed. With a parent, the dialog is a child found again
// by object name on the next call; it keeps the session and desktop it was made with, and the
// parent deletes it. Without a parent it is deleted after use.
void ShowGamePreferences(QWidget* parent, Session& session, Desktop& desktop, int tab) {
  auto* dialog = parent ? parent->findChild<GamePreferencesDialog*>("ZOGAMEsetup", Qt::FindDirectChildrenOnly)
                        : nullptr;
  if (!dialog) dialog = new GamePreferencesDialog(session, desktop, parent);
  // A tab outside 0 to 3, such as -1, leaves the model's tab as it is. It is set before `exec`,
  // because showing the window runs `Activate`, which turns to the model's tab.
  if (tab >= 0 && tab < 4) dialog->model().SetTab(static_cast<PrefTab>(tab));
  dialog->exec();
  if (!parent) delete dialog;
}

}  // namespace zo::ui
