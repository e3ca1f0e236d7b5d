#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The page speaks German, the window's own language, or English from the
// window's translation (src/app/translations/vantrel_en.ts, built into a
// table with the page).
enum class TPageLanguage {
    German,
    English,
};

// "de" or "en", as the page's address gives it; nothing for another name.
std::optional<TPageLanguage> PageLanguageNamed(std::string_view name);
// Sets the core's texts (Translated) to the language.
void UsePageLanguage(TPageLanguage language);
// The translation's English for a German text; the German where it has none.
std::string EnglishText(std::string_view german);

} // namespace vantrel
