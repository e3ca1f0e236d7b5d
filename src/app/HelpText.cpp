#include "HelpText.h"

#include "WindowTexts.h"

namespace vantrel {

QString HelpText()
{
    return QString::fromStdString(WindowHelpText() + "\n\n" + ZoomOptionHelp);
}

} // namespace vantrel
