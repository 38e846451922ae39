#pragma once
// What the windows ask of the desktop: message boxes, opening web pages and local documents,
// and ending the program. The program uses the Qt forms; window tests put in a scripted one,
// so that no modal box waits for a click that never comes.
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "session/MessageKind.h"
#include "ui/app/WindowDeclarations.h"

class QObject;
class QPrinter;

namespace zo {
struct MailMessage;
}

namespace zo::ui {

// The width a window frame takes beside its title: its icon, its three buttons and their margins.
// A message box is made at least its title's width and this much wider.
inline constexpr int kTitleFrameRoom = 120;

class Desktop {
 public:
  enum class Icon { None, Information, Warning, Critical, Question };

  virtual ~Desktop() = default;
  // A message with an OK button, with the icon of its kind (Information, Warning, Critical;
  // never None: every message shows what it tells).
  virtual void Tell(QWidget* parent, const QString& text, const QString& title, Icon icon);
  // The same message in a box that does not wait for its OK: the caller goes on at once (a tip
  // shown while a game runs must not hold the game's waits inside the box's own loop).
  virtual void TellWithoutWaiting(QWidget* parent, const QString& text, const QString& title, Icon icon);
  // A message with a list of names under it, in a box that keeps to the screen however many
  // they are (the list scrolls).
  virtual void TellList(QWidget* parent, const QString& text, const QStringList& items, const QString& title,
                        Icon icon);
  // The icon of a message whose kind core gave.
  static Icon IconOf(MessageKind kind) {
    switch (kind) {
      case MessageKind::Warning: return Icon::Warning;
      case MessageKind::Failure: return Icon::Critical;
      case MessageKind::Information: break;
    }
    return Icon::Information;
  }
  // The icon of a command's exception shown as it stands: a save refused while a file of the
  // league is damaged warns (data/LeagueCommit.h, DamagedLeagueRefusal); anything else failed.
  static Icon IconOf(const std::exception& e);
  // The title of such a message: a refusal's own, else `title`.
  static QString TitleOf(const std::exception& e, const QString& title);
  // A question with Yes and No buttons; true on Yes.
  virtual bool Ask(QWidget* parent, const QString& text, const QString& title, Icon icon = Icon::Question);
  // The same question with No as the default button (Enter answers No): for a question whose Yes
  // writes files.
  virtual bool AskDefaultNo(QWidget* parent, const QString& text, const QString& title, Icon icon = Icon::Question);
  // A question with the given buttons: the index of the button chosen, or -1 when the box was
  // closed without one.
  virtual int Choose(QWidget* parent, const QString& text, const QString& title, const QStringList& buttons,
                     Icon icon = Icon::Warning);
  // Asks where to save a file: a file dialog opened in `folder`, listing the files that match
  // `filter`. It asks nothing about an existing file (the caller does). Empty when cancelled.
  virtual QString ChooseSaveFile(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter);
  // Asks which file to open: a file dialog opened in `folder`, listing the existing files that
  // match `filter`. Empty when cancelled.
  virtual QString ChooseOpenFile(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter);
  // The print dialog over `printer`, which comes set up (to a PDF file when no printer is
  // installed; the dialog offers that too). True when the user chose to print.
  virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer);
  // Opens an http or https address with the desktop's browser; anything else is refused.
  // False when refused or when the desktop could not open it.
  virtual bool OpenWebPage(const QString& address);
  // Opens a local file with the program the desktop associates with it. False when nothing is
  // associated, or the desktop's opener said it could not show the file (it is given a few
  // seconds on the event loop to say so; one still running then counts as showing it).
  virtual bool OpenLocalFile(const QString& path);
  // Hands a composed message to the user's own mail program, which the user sends: xdg-email
  // with an argument list (never a shell), else a `mailto:` address for the desktop (which
  // cannot carry an attachment). False when no mail program could be started.
  virtual bool ComposeMail(const MailMessage& message);
  // Ends the program's event loop.
  virtual void EndProgram();
  // The desktop's warning sound (a refused click or key).
  virtual void Beep();
  // Lists the descriptions of the installed speech voices, in the order the speech system
  // gives them, and hands them to `done` once the speech system is ready (at once when it is
  // missing, with no voices). `done` may run after this returns.
  virtual void ListSpeechVoices(QObject* owner, std::function<void(std::vector<std::string>)> done);
};

// Opening a folder that holds no league writes a whole new league's files into it, so the
// user is asked first. True when the folder holds a league, does not exist (the switch then
// says so), or the user agrees.
bool ConfirmLeagueFolder(QWidget* parent, Desktop& desktop, const std::string& folder);

}  // namespace zo::ui
