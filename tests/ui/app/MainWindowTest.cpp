#include <gtest/gtest.h>

#include "ui/app/MainWindow.h"

TEST(MainWindow, OpensWithTheProgramCaption) {
  zo::ui::MainWindow w;
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("PC Basketball"));
  EXPECT_EQ(w.objectName(), QStringLiteral("ZOMAINMENU"));
}
