/*
 * Runs the window tests under one QApplication, on the offscreen platform unless QT_QPA_PLATFORM
 * is already set, a choice made before the application is constructed.
 */
#include <QApplication>
#include <gtest/gtest.h>

#include "support/TestEnv.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zo::test::SetUpTestDataRoot();
  zo::test::GiveEachTestItsOwnDataRoot();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  int rc = RUN_ALL_TESTS();
  zo::test::TearDownTestDataRoot();
  return rc;
}
