#include "ui/game/GameScreenMenus.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include "session/Session.h"
#include "game/GameDisplay.h"
#include "game/GameScreenMenus.h"
#include "ui/app/Desktop.h"
#include "ui/app/ProgramDocuments.h"
#include "ui/game/GamePreferencesDialog.h"
#include "ui/narration/TranslationEditorWindow.h"
#include "ui/reports/StatReportWindow.h"
#include "ui/league/RulesWindow.h"

namespace zo::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

constexpr const char* kIconKinds[5] = {"Position", "Initials", "Uniform #", "Name (Large Icon)", "Photo"};
constexpr const char* kIconSizes[5] = {"Very Small", "Small", "Medium", "Large", "Very Large"};

void CheckOnly(const std::array<QAction*, 5>& items, int index) {
  for (int i = 0; i < 5; ++i) items[static_cast<std::size_t>(i)]->setChecked(i == index);
}

}  // namespace

QMenuBar* GameMenuBar(QWidget* screen) {
  if (auto* bar = screen->findChild<QMenuBar*>("GameMenuBar", Qt::FindDirectChildrenOnly)) return bar;
  auto* bar = new QMenuBar(screen);
  bar->setObjectName("GameMenuBar");
  bar->setNativeMenuBar(false);
  // The bar keeps the desktop's menu font, not the window's font that follows the window's size.
  bar->setFont(QApplication::font("QMenuBar"));
  // A layout that holds only the bar keeps it along the window's top at every width; the
  // window's other controls are placed by its own layout routine.
  auto* layout = new QVBoxLayout(screen);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(bar);
  layout->addStretch();
  return bar;
}

QMenu* FindOrCreateGameMenu(QWidget* screen, const char* objectName, const QString& title) {
  QMenuBar* bar = GameMenuBar(screen);
  if (auto* menu = bar->findChild<QMenu*>(objectName, Qt::FindDirectChildrenOnly)) return menu;
  auto* menu = new QMenu(title, bar);
  menu->setObjectName(objectName);
  // The menus keep their order on the bar whichever part of the window makes them first.
  static constexpr const char* kOrder[] = {"OptionsMenu", "ReportsMenu", "HelpMenu"};
  int rank = 3;
  for (int i = 0; i < 3; ++i)
    if (qstrcmp(kOrder[i], objectName) == 0) rank = i;
  QAction* before = nullptr;
  for (QAction* a : bar->actions()) {
    QMenu* other = a->menu();
    int otherRank = 3;
    for (int i = 0; other != nullptr && i < 3; ++i)
      if (other->objectName() == kOrder[i]) otherRank = i;
    if (otherRank > rank) {
      before = a;
      break;
    }
  }
  bar->insertMenu(before, menu);
  return menu;
}

