#include "HelpText.h"

#include "Language.h"
#include "WindowTexts.h"

namespace vantrel {

QString HelpText()
{
    return QString::fromStdString(WindowHelpText()) + QStringLiteral("\n\n")
        + WindowText("Sprache: vantrel --language en (Englisch) oder de (Deutsch, die Vorgabe)");
}

} // namespace vantrel
