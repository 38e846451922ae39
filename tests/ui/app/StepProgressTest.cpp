// The progress window of a long job is wide enough for the window manager to show its whole
// title, however short its label, and says each step the job names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressDialog>

#include "ui/app/StepProgress.h"

namespace zo::test {
namespace {

TEST(StepProgress, TheWindowFitsItsTitleAndShowsEachStep) {
  for (const QString& title : {QStringLiteral("Starter League"), QStringLiteral("Zandor! PC Basketball Season Installation")}) {
    int width = 0, titleWidth = 0;
    QString shownStep;
    ui::RunWithStepProgress(
        nullptr, {.objectName = "TestProgress", .label = "Working...", .cancel = "&Cancel", .title = title, .steps = 2},
        [&](const ui::StepCallback& step) {
          EXPECT_TRUE(step(1, 2, "First step"));
          for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->objectName() == "TestProgress") {
              EXPECT_EQ(progress->windowTitle(), title);
              QFont bold = progress->font();
              bold.setBold(true);
              // The title's text and at least the frame's three buttons.
              titleWidth = QFontMetrics(bold).horizontalAdvance(title) + 3 * QFontMetrics(bold).height();
              width = progress->width();
              if (auto* label = progress->findChild<QLabel*>()) shownStep = label->text();
            }
        });
    EXPECT_GE(width, titleWidth) << title.toStdString();
    EXPECT_EQ(shownStep, "First step");
  }
}

}  // namespace
}  // namespace zo::test
