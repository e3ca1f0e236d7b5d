/*
 * Joins the window's help, a blank line and one line per start option.
 */
#include "HelpText.h"

#include "Language.h"
#include "plate/WindowTexts.h"

namespace vantrel {

QString HelpText()
{
    return QString::fromStdString(WindowHelpText()) + QStringLiteral("\n\n") + WindowText(ZoomOptionHelp)
        + QStringLiteral("\n") + WindowText(LanguageOptionHelp);
}

} // namespace vantrel
