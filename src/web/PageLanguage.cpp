/*
 * Chooses the page's language and looks up English texts by their German ones. Choosing English
 * installs EnglishText as the translation, while German installs none.
 */
#include "PageLanguage.h"

#include "plate/WindowLanguage.h"

#include <algorithm>
#include <iterator>

namespace vantrel {

namespace {

struct TTextPair {
    std::string_view German;
    std::string_view English;
};

// Sorted by the German texts' bytes.
constexpr TTextPair EnglishTexts[] = {
#include "PageEnglishTexts.inc"
};

} // namespace

std::optional<TPageLanguage> PageLanguageNamed(std::string_view name)
{
    if (name == "de")
        return TPageLanguage::German;
    if (name == "en")
        return TPageLanguage::English;
    return std::nullopt;
}

void UsePageLanguage(TPageLanguage language)
{
    SetTranslation(language == TPageLanguage::English ? &EnglishText : nullptr);
}

std::string EnglishText(std::string_view german)
{
    // The binary search needs the table in byte order. It finds the first entry not below the
    // text, which may be a different one, so equality is checked next.
    const auto found = std::lower_bound(std::begin(EnglishTexts), std::end(EnglishTexts), german,
        [](const TTextPair& pair, std::string_view text) { return pair.German < text; });
    if (found == std::end(EnglishTexts) || found->German != german)
        return std::string(german);
    return std::string(found->English);
}

} // namespace vantrel
