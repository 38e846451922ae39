#include "ui/reports/StatReportWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QCloseEvent>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "data/About.h"
#include "session/Session.h"
#include "data/RecordFile.h"
#include "data/SettingsFile.h"
#include "data/ReportFile.h"
#include "reports/BoxInfo.h"
#include "reports/ReportLayout.h"
#include "reports/team/TeamDiskStats.h"
#include "reports/team/TeamReportModel.h"
#include "reports/boxscore/BoxScorePage.h"
#include "ui/app/Desktop.h"
#include "ui/reports/GraphicBoxScoreView.h"
#include "ui/reports/ReportPrinter.h"
#include "ui/app/ScreenRoom.h"

namespace zo::ui {

namespace {

const QString kCaption = QStringLiteral("Zandor! PC Basketball Stat Report");
const QString kSaveCaption = QStringLiteral("Choose file name and location.");
const QString kNoName = QStringLiteral("You must enter a file name!");

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The program's major version number: the year it was built.
int MajorVersion(int editionYear) { return ParseBuildDate(__DATE__).value_or(BuildDate{editionYear, 1, 1}).Year; }

}  // namespace

StatReportWindow::StatReportWindow(Session& session, Desktop& desktop, QWidget* parent,
                                   std::function<void()> repaintFrontPage)
    : QDialog(parent), s_(session), desktop_(desktop), repaintFrontPage_(std::move(repaintFrontPage)) {
  setObjectName("ZOSTATREPORT");
  setWindowTitle(kCaption);
  setModal(true);
  if (parent) setWindowIcon(parent->windowIcon());

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  text_ = new QPlainTextEdit(this);
  text_->setObjectName("ReportText");
  text_->setReadOnly(true);
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setTextInteractionFlags(Qt::NoTextInteraction);
  text_->setFrameShape(QFrame::NoFrame);
  QPalette palette = text_->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  text_->setPalette(palette);
  text_->viewport()->installEventFilter(this);
  teamBand_ = new QWidget(this);
  teamBand_->setObjectName("TeamImages");
  teamBand_->setFixedHeight(76);
  teamBand_->hide();
  for (int k = 0; k < 2; ++k) {
    teamImages_[k] = new QLabel(teamBand_);
    teamImages_[k]->setObjectName(k == 0 ? "TeamImage1" : "TeamImage2");
    teamImages_[k]->setAlignment(Qt::AlignCenter);
  }
  headline_ = new QLabel(teamBand_);
  headline_->setObjectName("HeadlineLabel");
  headline_->setAlignment(Qt::AlignCenter);
  headline_->hide();
  layout->addWidget(teamBand_);
  layout->addWidget(text_);
  box_ = new GraphicBoxScoreView(s_, [this] { SaveSettings(); }, this);
  box_->hide();
  layout->addWidget(box_);
  BuildMenus();

  const QRect screen = (parent && parent->screen() ? parent->screen() : QApplication::primaryScreen())->availableGeometry();
  // Most of the screen, and never more than it leaves a window with its frame and title bar.
  resize(SizeOnScreen(*this, QSize(static_cast<int>(screen.width() * 0.93), static_cast<int>(screen.height() * 0.95))));
}

void StatReportWindow::BuildMenus() {
  auto* bar = new QMenuBar(this);
  layout()->setMenuBar(bar);
  auto add = [this](QMenu* menu, const QString& caption, const char* name, auto slot) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  add(file, QStringLiteral("Print"), "PRINTREPORT", [this] { PrintReport(); });
  add(file, QStringLiteral("Disk"), "DISKPRINT", [this] { SaveReportAsText(); });
  add(file, QStringLiteral("Html"), "HTMLREPORTMENU", [this] { SaveReportAsHtml(); });
  QMenu* sizes = file->addMenu(QStringLiteral("Report Font Size"));
  auto* group = new QActionGroup(this);
  for (int k = 1; k <= 9; ++k) {
    QAction* a = add(sizes, QString::number(k + 5), ("FontSizeSetting" + std::to_string(k)).c_str(),
                     [this, k] { ChooseFontSize(k); });
    a->setCheckable(true);
    group->addAction(a);
    fontSizeActions_.push_back(a);
  }
  // The graphic box score's text sizes.
  boxSizes_ = file->addMenu(QStringLiteral("Box Font Size"));
  int size = 0;
  for (auto [caption, name] : {std::pair{"Small", "SmallFontMenu"}, std::pair{"Medium", "MediumFontMen"},
                               std::pair{"Large", "LargeFontMenu"}})
    add(boxSizes_, QString::fromUtf8(caption), name, [this, k = size++] { box_->ChooseFontSize(k); });
  boxSizes_->setEnabled(false);
  boxInfo_ = bar->addAction(QStringLiteral("Box Info"));
  boxInfo_->setObjectName("BoxInfoMenu");
  boxInfo_->setEnabled(false);
  connect(boxInfo_, &QAction::triggered, this, [this] { ShowBoxInfo(); });
  QAction* exit = bar->addAction(QStringLiteral("Exit"));
  exit->setObjectName("EXITPRINT");
  connect(exit, &QAction::triggered, this, [this] { ExitForm(); });
}

QAction* StatReportWindow::MenuCommand(const char* name) const { return findChild<QAction*>(name); }

// ---- ReportPresenter ----

void StatReportWindow::ShowReportWindow() {
  if (!isVisible()) exec();
  prefilled_ = false;
}

void StatReportWindow::OpenDocument(const std::string& path) {
  if (desktop_.OpenLocalFile(Q(path))) return;
  // The desktop did not show the file: the report is shown here instead, and the user is told
  // why and where the file is (once; the window remembers).
  if (!toldNoViewer_) {
    toldNoViewer_ = true;
    const bool page = QFileInfo(Q(path)).suffix().startsWith(QStringLiteral("htm"), Qt::CaseInsensitive);
    // Nothing failed in the program: the report is shown all the same, so the user is warned.
    desktop_.Tell(parentWidget() ? parentWidget() : this,
                  Q(std::string("No program on this desktop opens ") + (page ? "web pages" : "text files") +
                    ", so the report is shown in the program's own report window.\n\nThe report's file is " + path +
                    "\n\nThe Report Style in the preferences chooses how reports are shown."),
                  kCaption, Desktop::Icon::Warning);
  }
  ShowReportWindow();
}

void StatReportWindow::RepaintFrontPage() {
  if (repaintFrontPage_) repaintFrontPage_();
}

void StatReportWindow::Tell(const std::string& message) {
  desktop_.Tell(parentWidget() ? parentWidget() : this, Q(message), kCaption, Desktop::Icon::Critical);
}

void StatReportWindow::SetBusy(bool busy) {
  // The main window shows the busy pointer; the report window keeps its own.
  if (QWidget* main = parentWidget()) {
    if (busy)
      main->setCursor(Qt::WaitCursor);
    else
      main->unsetCursor();
  }
}

// ---- showing ----

void StatReportWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

void StatReportWindow::Activate() {
  const QRect screen = (this->screen() ? this->screen() : QApplication::primaryScreen())->availableGeometry();
  move(screen.left() + (screen.width() - width()) / 2, screen.top());
  if (!prefilled_) ReadAndFill();
  prefilled_ = false;
  showing_ = true;
  text_->verticalScrollBar()->setValue(0);
  text_->horizontalScrollBar()->setValue(0);
  text_->setFocus();
}

void StatReportWindow::ReadAndFill() {
  try {
    lines_ = ReadReportLines(ReportFilePath(s_.league), kReportLineTable);
  } catch (const FileError& e) {
    lines_.clear();
    Tell(std::string("The report could not be read.\n\n") + e.what());
  }
  if (lines_.size() > kReportWindowLines) lines_.resize(kReportWindowLines);
  ShowReport();
}

void StatReportWindow::Prefill() {
  ReadAndFill();
  text_->verticalScrollBar()->setValue(0);
  text_->horizontalScrollBar()->setValue(0);
  // Laid out and drawn off screen: the window's first paint on screen finds the rows shaped.
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  render(&image);
  prefilled_ = true;
}

void StatReportWindow::ShowReport() {
  const bool graphic = IsGraphicBoxKind(s_.game.ReportKind);
  boxSizes_->setEnabled(graphic);
  for (QAction* a : boxSizes_->actions()) a->setEnabled(graphic);
  text_->setVisible(!graphic);
  box_->setVisible(graphic);
  const bool boxKind = IsBoxReportKind(s_.game.ReportKind);
  // The game information of the box shown, when its record carries it.
  boxInfo_->setEnabled(boxKind && BoxInfoAvailable(s_.box.BoxShown()));
  ShowTeamImages(!graphic && boxKind);
  if (s_.game.ReportKind == kTeamReportKind) ShowTeamReportHeader();
  // The text stays filled under the graphic box score: printing and saving read the same lines.
  if (graphic) box_->ShowBox(lines_);
  const int fontSize = s_.settings.SettingsRecord.ReportViewerFontSize;
  for (int k = 1; k <= 9; ++k) fontSizeActions_[static_cast<std::size_t>(k - 1)]->setChecked(k + 5 == fontSize);
  const std::vector<ReportRow> rows = ReportScreenRows(s_.game.ReportKind, lines_);
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(rows.size()));
  for (const ReportRow& row : rows) texts << Q(row.text);

