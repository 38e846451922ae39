/*
 * Hands out one shared do-nothing view and pacer, each built on first call.
 */
#include "session/GameView.h"

namespace zo {

NullGameView& NullGameView::Instance() {
  static NullGameView view;  // stateless
  return view;
}

NoWaitPacer& NoWaitPacer::Instance() {
  static NoWaitPacer pacer;  // stateless
  return pacer;
}

}  // namespace zo
