/*
 * Lists the film files of the league folder and plays a chosen one back in a modal viewer. A
 * double-click goes to OpenFilm, which reads the file and hands the result to ShowFilmOrTell; that
 * either reports the problem or opens the viewer. Inside the viewer the position is held by
 * viewer_: the buttons and the scroll bar change it there, and Refresh then rewrites the labels,
 * the text and the bar from it. The list dialog owns one viewer and uses it for film after film.
 */
#include "ui/app/PathLabel.h"
#include "ui/game/GameFilmsWindows.h"
#include "ui/app/WindowTexture.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "session/Session.h"
#include "data/Paths.h"
#include "ui/app/Desktop.h"

namespace zo::ui {

namespace {

// The desktop's fixed font, unless fontconfig hands out a family that does not say it is
// fixed-pitch (some "Mono" families do not): then the first installed family that does.
QFont FixedPitchFont() {
  // Tried in order: the system font, then the first family reported as fixed-pitch. When no family
  // qualifies, the system font is returned as it was.
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  if (QFontInfo(font).fixedPitch()) return font;
  for (const QString& family : QFontDatabase::families())
    if (QFontDatabase::isFixedPitch(family)) {
      // Replacing just the family keeps the size of the system font.
      font.setFamily(family);
      break;
    }
  return font;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

QLabel* NamedLabel(const char* name, const char* caption, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  label->setObjectName(QString::fromLatin1(name));
  return label;
}

}  // namespace

// ---- ZOFILM ----

FilmViewerDialog::FilmViewerDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ZOFILM"));
  setWindowTitle(QStringLiteral("Game Film"));
  setModal(true);
  ApplyWindowTexture(this);
  setWindowIcon(QApplication::windowIcon());
  Build();
}

void FilmViewerDialog::Build() {
  auto* layout = new QVBoxLayout(this);
  // The scoreboard: each team's name over its points, the period and the clock between.
  auto* board = new QFrame(this);
  board->setObjectName(QStringLiteral("Picture1"));
  board->setFrameShape(QFrame::Panel);
  board->setFrameShadow(QFrame::Sunken);
  auto* grid = new QGridLayout(board);
  const QFont fixed = FixedPitchFont();
  QFont big = fixed;
  big.setPointSize(big.pointSize() + 4);
  big.setBold(true);
  // Side 1 goes to grid column 0 and array index 0, side 2 to column 2 and index 1; column 1 stays
  // free for the period and the clock.
  for (int side = 1; side <= 2; ++side) {
    const int column = side == 1 ? 0 : 2;
    // The captions given here are placeholders, which Refresh overwrites when a film is activated.
    auto* name = NamedLabel(side == 1 ? "TeamLabel1" : "TeamLabel2", "Label1", board);
    auto* score = NamedLabel(side == 1 ? "TeamScore1" : "TeamScore2", "Label1", board);
    name->setFont(fixed);
    score->setFont(big);
    name->setAlignment(Qt::AlignCenter);
    score->setAlignment(Qt::AlignCenter);
    grid->addWidget(name, 0, column);
    grid->addWidget(score, 1, column);
    teamLabels_[static_cast<std::size_t>(side - 1)] = name;
    teamScores_[static_cast<std::size_t>(side - 1)] = score;
  }
  quarter_ = NamedLabel("QuarterLabel", "Q", board);
  clock_ = NamedLabel("ClockLabel", "Clock", board);
  quarter_->setFont(fixed);
  clock_->setFont(big);
  quarter_->setAlignment(Qt::AlignCenter);
  clock_->setAlignment(Qt::AlignCenter);
  grid->addWidget(quarter_, 0, 1);
  grid->addWidget(clock_, 1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  layout->addWidget(board);

  // The frame's lines, in a fixed pitch so the film's columns line up.
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("FilmText"));
  text_->setReadOnly(true);
  text_->setFont(fixed);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFocusPolicy(Qt::NoFocus);
  const QFontMetrics metrics(fixed);
  // Room for 64 characters by 20 lines, measured in the font the text uses: with an advance of 10
  // pixels the minimum width is 640.
  text_->setMinimumSize(metrics.horizontalAdvance(QString(64, QLatin1Char('M'))), metrics.lineSpacing() * 20);
  layout->addWidget(text_, 1);

  play_ = NamedLabel("PlayLabel", "PlayLabel", this);
  play_->setFont(fixed);
  layout->addWidget(play_);
  scroll_ = new QScrollBar(Qt::Horizontal, this);
  scroll_->setObjectName(QStringLiteral("HScroll"));
  // With a range of 0 to 0 the bar cannot move until Refresh sets the maximum for a film.
  scroll_->setMinimum(0);
  scroll_->setMaximum(0);
  // A move of the bar by the user passes its value to the viewer before the redraw, since Refresh
  // reads the position back from there.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
    viewer_.SetPosition(value);
    Refresh();
  });
  layout->addWidget(scroll_);

  auto* buttons = new QHBoxLayout;
  // Makes one navigation button. The connected closure keeps its own copy of click, because this
  // helper is gone once Build returns; the redraw after click is what makes the new position
  // visible.
  const auto command = [this, buttons](const char* name, const char* caption, auto click) {
    auto* b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    // Keeps Enter from pressing a button the user did not choose.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, click] {
      click(viewer_);
      Refresh();
    });
    buttons->addWidget(b);
  };
  command("FirstPlayCommand", "&First Play", [](FilmViewer& v) { v.FirstPlay(); });
  command("PreviousPlayCommand", "&Previous Play", [](FilmViewer& v) { v.PreviousPlay(); });
  command("NextPlayCommand", "&Next Play", [](FilmViewer& v) { v.NextPlay(); });
  command("LastPlayCommand", "&Last Play", [](FilmViewer& v) { v.LastPlay(); });
  auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cancel->setObjectName(QStringLiteral("Command1"));
  cancel->setAutoDefault(false);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
}

