// The main window's speech test: "Test" has the narrator's voice say the typed text, trimmed;
// the frame shows only to developers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFrame>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>

#include "ScriptedDesktop.h"
#include "session/Session.h"
#include "support/RecordingSpeech.h"
#include "ui/app/MainWindow.h"

using namespace zo;

namespace {

struct SpeechWindow {
  explicit SpeechWindow(bool developer) {
    if (developer) ::setenv("ZO_DEVELOPER", "1", 1);
    else ::unsetenv("ZO_DEVELOPER");
    session.speech = &voice;
    window = std::make_unique<ui::MainWindow>(session, desktop);
    ::unsetenv("ZO_DEVELOPER");
  }
  Session session;
  test::ScriptedDesktop desktop;
  test::RecordingSpeech voice;
  std::unique_ptr<ui::MainWindow> window;
};

TEST(SpeechTestFrame, TestSpeaksTheTrimmedTextAndShowsToDevelopersOnly) {
  for (const bool developer : {false, true}) {
    SpeechWindow w(developer);
    auto* frame = w.window->findChild<QFrame*>("SpeechFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->isVisibleTo(w.window.get()), developer);
    auto* text = frame->findChild<QLineEdit*>("SpeechText");
    auto* test = frame->findChild<QPushButton*>("SpeechTestCommand");
    ASSERT_TRUE(text && test);
    EXPECT_EQ(test->text(), "Test");
    text->setText("   Welcome to the game   ");
    test->click();
    ASSERT_EQ(w.voice.spoken.size(), 1u);
    EXPECT_EQ(w.voice.spoken[0].text, " Welcome to the game");
    // An empty box says nothing.
    text->setText("    ");
    test->click();
    EXPECT_EQ(w.voice.spoken.size(), 1u);
  }
}

// The developer's frame lies outside the front page, so it covers none of the page's headings.
TEST(SpeechTestFrame, CoversNothingOfTheFrontPage) {
  SpeechWindow w(true);
  w.window->resize(1200, 760);
  w.window->show();
  QCoreApplication::processEvents();
  auto* frame = w.window->findChild<QFrame*>("SpeechFrame");
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->isVisible());
  const QRect onWindow(frame->mapTo(w.window.get(), QPoint(0, 0)), frame->size());
  EXPECT_TRUE(w.window->rect().contains(onWindow));
  QWidget* page = w.window->centralWidget();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(onWindow.intersects(page->geometry()));
  EXPECT_FALSE(onWindow.intersects(w.window->menuBar()->geometry()));
  // The line and its button show whole.
  auto* text = frame->findChild<QLineEdit*>("SpeechText");
  auto* test = frame->findChild<QPushButton*>("SpeechTestCommand");
  EXPECT_GE(test->width(), test->sizeHint().width());
  EXPECT_GE(text->height(), text->sizeHint().height());
}

}  // namespace
