// Lays out the program's documents (the manual, the strategy guide) from their Markdown sources
// and writes them as PDF files: a title page, the contents with page numbers, one chapter per
// top-level heading starting on a new page, and a footer with the title and the page number.
// The build runs it once per document, without a screen:
//
//   zo_manual_pdf --title T --subtitle S --edition E --out file.pdf part1.md part2.md ...
//
// The parts are joined in the order given; every part starts with its own "#" heading.
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <cstdio>
#include <set>
#include <vector>

namespace {

struct Options {
  QString title, subtitle, edition, out;
  QStringList parts;
};

const QColor kAccent(0x8b, 0x25, 0x00);  // the program's title colour
const QColor kRule(0xb0, 0xb0, 0xb0);
const QColor kHeaderCell(0xf1, 0xe8, 0xdc);

QFont BodyFont() {
  QFont f(QStringLiteral("DejaVu Serif"));
  f.setPointSizeF(10);
  return f;
}

QFont SansFont(double points, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

bool ParseOptions(const QStringList& args, Options& o) {
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    auto next = [&](QString& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    if (a == "--title") {
      if (!next(o.title)) return false;
    } else if (a == "--subtitle") {
      if (!next(o.subtitle)) return false;
    } else if (a == "--edition") {
      if (!next(o.edition)) return false;
    } else if (a == "--out") {
      if (!next(o.out)) return false;
    } else {
      o.parts << a;
    }
  }
  return !o.title.isEmpty() && !o.out.isEmpty() && !o.parts.isEmpty();
}

// The heading blocks of the chapters (level 1) and their sections (level 2), in order.
struct Heading {
  int level = 0;
  QString text;
  int position = 0;  // the block's position in the document
};

// Styles the headings and the quotations. A section heading whose number (counted over the
// headings below the chapters, in order) is in `breaks` starts a new page, so that it does not
// stand alone at the foot of the page before.
void StyleBlocks(QTextDocument& doc, std::vector<Heading>& headings, const std::set<int>& breaks) {
  int section = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    QTextCursor c(b);
    if (level < 1) {
      if (b.blockFormat().intProperty(QTextFormat::BlockQuoteLevel) > 0) {
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat quote;
        quote.setFontItalic(true);
        quote.setForeground(kAccent);
        c.mergeCharFormat(quote);
      }
      continue;
    }
    QTextBlockFormat bf = b.blockFormat();
    const double sizes[] = {0, 20, 14, 11.5, 10.5, 10, 10};
    bf.setTopMargin(level == 1 ? 0 : level == 2 ? 18 : 12);
    bf.setBottomMargin(level == 1 ? 14 : 6);
    // Every chapter starts on a new page (the front matter comes before the first).
    if (level == 1 || breaks.count(section)) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (level > 1) ++section;
    c.setBlockFormat(bf);
    c.movePosition(QTextCursor::StartOfBlock);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat cf;
    cf.setFont(SansFont(sizes[std::min(level, 6)], true));
    cf.setForeground(level <= 2 ? QBrush(kAccent) : QBrush(Qt::black));
    c.mergeCharFormat(cf);
    if (level <= 2) headings.push_back({level, b.text().trimmed(), b.position()});
  }
}

void StyleTables(QTextFrame* frame) {
  for (QTextFrame* child : frame->childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) {
      QTextTableFormat tf = table->format();
      tf.setBorder(1);
      tf.setBorderBrush(kRule);
      tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      tf.setBorderCollapse(true);
      tf.setCellPadding(9);
      tf.setCellSpacing(0);
      tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
      tf.setTopMargin(6);
      tf.setBottomMargin(10);
      table->setFormat(tf);
      for (int col = 0; col < table->columns(); ++col) {
        QTextTableCell cell = table->cellAt(0, col);
        QTextCharFormat f = cell.format();
        f.setBackground(kHeaderCell);
        cell.setFormat(f);
      }
    }
    StyleTables(child);
  }
}

