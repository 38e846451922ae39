#include "engine/GameAccess.h"

namespace zo {

std::string NarrationPhrase(Session& s, int phrase, std::string_view builtIn) {
  const int variant = ChoosePhraseVariant(s.rng(), Setup(s).PhraseVariety);
  if (s.services.PhraseText) {
    std::string text = s.services.PhraseText(s, phrase, variant);
    if (!text.empty()) return text;
  }
  return std::string(builtIn);
}

}  // namespace zo
