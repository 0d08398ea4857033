// The close asked for from outside the window: a signal, the session
// manager.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "app/ui/document_file.h"
#include "app/ui/tform1.h"

// A tool window or a box shown modally is dismissed first, so that the
// close runs once its own event loop has ended.
bool TForm1::closeForSignal() {
    document_->setClosingForSignal();
    bool dismissed = false;
    for (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal != this;
         modal = QApplication::activeModalWidget()) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (dialog != nullptr) {
            dialog->reject();
        } else {
            modal->close();
        }
        if (QApplication::activeModalWidget() == modal) {
            break;  // it would not go
        }
        dismissed = true;
    }
    if (dismissed) {
        QTimer::singleShot(0, this, [this] { close(); });
        return true;
    }
    return close();
}

// The session may end without a close: what the close would write is
// written now, and the settings with it.
void TForm1::commitSession() {
    guard([this] {
        document_->saveForSession();
        OpenDialog1.FileName = CurrentFileName();
        FormStorage1.SaveWindowSettings();
    });
}
