#pragma once
// A virtual X display for the two-program tests that go through a real window system: an Xvfb
// of its own, on a display number no other server holds, stopped when the test ends; and
// xdotool, which presses keys on it as a keyboard does (each press and release an event of the
// display, with its own timestamp). A machine without either says why, and the test skips.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <filesystem>
#include <string>

#include "support/TestEnv.h"

namespace zo::test {

class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool_.isEmpty()) {
      why_ = "no Xvfb or no xdotool on this machine (scripts/setup --tests installs them)";
      return;
    }
    // The first number no server holds (a lock file or a socket marks one that does); a server
    // that started there first makes ours fail, and the next number is tried.
    for (int n = kFirstDisplay; n < kFirstDisplay + kDisplays; ++n) {
      if (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
          std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)))
        continue;
      server_.setProgram(xvfb);
      // It writes its number on its standard output once it takes connections.
      server_.setArguments({QStringLiteral(":%1").arg(n), QStringLiteral("-displayfd"), QStringLiteral("1"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(width).arg(height)});
      server_.setStandardErrorFile(QProcess::nullDevice());
      server_.start();
      if (!server_.waitForStarted(5000)) break;
      const int limit = WaitLimitMs(10000);
      while (server_.state() == QProcess::Running && !server_.canReadLine() && server_.waitForReadyRead(limit)) {
      }
      if (server_.state() == QProcess::Running && server_.readLine().trimmed() == QByteArray::number(n)) {
        name_ = QStringLiteral(":%1").arg(n);
        return;
      }
      Stop();
    }
    why_ = "no virtual display could be started";
  }
  ~VirtualDisplay() { Stop(); }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Ready() const { return !name_.isEmpty(); }
  // Why there is none (for the test's skip).
  const std::string& WhyNot() const { return why_; }
  // ":N"
  const QString& Name() const { return name_; }

  // Gives the display's keyboard to the window (its X id) and presses and releases `key` there;
  // false when xdotool failed.
  bool PressKey(const std::string& windowId, const QString& key) const {
    QProcess xdotool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name_);
    xdotool.setProcessEnvironment(env);
    xdotool.start(xdotool_, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromStdString(windowId),
                             QStringLiteral("key"), key});
    return xdotool.waitForFinished(WaitLimitMs(10000)) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
  }

 private:
  static constexpr int kFirstDisplay = 70;
  static constexpr int kDisplays = 60;

  void Stop() {
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    if (!server_.waitForFinished(5000)) {
      server_.kill();
      server_.waitForFinished(5000);
    }
  }

  QString xdotool_;
  QProcess server_;
  QString name_;
  std::string why_;
};

}  // namespace zo::test
