#include "ui/app/Desktop.h"
#include "ui/app/HeldKeys.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QMimeType>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QTextToSpeech>
#include <QVoice>
#include <QUrl>

#include "data/LeagueChoice.h"
#include "data/LeagueCommit.h"
#include "data/LeagueDamage.h"
#include "app/WebPages.h"
#include "season/GameMail.h"
#include "ui/app/ListMessageBox.h"
#include "ui/narration/QtSpeechEngine.h"

namespace zo::ui {

Desktop::Icon Desktop::IconOf(const std::exception& e) {
  return IsDamagedLeagueRefusal(e) ? Icon::Warning : Icon::Critical;
}

QString Desktop::TitleOf(const std::exception& e, const QString& title) {
  return IsDamagedLeagueRefusal(e) ? QString::fromLatin1(kLeagueFilesGoneTitle) : title;
}

namespace {

QMessageBox::Icon ToBoxIcon(Desktop::Icon icon) {
  switch (icon) {
    case Desktop::Icon::Information: return QMessageBox::Information;
    case Desktop::Icon::Warning: return QMessageBox::Warning;
    case Desktop::Icon::Critical: return QMessageBox::Critical;
    case Desktop::Icon::Question: return QMessageBox::Question;
    case Desktop::Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// A box as wide as its title needs: the frame shows the whole title beside its icon and buttons
// rather than cutting it short ("Sch...ete!"). The title bar's font is the window manager's;
// the program's bold font stands in for it. Never wider than the screen holds.
int TitleRoomWidth(const QWidget& box, const QString& title) {
  QFont font = box.font();
  font.setBold(true);
  const int room = QFontMetrics(font).horizontalAdvance(title) + kTitleFrameRoom;
  const QScreen* screen = box.screen();
  return screen != nullptr ? std::min(room, screen->availableGeometry().width() * 3 / 4) : room;
}

void MakeTitleRoom(QMessageBox& box) {
  // Many messages open by themselves (a game's end, the other coach leaving): a key held down
  // when one opens does not answer it.
  HeldKeys::GuardWindow(&box);
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  grid->addItem(new QSpacerItem(TitleRoomWidth(box, box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void Desktop::Tell(QWidget* parent, const QString& text, const QString& title, Icon icon) {
  QMessageBox box(ToBoxIcon(icon), title, text, QMessageBox::Ok, parent);
  MakeTitleRoom(box);
  // A message may carry an address or a path to copy.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

void Desktop::TellList(QWidget* parent, const QString& text, const QStringList& items, const QString& title,
                       Icon icon) {
  ListMessageBox box(parent, text, items, title, ToBoxIcon(icon));
  box.exec();
}

void Desktop::TellWithoutWaiting(QWidget* parent, const QString& text, const QString& title, Icon icon) {
  auto* box = new QMessageBox(ToBoxIcon(icon), title, text, QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("TellWithoutWaiting"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  MakeTitleRoom(*box);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse);
  box->show();
}

bool Desktop::Ask(QWidget* parent, const QString& text, const QString& title, Icon icon) {
  QMessageBox box(ToBoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent);
  MakeTitleRoom(box);
  return box.exec() == QMessageBox::Yes;
}

bool Desktop::AskDefaultNo(QWidget* parent, const QString& text, const QString& title, Icon icon) {
  QMessageBox box(ToBoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No, parent);
  MakeTitleRoom(box);
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

int Desktop::Choose(QWidget* parent, const QString& text, const QString& title, const QStringList& buttons,
                    Icon icon) {
  // A dialog of its own rather than a message box: a message box of such buttons cannot be
  // closed by its frame, and closing it here must be an answer of its own.
  QDialog box(parent);
  HeldKeys::GuardWindow(&box);
  box.setWindowTitle(title);
  box.setMinimumWidth(TitleRoomWidth(box, title));
  auto* layout = new QVBoxLayout(&box);
  auto* row = new QHBoxLayout;
  if (icon != Icon::None) {
    auto* iconLabel = new QLabel(&box);
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QStyle::StandardPixmap pixmap = icon == Icon::Information ? QStyle::SP_MessageBoxInformation
                                          : icon == Icon::Critical  ? QStyle::SP_MessageBoxCritical
                                          : icon == Icon::Question  ? QStyle::SP_MessageBoxQuestion
                                                                    : QStyle::SP_MessageBoxWarning;
    iconLabel->setPixmap(box.style()->standardIcon(pixmap, nullptr, &box).pixmap(side, side));
    row->addWidget(iconLabel, 0, Qt::AlignTop);
  }
  row->addWidget(new QLabel(text, &box), 1);
  layout->addLayout(row);
  auto* bar = new QDialogButtonBox(&box);
  for (int i = 0; i < buttons.size(); ++i) {
    QPushButton* b = bar->addButton(buttons[i], QDialogButtonBox::ActionRole);
    QObject::connect(b, &QPushButton::clicked, &box, [&box, i] { box.done(i + 1); });
  }
  layout->addWidget(bar);
  return box.exec() - 1;
}

QString Desktop::ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, caption, folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString Desktop::ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
  QFileDialog dialog(parent, caption, folder, filter);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

bool Desktop::ChoosePrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

bool Desktop::OpenWebPage(const QString& address) {
  if (!IsWebAddress(address.toStdString())) return false;
  QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
  return QDesktopServices::openUrl(url);
}

namespace {

// Whether an installed desktop entry or a user's association names a program for the type of
// `path` (or a type it belongs to). The launcher hands a file on and returns at once even when
// nothing can open it, so its answer alone does not say the file was shown.
bool DesktopHasProgramFor(const QString& path) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
  QStringList names = type.allAncestors();
  names.prepend(type.name());
  QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
  QStringList lists;
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    lists << dir + QStringLiteral("/mimeapps.list");
  for (const QString& dir : dirs) {
    lists << dir + QStringLiteral("/mimeapps.list") << dir + QStringLiteral("/mimeinfo.cache");
    for (const QFileInfo& entry : QDir(dir).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files)) lists << entry.filePath();
  }
  for (const QString& list : lists) {
    QFile file(list);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      if (line.startsWith(QStringLiteral("MimeType="))) {
        for (const QString& n : line.mid(9).split(';', Qt::SkipEmptyParts))
          if (names.contains(n)) return true;
        continue;
      }
      const qsizetype eq = line.indexOf('=');
      if (eq > 0 && names.contains(line.left(eq)) && !line.mid(eq + 1).trimmed().isEmpty()) return true;
    }
  }
  return false;
}

}  // namespace

// How long the desktop's opener is given to say it could not show a file. An opener still
// running then is taken to be showing it.
constexpr int kOpenerAnswerMs = 4000;

bool Desktop::OpenLocalFile(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  if (!DesktopHasProgramFor(path)) return false;
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  // The opener is started with the path as its one argument (no shell) and its answer awaited
  // on the event loop: it can start and still fail to show the file, which it says by its exit.
  auto* process = new QProcess(qApp);
  process->setProgram(opener);
  process->setArguments({QFileInfo(path).absoluteFilePath()});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
  QObject::connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) process->deleteLater();
  });
  bool finished = false, shown = false, failed = false;
  QEventLoop loop;
  QObject::connect(process, &QProcess::finished, &loop, [&](int code, QProcess::ExitStatus status) {
    finished = true;
    shown = status == QProcess::NormalExit && code == 0;
    loop.quit();
  });
  QObject::connect(process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    failed = true;
    loop.quit();
  });
  QTimer::singleShot(kOpenerAnswerMs, &loop, &QEventLoop::quit);
  process->start();
  if (!finished && !failed) loop.exec();
  if (failed) return false;
  return finished ? shown : true;
}

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// An address from a league file: one beginning with "-" would be read as an option of the
// mail program, so it is left out.
bool UsableAddress(const std::string& address) { return !address.empty() && address.front() != '-'; }

}  // namespace

bool Desktop::ComposeMail(const MailMessage& message) {
  const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (!xdgEmail.isEmpty()) {
    QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), Q(message.Subject), QStringLiteral("--body"),
                     Q(message.Body)};
    if (!message.Attachment.empty()) args << QStringLiteral("--attach") << Q(message.Attachment);
    for (const std::string& address : message.Recipients)
      if (UsableAddress(address)) args << Q(address);
    return QProcess::startDetached(xdgEmail, args);
  }
  if (!message.Attachment.empty()) return false;
  QByteArray to;
  for (const std::string& address : message.Recipients) {
    if (!UsableAddress(address)) continue;
    if (!to.isEmpty()) to += ',';
    to += QUrl::toPercentEncoding(Q(address), "@");
  }
  const QByteArray mailto = "mailto:" + to + "?subject=" + QUrl::toPercentEncoding(Q(message.Subject)) +
                            "&body=" + QUrl::toPercentEncoding(Q(message.Body));
  return QDesktopServices::openUrl(QUrl::fromEncoded(mailto, QUrl::StrictMode));
}

void Desktop::EndProgram() { QCoreApplication::exit(0); }

void Desktop::Beep() { QApplication::beep(); }

void Desktop::ListSpeechVoices(QObject* owner, std::function<void(std::vector<std::string>)> done) {
  auto* speech = QtSpeechEngine::NewVoice(owner);
  auto finish = [speech, done](bool ready) {
    std::vector<std::string> voices;
    if (ready)
      for (const QVoice& v : speech->availableVoices()) voices.push_back(v.name().toStdString());
    speech->deleteLater();
    done(std::move(voices));
  };
  switch (speech->state()) {
    case QTextToSpeech::Ready: finish(true); return;
    case QTextToSpeech::Error: finish(false); return;
    default: break;
  }
  // The engine starts in the background; take its voices once it is ready.
  QObject::connect(speech, &QTextToSpeech::stateChanged, speech, [finish, speech](QTextToSpeech::State st) {
    if (st == QTextToSpeech::Ready || st == QTextToSpeech::Error) {
      QObject::disconnect(speech, nullptr, nullptr, nullptr);
      finish(st == QTextToSpeech::Ready);
    }
  });
}

bool ConfirmLeagueFolder(QWidget* parent, Desktop& desktop, const std::string& folder) {
  std::error_code ec;
  const std::filesystem::path path(folder);
  if (!std::filesystem::is_directory(path, ec) || FolderHoldsLeague(path)) return true;
  if (IsSeasonsFolderItself(path)) {
    // The folder that holds the leagues is never made a league of its own.
    desktop.Tell(parent,
                 "The folder " + QString::fromStdString(folder) +
                     " holds the leagues and is not a league itself.\n\nChoose a league inside it, or make a new one.",
                 QStringLiteral("No League In This Folder"), Desktop::Icon::Warning);
    return false;
  }
  return desktop.AskDefaultNo(parent,
                     "The folder " + QString::fromStdString(folder) +
                         " holds no league.\n\nCreate the files of a new, empty league in it?",
                     QStringLiteral("No League In This Folder"), Desktop::Icon::Question);
}

}  // namespace zo::ui
