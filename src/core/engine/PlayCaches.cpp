#include "engine/PlayCaches.h"

#include "engine/Game.h"

namespace zo {

PlayCaches& PlayCacheHolder::Get() {
  if (!caches_) caches_.reset(new PlayCaches());
  return *caches_;
}

void PlayCacheHolder::Invalidate() {
  if (caches_) *caches_ = PlayCaches{};
}

void PlayCacheHolder::Delete(PlayCaches* caches) { delete caches; }

}  // namespace zo