// Loads the film and draws it without opening the window; ShowFilm adds the modal loop.
void FilmViewerDialog::Activate(const LoadedFilm& film) {
  viewer_.Activate(film);
  Refresh();
}

void FilmViewerDialog::ShowFilm(const LoadedFilm& film) {
  Activate(film);
  exec();
}

void FilmViewerDialog::Refresh() {
  const FilmPlayView& view = viewer_.View();
  for (std::size_t i = 0; i < 2; ++i) {
    teamLabels_[i]->setText(Q(view.TeamLabels[i]));
    teamScores_[i]->setText(Q(view.TeamScores[i]));
  }
  quarter_->setText(Q(view.QuarterLabel));
  clock_->setText(Q(view.ClockLabel));
  play_->setText(Q(view.PlayLabel));
  QStringList lines;
  for (const std::string& line : view.Lines) lines << Q(line);
  text_->setPlainText(lines.join(QLatin1Char('\n')));
  // The bar follows the viewer without coming back to it.
  const QSignalBlocker quiet(scroll_);
  // The maximum comes first because a scroll bar clamps its value to its range: with the old
  // maximum of 0, a position of 12 would be cut to 0. Both calls can emit valueChanged, which
  // would run Refresh again from within itself, so the blocker must be in place before them.
  scroll_->setMaximum(viewer_.Maximum());
  scroll_->setValue(viewer_.Position());
}

// ---- ZOGameFilmsList ----

GameFilmsListDialog::GameFilmsListDialog(Session& session, Desktop& desktop, QWidget* parent)
    : QDialog(parent), s_(session), desktop_(desktop) {
  setObjectName(QStringLiteral("ZOGameFilmsList"));
  setWindowTitle(QStringLiteral("Game Films"));
  setModal(true);
  ApplyWindowTexture(this);
  setWindowIcon(QApplication::windowIcon());
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(NamedLabel("Label1", "Double-click to view game.", this));
  folder_ = new PathLabel("Double-click to view game.", this);
  folder_->setObjectName("Label2");
  layout->addWidget(folder_);
  files_ = new QListWidget(this);
  files_->setObjectName(QStringLiteral("File1"));
  files_->setMinimumSize(420, 300);
  // The item's text is the bare file name from the folder listing, and OpenFilm joins it to the
  // league folder.
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { OpenFilm(item->text()); });
  layout->addWidget(files_, 1);
  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  layout->addLayout(row);
  viewer_ = new FilmViewerDialog(this);
}

// Reading the folder at show time, not in the constructor, lets a reopened dialog pick up films
// added since and a changed league folder.
void GameFilmsListDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void GameFilmsListDialog::Activate() {
  const QString folder = Q(s_.league.LeagueFolder);
  folder_->setText(QStringLiteral("Games in ") + folder);
  files_->clear();
  // A QDir made from an empty path means the current directory, so without this return the list
  // could offer films from there. A folder name of blanks alone is treated the same way.
  if (folder.trimmed().isEmpty()) return;
  QDir dir(folder);
  dir.setNameFilters({QStringLiteral("*.flm")});
  // Films written elsewhere may be spelled ".FLM".
  dir.setFilter(QDir::Files);
  // Name filters ignore case unless QDir::CaseSensitive is set, so "GAME.FLM" passes "*.flm"; the
  // sort ignores case as well and does not split the two spellings into groups.
  dir.setSorting(QDir::Name | QDir::IgnoreCase);
  files_->addItems(dir.entryList());
}

// An empty path from SafePathInFolder means no file is read. The refusal is put into read.problem,
// the same field ShowFilmOrTell checks after ReadGameFilm, so both cases are reported in one
// place.
void GameFilmsListDialog::OpenFilm(const QString& fileName) {
  const std::filesystem::path path = SafePathInFolder(s_.league.LeagueFolder, fileName.toStdString());
  FilmReadResult read;
  if (path.empty()) read.problem = "The film \"" + fileName.toStdString() + "\" is not a file of the league folder.";
  else read = ReadGameFilm(path);
  ShowFilmOrTell(read, film_, *viewer_, desktop_, this);
}

// A non-empty problem decides the outcome: the message is shown and film keeps what it held
// before. Otherwise the call returns after the user has closed the viewer.
void ShowFilmOrTell(const FilmReadResult& read, LoadedFilm& film, FilmViewerDialog& viewer, Desktop& desktop,
                    QWidget* parent) {
  if (!read.problem.empty()) {
    desktop.Tell(parent, Q(read.problem), Q(read.problem), Desktop::Icon::Warning);
    return;
  }
  // The viewer is given the caller's object and not the read result, so the film it receives can
  // outlive read, which is a local in OpenFilm.
  film = read.film;
  viewer.ShowFilm(film);
}

}  // namespace zo::ui
