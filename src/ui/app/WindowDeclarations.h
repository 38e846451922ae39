#pragma once
// What a window's header names of the program without needing it whole: the session it shows
// and the desktop it asks its questions through.
namespace zo {
struct Session;
}

namespace zo::ui {
class Desktop;
}
