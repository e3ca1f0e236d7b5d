/*
 * Collects the button texts of a dialog button box in the order its button list gives them.
 */
#include "ModalTexts.h"

#include <QAbstractButton>
#include <QDialogButtonBox>

namespace vantrel::testing_support {

QStringList ButtonTexts(const QDialogButtonBox& box)
{
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts << button->text();
    return texts;
}

} // namespace vantrel::testing_support
