#include "KeySequence.h"

#include <QString>

namespace vantrel {

// The table's English spelling is the one Qt's portable key text reads.
QKeySequence KeySequenceOf(TKeyChord key)
{
    return QKeySequence(QString::fromStdString(KeyName(key, TKeySpelling::Document)), QKeySequence::PortableText);
}

} // namespace vantrel
