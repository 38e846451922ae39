// Tests of what the build delivers beside the libraries: the program itself, run as a separate
// process, and the documents the Help menu opens. The test environment names the program
// (ZO_PROGRAM); its documents lie in the folder "docs" beside it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>

#include "app/RunStatus.h"
#include "data/Paths.h"
#include "data/Settings.h"
#include "support/ScopedDataRoot.h"

using namespace zo;

namespace {

QString ProgramPath() { return qEnvironmentVariable("ZO_PROGRAM"); }

QString DocumentsFolder() { return QFileInfo(ProgramPath()).absolutePath() + "/docs"; }

// Pages of a PDF file: its page objects, not the page-tree nodes.
int PdfPageCount(const QByteArray& pdf) {
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
  int pages = 0;
  auto it = page.globalMatch(QString::fromLatin1(pdf));
  while (it.hasNext()) {
    it.next();
    ++pages;
  }
  return pages;
}

}  // namespace

TEST(BuiltProgram, EndsAsTheCloseBoxDoesOnTerminateInterruptAndHangUp) {
  ASSERT_FALSE(ProgramPath().isEmpty()) << "ZO_PROGRAM names no program";
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
    test::ScopedDataRoot root("signal");
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZO_DATA_DIR", QString::fromStdString(root.Root().string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(ProgramPath(), {});
    ASSERT_TRUE(program.waitForStarted(10000)) << signalNumber;
    // The run is marked open once the program is ready to be ended.
    QElapsedTimer waited;
    waited.start();
    while (ReadRunStatus() != "Open" && waited.elapsed() < 30000 && program.state() == QProcess::Running)
      QThread::msleep(20);
    ASSERT_EQ(ReadRunStatus(), "Open") << signalNumber;
    ASSERT_EQ(::kill(static_cast<pid_t>(program.processId()), signalNumber), 0);
    ASSERT_TRUE(program.waitForFinished(30000)) << signalNumber;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signalNumber;
    EXPECT_EQ(program.exitCode(), 0) << signalNumber;
    EXPECT_EQ(ReadWholeFile(RunStatusPath()), "\"Closed\"\r\n") << signalNumber;
  }
}

TEST(BuiltProgram, ShipsTheManualAndTheStrategyGuideUnderTheNamesHelpOpens) {
  ASSERT_FALSE(ProgramPath().isEmpty()) << "ZO_PROGRAM names no program";
  const QString names[] = {QString::number(Settings{}.EditionYear) + " Zandor Basketball Manual.pdf",
                           QStringLiteral("Basketball Strategy Guide.pdf")};
  for (const QString& name : names) {
    QFile file(QDir(DocumentsFolder()).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray pdf = file.readAll();
    EXPECT_GT(pdf.size(), 100) << name.toStdString();
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << name.toStdString();
    // A title page, the contents and the chapters.
    EXPECT_GE(PdfPageCount(pdf), 4) << name.toStdString();
  }
}