// The title page and the contents, put in front of the chapters. Returns the table whose
// second column takes the page numbers once the document is laid out.
void InsertFrontMatter(QTextDocument& doc, const Options& o, const std::vector<Heading>& headings,
                       const std::vector<int>& pages) {
  QTextCursor c(&doc);
  c.movePosition(QTextCursor::Start);
  c.beginEditBlock();
  auto line = [&c](const QString& text, const QFont& font, const QColor& color, double top, Qt::Alignment align) {
    QTextBlockFormat bf;
    bf.setAlignment(align);
    bf.setTopMargin(top);
    bf.setBottomMargin(0);
    QTextCharFormat cf;
    cf.setFont(font);
    cf.setForeground(color);
    c.insertBlock(bf, cf);
    c.insertText(text, cf);
  };
  // The document's first block is a chapter heading: the front matter goes before it.
  c.insertBlock();
  c.movePosition(QTextCursor::Start);
  c.setBlockFormat(QTextBlockFormat());
  c.setBlockCharFormat(QTextCharFormat());
  line(QStringLiteral("Zandor! PC Basketball"), SansFont(16, true), kAccent, 260, Qt::AlignHCenter);
  line(o.title, SansFont(30, true), Qt::black, 40, Qt::AlignHCenter);
  if (!o.subtitle.isEmpty()) line(o.subtitle, SansFont(13, false), Qt::black, 24, Qt::AlignHCenter);
  if (!o.edition.isEmpty()) line(o.edition, SansFont(11, false), Qt::darkGray, 140, Qt::AlignHCenter);

  QTextBlockFormat contents;
  contents.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  contents.setBottomMargin(14);
  QTextCharFormat contentsFont;
  contentsFont.setFont(SansFont(20, true));
  contentsFont.setForeground(kAccent);
  c.insertBlock(contents, contentsFont);
  c.insertText(QStringLiteral("Contents"), contentsFont);

  QTextTableFormat tf;
  tf.setBorder(0);
  tf.setCellPadding(4);
  tf.setCellSpacing(0);
  tf.setWidth(QTextLength(QTextLength::PercentageLength, 100));
  tf.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, 90),
                                QTextLength(QTextLength::PercentageLength, 10)});
  QTextTable* table = c.insertTable(static_cast<int>(headings.size()), 2, tf);
  for (std::size_t i = 0; i < headings.size(); ++i) {
    const Heading& h = headings[i];
    QTextCharFormat cf;
    cf.setFont(h.level == 1 ? SansFont(10.5, true) : BodyFont());
    QTextCursor cell = table->cellAt(static_cast<int>(i), 0).firstCursorPosition();
    QTextBlockFormat bf;
    bf.setIndent(h.level == 1 ? 0 : 1);
    bf.setTopMargin(h.level == 1 && i > 0 ? 6 : 0);
    cell.setBlockFormat(bf);
    cell.insertText(h.text, cf);
    QTextCursor number = table->cellAt(static_cast<int>(i), 1).firstCursorPosition();
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setTopMargin(bf.topMargin());
    number.setBlockFormat(right);
    number.insertText(i < pages.size() ? QString::number(pages[i]) : QStringLiteral("00"), cf);
  }
  c.endEditBlock();
}

// The whole document: the chapters from the Markdown, styled, with the title page and the
// contents in front. `pages` holds the chapters' page numbers once they are known.
std::vector<Heading> Compose(QTextDocument& doc, QPdfWriter& writer, const Options& o, const QString& markdown,
                             const QSizeF& body, const std::vector<int>& pages, const std::set<int>& breaks) {
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDefaultFont(BodyFont());
  doc.setDocumentMargin(0);
  doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  std::vector<Heading> headings;
  StyleBlocks(doc, headings, breaks);
  StyleTables(doc.rootFrame());
  InsertFrontMatter(doc, o, headings, pages);
  doc.setPageSize(body);
  return headings;
}

