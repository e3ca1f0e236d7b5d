#pragma once

namespace vantrel {

// Marks a German window text for the translation tools, which find the
// texts by this name; the text itself stays as it is. Where it is shown,
// Translated (plate) gives it in the window's language.
constexpr const char* Marked(const char* german)
{
    return german;
}

} // namespace vantrel
