#pragma once
// What a window's header names of the program and of Qt without needing it whole: the session it
// shows, the desktop it asks its questions through, and the widgets it keeps pointers to.
class QAction;
class QBoxLayout;
class QButtonGroup;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTableWidget;
class QTimer;
class QTreeView;
class QVBoxLayout;
class QWidget;

namespace zo {
struct Session;
}

namespace zo::ui {
class Desktop;
}