  const int scroll = text_->verticalScrollBar()->value();
  text_->setFont(ReportFont(ReportRowPointSize(fontSize)));
  text_->setPlainText(texts.join('\n'));
  // An emphasised row is white on black across the whole width; an underlined one keeps its
  // colours.
  QTextCharFormat emphasised;
  emphasised.setForeground(Qt::white);
  emphasised.setBackground(Qt::black);
  QTextBlockFormat blackRow;
  blackRow.setBackground(Qt::black);
  QTextBlock block = text_->document()->firstBlock();
  QTextCursor cursor(text_->document());
  cursor.beginEditBlock();
  for (const ReportRow& row : rows) {
    if (!block.isValid()) break;
    if (row.style.emphasis || row.style.underline) {
      cursor.setPosition(block.position());
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      QTextCharFormat format = row.style.emphasis ? emphasised : QTextCharFormat();
      format.setFontUnderline(row.style.underline);
      cursor.mergeCharFormat(format);
      if (row.style.emphasis) cursor.mergeBlockFormat(blackRow);
    }
    block = block.next();
  }
  cursor.endEditBlock();
  text_->verticalScrollBar()->setValue(scroll);
}

void StatReportWindow::ShowBoxInfo() {
  if (!boxInfo_->isEnabled()) return;
  desktop_.Tell(this, Q(BoxInfoText(s_)), QString::fromLatin1(kBoxInfoTitle), Desktop::Icon::Information);
}

