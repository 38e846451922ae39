#include "ui/app/AboutBox.h"
#include "ui/app/WindowTexture.h"

#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/About.h"
#include "data/Paths.h"

namespace zo::ui {

AboutBox::AboutBox(int editionYear, const QString& homePage, QWidget* parent) : QDialog(parent) {
  setObjectName("ZoAbout");
  setWindowTitle(QStringLiteral("Zandor! PC Basketball"));
  if (parent) setWindowIcon(parent->windowIcon());

  ApplyWindowTexture(this);

  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("Zandor! PC Basketball"), this);
  title->setObjectName("Image1");
  QFont f = title->font();
  f.setPointSizeF(f.pointSizeF() * 1.8);
  f.setBold(true);
  title->setFont(f);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);

  BuildDate build = ParseBuildDate(__DATE__).value_or(BuildDate{editionYear, 1, 1});
  CurrentFileLabel_ = new QLabel(QString::fromStdString(AboutEditionText(editionYear, build)), this);
  CurrentFileLabel_->setObjectName("CurrentFileLabel");
  CurrentFileLabel_->setAlignment(Qt::AlignCenter);
  layout->addWidget(CurrentFileLabel_);

  auto* copyright = new QLabel(QString::fromStdString(AboutCopyrightText(editionYear)), this);
  copyright->setObjectName("CopyrightLabel");
  copyright->setAlignment(Qt::AlignCenter);
  layout->addWidget(copyright);

  auto* site = new QLabel(QString::fromStdString(AboutWebSiteText(homePage.toStdString())), this);
  site->setObjectName("Label1");
  site->setAlignment(Qt::AlignCenter);
  site->setWordWrap(true);
  // Shown as text only: the address is a setting, and the Help menu opens it the safe way.
  site->setTextFormat(Qt::PlainText);
  layout->addWidget(site);

  auto* ok = new QPushButton(QStringLiteral("Ok"), this);
  ok->setObjectName("Command1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  setMinimumWidth(420);
}

}  // namespace zo::ui
