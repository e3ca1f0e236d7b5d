#pragma once

#include "formats/Reason.h"
#include "program/TextMark.h"

#include <string>
#include <string_view>

namespace vantrel {

// The window's texts are German, in UTF-8. A face that shows another
// language sets the translation, which gets each German text whole (with
// its %1, %2, ... unfilled) and gives it in that language.
using TTranslation = std::string (*)(std::string_view german);

// None, the default, keeps the German texts.
void SetTranslation(TTranslation translation);

// The German text in the window's language. The translation tools find the
// texts by this name, as they do for Marked.
std::string Translated(std::string_view german);

} // namespace vantrel
