#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

#include "session/Session.h"
#include "ui/app/FontWarmUp.h"
#include "ui/app/MainWindow.h"
#include "ui/game/GameBoxPanels.h"
#include "ScriptedDesktop.h"

using namespace zo;

namespace {

// Qt's own account of its font lookups, by thread: a font matched afresh against the font
// database ("qt.text.font.match": no engine of the thread's cache fitted) and a font added
// while the database is filled ("qt.text.font.db"), which the process's first lookup does.
class FontLookups {
 public:
  struct Count {
    int matches = 0;
    int added = 0;
  };
  FontLookups() {
    current = this;
    previous_ = qInstallMessageHandler(&Note);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.text.font.match.debug=true\nqt.text.font.db.debug=true"));
  }
  ~FontLookups() {
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous_);
    current = nullptr;
  }
  void Clear() { gui = worker = {}; }

  Count gui;
  Count worker;

 private:
  static void Note(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (current == nullptr || context.category == nullptr) return;
    const QString category = QString::fromLatin1(context.category);
    Count& c = QThread::currentThread() == qApp->thread() ? current->gui : current->worker;
    if (category == "qt.text.font.match" && message.startsWith("QFontDatabasePrivate::match")) ++c.matches;
    if (category == "qt.text.font.db" && message.startsWith("Adding font")) ++c.added;
  }
  static inline FontLookups* current = nullptr;
  QtMessageHandler previous_ = nullptr;
};

template <class Ready>
void WaitFor(Ready ready) {
  QElapsedTimer t;
  t.start();
  while (!ready() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The box panels' font measured as the game screen measures it first; the lookups it needed
// on the GUI thread.
FontLookups::Count MeasureBoxPanelFont(FontLookups& lookups, int pointsMore = 0) {
  lookups.Clear();
  QFont f = ui::GameBoxPanel::PanelFont();
  if (pointsMore != 0) f.setPointSize(f.pointSize() + pointsMore);
  const QFontMetrics metrics(f);
  metrics.height();
  metrics.horizontalAdvance(QStringLiteral("M0123456789"));
  return lookups.gui;
}

// Brings the process back to no font looked up yet, whatever ran before: Qt empties its font
// database (and the GUI thread's engines) once the last application font goes, so one of the
// system's fonts is added and taken away again. False if the system has no font file to add.
bool ForgetEveryFontLookedUp() {
  for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::FontsLocation)) {
    QDirIterator it(folder, {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      if (QFontDatabase::addApplicationFont(it.next()) >= 0) return QFontDatabase::removeAllApplicationFonts();
    }
  }
  return false;
}

}  // namespace

TEST(FontWarmUp, FillsTheFontDatabaseOnAWorkerThenLoadsTheGuiThreadsEngines) {
  // As at the program's start, when the database is not filled yet.
  ASSERT_TRUE(ForgetEveryFontLookedUp()) << "no font file to add in the system's font folders";
  FontLookups lookups;
  ui::FontWarmUp warmUp(ui::GameScreenFonts);
  WaitFor([&] { return warmUp.Done(); });
  ASSERT_TRUE(warmUp.Done());
  EXPECT_GT(lookups.worker.added, 0);
  EXPECT_EQ(lookups.gui.added, 0);
  EXPECT_GT(lookups.worker.matches, 0);
  EXPECT_GT(lookups.gui.matches, 0);

  EXPECT_EQ(MeasureBoxPanelFont(lookups).matches, 0);
  // A size nobody looked up yet is matched afresh: the count sees what it should.
  EXPECT_GT(MeasureBoxPanelFont(lookups, 7).matches, 0);
  EXPECT_EQ(lookups.gui.added, 0);
}

TEST(FontWarmUp, ProgramStartUpLeavesTheBoxPanelsFontReadyOnTheGuiThread) {
  ASSERT_TRUE(ForgetEveryFontLookedUp()) << "no font file to add in the system's font folders";
  Session session;
  test::ScriptedDesktop desktop;
  ui::MainWindow window(session, desktop);
  WaitFor([&] { return window.FontsWarmed(); });
  ASSERT_TRUE(window.FontsWarmed());

  FontLookups lookups;
  EXPECT_EQ(MeasureBoxPanelFont(lookups).matches, 0);
  EXPECT_GT(MeasureBoxPanelFont(lookups, 7).matches, 0);
}

TEST(FontWarmUp, CanEndBeforeTheWorkerIsDone) {
  // Destroyed at once: the worker is waited for and its queued GUI part dropped.
  { ui::FontWarmUp warmUp(ui::GameScreenFonts); }
  QApplication::processEvents();
  ui::FontWarmUp again(ui::GameScreenFonts);
  WaitFor([&] { return again.Done(); });
  EXPECT_TRUE(again.Done());
}
