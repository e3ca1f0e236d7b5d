/*
 * Holds one translation function for the whole program; Translated asks it at each call, so texts
 * fetched earlier stay unchanged.
 */
#include "plate/WindowLanguage.h"

namespace vantrel {

namespace {

TTranslation CurrentTranslation = nullptr;

} // namespace

void SetTranslation(TTranslation translation)
{
    CurrentTranslation = translation;
}

std::string Translated(std::string_view german)
{
    return CurrentTranslation != nullptr ? CurrentTranslation(german) : std::string(german);
}

} // namespace vantrel
