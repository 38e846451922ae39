#pragma once
// The chat window `ZoInternetChat` of a head-to-head game: both coaches (name, won-lost record
// in the team's colours reversed, photo), the lines exchanged, the box to type in and the switch
// that has the narrator read incoming lines. The lines come from `net::ChatRoom`; every text
// from the peer is shown as plain text.
#include <QWidget>
#include <array>
#include <cstdint>

#include "ui/app/WindowDeclarations.h"

namespace zo::net {
class ChatRoom;
}

namespace zo::ui {

class ChatWindow : public QWidget {
  Q_OBJECT
 public:
  ChatWindow(Session& s, net::ChatRoom& room, QWidget* parent = nullptr);

  // Activate: the frame made square, the names rebuilt, both coach panels filled.
  void Activate();
  void SendClicked();
  void ClearClicked();
  void HideClicked();
  void NarratorClicked();
  // The list shows the room's lines (and its selected one).
  void ShowLines();

  QLabel* ManagerName(int side) const { return names_[static_cast<std::size_t>(side - 1)]; }
  QLabel* ManagerImage(int side) const { return images_[static_cast<std::size_t>(side - 1)]; }
  QListWidget* ChatList() const { return list_; }
  QLineEdit* ChatText() const { return text_; }
  QPushButton* SendButton() const { return send_; }
  QPushButton* ClearButton() const { return clear_; }
  QPushButton* HideButton() const { return hide_; }
  QCheckBox* NarratorCheck() const { return narrator_; }
  QFrame* ControlShape() const { return shape_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void DisplayManager(int side);
  void SaveNarration();

  Session& s_;
  net::ChatRoom& room_;
  std::array<QLabel*, 2> names_{};
  std::array<QLabel*, 2> images_{};
  QListWidget* list_ = nullptr;
  std::uint64_t shownClears_ = 0;  // the room's Clears() when the list was last emptied
  bool selectionDue_ = false;      // the room's selected line is shown at the next turn
  QLineEdit* text_ = nullptr;
  QPushButton* send_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* hide_ = nullptr;
  QCheckBox* narrator_ = nullptr;
  QFrame* shape_ = nullptr;
};

// The generic coach picture, for a coach without a usable photo.
QPixmap GenericCoachPicture(const QSize& size);

}  // namespace zo::ui