// The page of a block's first line (a block that starts at the foot of a page may have its
// lines moved to the next one).
int PageOf(QTextDocument& doc, const QTextBlock& b, const QSizeF& body) {
  double top = doc.documentLayout()->blockBoundingRect(b).top();
  if (const QTextLayout* lines = b.layout(); lines && lines->lineCount() > 0) top += lines->lineAt(0).y();
  return static_cast<int>(top / body.height()) + 1;
}

// The section headings (numbered as in StyleBlocks) that stand at the foot of a page while
// what follows them starts on the next one.
std::set<int> LoneHeadings(QTextDocument& doc, const QSizeF& body) {
  std::set<int> lone;
  int section = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level < 2) continue;
    const QTextBlock next = b.next();
    if (next.isValid() && PageOf(doc, next, body) > PageOf(doc, b, body)) lone.insert(section);
    ++section;
  }
  return lone;
}

// The page of every chapter and section heading, in order, as the document is laid out.
std::vector<int> HeadingPages(QTextDocument& doc, const QSizeF& body) {
  std::vector<int> pages;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level >= 1 && level <= 2) pages.push_back(PageOf(doc, b, body));
  }
  return pages;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Fonts need a GUI application; the build runs this without a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Options o;
  if (!ParseOptions(app.arguments(), o)) {
    std::fprintf(stderr, "usage: zo_manual_pdf --title T [--subtitle S] [--edition E] --out file.pdf part.md...\n");
    return 2;
  }
  QString markdown;
  for (const QString& part : o.parts) {
    QFile f(part);
    if (!f.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "zo_manual_pdf: cannot read %s\n", qPrintable(part));
      return 1;
    }
    markdown += QString::fromUtf8(f.readAll()) + "\n\n";
  }

  QPdfWriter writer(o.out);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(22, 20, 22, 16), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setTitle(o.title);
  writer.setCreator(QStringLiteral("Zandor! PC Basketball"));
  const QRect paint = writer.pageLayout().paintRectPixels(writer.resolution());
  const double footer = writer.resolution() * 0.35;  // about 9 mm
  const QSizeF body(paint.width(), paint.height() - footer);

  // Laid out twice: once to find the chapters' pages, once more with them in the contents
  // (changing a laid-out document in place leaves parts of it unpainted).
  // A heading left alone at the foot of a page moves to the next one; that may leave another
  // alone further on, so the drafts repeat (a few times at most) until none is.
  std::vector<int> pages;
  std::set<int> breaks;
  for (int draftNumber = 0, settled = 0; !settled; ++draftNumber) {
    QTextDocument draft;
    Compose(draft, writer, o, markdown, body, {}, breaks);
    const std::size_t before = breaks.size();
    if (draftNumber < 6)
      for (int lone : LoneHeadings(draft, body)) breaks.insert(lone);
    settled = breaks.size() == before;
    if (settled) pages = HeadingPages(draft, body);
  }
  QTextDocument doc;
  Compose(doc, writer, o, markdown, body, pages, breaks);
  if (HeadingPages(doc, body) != pages) std::fprintf(stderr, "zo_manual_pdf: the contents' page numbers moved\n");

  QPainter painter;
  if (!painter.begin(&writer)) {
    std::fprintf(stderr, "zo_manual_pdf: cannot write %s\n", qPrintable(o.out));
    return 1;
  }
  const int pageCount = doc.pageCount();
  const QFont footerFont = SansFont(8, false);
  for (int i = 0; i < pageCount; ++i) {
    if (i > 0) writer.newPage();
    painter.save();
    painter.translate(0, -i * body.height());
    doc.drawContents(&painter, QRectF(0, i * body.height(), body.width(), body.height()));
    painter.restore();
    if (i == 0) continue;  // the title page has no footer
    const double top = body.height() + footer * 0.35;
    painter.setPen(QPen(kRule, 2));
    painter.drawLine(QPointF(0, top), QPointF(body.width(), top));
    painter.setPen(Qt::darkGray);
    painter.setFont(footerFont);
    const QRectF text(0, top + footer * 0.1, body.width(), footer * 0.55);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, o.title);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
  }
  painter.end();
  return 0;
}