void StatReportWindow::ShowTeamReportHeader() {
  const TeamReportHeadline h = TeamReportHeadlineOf(s_, s_.SideTeams[1]);
  teamBand_->setVisible(true);
  teamImages_[1]->hide();
  QLabel* logo = teamImages_[0];
  QImage picture;
  if (!h.logoPath.empty()) picture = QImageReader(Q(h.logoPath)).read();
  // A logo that is missing or cannot be read leaves the headline at the left.
  int left = 40 / 15;
  if (!picture.isNull()) {
    logo->setStyleSheet(QString());
    logo->setText(QString());
    logo->setGeometry(200 / 15, 4, 68, 68);
    logo->setPixmap(QPixmap::fromImage(picture).scaled(logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    logo->show();
    left = logo->geometry().right() + 100 / 15;
  } else {
    logo->setPixmap(QPixmap());
    logo->hide();
  }
  auto colour = [](std::int32_t c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF); };
  headline_->setText(Q(h.caption));
  headline_->setStyleSheet(QStringLiteral("border: 1px solid black; color: %1; background: %2; font-weight: bold;")
                               .arg(colour(h.foreColor), colour(h.backColor)));
  headline_->adjustSize();
  headline_->move(left, (teamBand_->height() - headline_->height()) / 2);
  headline_->show();
}

void StatReportWindow::ShowTeamImages(bool shown) {
  teamBand_->setVisible(shown);
  headline_->hide();
  if (!shown) return;
  const BoxScoreSource src = BoxScoreSourceFromSession(s_, {});
  // Twips to pixels at the screen's 15 twips a pixel.
  constexpr double kPerPixel = 15;
  const double windowTwips = width() * kPerPixel;
  for (int side = 1; side <= 2; ++side) {
    const BoxTeamImage img = DisplayBoxTeamImage(src, windowTwips, 255, 60 * kPerPixel, side);
    QLabel* label = teamImages_[side - 1];
    label->setGeometry(static_cast<int>(img.Left / kPerPixel), static_cast<int>(img.Top / kPerPixel / 2),
                       static_cast<int>(img.Width / kPerPixel), static_cast<int>(img.Height / kPerPixel));
    auto colour = [](std::uint32_t c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF); };
    QImage logo;
    if (!img.LogoPath.empty()) logo = QImageReader(Q(img.LogoPath.string())).read();
    if (!logo.isNull()) {
      // The logo, framed in the team's colour.
      label->setPixmap(QPixmap::fromImage(logo).scaled(label->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
      label->setStyleSheet(QStringLiteral("border: 2px solid %1; background: black;").arg(colour(img.ForeColor)));
    } else {
      // No usable logo: the abbreviation on a box in the team's colours.
      label->setPixmap(QPixmap());
      label->setText(Q(img.Abbreviation));
      label->setStyleSheet(QStringLiteral("border: 2px solid %1; background: %2; color: %1; font-weight: bold;")
                               .arg(colour(img.ForeColor), colour(img.BackColor)));
    }
    label->show();
  }
}

void StatReportWindow::SaveSettings() {
  try {
    SaveSetup(s_.settings, s_.league);
  } catch (const FileError& e) {
    Tell(std::string("The settings could not be saved: ") + e.what());
  }
}

void StatReportWindow::ExitForm() {
  const int version = MajorVersion(s_.settings.EditionYear);
  if (s_.settings.SettingsRecord.ReportTipVersion != version) {
    desktop_.Tell(this, QStringLiteral("For faster report loading, always right-click any white or gray space to close this report."),
                  QStringLiteral("Fast Loading Advice"), Desktop::Icon::Information);
    s_.settings.SettingsRecord.ReportTipVersion = static_cast<std::int16_t>(version);
    SaveSettings();
  }
  showing_ = false;
  hide();
}

void StatReportWindow::closeEvent(QCloseEvent* event) {
  if (isVisible()) ExitForm();
  event->accept();
}

void StatReportWindow::reject() { ExitForm(); }

void StatReportWindow::mousePressEvent(QMouseEvent* event) {
  event->accept();
  ExitForm();
}

bool StatReportWindow::eventFilter(QObject* watched, QEvent* event) {
  // A click on the report's rows closes the window, as a click beside them does.
  if (watched == text_->viewport() && event->type() == QEvent::MouseButtonPress) {
    ExitForm();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void StatReportWindow::ChooseFontSize(int k) {
  s_.settings.SettingsRecord.ReportViewerFontSize = static_cast<std::uint8_t>(k + 5);
  SaveSettings();
  ShowReport();
  text_->setFocus();
}

// ---- printing ----

void StatReportWindow::PrintReport() {
  QPrinter printer(QPrinter::HighResolution);
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // With no printer the dialog's choice is a PDF file, offered in the league's folder.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Q((fs::path(s_.league.LeagueFolder) / "ZPC.pdf").string()));
  }
  if (!desktop_.ChoosePrinter(this, printer)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const PrintOutcome outcome = PrintReportLines(printer, ReportPrintPlan(s_.game.ReportKind, lines_));
  QApplication::restoreOverrideCursor();
  if (!outcome.ok)
    desktop_.Tell(this, QStringLiteral("The report could not be printed."), kCaption, Desktop::Icon::Critical);
  else if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    desktop_.Tell(this, QStringLiteral("The report was printed to %1.").arg(printer.outputFileName()), kCaption,
                  Desktop::Icon::Information);
  text_->setFocus();
}

// ---- saving ----

fs::path StatReportWindow::ChooseSaveFile(const QString& filter, std::string_view extension) {
  QString folder = Q(s_.league.LeagueFolder);
  for (;;) {
    const QString chosen = desktop_.ChooseSaveFile(this, kSaveCaption, folder, filter);
    if (chosen.trimmed().isEmpty()) return {};
    fs::path path = SavePathWithExtension(chosen.toStdString(), extension);
    if (!SaveNameMissing(path, extension)) return path;
    desktop_.Tell(this, kNoName, kNoName, Desktop::Icon::Warning);
    folder = Q(path.parent_path().string());
  }
}

void StatReportWindow::SaveLines(const std::vector<std::string>& lines, const QString& filter,
                                 std::string_view extension) {
  const fs::path path = ChooseSaveFile(filter, extension);
  if (path.empty()) return;
  SaveMode mode = SaveMode::Overwrite;
  if (ReportSaveAsksFirst(ExistingFileLength(path))) {
    QApplication::beep();
    // Closing the question by its frame keeps the file, as Cancel does.
    const int answer = desktop_.Choose(this, QStringLiteral("Warning , this file already exists!"),
                                       QStringLiteral("File already exits"),
                                       {QStringLiteral("&Overwrite file"), QStringLiteral("&Add to existing file"),
                                        QStringLiteral("&Cancel")});
    if (answer != 0 && answer != 1) {
      if (answer == 2) QApplication::beep();
      return;
    }
    mode = answer == 0 ? SaveMode::Overwrite : SaveMode::Append;
  }
  try {
    SaveReportLines(path, lines, mode);
  } catch (const FileError& e) {
    desktop_.Tell(this, QStringLiteral("The report could not be saved; the file was left as it was.\n\n") + e.what(),
                  kCaption, Desktop::Icon::Critical);
  }
  text_->setFocus();
}

void StatReportWindow::SaveReportAsText() {
  SaveLines(ReportTextSaveLines(lines_), QStringLiteral("Text files (*.txt)"), kTextSaveExtension);
}

void StatReportWindow::SaveReportAsHtml() {
  SaveLines(HtmlStatReport(lines_), QStringLiteral("Web pages (*.htm *.html)"), kHtmlSaveExtension);
}

}  // namespace zo::ui
