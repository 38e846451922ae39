// The pages and documents the main window opens: the web pages of the Internet and Help menus
// (told by hand when no browser starts), the firewall note and the manuals.
#include "ui/app/MainWindow.h"
#include "ui/app/MainWindowParts.h"

#include <QApplication>

#include "app/WebPages.h"
#include "session/Session.h"
#include "ui/app/Desktop.h"
#include "ui/app/ProgramDocuments.h"

namespace zo::ui {

using namespace main_window;

void MainWindow::OpenFirewallPort() {
  // This program cannot change the firewall; it says what to open instead.
  desktop_.Tell(this,
                QStringLiteral("To host an internet game, this computer must accept incoming connections on "
                               "TCP port 1452.\n\nOpen TCP port 1452 in your firewall settings (and forward it "
                               "in your router when the computer is behind one)."),
                QStringLiteral("Open Port 1452"), Desktop::Icon::Information);
  PaintNews();
}

void MainWindow::ForwardPortRouter() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = OpenWebPageOrTell(Q(LoadWebPages().PortForwardingPage), QStringLiteral("Unable To Open Page!"));
  QApplication::restoreOverrideCursor();
  if (opened) PaintNews();
}

void MainWindow::FindMyAddress() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = OpenWebPageOrTell(Q(LoadWebPages().AddressLookupPage), QStringLiteral("Unable To Open Page!"));
  QApplication::restoreOverrideCursor();
  if (opened) PaintNews();
}

void MainWindow::FreeNewsletter() {
  OpenWebPageOrTell(Q(LoadWebPages().NewsletterPage), QStringLiteral("Unable To Open Page!"));
}

void MainWindow::OpenWebPageCommand(const QString& address, const QString& failure) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool opened = OpenWebPageOrTell(address, failure);
  QApplication::restoreOverrideCursor();
  if (opened) PaintNews();
}

bool MainWindow::OpenWebPageOrTell(const QString& address, const QString& failure) {
  if (desktop_.OpenWebPage(address)) return true;
  // Without a browser the command would do nothing visible: give the address to open by hand.
  desktop_.Tell(this, WebPageNotOpenedText(failure, address), failure, Desktop::Icon::Warning);
  return false;
}

QString WebPageNotOpenedText(const QString& failure, const QString& address) {
  return failure + "\n\nNo web browser could be started for this page. Open this address yourself:\n\n" + address;
}

void MainWindow::OpenManual() {
  const QString name = QString::number(s_.settings.EditionYear) + " Zandor Basketball Manual.pdf";
  OpenDocument(name, "'" + name + "'");
}

void MainWindow::OpenStrategyGuide() {
  const QString name = QStringLiteral("Basketball Strategy Guide.pdf");
  OpenDocument(name, name);
}

void MainWindow::OpenDocument(const QString& name, const QString& shownName) {
  OpenProgramDocument(this, desktop_, name, shownName);
}

}  // namespace zo::ui