GameScreenMenus::GameScreenMenus(QWidget* screen, Session& s, Desktop& desktop, Hooks hooks)
    : QObject(screen), screen_(screen), s_(s), desktop_(desktop), hooks_(std::move(hooks)) {
  QMenu* options = FindOrCreateGameMenu(screen, "OptionsMenu", "Options");
  fullHalfCourt_ = Item(options, "FullHalfCourtMenu", "Switch To Full Court", [this] { return FullHalfCourtClicked(s_); });
  shotVideo_ = Item(options, "ShotVideoMenu", "Ball Movement", [this] { return ShotVideoClicked(s_); }, true);

  fullCourtIconsMenu_ = options->addMenu("Full Court Icons");
  fullCourtIconsMenu_->setObjectName("FullCourtIconsMenu");
  chalkboardIconsMenu_ = options->addMenu("Video Chalkboard Icons");
  chalkboardIconsMenu_->setObjectName("VideoChalkBoardIconsMAINMENU");
  QMenu* iconSize = options->addMenu("Icon Size");
  iconSize->setObjectName("IconSizeMainMenu");
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<std::size_t>(i);
    fullCourtIcons_[k] = Item(fullCourtIconsMenu_, "", kIconKinds[i], [this, i] { return FullCourtIconClicked(s_, i); }, true);
    fullCourtIcons_[k]->setObjectName(QString("FullCourtIconSubMenu%1").arg(i));
    chalkboardIcons_[k] =
        Item(chalkboardIconsMenu_, "", kIconKinds[i], [this, i] { return VideoChalkboardIconClicked(s_, i); }, true);
    chalkboardIcons_[k]->setObjectName(QString("VideoChalkboardIconMenu%1").arg(i));
    iconSizes_[k] = Item(iconSize, "", kIconSizes[i], [this, i] { return IconSizeClicked(s_, i); }, true);
    iconSizes_[k]->setObjectName(QString("IconSizeSubMenu%1").arg(i));
  }

  QMenu* photos = options->addMenu("Player Photo Options");
  photos->setObjectName("PlayerPhotoOptionsMENU");
  uniform_ = Item(photos, "UniformInsteadOfPhotoOption", "Uniform Instead Of Photo",
                  [this] { return UniformInsteadOfPhotoClicked(s_); }, true);
  genericPhoto_ = Item(photos, "GenericPhotoOption", "Generic Photo If Player Photo Not Available",
                       [this] { return GenericPhotoClicked(s_); }, true);

  options->addSeparator();
  rules_ = Item(options, "RulesMenu", "Rules", [this] { return RulesClicked(s_); });
  setup_ = Item(options, "SetupMenu", "Setup", [this] { return SetupClicked(s_); });
  translations_ = options->addAction("Edit Narrator Translations");
  translations_->setObjectName("EditNarratorTranslationsMenu");
  connect(translations_, &QAction::triggered, this, [this] {
    if (hooks_.busy && hooks_.busy()) return;
    // Before the tip of an internet game the texts are the host's.
    if (s_.game.LocalSide > 0 && !s_.game.GameStarted) {
      desktop_.Beep();
      return;
    }
    ShowTranslationEditor(screen_, s_, desktop_);
  });

  QMenu* reports = FindOrCreateGameMenu(screen, "ReportsMenu", "Reports");
  playByPlay_ = Item(reports, "PlayByPlayMenu", "Play-By-Play", [this] { return PlayByPlayClicked(s_, Reports()); });

  QMenu* help = FindOrCreateGameMenu(screen, "HelpMenu", "Help");
  manual_ = help->addAction("Basketball Manual");
  manual_->setObjectName("GameManualMenu");
  connect(manual_, &QAction::triggered, this, [this] {
    const QString name = QString::number(s_.settings.EditionYear) + " Zandor Basketball Manual.pdf";
    OpenProgramDocument(screen_, desktop_, name, "'" + name + "'");
  });
  strategyGuide_ = help->addAction("Basketball Strategy Guide");
  strategyGuide_->setObjectName("StrategyGuideMenu");
  connect(strategyGuide_, &QAction::triggered, this, [this] {
    OpenProgramDocument(screen_, desktop_, QStringLiteral("Basketball Strategy Guide.pdf"),
                        QStringLiteral("Basketball Strategy Guide.pdf"));
  });
}

GameScreenMenus::~GameScreenMenus() = default;

QAction* GameScreenMenus::Item(QMenu* menu, const char* name, const QString& caption,
                               std::function<MenuOutcome()> click, bool checkable) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  action->setCheckable(checkable);
  connect(action, &QAction::triggered, this, [this, action, click = std::move(click)] {
    // The marks are the redraw's: a click alone never moves them.
    if (action->isCheckable()) ShowMarks();
    if (hooks_.busy && hooks_.busy()) return;
    Apply(click());
  });
  return action;
}

void GameScreenMenus::Apply(const MenuOutcome& out) {
  if (out.beep) desktop_.Beep();
  if (!out.saveProblem.empty()) desktop_.Tell(screen_, Q(out.saveProblem), Q(out.saveProblem), Desktop::Icon::Critical);
  if (!out.problem.empty()) desktop_.Tell(screen_, Q(out.problem), "Report Not Written", Desktop::Icon::Critical);
  if (out.open == MenuOutcome::Open::Setup) ShowGamePreferences(screen_, s_, desktop_);
  if (out.open == MenuOutcome::Open::Rules) {
    // Saved rules are in force at once: the clocks and labels are drawn again by them.
    ShowRulesWindow(screen_, s_, desktop_);
    if (hooks_.redraw) hooks_.redraw();
  }
  if (out.relayout && hooks_.relayout) hooks_.relayout();
  if (out.redraw && hooks_.redraw) hooks_.redraw();
  ShowMarks();
}

ReportPresenter& GameScreenMenus::Reports() {
  if (reports_ != nullptr) return *reports_;
  if (reportWindow_ == nullptr) reportWindow_ = new StatReportWindow(s_, desktop_, screen_);
  return *reportWindow_;
}

void GameScreenMenus::ShowMarks() {
  const MenuMarks m = BuildMenuMarks(s_);
  if (!m.courtSwitchCaption.empty()) fullHalfCourt_->setText(Q(m.courtSwitchCaption));
  shotVideo_->setText(Q(m.animationCaption));
  shotVideo_->setChecked(m.animationChecked);
  fullCourtIconsMenu_->setEnabled(m.fullCourtIconsEnabled);
  chalkboardIconsMenu_->setEnabled(m.fullCourtIconsEnabled);
  CheckOnly(fullCourtIcons_, m.fullCourtIcon);
  CheckOnly(chalkboardIcons_, m.chalkboardIcon);
  CheckOnly(iconSizes_, m.iconSize);
  uniform_->setChecked(m.uniformInsteadOfPhoto);
  genericPhoto_->setChecked(m.genericPhoto);
}

}  // namespace zo::ui
