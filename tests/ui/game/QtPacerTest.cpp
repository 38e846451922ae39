// The game screen's pacer on the application's own event loop, as the program runs it: a wait
// sleeps until its time is up, and the program told to quit ends every wait under way or to
// come (a wait that went on would spin without the main loop ever getting back control); a
// wait's loop ended by anything else is no quit, and the wait goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "ui/game/QtPacer.h"

namespace zo::test {
namespace {

// Runs `body` inside the application's event loop, which it leaves itself or by `exit`.
void InMainLoop(const std::function<void()>& body) {
  QTimer::singleShot(0, [&] {
    body();
    QCoreApplication::exit(0);
  });
  QCoreApplication::exec();
}

TEST(QtPacer, QuittingTheProgramEndsAConditionWaitAndEveryLaterWait) {
  ui::QtPacer pacer;
  int quitCalls = 0;
  pacer.SetQuitObserver([&] { ++quitCalls; });
  int pollsBefore = 0, pollsAfter = 0;
  bool quitAsked = false;
  bool waitEnded = false;
  InMainLoop([&] {
    QTimer::singleShot(30, [&] {
      quitAsked = true;
      QCoreApplication::exit(0);
    });
    // Always true: only the quit can end it. A safety bound keeps a broken pacer from hanging
    // the test (a spinning wait polls thousands of times).
    pacer.WaitWhileEvery(5, [&] {
      ++(quitAsked ? pollsAfter : pollsBefore);
      return pollsAfter < 1000;
    });
    waitEnded = true;
    // Later waits return at once and ask nothing more.
    pacer.WaitWhile([&] { return ++pollsAfter < 1000; });
    pacer.Wait(10000);
  });
  EXPECT_TRUE(waitEnded);
  EXPECT_TRUE(pacer.Cancelled());
  EXPECT_GE(pollsBefore, 1);
  EXPECT_LE(pollsAfter, 1);
  EXPECT_EQ(quitCalls, 1);
}

TEST(QtPacer, AWaitThatRunsItsTimeOrIsCancelledIsNoQuit) {
  ui::QtPacer pacer;
  int quitCalls = 0;
  pacer.SetQuitObserver([&] { ++quitCalls; });
  int polls = 0;
  InMainLoop([&] {
    pacer.Wait(5);
    pacer.WaitWhileEvery(1, [&] { return ++polls < 3; });
    EXPECT_FALSE(pacer.Cancelled());
    QTimer::singleShot(5, [&] { pacer.Cancel(); });
    pacer.Wait(10000);
  });
  EXPECT_EQ(polls, 3);
  EXPECT_TRUE(pacer.Cancelled());
  EXPECT_EQ(quitCalls, 0);
}

// A wait's loop ended by something that is not the program quitting (an exit meant for some
// other loop) is no quit: the wait goes on for the rest of its time, the pacer stays live and
// the later waits wait; Cancel still ends a wait that went on.
TEST(QtPacer, AWaitEndedFromOutsideWithoutAQuitWaitsOnAndTheLaterWaitsWait) {
  ui::QtPacer pacer;
  int quitCalls = 0;
  pacer.SetQuitObserver([&] { ++quitCalls; });
  // Each timer marks a point well inside its wait's time: a wait that goes on reaches it.
  bool firstWentOn = false, laterWaited = false, cancelledWaitEnded = false;
  int polls = 0;
  InMainLoop([&] {
    QTimer::singleShot(5, [&] { pacer.EndLoopFromOutside(); });
    QTimer::singleShot(60, [&] { firstWentOn = true; });
    pacer.Wait(150);
    EXPECT_TRUE(firstWentOn);
    EXPECT_FALSE(pacer.Cancelled());

    QTimer::singleShot(40, [&] { laterWaited = true; });
    pacer.Wait(100);
    EXPECT_TRUE(laterWaited);
    pacer.WaitWhileEvery(1, [&] { return ++polls < 3; });

    // Ended from outside, then cancelled while it goes on.
    QTimer::singleShot(5, [&] { pacer.EndLoopFromOutside(); });
    QTimer::singleShot(20, [&] { pacer.Cancel(); });
    pacer.Wait(10000);
    cancelledWaitEnded = true;
  });
  EXPECT_EQ(polls, 3);
  EXPECT_TRUE(cancelledWaitEnded);
  EXPECT_TRUE(pacer.Cancelled());
  EXPECT_EQ(quitCalls, 0);
}

}  // namespace
}  // namespace zo::test
