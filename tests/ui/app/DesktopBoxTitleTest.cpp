// The desktop's message boxes are wide enough for their titles: a short message under a longer
// title ("Schedule complete!", "Overwrite Existing Schedule?") shows the whole title in the
// frame instead of one cut in the middle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QTimer>

#include <functional>
#include <string>

#include "ui/app/Desktop.h"

namespace zo::test {
namespace {

struct BoxCase {
  const char* kind;
  std::function<void(ui::Desktop&, const QString& text, const QString& title)> open;
};

TEST(DesktopBoxes, EachBoxIsAsWideAsItsTitleAndTheFrameNeed) {
  const BoxCase cases[] = {
      {"Tell",
       [](ui::Desktop& d, const QString& t, const QString& title) {
         d.Tell(nullptr, t, title, ui::Desktop::Icon::Information);
       }},
      {"Ask", [](ui::Desktop& d, const QString& t, const QString& title) { d.Ask(nullptr, t, title); }},
      {"AskDefaultNo", [](ui::Desktop& d, const QString& t, const QString& title) { d.AskDefaultNo(nullptr, t, title); }},
      {"Choose", [](ui::Desktop& d, const QString& t, const QString& title) { d.Choose(nullptr, t, title, {"One"}); }},
  };
  ui::Desktop desktop;
  const QString title = "Overwrite Existing Schedule Of The Whole League?";
  for (const BoxCase& c : cases) {
    int width = 0, needed = 0;
    QString shownTitle;
    QTimer::singleShot(0, qApp, [&] {
      QWidget* box = QApplication::activeModalWidget();
      ASSERT_NE(box, nullptr) << c.kind;
      shownTitle = box->windowTitle();
      width = box->width();
      QFont bold = box->font();
      bold.setBold(true);
      needed = QFontMetrics(bold).horizontalAdvance(title) + ui::kTitleFrameRoom;
      if (auto* d = qobject_cast<QDialog*>(box)) d->reject();
      else box->close();
    });
    c.open(desktop, "Done.", title);
    EXPECT_EQ(shownTitle, title) << c.kind;
    EXPECT_GE(width, needed) << c.kind << ": the title is cut in the frame";
  }
}

}  // namespace
}  // namespace zo::test
