#pragma once
// Captions sized to the rectangles the game screen's layout gives their controls. The screen's
// font follows the window's width, but a panel's controls are scaled with the window's width
// and height apart, so at the common window shapes the screen's font can be wider or taller than
// a control: a panel's captions then take the largest type (at most the panel's own) with which
// every one of them shows whole, and the rectangles stay as laid out.
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "ui/app/WindowDeclarations.h"

namespace zo::ui {

// What a control's text needs and what the control gives it, in pixels of its present font:
// a button's or check box's caption, a plain label's text, a combo box's longest entry, a list's
// widest item (and, with `allRows`, every row's height).
struct CaptionRoom {
  int need = 0, room = 0;
  int lineNeed = 0, lineRoom = 0;
  bool Whole() const { return need <= room && lineNeed <= lineRoom; }
};
CaptionRoom MeasureCaption(const QWidget* control, bool allRows = false);
inline bool CaptionWhole(const QWidget* control, bool allRows = false) {
  return MeasureCaption(control, allRows).Whole();
}

class CaptionFitter : public QObject {
 public:
  // Fits the captions of `panel`'s controls; it refits after the panel or a control is resized,
  // the panel's font changes or a shown control's caption changes (the controls take their new
  // rectangles after the panel; a caption set asks the control's parent for a layout). The
  // controls are the panel's children or the panel's children's.
  explicit CaptionFitter(QWidget* panel, int smallest = 7);

  // A control to fit; `allRows`: a list whose every row must show without scrolling.
  void Add(QWidget* control, bool allRows = false);
  // Fits now (after a control's text changed); nothing is done while every control's size and
  // texts are as they were.
  void Fit();
  // The pixel size the captions have now.
  int Pixels() const { return pixels_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Later();
  // The panel's type and each control's size and texts, as fitted last.
  QString Key() const;

  struct Control {
    QPointer<QWidget> widget;
    bool allRows;
  };
  QWidget* panel_;
  int smallest_;
  std::vector<Control> controls_;
  QString fittedFor_;
  int pixels_ = 0;
  QTimer* later_;
  bool fitting_ = false;
};

// The play box's play buttons and its column of other commands in one type, the largest with
// which each caption shows whole (the team bench's button fits its own).
CaptionFitter* FitPlayBoxCommands(QWidget* screen);

}  // namespace zo::ui
