#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

#include "support/TestEnv.h"

// The window tests that lay windows out as users see them: on a screen of 1366 x 768, the
// smallest the program is made for (the offscreen platform's own screen is smaller).
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  zo::test::SetUpTestDataRoot();
  const QString config = QString::fromStdString((zo::test::KeptFolder("screen") / "screen.json").string());
  QFile file(config);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(R"({"screens": [{"name": "screen-1", "x": 0, "y": 0, "width": 1366, "height": 768, "dpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
  zo::test::GiveEachTestItsOwnDataRoot();
  QApplication app(argc, argv);
  int rc = RUN_ALL_TESTS();
  zo::test::TearDownTestDataRoot();
  return rc;
}
