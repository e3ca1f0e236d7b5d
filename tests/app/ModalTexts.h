#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>

#include <functional>

class QDialogButtonBox;

namespace vantrel::testing_support {

// The texts of the modal dialog that the action opens, read as soon as it
// shows; the dialog is then closed as cancelled.
template <typename TDialog>
QStringList TextsOfModal(const std::function<QStringList(TDialog&)>& read, const std::function<void()>& open)
{
    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* const dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        texts = read(*dialog);
        dialog->reject();
    });
    open();
    return texts;
}

// The texts of the box's buttons, in its order.
QStringList ButtonTexts(const QDialogButtonBox& box);

} // namespace vantrel::testing_support
